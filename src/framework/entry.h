// A declared field at work: its value, its editor, and what happens on entering, leaving and asking for help.
// A form has one for each field and a grid one for each column.
#pragma once

#include "framework/control.h"
#include "framework/editor.h"

namespace workshop {

class Screen;

class Entry : public Adjustable {
public:
    enum Place { InForm, InGrid };

    /// `row` gives the row that the field works on now, or null.
    Entry(Screen& screen, const Input& input, Place place, std::function<Row*()> row);

    const InputSpec& spec() const { return m_spec; }
    const Format& format() const { return m_format; }
    bool isShown() const;
    bool isEditable() const;
    /// Its width on the screen, in Latin characters.
    int characters() const { return m_spec.characters.value_or(m_format.characters()); }

    Value valueIn(const Row* row) const;
    Value value() const { return valueIn(m_row()); }
    void setValue(const Value& value);

    /// Made on first use; whoever asks gives its widget a parent.
    Editor& editor();
    /// Shows the value, but leaves alone what is being typed.
    void refresh();
    void enter();
    /// Throws Refusal when the field cannot be left.
    void check();
    void left();
    /// Flips a tick that has no editor of its own.
    void toggle();

    bool keyPressed(const QKeyEvent& event);
    bool doubleClicked();
    bool rightClicked();
    QString hint() const;
    /// What the small icons inside the box and the "..." button do.
    bool openHelp();
    bool canSearch() const;
    void search();

private:
    void edited();
    void takeTyped();
    /// As much of the typed text as is a value; for opening a window without leaving.
    void keepTyped();
    void replace(const Value& value);
    void checkCode();
    void runChange();
    void runAside(const Hook& hook);
    void chooseFromList();
    void appendPhrase();

    Screen& m_screen;
    InputSpec m_spec;
    Place m_place;
    std::function<Row*()> m_row;
    Format m_format;
    bool m_mayBeSeen;
    std::unique_ptr<Editor> m_editor;
    bool m_entered = false;
    Value m_loaded;   ///< what the editor was last given
    Value m_accepted; ///< the value on entering, or at the last check that passed
};

} // namespace workshop

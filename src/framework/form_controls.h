// The labelled fields (`getkey`, `fgetkey`) and the buttons (`scmdbtn`) of a form, as stops for the focus.
#pragma once

#include "framework/entry.h"
#include "framework/form.h"

class QAbstractButton;
class QLabel;

namespace workshop {

class FieldControl : public Control {
public:
    FieldControl(Screen& screen, const Input& input);

    QWidget* widget() const override { return m_widget; }
    bool canEnter() const override { return entry.isEditable(); }
    bool takesEnter() const override { return !entry.spec().skippedWhen || !entry.spec().skippedWhen(); }
    void enter() override { entry.enter(); }
    void check() override { entry.check(); }
    void left() override { entry.left(); }
    void refresh() override;
    QString hint() const override { return entry.hint(); }
    bool keyPressed(const QKeyEvent& event) override { return entry.keyPressed(event); }
    bool wantsKey(const QKeyEvent& event) override { return entry.editor().wantsKey(event); }
    bool doubleClicked() override { return entry.doubleClicked(); }
    bool rightClicked() override { return entry.rightClicked(); }

    Entry entry;
    QLabel* const label;
    /// Puts the box and what stands behind it into a row.
    void addTo(QBoxLayout& row);

private:
    void addAid();
    void fitToData();

    Screen& m_screen;
    QWidget* m_widget;
    QWidget* m_searchButton = nullptr;
    QLabel* m_suffix = nullptr;
};

enum class ButtonLook {
    Plain, ///< on a form
    Bar,   ///< in the button bar, its icon above its caption
    Small  ///< beside a box or a grid, or in the title band
};

class ButtonControl : public Control, public Adjustable {
public:
    ButtonControl(Screen& screen, const Button& button, ButtonLook look);

    QWidget* widget() const override;
    bool canEnter() const override { return m_look == ButtonLook::Plain && isEnabled(); }
    bool takesEnter() const override { return m_spec.primary; }
    void refresh() override;
    bool keyPressed(const QKeyEvent& event) override;

    bool isShown() const;
    bool isEnabled() const;
    bool answersTo(const QKeyEvent& event) const;
    /// Tests the mode and the right again, checks the field being typed, and acts.
    void press();

private:
    Screen& m_screen;
    ButtonSpec m_spec;
    ButtonLook m_look;
    QAbstractButton* m_button;
};

/// A field with its followers and small buttons.
Element::Built buildField(Screen& screen, const Input& input);

} // namespace workshop

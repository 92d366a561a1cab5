// `stdforms`: the base of every window. It holds the mode, the rights, the form and the focus.
#pragma once

#include "framework/focus.h"
#include "framework/form_controls.h"
#include "framework/workspace.h"

#include <QDialog>
#include <QScopedValueRollback>

class QVBoxLayout;

namespace workshop {

/// `pCondflag`
enum class Mode { New = 1, Browse = 2, Edit = 3, Deleting = 4 };

class Screen : public QDialog {
public:
    Screen(const Opening& opening, const QString& caption, Mode mode = Mode::Browse);
    ~Screen() override;

    /// Shows the screen and waits for it. False when it was cancelled.
    bool run();
    /// The caption script, the log's entry row, the position and the focus. run() does this itself.
    void start();

    const QString& name() const { return m_opening.name; }
    const Opening& opening() const { return m_opening; }
    Workspace& workspace() const { return m_opening.workspace; }
    Installation& installation() const { return workspace().installation; }
    Store& store() const { return installation().store; }
    const Settings& settings() const { return installation().settings; }
    /// `pUserright`
    const Rights& rights() const { return m_opening.rights; }
    Mode mode() const { return m_mode; }
    bool isEditing() const { return m_mode == Mode::New || m_mode == Mode::Edit; }
    bool isModeless() const { return m_modeless; }
    /// Something is being entered that only "存檔" or "還原" ends. A dialog, which opens editing, has none.
    bool hasOpenEntry() const { return isEditing() && m_opensBrowsing; }

    /// What the window hands back to whoever opened it by name.
    std::optional<QString> pKeyvalue;

    Answer msgbox(const QString& text) const { return installation().msgbox(text); }
    /// Opens another screen by name; see Workspace::open().
    std::optional<QString> open(const QString& name, const QString& value = {},
                                std::optional<RightsKey> key = {});
    /// The Opening for a window that this screen makes itself, with typed arguments.
    Opening child(const QString& name, const QString& value = {}) const;
    /// Runs an action of this screen; see Workspace::guard().
    bool guard(const std::function<void()>& action) const;

    /// Shows every value anew and decides what is enabled. It follows every hook and button by itself.
    void refresh();
    /// Checks the field being typed; false when it refused.
    bool commit() { return m_focus.commit(); }
    bool focus(Control& control) { return m_focus.moveTo(control); }
    bool focus(const Column& column);
    /// By the field's caption or name.
    bool focus(const QString& field);
    Focus& focusChain() { return m_focus; }
    /// Where the window opens when its opener asks for a place, from the top left of the desk; before
    /// `pxytype`.
    std::optional<QPoint> placeAt;

    /// The field, column or button with that name or caption; null when there is none.
    Adjustable* part(const QString& name) const;
    const std::vector<Adjustable*>& parts() const { return m_parts; }
    /// A property of a part, or with an empty `part` of the screen, as a script sees it. Invalid when
    /// unknown.
    QVariant scriptValue(const QString& part, const QString& property);
    void setScriptValue(const QString& part, const QString& property, const QVariant& value);
    /// `pscrprg`: the name of the caption script and of the adjustment window.
    QString scriptName() const { return m_scriptName.isEmpty() ? "Scr_" + name() : m_scriptName; }

    // For controls and forms.
    /// Makes a control that lives as long as the screen: make<LineGrid>(rows, columns).
    template <class Kind, class... Arguments>
    Kind& make(Arguments&&... arguments)
    {
        return static_cast<Kind&>(
            *m_controls.emplace_back(std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...)));
    }
    /// Gives the control the next place in the tab order.
    void place(Control& control);
    /// Sends the keys and clicks of a further widget to the control.
    void watch(Control& control, QWidget* widget);
    QWidget* addButton(const Button& button, ButtonLook look);
    void expose(Adjustable& part) { m_parts.push_back(&part); }
    /// The bound row that has the column; without a column, the first.
    Row* rowFor(const Column* column) const;

    /// Fields that name a column of this row's table read and write the row, which must outlive the form.
    void bindRow(Row& row) { m_rows.push_back(&row); }
    /// Called once, from the constructor.
    void setForm(const Element& form);

protected:
    /// After the caption script, just before the window shows.
    virtual void started() {}
    /// At the end of every refresh, for widgets of the screen's own.
    virtual void refreshed() {}
    /// Escape, or the window's close box.
    virtual void dismiss() { reject(); }

    /// Gives up what is being typed, and puts the focus where the mode starts.
    void setMode(Mode mode);
    /// Closes the window and hands the value back.
    void finish(const QString& value);
    /// The band at the top, with the caption, the mode and `fhelp`; and the button bar below it,
    /// in groups. Both come before setForm().
    void setBand(const QString& helpTopic);
    void setBar(const std::vector<std::vector<Button>>& groups);
    /// A row of buttons below the form.
    void setFooter(const std::vector<Button>& left, const std::vector<Button>& right);
    /// The size that the window likes to open with, where its form would be content with less.
    void setPreferredSize(int width, int height) { m_preferredSize = {width, height}; }
    void setModeless() { m_modeless = true; }
    /// The window opens without a caption script and without an entry row in the change log.
    void setPlainStart() { m_plainStart = true; }
    void setScriptName(const QString& name) { m_scriptName = name; }
    /// Lets scripts read and write a text of the screen as `ooKey.name`.
    void exposeProperty(const QString& name, QString& value) { m_properties[name.toLower()] = &value; }
    /// The standard "調整" button, which opens the screen's adjustment window.
    Button adjustButton();
    virtual void adjust();
    /// A row of the change log under the screen's caption.
    void log(const QString& tradeno, const QString& cmdname, const QString& okmark = {},
             const QString& note = {});

    /// 1 to 4 open the window at that start position; anything else centres it.
    int pxytype = 0;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Qt moves the focus only on a screen that has no controls.
    bool focusNextPrevChild(bool next) override
    {
        return m_focus.controls().empty() && QDialog::focusNextPrevChild(next);
    }
    void done(int result) override;

private:
    /// While the result lives, windows that open without a rights key take this screen's right to adjust.
    [[nodiscard]] QScopedValueRollback<bool> asOpener() const;
    /// A script that reaches this screen through `ooKey`.
    std::unique_ptr<Script> makeScript();
    void runCaptionScript();
    void assignFocusKeys();
    void fitAndPlace();
    bool route(Control* control, QWidget* widget, QEvent& event);
    bool keyPressed(Control* control, const QKeyEvent& event);
    void showEditMenu(const QPoint& position, bool withShortcuts);

    Opening m_opening;
    Mode m_mode;
    const bool m_opensBrowsing = !isEditing();
    Focus m_focus{*this};
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<Adjustable*> m_parts;
    std::vector<Row*> m_rows;
    QHash<const QObject*, Control*> m_watched;
    std::map<QString, QString*> m_properties;
    /// `pShortcut1` to `pShortcut5`: "prompt@command", for the right-click menu of the window's surface.
    std::array<QString, 5> m_shortcuts;
    QString m_scriptName;
    QSize m_preferredSize;
    QVBoxLayout* m_layout;
    class Band* m_band = nullptr;
    bool m_modeless = false;
    bool m_plainStart = false;
    bool m_running = false;
    bool m_composing = false; ///< an input method is putting a character together
};

} // namespace workshop

// The declaration of a field of a form or a column of a grid: what it shows, and what happens in it.
#pragma once

#include "framework/button.h"
#include "framework/format.h"

namespace workshop {

class Input;

struct InputSpec {
    enum Kind { Box, Memo, Password, Tick, Options, DropDown };
    enum Decimals { Own, Amount, Price, Quantity };
    using Search = std::function<std::optional<QString>(const QString& typed)>;

    QString caption, name, tip, suffix;
    Kind kind = Box;

    // Where the value is: a column of the screen's row, a variable, or a computation.
    const Column* column = nullptr;
    Computed get;
    std::function<void(const Value&)> set;

    const Column* like = nullptr;
    std::optional<int> width, decimals, characters;
    Decimals configured = Own;
    int lines = 3;
    int span = 1;
    int firstOption = 1;
    QStringList options;
    std::optional<std::pair<int, int>> limits;

    bool readOnly = false, shown = true, isCost = false, prominent = false, chinese = false;
    bool primaryKey = false, isCode = false, todayWhenEmpty = false, isLabel = false, stacked = false;
    bool bare = false;
    Predicate enabledWhen, shownWhen, acceptsUnknown, skippedWhen;
    int focusKey = 0;

    QString lookup;
    const Column* knownIn = nullptr;
    const Column *choices = nullptr, *choiceNames = nullptr;
    std::optional<QString> phraseGroup;
    Search search;
    QString searchTip, searchWindow;

    Hook onEnter, onType, onChosen, check, onChange, onLeave, onRightClick, onDoubleClick;
    std::vector<std::pair<int, Hook>> keys;
    std::vector<Input> followers;
    std::vector<Button> buttons;
};

/// Made by field(), key() or shown(); in a list's columns {column, "caption"} will do.
class Input {
public:
    Input(const Column& column, QString caption);
    explicit Input(InputSpec spec);

    // What it looks like.
    /// Takes the width and decimals of a column: for a variable or a computed value.
    Input& like(const Column& column);
    /// The most that can be typed: Big5 bytes, or the places of a number.
    Input& width(int width);
    /// A number's mask: digits(8, 2) is 99999.99.
    Input& digits(int width, int decimals);
    /// The installation's decimals for that kind of number.
    Input& amount();
    Input& price();
    Input& quantity();
    /// The width on the screen, in Latin characters, where the data's own is too much or too little.
    Input& chars(int characters);
    Input& memo(int lines = 3);
    Input& password();
    /// A check box on a bool, or on a number that is 1 or 0.
    Input& tick();
    /// Radio buttons on a number, counted from `first`.
    Input& options(QStringList captions, int first = 1);
    /// The options stand one below the other, and the up and down keys choose among them.
    Input& stacked();
    /// A closed drop-down list: on a text it holds the caption, on a number its place counted from `first`.
    Input& oneOf(QStringList captions, int first = 0);
    /// A tick that stands where the label would, before the field that it is given: "☑ 外加稅 [ 134 ]".
    Input& labelling(Input follower);
    /// A spinner: whole numbers within these limits, stepped by the arrow keys.
    Input& between(int lowest, int highest);
    /// A document's total.
    Input& prominent();
    Input& tip(const QString& text);
    /// A unit or hint behind the box.
    Input& suffix(const QString& text);
    /// Takes the room of so many fields in its group.
    Input& span(int fields);
    /// Puts another field, or a small button, right behind this one.
    Input& then(Input follower);
    Input& then(Button button);
    /// What scripts call it, where its column's name will not do.
    Input& named(const QString& name);

    // When it can be seen and entered. Any field takes input only in new and edit mode.
    Input& readOnly();
    Input& enabledWhen(Predicate test);
    Input& shownIf(bool shown);
    Input& shownWhen(Predicate test);
    /// Enter passes over it then; Tab and the mouse still reach it.
    Input& skippedWhen(Predicate test);
    /// Hidden from a user who may not see costs.
    Input& cost();
    /// One of F5 to F12 jumps here.
    Input& focusKey(Qt::Key key);

    // Help with typing. F2 and a double-click open the first of these that the field has.
    /// A code: `window` lists the codes, and what is typed must be in `knownIn`.
    Input& lookup(const QString& window, const Column& knownIn);
    /// The same for a primary key, or where any code will do.
    Input& lookup(const QString& window);
    Input& acceptsUnknownWhen(Predicate test);
    /// A code checked as a grid's code cells are: without its blanks, and, where the installation lets a
    /// beginning of a code pass, so. The boxes of a range of codes are such.
    Input& bare();
    /// A drop-down list of a table's values; anything else may be typed too.
    Input& choices(const Column& values);
    Input& choices(const Column& values, const Column& names);
    /// Appends a stored phrase. The group is the caption unless one is given; a memo's is "備註片語".
    Input& phrases(const QString& group = {});
    /// A "..." button behind the box, also on Shift+F2. What the function answers replaces the text.
    /// Where it `opens` a screen by name, the button is greyed while none is registered.
    Input& search(InputSpec::Search find, const QString& tip = {}, const QString& opens = {});
    /// Switches the keyboard to Chinese while the field has the focus.
    Input& chinese();
    /// A date that takes the working date when it is entered empty.
    Input& todayWhenEmpty();

    // Hooks, in the order in which they run. They run in new and edit mode only.
    Input& onEnter(Hook hook);
    /// At every keystroke, with the value already in its place.
    Input& onType(Hook hook);
    /// When a code chosen in the lookup window has been put in.
    Input& onChosen(Hook hook);
    /// On leaving, before the code is looked up. It may replace the value.
    Input& check(Hook hook);
    /// On leaving with another value than on entering; for a tick, an option or a drop-down list, at once.
    Input& onChange(Hook hook);
    Input& onLeave(Hook hook);
    /// Comes before the screen's own function keys.
    Input& onKey(Qt::Key key, Hook hook);
    /// These two run in every mode. The menu key and F2 do the same from the keyboard.
    Input& onRightClick(Hook hook);
    Input& onDoubleClick(Hook hook);

    const InputSpec& spec() const { return m_spec; }

private:
    InputSpec m_spec;
};

/// A column of the row that the screen has bound, or of a grid's rows.
Input field(const Column& column, QString caption);
/// A variable that outlives the screen's form.
Input field(QString& variable, QString caption);
Input field(Decimal& variable, QString caption);
Input field(Date& variable, QString caption);
Input field(int& variable, QString caption);
Input field(bool& variable, QString caption);
/// The record's own key: typed in new mode only, and refused when it is on file.
Input key(const Column& column, QString caption);
/// Read-only, computed at every refresh.
Input shown(QString caption, Computed value);
/// Read-only: `wanted` of the row whose `key` is this row's `code`, such as the name beside a code.
Input nameOf(const Column& code, const Column& key, const Column& wanted, QString caption = {});

} // namespace workshop

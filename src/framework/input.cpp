/*
 * Builds the description of an input field, an InputSpec, step by step. field(), key(), shown()
 * and nameOf() start an Input from a column, a variable or a computed value; the setters then
 * store further choices and return the same Input, so that calls can be chained. Hooks and
 * predicates are only kept here, not run. Calling a setter again replaces the earlier choice,
 * except where then() or onKey() adds to a list. Columns and variables are held by address or
 * reference, so they must outlive the Input and its copies.
 */
#include "framework/input.h"

#include "common/installation.h"

namespace workshop {
namespace {

// Reads and writes the variable itself, through a reference that copies of the spec share.
template <class T>
InputSpec variableSpec(T& variable, QString caption)
{
    InputSpec spec{std::move(caption)};
    spec.get = [&variable] {
        // Computed derives the field's type from what is returned here, and an int would count as
        // Text there. As a Decimal it is a number.
        if constexpr (std::same_as<T, int>)
            return Decimal(variable);
        else
            return variable;
    };
    spec.set = [&variable](const Value& value) { variable = Field<T>::from(value); };
    return spec;
}

} // namespace

// One column serves both as the field's own and as its model. like() replaces only the second, so
// Grid::columnOf() still finds the field by the first.
Input::Input(const Column& column, QString caption) : m_spec{std::move(caption)}
{
    m_spec.column = m_spec.like = &column;
}

Input::Input(InputSpec spec) : m_spec(std::move(spec)) {}

Input& Input::like(const Column& column)
{
    m_spec.like = &column;
    return *this;
}

Input& Input::width(int width)
{
    m_spec.width = width;
    return *this;
}

Input& Input::digits(int width, int decimals)
{
    m_spec.width = width;
    m_spec.decimals = decimals;
    return *this;
}

// amount(), price() and quantity() write the same member, so the last one called counts.
// Grid::naturalWidth() adds room for the decimals of fields marked this way.
Input& Input::amount()
{
    m_spec.configured = InputSpec::Amount;
    return *this;
}

Input& Input::price()
{
    m_spec.configured = InputSpec::Price;
    return *this;
}

Input& Input::quantity()
{
    m_spec.configured = InputSpec::Quantity;
    return *this;
}

// In a grid this replaces the width reckoned from the field, and it is not capped as the reckoned
// one is.
Input& Input::chars(int characters)
{
    m_spec.characters = characters;
    return *this;
}

// memo(), password(), tick(), options() and oneOf() all set the same kind, so a later call
// overrides an earlier one.
Input& Input::memo(int lines)
{
    m_spec.kind = InputSpec::Memo;
    m_spec.lines = lines;
    return *this;
}

Input& Input::password()
{
    m_spec.kind = InputSpec::Password;
    return *this;
}

Input& Input::tick()
{
    m_spec.kind = InputSpec::Tick;
    return *this;
}

Input& Input::options(QStringList captions, int first)
{
    m_spec.kind = InputSpec::Options;
    m_spec.options = std::move(captions);
    m_spec.firstOption = first;
    return *this;
}

Input& Input::stacked()
{
    m_spec.stacked = true;
    return *this;
}

Input& Input::oneOf(QStringList captions, int first)
{
    m_spec.kind = InputSpec::DropDown;
    m_spec.options = std::move(captions);
    m_spec.firstOption = first;
    return *this;
}

Input& Input::between(int lowest, int highest)
{
    m_spec.limits = {lowest, highest};
    return *this;
}

// Turns the field into a tick, whatever kind it had before, and appends the follower to its list.
Input& Input::labelling(Input follower)
{
    m_spec.isLabel = true;
    return tick().then(std::move(follower));
}

Input& Input::prominent()
{
    m_spec.prominent = true;
    return *this;
}

Input& Input::tip(const QString& text)
{
    m_spec.tip = text;
    return *this;
}

Input& Input::suffix(const QString& text)
{
    m_spec.suffix = text;
    return *this;
}

Input& Input::span(int fields)
{
    m_spec.span = fields;
    return *this;
}

// Followers keep the order of the calls. Buttons go to a list of their own, so the order between a
// follower and a button is not recorded.
Input& Input::then(Input follower)
{
    m_spec.followers.push_back(std::move(follower));
    return *this;
}

Input& Input::then(Button button)
{
    m_spec.buttons.push_back(std::move(button));
    return *this;
}

Input& Input::named(const QString& name)
{
    m_spec.name = name;
    return *this;
}

Input& Input::readOnly()
{
    m_spec.readOnly = true;
    return *this;
}

Input& Input::enabledWhen(Predicate test)
{
    m_spec.enabledWhen = std::move(test);
    return *this;
}

// Settled when the field is declared, whereas shownWhen() takes a test that can be asked later.
Input& Input::shownIf(bool shown)
{
    m_spec.shown = shown;
    return *this;
}

Input& Input::shownWhen(Predicate test)
{
    m_spec.shownWhen = std::move(test);
    return *this;
}

// FieldControl::takesEnter() asks the test each time, so the answer may change while the form is
// open. canEnter() goes by entry.isEditable() instead.
Input& Input::skippedWhen(Predicate test)
{
    m_spec.skippedWhen = std::move(test);
    return *this;
}

Input& Input::cost()
{
    m_spec.isCost = true;
    return *this;
}

Input& Input::focusKey(Qt::Key key)
{
    m_spec.focusKey = key;
    return *this;
}

Input& Input::lookup(const QString& window, const Column& knownIn)
{
    m_spec.lookup = window;
    m_spec.knownIn = &knownIn;
    m_spec.isCode = true;
    return *this;
}

// Leaves knownIn as it was; the overload above sets it as well. Either way the field counts as a
// code.
Input& Input::lookup(const QString& window)
{
    m_spec.lookup = window;
    m_spec.isCode = true;
    return *this;
}

Input& Input::bare()
{
    m_spec.bare = true;
    return *this;
}

Input& Input::acceptsUnknownWhen(Predicate test)
{
    m_spec.acceptsUnknown = std::move(test);
    return *this;
}

Input& Input::choices(const Column& values)
{
    m_spec.choices = &values;
    return *this;
}

Input& Input::choices(const Column& values, const Column& names)
{
    m_spec.choices = &values;
    m_spec.choiceNames = &names;
    return *this;
}

Input& Input::phrases(const QString& group)
{
    m_spec.phraseGroup = group;
    return *this;
}

Input& Input::search(InputSpec::Search find, const QString& tip, const QString& opens)
{
    m_spec.search = std::move(find);
    m_spec.searchWindow = opens;
    m_spec.searchTip = tip;
    return *this;
}

Input& Input::chinese()
{
    m_spec.chinese = true;
    return *this;
}

Input& Input::todayWhenEmpty()
{
    m_spec.todayWhenEmpty = true;
    return *this;
}

Input& Input::onEnter(Hook hook)
{
    m_spec.onEnter = std::move(hook);
    return *this;
}

Input& Input::onType(Hook hook)
{
    m_spec.onType = std::move(hook);
    return *this;
}

Input& Input::onChosen(Hook hook)
{
    m_spec.onChosen = std::move(hook);
    return *this;
}

Input& Input::check(Hook hook)
{
    m_spec.check = std::move(hook);
    return *this;
}

Input& Input::onChange(Hook hook)
{
    m_spec.onChange = std::move(hook);
    return *this;
}

Input& Input::onLeave(Hook hook)
{
    m_spec.onLeave = std::move(hook);
    return *this;
}

// Each call adds a pair, so one field can answer to several keys.
Input& Input::onKey(Qt::Key key, Hook hook)
{
    m_spec.keys.emplace_back(key, std::move(hook));
    return *this;
}

Input& Input::onRightClick(Hook hook)
{
    m_spec.onRightClick = std::move(hook);
    return *this;
}

Input& Input::onDoubleClick(Hook hook)
{
    m_spec.onDoubleClick = std::move(hook);
    return *this;
}

Input field(const Column& column, QString caption)
{
    return {column, std::move(caption)};
}

Input field(QString& variable, QString caption)
{
    return Input(variableSpec(variable, std::move(caption)));
}

Input field(Decimal& variable, QString caption)
{
    return Input(variableSpec(variable, std::move(caption)));
}

Input field(Date& variable, QString caption)
{
    return Input(variableSpec(variable, std::move(caption)));
}

// No column tells the width of a variable, so five places without decimals are set here. A later
// digits() replaces them.
Input field(int& variable, QString caption)
{
    return Input(variableSpec(variable, std::move(caption))).digits(5, 0);
}

Input field(bool& variable, QString caption)
{
    return Input(variableSpec(variable, std::move(caption))).tick();
}

// No setter marks a primary key, so the spec is copied out, marked and wrapped again. Such a field
// also counts as a code, as one with a lookup() does.
Input key(const Column& column, QString caption)
{
    InputSpec spec = field(column, std::move(caption)).spec();
    spec.primaryKey = spec.isCode = true;
    return Input(std::move(spec));
}

// Only a get function is given and nothing to write back with, so the field has to be read-only.
Input shown(QString caption, Computed value)
{
    InputSpec spec{std::move(caption)};
    spec.get = std::move(value);
    return Input(std::move(spec)).readOnly();
}

// Looks up the wanted column by matching key with the code in this row. The lambda takes a row, so
// Computed throws an Error where none is bound.
Input nameOf(const Column& code, const Column& key, const Column& wanted, QString caption)
{
    const auto lookUp = [&](Installation& installation, const Row& row) {
        // A blank code gives a blank value without asking the store.
        return isBlank(row.value(code)) ? wanted.blank()
                                        : installation.store.lookUpValue(wanted, key, row.value(code));
    };
    // Computed records a type but no width, so the field is modelled on the wanted column.
    return shown(std::move(caption), lookUp).like(wanted);
}

} // namespace workshop

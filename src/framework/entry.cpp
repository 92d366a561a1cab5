/*
 * Carries one declared field through its life: it works out the format, reads and writes the value
 * in the current row or through the declaration's hooks, and keeps an editor in step with it.
 * enter() notes the accepted value, typing reaches edited(), check() stores and tests what was
 * typed and may throw Refusal, and left() closes the visit. m_loaded tells refresh() whether the
 * box is out of date, and m_accepted tells runChange() whether there is a change to report.
 */
#include "framework/entry.h"

#include "common/options/general.h"
#include "common/options/screens.h"
#include "framework/calendar.h"
#include "framework/phrases.h"
#include "framework/screen.h"

namespace workshop {
namespace {

Format formatOf(const InputSpec& spec, const Installation& installation)
{
    Format format = spec.like ? Format::of(*spec.like) : Format{spec.get.type};
    if (!spec.like && format.isNumeric())
        format = {ColumnType::Number, 15, 4};
    format.dates = installation.dateFormat();
    format.width = spec.width.value_or(format.width);
    format.padsDecimals = spec.decimals || spec.configured != InputSpec::Own;

    const NumberOption configured = spec.configured == InputSpec::Amount  ? option::amountDecimals
                                    : spec.configured == InputSpec::Price ? option::priceDecimals
                                                                          : option::quantityDecimals;
    if (spec.decimals) {
        format.decimals = *spec.decimals;
    } else if (spec.configured != InputSpec::Own) {
        // The field keeps its room for whole digits, however many decimals are shown.
        const auto fraction = [](int decimals) { return decimals > 0 ? decimals + 1 : 0; };
        const int decimals = std::min(installation.settings[configured].toInt(), format.decimals);
        // With width 15, 4 decimals and a setting of 2, the width becomes 15 + 3 - 5 = 13, so the
        // 10 places in front of the point stay. The point counts as one place and goes with the
        // last decimal. The setting can lower the decimals but not raise them.
        format.width += fraction(decimals) - fraction(format.decimals);
        format.decimals = decimals;
    }
    return format;
}

} // namespace

// The format and the right to see costs are worked out once, here, and kept for the life of the
// field. m_format is made from m_spec, which must be initialised first.
Entry::Entry(Screen& screen, const Input& input, Place place, std::function<Row*()> row)
    : m_screen(screen), m_spec(input.spec()), m_place(place), m_row(std::move(row)),
      m_format(formatOf(m_spec, screen.installation())),
      m_mayBeSeen(m_spec.shown && (!m_spec.isCost || screen.installation().maySeeCosts()))
{
    name = m_spec.name.isEmpty() && m_spec.column ? m_spec.column->name() : m_spec.name;
    caption = m_spec.caption;
    tip = m_spec.tip;
    if (tip.isEmpty() && !m_spec.lookup.isEmpty())
        tip = screen.installation().wording("按滑鼠二下可瀏覽資料", "Browsable data under the mouse two");
    // The kind must be settled before editor() first runs, because Editor::make() is given this
    // specification. A memo in a grid stays a Box.
    if (m_spec.kind == InputSpec::Box && m_format.type == ColumnType::Logical)
        m_spec.kind = InputSpec::Tick;
    if (m_spec.kind == InputSpec::Box && m_format.type == ColumnType::Memo && place == InForm)
        m_spec.kind = InputSpec::Memo;
    screen.expose(*this);
}

bool Entry::isShown() const
{
    return m_mayBeSeen && !hidden && (!m_spec.shownWhen || m_spec.shownWhen());
}

bool Entry::isEditable() const
{
    // The key of a record can be typed only while the record is new. A hidden field is not
    // editable either, so check() passes over it.
    const bool modeAllows = m_spec.primaryKey ? m_screen.mode() == Mode::New : m_screen.isEditing();
    return modeAllows && !m_spec.readOnly && !disabled && isShown() &&
           (!m_spec.enabledWhen || m_spec.enabledWhen());
}

Value Entry::valueIn(const Row* row) const
{
    // A field without a column is computed by its declaration, with or without a row. One with a
    // column yields the column's blank value when there is no row.
    if (!m_spec.column)
        return m_spec.get(m_screen.installation(), row);
    return row ? row->value(*m_spec.column) : m_spec.column->blank();
}

void Entry::setValue(const Value& value)
{
    // A declared setter replaces the write to the row. Without a setter, a value for a missing row
    // or column is dropped silently.
    if (m_spec.set)
        m_spec.set(value);
    else if (Row* row = m_row(); row && m_spec.column)
        row->setValue(*m_spec.column, value);
}

Editor& Entry::editor()
{
    if (!m_editor) {
        m_editor =
            Editor::make(m_spec, m_format, m_spec.isCode && m_screen.settings()[option::codesInCapitals]);
        m_editor->onEdited = [this] { m_screen.guard([this] { edited(); }); };
    }
    return *m_editor;
}

void Entry::refresh()
{
    const Value now = value();
    // While the person is in the field, the box is reloaded only if the value has moved away from
    // what it was last given, as when a hook changed it; otherwise half-typed text survives.
    if (!m_entered || now != m_loaded)
        editor().load(m_loaded = now);
    editor().setEditable(isEditable());
    editor().widget()->setToolTip(tip);
}

void Entry::enter()
{
    // Today's date and whatever onEnter writes are in place before m_accepted is taken, so neither
    // counts as a change by the person. refresh() runs while m_entered is still false and
    // therefore loads the box unconditionally.
    if (m_spec.todayWhenEmpty && isBlank(value()))
        setValue(m_screen.installation().today);
    m_spec.onEnter(m_row());
    m_accepted = value();
    refresh();
    m_entered = true;
    editor().activate(false);
    if (m_spec.chinese)
        m_screen.workspace().switchKeyboard(true);
}

void Entry::check()
{
    if (!m_entered || !isEditable())
        return;
    // The typed text must be stored before the hooks and the code test read the value. A throw
    // before runChange() has finished leaves m_accepted as it was, so the next attempt still sees
    // the change and runs onChange.
    takeTyped();
    m_spec.check(m_row());
    checkCode();
    runChange();
    m_spec.onLeave(m_row());
    m_accepted = value();
}

void Entry::left()
{
    if (std::exchange(m_entered, false) && m_spec.chinese)
        m_screen.workspace().switchKeyboard(false);
}

void Entry::toggle()
{
    m_accepted = value();
    // A numeric tick turns 1 into 0 and any other number, such as 0 or 5, into 1. Other types
    // become true if the value was blank and false if not.
    setValue(m_format.isNumeric() ? Value(Decimal(m_accepted == Value(Decimal(1)) ? 0 : 1))
                                  : Value(isBlank(m_accepted)));
    try {
        runChange();
    } catch (...) {
        setValue(m_accepted); // there is no box to keep the person in
        throw;
    }
}

void Entry::edited()
{
    // A choice is complete with one click, so it is stored and reported at once. Typed text waits
    // for check(), unless onType follows it.
    const bool isChoice = m_spec.kind == InputSpec::Tick || m_spec.kind == InputSpec::Options ||
                          m_spec.kind == InputSpec::DropDown;
    if (isChoice) {
        takeTyped();
        runChange();
    } else if (m_spec.onType) {
        const QString text = editor().text();
        try {
            setValue(m_format.read(text));
        } catch (const Refusal&) {
            // A number too wide for the field still counts in what follows it as it is typed, so that a
            // total never shows a figure that is no longer there; leaving the field refuses it. Past
            // eighteen places it is no longer followed, so that sums and products of it stay countable.
            const auto number = m_format.isNumeric() ? m_format.number(text) : std::nullopt;
            if (!number || !number->fits(18, m_format.decimals))
                return; // half a date or number: leaving the field will say so
            setValue(*number);
        }
        // Marks the stored value as already shown, so that the refresh below does not rewrite the
        // box under the person's hands.
        m_loaded = value();
        m_spec.onType(m_row());
    } else {
        return;
    }
    m_screen.refresh();
}

void Entry::takeTyped()
{
    if (const auto typed = editor().typed()) {
        setValue(*typed);
        editor().load(m_loaded = value());
    }
}

void Entry::keepTyped()
{
    try {
        if (m_entered)
            takeTyped();
    } catch (const Refusal&) {
        // It stays in the box, and is refused when the field is left.
    }
}

void Entry::replace(const Value& replacement)
{
    // m_accepted is left alone, so a value picked from a window still counts as a change when the
    // field is checked.
    setValue(replacement);
    editor().load(m_loaded = value());
    editor().activate(true);
}

void Entry::runChange()
{
    if (value() != m_accepted)
        m_spec.onChange(m_row());
    // Read again because onChange may have altered the value. If the hook throws, this line is not
    // reached and the change stays pending.
    m_accepted = value();
}

void Entry::checkCode()
{
    // A primary key is looked up in its own column and must not be found there. Another field is
    // looked up in knownIn and must be found, unless acceptsUnknown() lets it through. A blank
    // value passes.
    const Column* table = m_spec.primaryKey ? m_spec.column : m_spec.knownIn;
    if (!table || isBlank(value()))
        return;
    Installation& installation = m_screen.installation();
    const QString code = m_place == InGrid ? toText(value()).trimmed() : toText(value());
    if (m_place == InGrid)
        setValue(code);
    // With the setting on, a grid accepts the beginning of a code: "AB" passes when "AB12" is on
    // file. Elsewhere the whole normalised code is looked up.
    const bool found = m_place == InGrid && installation.settings[option::partialCodesPass]
                           ? installation.store.exists(from(table->table()).where(beginsWith(*table, code)))
                           : installation.store.has(*table, table->normalised(code));
    if (m_spec.primaryKey ? !found : found || (m_spec.acceptsUnknown && m_spec.acceptsUnknown()))
        return;

    installation.prompter.ask(
        {m_spec.primaryKey
             ? installation.wording("此編號已存在檔內", "This number already exists within the file")
             : installation.wording("此資料不在檔內", "Numbers are not file"),
         installation.wording("訊息視窗", "Message window"), Message::Stop});
    if (installation.settings._xTouchmode == "!")
        replace(QString());
    editor().activate(false);
    throw Refusal(QString()); // it has been said
}

void Entry::runAside(const Hook& hook)
{
    keepTyped();
    hook(m_row());
    m_screen.refresh();
}

bool Entry::keyPressed(const QKeyEvent& event)
{
    for (const auto& [key, hook] : m_spec.keys) {
        if (key == event.key() && isEditable()) {
            runAside(hook);
            return true;
        }
    }
    // Tested first, because the F2 test below does not look at Shift.
    if (event.key() == Qt::Key_F2 && event.modifiers() & Qt::ShiftModifier) {
        search();
        return true;
    }
    if (event.key() == Qt::Key_F2 || (event.key() == Qt::Key_Down && event.modifiers() & Qt::AltModifier)) {
        if (doubleClicked())
            return true;
        search();
        return m_spec.kind != InputSpec::DropDown;
    }
    return false;
}

bool Entry::doubleClicked()
{
    if (!m_spec.onDoubleClick)
        return openHelp();
    runAside(m_spec.onDoubleClick);
    return true;
}

bool Entry::rightClicked()
{
    if (m_spec.onRightClick)
        runAside(m_spec.onRightClick);
    return static_cast<bool>(m_spec.onRightClick);
}

bool Entry::openHelp()
{
    if (!m_entered || !isEditable())
        return false;
    keepTyped();
    // The first kind of help that applies wins: a lookup window, the list of choices, phrases,
    // then the calendar. Closing one without a choice still returns true; false means there was
    // nothing to open, and lets keyPressed() go on to the search.
    if (m_screen.workspace().has(m_spec.lookup)) {
        if (const auto code = m_screen.open(m_spec.lookup, toText(value()))) {
            replace(*code);
            m_spec.onChosen(m_row());
        }
    } else if (m_spec.choices) {
        chooseFromList();
    } else if (m_spec.phraseGroup) {
        appendPhrase();
    } else if (m_format.type == ColumnType::Date) {
        if (const auto date = pickDate(m_screen, std::get<Date>(value())))
            replace(*date);
    } else {
        return false;
    }
    m_screen.refresh();
    return true;
}

bool Entry::canSearch() const
{
    return m_spec.search && isEditable() &&
           (m_spec.searchWindow.isEmpty() || m_screen.workspace().has(m_spec.searchWindow));
}

void Entry::search()
{
    if (!canSearch() || !m_entered)
        return;
    keepTyped();
    if (const auto found = m_spec.search(toText(value())))
        replace(*found);
    m_screen.refresh();
}

void Entry::chooseFromList()
{
    QMenu list(&m_screen);
    list.setStyleSheet("QMenu { menu-scrollable: 1; }");
    Query query = from(m_spec.choices->table());
    if (m_spec.choiceNames)
        query = query.orderBy({*m_spec.choices});
    for (const Row& row : m_screen.store().rows(query)) {
        const QString choice = toText(row.value(*m_spec.choices));
        const QString name = m_spec.choiceNames ? "　" + toText(row.value(*m_spec.choiceNames)) : "";
        // A menu reads a single & as the mark of a shortcut letter, so it is doubled for display;
        // the data keeps the plain code.
        QAction* action = list.addAction(QString(choice + name).replace('&', "&&"));
        action->setData(choice);
        if (!list.activeAction() || choice == toText(value()))
            list.setActiveAction(action);
    }
    const QWidget* box = editor().widget();
    if (const QAction* chosen =
            list.isEmpty() ? nullptr : list.exec(box->mapToGlobal(box->rect().bottomLeft()))) {
        replace(chosen->data().toString());
        m_spec.onType(m_row());
    }
}

void Entry::appendPhrase()
{
    const bool isMemo = m_spec.kind == InputSpec::Memo;
    const QString group = !m_spec.phraseGroup->isEmpty() ? *m_spec.phraseGroup
                          : isMemo                       ? "備註片語"
                                                         : caption;
    const QString common = isMemo ? m_screen.installation().wording("共用片語", "Common") : "共用片語";
    if (const auto phrase = pickPhrase(m_screen, group.trimmed(), common)) {
        const QString joined = toText(value()).trimmed() + *phrase;
        replace(m_format.type == ColumnType::Memo ? joined : big5::left(joined, m_format.width));
    }
}

QString Entry::hint() const
{
    if (!m_entered) // a list's column, or a cell that takes no input
        return isEditable() || m_spec.onRightClick ? m_spec.tip : QString();
    QStringList hints;
    if (!m_spec.lookup.isEmpty() || m_spec.choices)
        hints << "F2 選擇";
    else if (m_spec.phraseGroup)
        hints << "F2 片語";
    else if (m_format.type == ColumnType::Date)
        hints << "F2 日曆";
    if (canSearch())
        hints << "Shift+F2 搜尋";
    if (!m_spec.tip.isEmpty())
        hints << tip;
    return hints.join("　");
}

} // namespace workshop

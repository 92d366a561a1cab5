/*
 * Turns a ParameterSheet into a dialog whose fields write straight into the slots of a draft. The
 * constructor builds the pages group by group and row by row, refreshed() repaints the colour
 * samples from their slots, and confirm() passes the draft to the settings in one saveChange().
 * Counters are the exception: they go to the store as soon as their field changes. The screen and
 * its callbacks keep references to the sheet and its rows, so the sheet must outlive them.
 */
#include "framework/parameter_page.h"

#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace workshop {
namespace {

constexpr int longestOptionGroup = 6;

// The lowest byte is red, the next green and the third blue: 0x00C080 gives red 0x80, green 0xC0
// and blue 0.
QColor colourNumbered(int number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

} // namespace

ParameterScreen::ParameterScreen(const Opening& opening, const ParameterSheet& sheet)
    : Dialog(opening, sheet.caption), m_sheet(sheet),
      m_draft(sheet, opening.workspace.installation.settings, opening.workspace.installation.store)
{
    if (!sheet.scriptName.isEmpty())
        setScriptName(sheet.scriptName);
    // This runs before any field is built, so what it does to the draft is in place when the pages
    // are made.
    if (sheet.afterOpen)
        sheet.afterOpen(m_draft);
    std::vector<Pages::Page> pages;
    for (const ParameterPage& page : sheet.pages)
        pages.push_back({page.title, pageOf(page)});
    // A sheet with a single page is shown without tabs, so the searches for a QTabWidget below may
    // find none.
    setDialog(pages.size() == 1 ? pages.front().content : Pages(pages));
    // Every page's tab stays in sight: the window is as wide as the row of tabs.
    if (auto* tabs = findChild<QTabWidget*>())
        tabs->tabBar()->setUsesScrollButtons(false);
    if (sheet.modeless)
        setModeless();
    // The opening value is a page number from 1. With five pages "3" selects index 2, "9" is held
    // to index 4, and text that is no number converts to 0 and ends at index 0.
    if (sheet.opensOnPage)
        if (auto* tabs = findChild<QTabWidget*>(); tabs && !opening.value.isEmpty())
            tabs->setCurrentIndex(std::clamp(opening.value.toInt(), 1, tabs->count()) - 1);
}

Element ParameterScreen::pageOf(const ParameterPage& page)
{
    const bool branded = QFile::exists(installation().path("ROZ.INI"));
    std::vector<Elements> columns;
    for (const ParameterGroup& group : page.groups) {
        Elements lines;
        for (const ParameterLine& line : group.lines) {
            Elements cells;
            for (const ParameterRow& row : line)
                cells.push_back(fieldOf(row));
            lines.push_back(cells.size() == 1 ? cells.front() : Element(Across(cells)));
        }
        if (!group.note.isEmpty())
            lines.push_back(note(group.note));
        // The test stands before the columns are widened, so a last column that has nothing but
        // hidden groups is not made at all.
        if (group.hiddenByBranding && branded)
            continue;
        // Groups may name their columns in any order. A first group in column 2 makes three
        // columns, and the two before it stay empty until other groups fill them.
        if (columns.size() <= std::size_t(group.column))
            columns.resize(group.column + 1);
        columns[group.column].push_back(Group(group.title, lines));
    }
    Elements across;
    for (Elements& column : columns) {
        column.push_back(gap());
        across.push_back(Stack(column));
    }
    return across.size() == 1 ? across.front() : Element(Across(across));
}

// The kind of row decides which member of the slot the field is bound to: number, ticked or text.
// Colour and action rows return from within the switch, so the name, hint and shownWhen handling
// after it does not reach them.
Element ParameterScreen::fieldOf(const ParameterRow& row)
{
    ParameterDraft::Slot& slot = m_draft[row];
    std::optional<Input> input;
    switch (row.kind) {
    case ParameterRow::OptionGroup:
        // A long list of options would not fit beside its caption; it is chosen from a closed list.
        input = field(slot.number, row.caption);
        // Six choices still make an option group; a seventh turns it into a list.
        if (row.choices.size() > longestOptionGroup)
            input->oneOf(row.choices);
        else
            input->options(row.choices, 0);
        if (row.stacked)
            input->stacked();
        break;
    case ParameterRow::Spinner:
        input = field(slot.number, row.caption).between(row.lowest, row.highest).width(1);
        break;
    case ParameterRow::CheckBox:
        input = field(slot.ticked, row.caption).tick();
        break;
    case ParameterRow::Text:
        input = field(slot.text, row.caption);
        if (row.masked)
            input->password();
        // A row without a setting must have a place, since its width is read from there.
        if (row.setting)
            input->chars(row.settingWidth);
        else
            input->width(row.place->width);
        break;
    case ParameterRow::Counter:
        // The new value is written to the store at once and does not wait for confirm(), so
        // cancelling the screen does not take it back.
        input = field(slot.text, row.caption).width(row.counter->width()).onChange([this, &row, &slot] {
            ParameterDraft::writeCounter(store(), *row.counter, slot.text);
        });
        break;
    case ParameterRow::Colour:
        return colourOf(row);
    case ParameterRow::Action:
        return button(row.caption, [this, &row] { row.action(installation()); }).named(row.caption);
    }
    input->named(row.name());
    if (!row.hint.isEmpty())
        input->suffix(row.hint);
    if (row.shownWhen)
        input->shownWhen([this, &row] { return row.shownWhen(m_draft); });
    return *input;
}

Element ParameterScreen::colourOf(const ParameterRow& row)
{
    ParameterDraft::Slot& slot = m_draft[row];
    auto* sample = new QLabel(" 背   景 ");
    // refreshed() sets the palette's Window colour, which a plain label paints only when it fills
    // its own background.
    sample->setAutoFillBackground(true);
    sample->setMinimumWidth(80);
    m_samples.emplace_back(sample, &slot);
    return Across{Element([caption = row.caption, sample](Screen&) {
                      return Element::Built{.label = new QLabel(caption), .widget = sample};
                  }),
                  button("更改顏色", [this, &slot] { chooseColour(slot); }).named("changeColour")};
}

void ParameterScreen::chooseColour(ParameterDraft::Slot& slot)
{
    // The dialog opens on the colour in force; cancelling it forgets a colour chosen before.
    const int inForce = settings()._xformrgb;
    // Only the draft slot changes here. The sample follows at the next refreshed().
    slot.number = installation().prompter.colour(inForce).value_or(inForce);
}

void ParameterScreen::refreshed()
{
    for (const auto& [sample, slot] : m_samples) {
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Window, colourNumbered(slot->number));
        sample->setPalette(palette);
    }
}

void ParameterScreen::confirm()
{
    if (!m_sheet.logCommand.isEmpty())
        log({}, m_sheet.logCommand + "-START");
    // An exception from beforeSave leaves the settings unsaved and the screen open, and the log
    // then has a "-START" without its "-END".
    if (m_sheet.beforeSave)
        m_sheet.beforeSave(m_draft, installation());
    installation().settings.saveChange(m_draft.written(), m_draft.change());
    if (!m_sheet.logCommand.isEmpty())
        log({}, m_sheet.logCommand + "-END");
    if (!m_sheet.closingMessage.isEmpty())
        msgbox(m_sheet.closingMessage);
    accept();
}

void ParameterScreen::dismiss()
{
    commit();
    Dialog::dismiss();
}

// The registered function keeps a reference to the sheet, which must therefore live as long as the
// registry can open screens.
void addParameterScreen(Registry& registry, const ParameterSheet& sheet)
{
    registry.add(
        sheet.name,
        [&sheet](const Opening& opening) {
            if (!sheet.opensOnPage || opening.value.isEmpty())
                return std::make_unique<ParameterScreen>(opening, sheet);
            // A value that selects a page goes with default-constructed Rights, set on a copy so
            // that the caller's opening stays as it was. Without a value the opening is passed on
            // unchanged.
            Opening onPage = opening;
            onPage.rights = Rights();
            return std::make_unique<ParameterScreen>(onPage, sheet);
        },
        sheet.rightsKey);
}

} // namespace workshop

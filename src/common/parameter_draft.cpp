/*
 * Turns the rows of a parameter screen into editable slots and the slots back into settings. The
 * constructor fills one slot per row from the stored positions, and the screen then works on the
 * slots. A save lays the slots, then the added runs, then the sheet's fixed values over a copy of
 * the settings as they stood at the opening, so the later of two writes to a position wins. The
 * result is compared with that original to name what has changed. Counters take a path of their
 * own, straight into their tables.
 */
#include "common/parameter_draft.h"

#include "core/big5.h"
#include "core/error.h"

namespace workshop {
namespace parameter {

// A blank, an empty run or more than one character reads as 0, so a position never set shows the
// first option.
int shownDigit(const QString& stored)
{
    return stored.size() == 1 && stored[0] >= '0' && stored[0] <= '9' ? stored[0].digitValue() : 0;
}

bool shownTick(const QString& stored)
{
    return stored == "1";
}

// Clamped so that the result always fills exactly one position: 12 becomes "9" and -1 becomes "0".
QString storedDigit(int value)
{
    return QString::number(std::clamp(value, 0, 9));
}

QString storedTick(bool ticked)
{
    return ticked ? "1" : "0";
}

// Blanks at both ends go before the filling, so " AB" at width 4 is kept as "AB" and two blanks.
QString storedText(const QString& typed, int width)
{
    return big5::padRight(typed.trimmed(), width);
}

} // namespace parameter

namespace {

QString keyOf(Sysmark string)
{
    return QString(QChar(static_cast<char>(string)));
}

/// The positions as they stand, blanks included.
QString runOf(const Settings& settings, TextOption place)
{
    return settings.getNmark(keyOf(place.string), place.position, place.width);
}

// Plain ASCII digits only; QChar::isDigit would also accept digits of other scripts.
bool isDigit(QChar mark)
{
    return mark >= '0' && mark <= '9';
}

} // namespace

QString ParameterRow::name() const
{
    if (place)
        return QString("%1_%2").arg(Settings::nameOf(place->string)).arg(place->position);
    return caption;
}

// The pointers lead into the sheet's own vectors, so the sheet must stay in place and unaltered
// while they are used.
std::vector<const ParameterRow*> ParameterSheet::rows() const
{
    std::vector<const ParameterRow*> all;
    for (const ParameterPage& page : pages)
        for (const ParameterGroup& group : page.groups)
            for (const ParameterLine& line : group.lines)
                for (const ParameterRow& row : line)
                    all.push_back(&row);
    return all;
}

// The slots take their number from the rows, so the class must declare m_rows before m_slots. Row
// and slot share an index from here on.
ParameterDraft::ParameterDraft(const ParameterSheet& sheet, const Settings& settings, const Reader& reader)
    : m_sheet(sheet), m_original(settings), m_rows(sheet.rows()), m_slots(m_rows.size())
{
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        const ParameterRow& row = *m_rows[index];
        Slot& slot = m_slots[index];
        switch (row.kind) {
        case ParameterRow::OptionGroup:
        case ParameterRow::Spinner:
            slot.number = parameter::shownDigit(runOf(settings, *row.place));
            break;
        case ParameterRow::CheckBox:
            slot.ticked = parameter::shownTick(runOf(settings, *row.place));
            break;
        case ParameterRow::Text:
            // A row with a setting ignores its place. The blanks of a run are still there; they
            // are trimmed only on writing.
            slot.text = row.setting ? settings.*row.setting : runOf(settings, *row.place);
            break;
        case ParameterRow::Counter:
            // A table without rows leaves the slot as it began.
            if (const auto first = reader.first(from(row.counter->table())))
                slot.text = (*first)[*row.counter];
            break;
        case ParameterRow::Colour:
            slot.number = settings._xformrgb;
            break;
        case ParameterRow::Action:
            break;
        }
    }
}

// Compares addresses, not contents: a copy of a row, such as withHint returns, is not found and
// throws.
std::size_t ParameterDraft::indexOf(const ParameterRow& row) const
{
    const auto found = std::ranges::find(m_rows, &row);
    if (found == m_rows.end())
        throw Error("參數列 " + row.caption + " 不在本畫面");
    return found - m_rows.begin();
}

ParameterDraft::Slot& ParameterDraft::operator[](const ParameterRow& row)
{
    return m_slots[indexOf(row)];
}

const ParameterDraft::Slot& ParameterDraft::operator[](const ParameterRow& row) const
{
    return m_slots[indexOf(row)];
}

ParameterDraft::Slot& ParameterDraft::at(TextOption place)
{
    return const_cast<Slot&>(std::as_const(*this).at(place));
}

// Matches the string and the first position; the width plays no part, and the first matching row
// wins.
const ParameterDraft::Slot& ParameterDraft::at(TextOption place) const
{
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        const auto& kept = m_rows[index]->place;
        if (kept && kept->string == place.string && kept->position == place.position)
            return m_slots[index];
    }
    throw Error(QString("%1 %2 不在本畫面").arg(Settings::nameOf(place.string)).arg(place.position));
}

ParameterDraft::Slot& ParameterDraft::at(QString Settings::*setting)
{
    for (std::size_t index = 0; index < m_rows.size(); ++index)
        if (m_rows[index]->setting == setting)
            return m_slots[index];
    throw Error("設定不在本畫面");
}

// The text is taken as given, neither trimmed nor padded here, and overrides what a row writes to
// the same positions.
void ParameterDraft::alsoWrite(TextOption place, const QString& text)
{
    m_added.emplace_back(place, text);
}

// Positions that nothing covers keep their original content.
Settings ParameterDraft::written() const
{
    Settings settings = m_original;
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        const ParameterRow& row = *m_rows[index];
        const Slot& slot = m_slots[index];
        switch (row.kind) {
        case ParameterRow::OptionGroup:
        case ParameterRow::Spinner:
            settings.set(*row.place, parameter::storedDigit(slot.number));
            break;
        case ParameterRow::CheckBox:
            settings.set(*row.place, parameter::storedTick(slot.ticked));
            break;
        case ParameterRow::Text:
            // A setting keeps the text as typed; only a run is trimmed and padded.
            if (row.setting)
                settings.*row.setting = slot.text;
            else
                settings.set(*row.place, parameter::storedText(slot.text, row.place->width));
            break;
        // The number is not part of the settings; writeCounter stores it.
        case ParameterRow::Counter:
            break;
        case ParameterRow::Colour:
            settings._xformrgb = slot.number;
            break;
        case ParameterRow::Action:
            break;
        }
    }
    for (const auto& [place, text] : m_added)
        settings.set(place, text);
    for (const FixedValue& fixed : m_sheet.fixedValues) {
        // The conditions look at the original, not at what the rows have just written.
        const QString stood = runOf(m_original, fixed.place);
        switch (fixed.when) {
        case FixedValue::Always:
            settings.set(fixed.place, fixed.text);
            break;
        case FixedValue::WhereBlank:
            if (stood.trimmed().isEmpty())
                settings.set(fixed.place, fixed.text);
            break;
        case FixedValue::WhereNotDigit:
            // Each position is judged alone: with "1 3" stored and "000" fixed, only the middle
            // one is set, to "0". Positions past the end of a short run count as not digits.
            for (int offset = 0; offset < fixed.place.width; ++offset)
                if (offset >= stood.size() || !isDigit(stood[offset]))
                    settings.set(TextOption{fixed.place.string, fixed.place.position + offset},
                                 fixed.text.mid(offset, 1));
            break;
        }
    }
    return settings;
}

// The stored forms are compared, not the typed ones. A blank digit position is written as "0", so
// its run counts as changed even when untouched.
SettingsChange ParameterDraft::change() const
{
    // What the screen leaves as it found it is not written, so that it cannot undo what another
    // workstation saved meanwhile.
    const Settings settings = written();
    SettingsChange change;
    // A run is listed whole even if one position differs, and twice if a row and a fixed value
    // both name it.
    const auto take = [&](TextOption run) {
        if (runOf(settings, run) != runOf(m_original, run))
            change.runs.push_back(run);
    };
    for (const ParameterRow* row : m_rows) {
        if (row->place)
            take(*row->place);
        if (row->setting && settings.*row->setting != m_original.*row->setting)
            change.settings.push_back(Settings::nameOf(row->setting));
        if (row->kind == ParameterRow::Colour && settings._xformrgb != m_original._xformrgb)
            change.settings.push_back(Settings::formColourName);
    }
    for (const auto& added : m_added)
        take(added.first);
    for (const FixedValue& fixed : m_sheet.fixedValues)
        take(fixed.place);
    return change;
}

// Writes the same first row that the constructor reads, or a new one if the table is empty. It
// needs no save of the draft to take effect.
void ParameterDraft::writeCounter(Store& store, const TextField& counter, const QString& text)
{
    Transaction tx(store);
    Row row = tx.first(from(counter.table())).value_or(Row(counter.table()));
    row.set(counter, text);
    tx.write(row);
    tx.commit();
}

} // namespace workshop

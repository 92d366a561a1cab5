// What a parameter screen edits: one value for each of its rows, read from the settings and written back in
// the encodings that every writer of the parameter strings shares.
#pragma once

#include "common/options/parameter.h"
#include "store/store.h"

namespace workshop {

/// The encodings of the parameter strings.
namespace parameter {

/// An option group's choice counted from 0, or a spinner's value: the stored digit, 0 for anything else.
int shownDigit(const QString& stored);
/// A check box is ticked by "1" alone.
bool shownTick(const QString& stored);
QString storedDigit(int value);
QString storedTick(bool ticked);
/// Without blanks at either end, filled with blanks to the width and cut to it.
QString storedText(const QString& typed, int width);

} // namespace parameter

class ParameterDraft {
public:
    struct Slot {
        int number = 0;
        bool ticked = false;
        QString text;
    };

    /// Reads every row of the sheet; the counters from the first row of their tables.
    ParameterDraft(const ParameterSheet& sheet, const Settings& settings, const Reader& reader);

    const ParameterSheet& sheet() const { return m_sheet; }
    /// The settings as the screen opened on them.
    const Settings& original() const { return m_original; }

    Slot& operator[](const ParameterRow& row);
    const Slot& operator[](const ParameterRow& row) const;
    /// The row kept at that place, or in that setting. Throws Error when the sheet has none.
    Slot& at(TextOption place);
    const Slot& at(TextOption place) const;
    Slot& at(QString Settings::*setting);

    /// For the save's own rules: a run written although no row shows it.
    void alsoWrite(TextOption place, const QString& text);

    /// The settings as the save writes them: every row, then the runs added, then the fixed values.
    Settings written() const;
    /// Every run and setting that the save changes, and no other.
    SettingsChange change() const;

    /// A counter field goes straight into its counter row.
    static void writeCounter(Store& store, const TextField& counter, const QString& text);

private:
    std::size_t indexOf(const ParameterRow& row) const;

    const ParameterSheet& m_sheet;
    Settings m_original;
    std::vector<const ParameterRow*> m_rows;
    std::vector<Slot> m_slots;
    std::vector<std::pair<TextOption, QString>> m_added;
};

} // namespace workshop

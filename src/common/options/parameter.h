// The rows of the parameter screens: each option with its place, kind, caption and choices, and the pages
// that list them. A screen of this kind is only such a table; the framework draws it and the draft saves it.
#pragma once

#include "common/option.h"
#include "common/rights.h"
#include "common/settings.h"
#include "store/table.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace workshop {

class Installation;
class ParameterDraft;

/// Where a run of positions is a single place: the run of any declared option.
template <class Option>
constexpr TextOption placeOf(Option option)
{
    if constexpr (requires { option.width; })
        return {option.string, option.position, option.width};
    else
        return {option.string, option.position, 1};
}

struct ParameterRow {
    enum Kind {
        OptionGroup, ///< one digit: the chosen option counted from 0
        Spinner,     ///< one digit: the value
        CheckBox,    ///< "1" ticked, "0" clear
        Text,        ///< trimmed, filled with blanks to its width and cut to it
        Counter,     ///< the last number taken, written into its counter row as the field is left
        Colour,      ///< the form colour, chosen in the system's colour dialog
        Action       ///< a button that does something with the settings in force; it holds no value
    };

    Kind kind = Text;
    QString caption;
    /// Kept in a run of a parameter string, in a text setting, or in a counter.
    std::optional<TextOption> place;
    QString Settings::*setting = nullptr;
    const TextField* counter = nullptr;
    /// The width on the screen of a text setting.
    int settingWidth = 30;
    QStringList choices;
    int lowest = 0, highest = 9;
    /// Shown behind the field.
    QString hint;
    /// The options of a group stand one below the other.
    bool stacked = false;
    /// A text shown as one "*" for each character.
    bool masked = false;
    std::function<void(const Installation&)> action;
    /// Shown while this holds of what the draft holds now; hidden, it is still written.
    std::function<bool(const ParameterDraft&)> shownWhen;

    ParameterRow withHint(const QString& text) const
    {
        ParameterRow row = *this;
        row.hint = text;
        return row;
    }
    ParameterRow stackedOptions() const
    {
        ParameterRow row = *this;
        row.stacked = true;
        return row;
    }
    ParameterRow maskedText() const
    {
        ParameterRow row = *this;
        row.masked = true;
        return row;
    }
    ParameterRow shownOnlyWhen(std::function<bool(const ParameterDraft&)> test) const
    {
        ParameterRow row = *this;
        row.shownWhen = std::move(test);
        return row;
    }
    /// What scripts and tests call it where captions repeat: the string and the first position.
    QString name() const;
};

template <class Option>
ParameterRow optionGroup(Option option, const QString& caption, QStringList choices)
{
    return {
        .kind = ParameterRow::OptionGroup, .caption = caption, .place = placeOf(option), .choices = choices};
}

template <class Option>
ParameterRow spinner(Option option, const QString& caption, int lowest, int highest)
{
    return {.kind = ParameterRow::Spinner,
            .caption = caption,
            .place = placeOf(option),
            .lowest = lowest,
            .highest = highest};
}

template <class Option>
ParameterRow checkBox(Option option, const QString& caption)
{
    return {.kind = ParameterRow::CheckBox, .caption = caption, .place = placeOf(option)};
}

template <class Option>
ParameterRow textField(Option option, const QString& caption)
{
    return {.kind = ParameterRow::Text, .caption = caption, .place = placeOf(option)};
}

inline ParameterRow settingField(QString Settings::*setting, const QString& caption, int width = 30)
{
    return {.kind = ParameterRow::Text, .caption = caption, .setting = setting, .settingWidth = width};
}

inline ParameterRow counterField(const TextField& counter, const QString& caption)
{
    return {.kind = ParameterRow::Counter, .caption = caption, .counter = &counter};
}

inline ParameterRow colourField(const QString& caption)
{
    return {.kind = ParameterRow::Colour, .caption = caption};
}

inline ParameterRow actionButton(const QString& caption, std::function<void(const Installation&)> action)
{
    return {.kind = ParameterRow::Action, .caption = caption, .action = std::move(action)};
}

/// Rows side by side; a line of one row is that row.
using ParameterLine = std::vector<ParameterRow>;

struct ParameterGroup {
    QString title;
    std::vector<ParameterLine> lines;
    /// A line of explanation under the rows.
    QString note;
    /// Hidden while the installation shows its own branding; its rows are still read and written.
    bool hiddenByBranding = false;
    /// Groups of one column stand one below the other, and the columns side by side.
    int column = 0;
};

struct ParameterPage {
    QString title;
    std::vector<ParameterGroup> groups;
};

/// A value that a save writes whatever the screen shows.
struct FixedValue {
    enum When {
        Always,
        /// Only into those of its positions that hold a blank or anything but a digit.
        WhereNotDigit,
        /// Only while the whole run is blank.
        WhereBlank
    };
    TextOption place;
    QString text;
    When when = Always;
};

/// A whole parameter screen as data.
struct ParameterSheet {
    QString name;
    QString caption;
    std::optional<RightsKey> rightsKey;
    /// The caption script, which screens of one kind may share.
    QString scriptName;
    std::vector<ParameterPage> pages;
    std::vector<FixedValue> fixedValues;
    /// After the rows are read, for what a row shows in place of what is stored.
    std::function<void(ParameterDraft&)> afterOpen;
    /// Before the save: defaults, copies into runs that no row shows, and checks, which throw Refusal.
    std::function<void(ParameterDraft&, const Installation&)> beforeSave;
    /// The change log gets a row with this and "-START" before the save, and with "-END" after it.
    QString logCommand;
    /// Shown after the save.
    QString closingMessage;
    /// Stays open beside other screens.
    bool modeless = false;
    /// A number given at the opening, from 1, is the page shown first; the opening then has every right.
    bool opensOnPage = false;

    /// Every row of every page, in the order of the pages.
    std::vector<const ParameterRow*> rows() const;
};

} // namespace workshop

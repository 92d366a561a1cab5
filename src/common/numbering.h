// Document numbers. A preview shows the number that would come next; only the save's transaction takes one.
#pragma once

#include "common/settings.h"
#include "schema/shapes/counters.h"
#include "store/store.h"

namespace workshop {

enum class NumberingMode {
    Serial, ///< A00042
    Typed,
    ByDay,  ///< 0113050101: year, month, day and two digits
    ByMonth ///< A13050001: letter, year, month and four digits
};

/// How one kind of document is numbered.
struct Numbering {
    Choice<NumberingMode> modeOption;
    TextOption letterOption;
    const TextField& number;  ///< where the documents keep their number
    const TextField& counter; ///< the last serial number taken
    /// Null for a document that has no numbering by date: every mode but Serial is Typed then.
    const PeriodCounter* periods = nullptr;
    /// Leads the numbers by month in place of the option's letter.
    const char* monthLetter = nullptr;

    NumberingMode mode(const Settings& settings) const;
    bool isByDate(const Settings& settings) const { return mode(settings) >= NumberingMode::ByDay; }
    /// Always one character, a blank included.
    QString letter(const Settings& settings) const;

    /// Empty when numbers are typed or the serials are used up. Numbering by date refuses an empty date, and
    /// a period whose numbers are used up with the message that the save would give.
    QString preview(const Reader& reader, const Settings& settings, const Date& date = {}) const;
    /// The number for a new document: the next free one, or `typed` when numbers are typed. Throws Refusal
    /// when the numbers are used up, and when numbering by date finds no date.
    QString take(Transaction& tx, const Settings& settings, const Date& date = {},
                 const QString& typed = {}) const;

    /// The same two for a serial number, whatever the mode.
    QString previewSerial(const Reader& reader, const Settings& settings) const;
    QString takeSerial(Transaction& tx, const Settings& settings) const;
};

} // namespace workshop

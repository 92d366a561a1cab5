// The numbers of to-dos and of messages, and the clock texts that both keep.
#pragma once

#include "common/numbering.h"

#include <QTime>

namespace workshop {

/// To-dos count in `crwkseqno` by period.
extern const Numbering todoNumbers;
/// Every writer of messages counts in `sveseqno`, so that all messages share one sequence.
extern const Numbering messageNumbers;

/// The preview on the screen while a new one is typed; empty when numbers are typed or no date is given yet.
QString previewServiceNumber(const Reader& reader, const Settings& settings, const Numbering& numbering,
                             const Date& date);
/// The number for good, inside the save's transaction. Numbers by date refuse an empty date, and a period
/// whose numbers are used up, storing nothing.
QString takeServiceNumber(Transaction& tx, const Settings& settings, const Numbering& numbering,
                          const Date& date, const QString& typed = {});

/// HH:MM:SS on the 24-hour clock.
QString clockTime(const QTime& time);

} // namespace workshop

// The options of the optional modules: to-dos, caller identification, SMS, mail, the reminder window,
// estimates, transfers and the e-invoice hand-off. They are all in `_xSysmark7`.
#pragma once

#include "common/numbering.h"

namespace workshop {

enum class SmsGateway { First, Second, Third };

namespace option {

inline constexpr Choice<NumberingMode> todoNumbering{Sysmark::Seven, 96};
inline constexpr TextOption todoLetter{Sysmark::Seven, 97};

/// The folder of the exchange tables of caller identification, with its trailing separator.
inline constexpr TextOption exchangeFolder{Sysmark::Seven, 2, 40};
/// The extension comes from the logged-in user's account rather than from `callerExtension`.
inline constexpr Flag extensionFromUser{Sysmark::Seven, 42};
/// A call opens the caller's screen by itself.
inline constexpr Flag answerCalls{Sysmark::Seven, 48};
inline constexpr Choice<NumberingMode> messageNumbering{Sysmark::Seven, 49};
inline constexpr TextOption messageLetter{Sysmark::Seven, 50};

inline constexpr Choice<SmsGateway> smsGateway{Sysmark::Seven, 52};
inline constexpr TextOption smsAccount{Sysmark::Seven, 53, 20};
/// Seconds between the messages of a bulk send.
inline constexpr NumberOption smsInterval{Sysmark::Seven, 112, 2};
/// Sending one mail shows the mail program's own window.
inline constexpr Flag mailShowsWindow{Sysmark::Seven, 94};

/// Days ahead that the reminder window looks; 0 reminds of nothing.
inline constexpr NumberOption maintenanceReminderDays{Sysmark::Seven, 99, 3};
inline constexpr NumberOption inspectionReminderDays{Sysmark::Seven, 102, 3};
/// The inspection falls due by the vehicle kind's schedule, not by the stored date.
inline constexpr Flag inspectionByKind{Sysmark::Seven, 108};
/// Days after a checkout in which it is not yet a recent checkout, and how far back those reach.
inline constexpr NumberOption recentCheckoutQuietDays{Sysmark::Seven, 105, 3};
inline constexpr NumberOption recentCheckoutDays{Sysmark::Seven, 109, 3};

} // namespace option
} // namespace workshop

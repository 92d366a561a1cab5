// The options that concern the whole program: dates, decimals, language, login and the change log.
#pragma once

#include "common/option.h"
#include "core/date.h"

namespace workshop::option {

/// Read it through Installation::dateFormat(), which takes any other mark for the Taiwanese year.
inline constexpr Choice<DateFormat> dateFormat{Sysmark::Main, 31};
inline constexpr Flag english{Sysmark::Zero, 97, '!'};
inline constexpr Flag statusBar{Sysmark::Main, 38};

inline constexpr NumberOption quantityDecimals{Sysmark::Main, 250};
inline constexpr NumberOption priceDecimals{Sysmark::Main, 251};
inline constexpr NumberOption amountDecimals{Sysmark::Main, 252};
/// Read it through Settings::homeCurrency(), which knows what a blank means.
inline constexpr TextOption homeCurrency{Sysmark::Main, 335, 3};

/// The login and the rights.
inline constexpr Flag rightsOn{Sysmark::Main, 40};
/// Off: one user id and one password for everybody.
inline constexpr FlagUnless perUserLogin{Sysmark::Two, 346};
inline constexpr TextOption singleUserId{Sysmark::Two, 1, 10};
/// Holds a password only until its first login replaces it with a hash.
inline constexpr TextOption singlePasswordInClear{Sysmark::Two, 11, 15};

/// The start and the end of a run are logged, and the log is archived.
inline constexpr Flag logOn{Sysmark::Main, 104};
/// The same position as other rows read it: only a "0" stops them.
inline constexpr FlagUnless logWritten{Sysmark::Main, 104};

/// The one-time rewrite of the repair orders and the version check run at the start.
inline constexpr Flag startUpMaintenance{Sysmark::Main, 105, '0'};
inline constexpr Flag ordersRewritten{Sysmark::Nine, 1, '!'};

/// This workstation's extension for caller identification.
inline constexpr TextOption callerExtension{Sysmark::Seven, 43, 5};

} // namespace workshop::option

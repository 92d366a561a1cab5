// The options of the database server's procedures and of the parameter change report.
#pragma once

#include "common/option.h"

namespace workshop::option {

/// Attempts to set the transaction mode or to commit; 0 stands for 20.
inline constexpr NumberOption serverCommitAttempts{Sysmark::Main, 81, 3};
/// Attempts of a lookup; 0: until the person gives up.
inline constexpr NumberOption serverLookupAttempts{Sysmark::Main, 101, 3};

inline constexpr Flag showChangeReport{Sysmark::Main, 107, '!'};
/// Where an older version kept the SMS gateway's password. A start moves it to the secrets file and blanks
/// these; whatever shows positions as they stand still masks them.
inline constexpr TextOption smsPassword{Sysmark::Seven, 73, 20};

} // namespace workshop::option

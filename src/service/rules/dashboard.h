// The open to-dos and messages that the two dashboards list, narrowed as the person asks.
#pragma once

#include "store/store.h"

#include <array>
#include <optional>

namespace workshop {

struct DashboardFilter {
    QString salesno; ///< the handler of a to-do, whom a message is for
    QString subject; ///< to-dos
    QString kind;    ///< to-dos
    QString tel;     ///< messages
    QString name;    ///< messages
    /// Only those entered exactly that many days before the working date; 0 for every age.
    int days = 0;
};

/// Oldest first. Rows of the tables themselves, so that an edit writes back to the very row.
RowSet openToDos(const Reader& reader, const DashboardFilter& filter, const Date& today);
RowSet openMessages(const Reader& reader, const DashboardFilter& filter, const Date& today);

/// The background of a row by its urgency; none for white.
std::optional<std::array<int, 3>> urgencyColour(int urgency);
/// `prgb0` to `prgb9`: the colours as "red,green,blue" texts, `prgb1` to `prgb9` for urgency 1 to 9 and
/// `prgb0` for every other urgency.
std::array<QString, 10> urgencyColourTexts();
/// The colour of a row by its urgency from those texts; none for white. Parts of a text that are no
/// number count as 0.
std::optional<std::array<int, 3>> urgencyColour(const std::array<QString, 10>& texts, int urgency);

/// Writes what was changed in the edit window, to that row alone. Throws when it is gone.
void saveEdited(Store& store, const Row& edited);

} // namespace workshop

// Who is logged in, and what that person may do in each function of the menu.
#pragma once

#include <QString>
#include <map>
#include <vector>

namespace workshop {

/// A function of the menu: its pad, and its number within the pad.
struct RightsKey {
    int pad = 0;
    int bar = 0;
    auto operator<=>(const RightsKey&) const = default;
};

/// A function of the menu that can be granted: `menuitem`.
struct MenuFunction {
    QString funno;   ///< "PP-FF": the pad and the function within it, as the menu passes them
    QString funname; ///< as the menu shows it; no two functions share one
    int menucol = 0; ///< pad
    int menurow = 0; ///< function within the pad
    QString rem;     ///< where the menu keeps it
};
using FunctionList = std::vector<MenuFunction>;

/// Positions in a rights string. Report screens give 2 to 6 meanings of their own.
enum class Right {
    Open = 1,
    New = 2,
    Query = 3,
    Edit = 4,
    Delete = 5,
    Print = 6,
    Adjust = 7,
    ReportPrint = 2,
    ReportPreview = 3,
    ReportFile = 4,
    ReportSetup = 5,
    ReportExport = 6
};

/// A rights string. Only a "0" denies, so the empty one grants everything.
struct Rights {
    QString usright;

    bool allows(Right right) const { return usright.mid(static_cast<int>(right) - 1, 1) != "0"; }
};

struct User {
    QString id;                         ///< `_xNowuser`; empty while nobody has logged in
    std::map<RightsKey, Rights> rights; ///< `_xUr`
    QString logno; ///< the whole key in `usermark`, of which `id` is the first ten places
};

} // namespace workshop

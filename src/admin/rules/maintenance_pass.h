// What the maintenance window's "執行維護" does with the text of its field.
#pragma once

#include "admin/rules/data_care.h"

namespace workshop {

/// What the start-up opens the maintenance window with. Where there is a login, the window then offers only
/// the ordinary pass and the update from the usual copy.
inline constexpr char startUpOpening[] = "start";

struct MaintenanceText {
    enum Kind {
        Console,  ///< "@" and a command: the command alone, no pass
        Empty,    ///< exactly "ZAP": the pass empties every table
        OneTable, ///< "#", a table's name as listed, "@" and a command: the command on that table in the pass
        Plain     ///< anything else: the pass compacts and reindexes
    };
    Kind kind = Plain;
    QString table, command;
};
MaintenanceText maintenanceTextOf(const QString& text);

/// Runs a typed command: "QUIT"; a header repair, UFIXDBF(file), UFIXFPT(file) or FixTable(file, backup,
/// display), on a file below the program folder, which for the data file itself is SQLite's check of the
/// whole file, as "PRAGMA integrity_check" is; or one statement on the data file. The message to show.
QString runConsole(Installation& installation, const QString& command);

/// The pass of the text: the command of a "#" text runs once, when its table comes.
void runPass(Installation& installation, const MaintenanceText& text, const Advance& advance = {});

} // namespace workshop

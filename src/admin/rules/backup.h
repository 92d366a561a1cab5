// Backups of the installation: by hand into a folder of the person's choice and back, and the rotating copy
// of each weekday.
#pragma once

#include "admin/rules/data_care.h"

namespace workshop {

/// The folders of the backup window, as typed. Throws Refusal with the window's message, and leaves the data
/// and every copy as they were.
void manualBackup(Installation& installation, const QString& source, const QString& target);
/// The same for the restore window: the backup in `source` goes into the data folder `target`.
void manualRestore(Installation& installation, const QString& source, const QString& target);

/// The folder of the day's copy; the weekday counts from Monday 1 to Sunday 7.
QString weekdayFolder(const Installation& installation, int weekday);
QString backupBase(const Installation& installation);

/// The rotating copy of the layouts, the data, the scripts and the settings into the folder of today's
/// weekday, which it replaces only when the new copy is complete. False when it stopped before copying and
/// the program goes on; true when the program ends, as it does after the copy, whether it succeeded or not.
bool backup7(Installation& installation);

} // namespace workshop

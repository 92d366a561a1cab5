// A backup by hand and its restore, against the same copy by SQLite's own backup. A restore checks the whole
// backup before it copies it, and so does its yardstick.
#include "admin/rules/backup.h"
#include "bench/bare_sql.h"
#include "bench/benchmarks.h"

#include <QTemporaryDir>

namespace workshop::bench {

Figures backupAndRestore(Workstation& station)
{
    const QTemporaryDir scratch(QDir::temp().filePath("workshop-backup"));
    require(scratch.isValid(), "a temporary folder could be made");
    Installation& installation = station.installation;
    const QString kept = scratch.filePath("backup");
    const QString restored = scratch.filePath("restored");
    const QString bare = scratch.filePath("bare");
    for (const QString& folder : {kept, restored, bare})
        require(QDir().mkpath(folder), folder + " would be made");
    const auto copied = [](const QString& folder) { return QDir(folder).filePath(dataFileName); };

    // Each round writes to the same folder, and what the last one leaves there is the source for
    // both sides of the restore below.
    const auto backingUp = [&](int) {
        const double taken =
            millisecondsOf([&] { manualBackup(installation, dataFolder(installation), kept); });
        require(QFileInfo(copied(kept)).size() > 0, "the backup would hold the data");
        return taken;
    };
    // The returned function holds copies of source and checked, because the parameters end when
    // bareCopy returns, before the first round runs.
    const auto bareCopy = [&](const QString& source, bool checked) {
        return [&, source, checked](int) {
            // Removed before the clock starts, so that SQLite writes a new file in each round.
            QFile::remove(copied(bare));
            return millisecondsOf([&] {
                BareSql sql(source);
                require(!checked || sql.run("PRAGMA integrity_check") == QByteArrayList{"ok"},
                        "the backup would be sound");
                sql.copyTo(copied(bare));
            });
        };
    };
    const Figure backup = compare("backup", 2, 3, backingUp, bareCopy(station.store.path(), false));

    const auto restoring = [&](int) {
        const double taken = millisecondsOf([&] { manualRestore(installation, kept, restored); });
        require(QFileInfo(copied(restored)).size() == QFileInfo(copied(kept)).size(),
                "the restore would bring the whole backup back");
        // Without this, the size check of the next round could pass on the file that this round
        // restored.
        QFile::remove(copied(restored));
        return taken;
    };
    return {backup, compare("restore", 2, 3, restoring, bareCopy(copied(kept), true))};
}

} // namespace workshop::bench

/*
 * Claims a whole installation by locking places in its lock file, the same file in which single
 * table uses are locked. The installation's own place is taken before the tables', so runs that
 * look there are turned away or kept waiting while the tables are still being collected. Looking
 * only tests that place and keeps no lock.
 */
#include "common/sole_use.h"

#include "common/installation.h"
#include "schema/databases.h"

#include <QThread>

namespace workshop {
namespace {

/// Apart from the tables' places, which come from a hash of their names and are never this small.
constexpr qint64 installationPlace = 1;

QString lockFile(const Installation& installation)
{
    return installation.store.path() + ".lock";
}

QString busy(const Installation& installation)
{
    return installation.wording("W檔案使用中,系統資料維護中,請稍後再試",
                                "WFile in use, the data is being maintained, please try again later");
}

} // namespace

SoleUse SoleUse::take(const Installation& installation)
{
    auto lock = std::make_unique<FileLock>(lockFile(installation));
    if (!lock->tryLock(installationPlace, FileLock::Exclusive))
        throw Refusal(busy(installation));
    // Tables are collected one by one. If one is in use, the throw destroys this vector and the
    // lock above, so a refused attempt leaves nothing held.
    std::vector<TableUse> tables;
    for (const Table* table : allTables()) {
        auto use = TableUse::tryOpen(installation, *table, FileLock::Exclusive);
        if (!use)
            throw Refusal(installation.wording("W本系統目前有使用使用中,請使用者離線後,再執行",
                                               "WThis system users, the user is offline, and then perform") +
                          "(" + table->tableName() + ")");
        tables.push_back(std::move(*use));
    }
    return SoleUse(std::move(lock), std::move(tables));
}

bool isInSoleUse(const Installation& installation)
{
    // The FileLock here is a temporary that never locks; it only asks about the place that take()
    // holds.
    return FileLock(lockFile(installation)).isHeldByOthers(installationPlace);
}

void refuseInSoleUse(const Installation& installation)
{
    if (isInSoleUse(installation))
        throw Refusal(busy(installation));
}

void awaitSoleUse(const Installation& installation)
{
    constexpr int pause = 300; // milliseconds between looks, so that an answered box does not spin
    // The state is asked afresh after each box, so pressing OK too early just shows the box again.
    while (isInSoleUse(installation)) {
        installation.msgbox(installation.wording("W系統資料維護中,請稍候,按確定後再試",
                                                 "WThe data is being maintained, press OK to try again"));
        QThread::msleep(pause);
    }
}

} // namespace workshop

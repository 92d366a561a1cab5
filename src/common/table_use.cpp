#include "common/table_use.h"

#include "common/installation.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace workshop {
namespace {

QString lockFile(const Installation& installation)
{
    return installation.store.path() + ".lock";
}

/// Taken from the name, so that workstations agree whatever tables their versions know.
qint64 placeOf(const QString& name)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    return static_cast<qint64>(qFromBigEndian<quint64>(hash.constData()) >> 2);
}

/// A second place that every use holds. A lock does not say whose it is, but only this run locks here.
qint64 ownPlaceOf(const Installation& installation, const Table& table)
{
    return placeOf(table.tableName() + installation._xsysrunid);
}

QString inUse(const Installation& installation, const Table& table)
{
    return installation.wording("W檔案使用中", "WFile in use") + '(' + table.tableName() + ')';
}

} // namespace

std::optional<TableUse> TableUse::tryOpen(const Installation& installation, const Table& table,
                                          FileLock::Mode mode)
{
    auto lock = std::make_unique<FileLock>(lockFile(installation));
    if (!lock->tryLock(placeOf(table.tableName()), mode) ||
        !lock->tryLock(ownPlaceOf(installation, table), FileLock::Shared))
        return std::nullopt;
    return TableUse(std::move(lock));
}

TableUse openfile(const Installation& installation, const Table& table)
{
    if (auto use = TableUse::tryOpen(installation, table, FileLock::Shared))
        return std::move(*use);
    throw Refusal(inUse(installation, table));
}

TableUse openonly(const Installation& installation, const Table& table)
{
    for (;;) {
        if (auto use = TableUse::tryOpen(installation, table, FileLock::Exclusive))
            return std::move(*use);
        if (FileLock(lockFile(installation)).isHeldByOthers(ownPlaceOf(installation, table)))
            throw Refusal(inUse(installation, table));
        installation.msgbox(inUse(installation, table));
    }
}

} // namespace workshop

/*
 * Reads and replaces whole files, and turns stored paths into real ones. Replacing goes through a
 * second file that takes the target's name only when it is complete. Finding a path tries it as
 * written first and then looks through the folders for names that differ in letter case.
 */
#include "common/files.h"

#include "common/scratch.h"
#include "core/error.h"

#include <QDir>
#include <QSaveFile>
#include <QScopeGuard>
#include <filesystem>

namespace workshop {
namespace {

Error writeError(const QString& path, const QString& cause)
{
    return Error(QString("無法寫入檔案 %1 (%2)").arg(QDir::toNativeSeparators(path), cause));
}

QString nameAsOnDisk(const QDir& folder, const QString& name)
{
    if (folder.exists(name))
        return name;
    // Unsorted: where two names differ only in letter case, the first one listed is taken.
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden, QDir::NoSort))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A failed open and a failed read both show in error(), so one test serves both; an empty file
    // is no failure.
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error(QString("無法讀取檔案 %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()));
    return content;
}

void replaceFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw writeError(path, file.errorString());
    // commit() overlooks a failure of its own last flush, which is where a full disk shows.
    if (file.write(content) != content.size() || !file.flush())
        throw writeError(path, "磁碟空間不足或磁碟故障");
    if (!file.commit())
        throw writeError(path, file.errorString());
}

void replaceFileBy(const QString& path, const std::function<void(const QString& aside)>& write)
{
    const QFileInfo target(path);
    // Made in the target's own folder, because a rename cannot move a file to another file system.
    const QString aside = target.dir().filePath(tempfile() + '-' + target.fileName());
    // Set up before `write` runs, so that a half-written file goes too when it throws. After the
    // rename the name is gone and nothing is removed.
    const auto tidy = qScopeGuard([&] { QFile::remove(aside); });
    write(aside);
    std::error_code fault;
    std::filesystem::rename(aside.toStdU16String(), path.toStdU16String(), fault);
    if (fault)
        throw writeError(path, QString::fromLocal8Bit(fault.message().c_str()));
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Error(QString("無法建立資料夾 %1").arg(QDir::toNativeSeparators(path)));
}

QString bareFileName(const QString& stored)
{
    // Both cuts are needed for mixed slashes: "a/b\c.txt" gives "b\c.txt", then "c.txt".
    return stored.section('/', -1).section('\\', -1);
}

QString resolvePath(const QString& folder, const QString& stored)
{
    const QString written =
        QDir::cleanPath(QDir(folder).absoluteFilePath(stored.trimmed().replace('\\', '/')));
    if (QFileInfo::exists(written))
        return written;
    const QFileInfo entry(written);
    // Ends the recursion at the root, which has no last name or is its own parent.
    if (entry.fileName().isEmpty() || entry.path() == written)
        return written;
    // The folders above are settled first, from the outermost inwards: for "Data/A.JPG", "Data" is
    // matched to "data" before "A.JPG" is looked for inside it.
    const QDir parent(resolvePath(folder, entry.path()));
    return parent.filePath(nameAsOnDisk(parent, entry.fileName()));
}

} // namespace workshop

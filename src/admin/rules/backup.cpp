/*
 * Copies the installation's files, either between two typed folders or into a folder for today's
 * weekday. The manual calls resolve and check both folders first, then run the copy inside a
 * wrapper that turns an Error into a Refusal for the window. The weekday copy reports through
 * message boxes and its return value instead. It builds a complete folder beside the day's old one
 * while it holds sole use of the installation, and swaps the two by renaming.
 */
#include "admin/rules/backup.h"

#include "common/files.h"
#include "common/sole_use.h"

#include <QDir>
#include <QScopeGuard>

namespace workshop {
namespace {

/// The code under which this program keeps its backups.
constexpr auto programCode = "VX_DAR70";

struct Folders {
    QString source, target;
};

/// Blank fields and missing folders stop the copy before anything is touched; so do equal folders.
Folders checkedFolders(const Installation& installation, const QString& source, const QString& target,
                       const char* sourceMissing, const char* targetMissing)
{
    // Blankness is tested on the resolved paths, because folderOf gives an empty path for a text
    // of nothing but spaces.
    const Folders folders{folderOf(installation, source), folderOf(installation, target)};
    if (folders.source.isEmpty() || folders.target.isEmpty())
        throw Refusal("W 目錄不可為空白，請輸入");
    if (!QFileInfo(folders.source).isDir())
        throw Refusal(sourceMissing);
    if (!QFileInfo(folders.target).isDir())
        throw Refusal(targetMissing);
    // Both folders exist by now, so the comparison works on canonical paths and also catches one
    // folder reached by two spellings or through a link.
    if (isSameFolder(folders.source, folders.target))
        throw Refusal("W 來源與目的是同一個目錄，無法執行");
    return folders;
}

/// Runs the copy; a failure is told with the window's message and its cause.
void copying(const QString& kind, const QString& source, const std::function<void()>& copy)
{
    try {
        copy();
    } catch (const Refusal&) {
        // A refusal already carries the text meant for the person, so it passes through without
        // the window's message around it.
        throw;
    } catch (const Error& error) {
        throw Refusal(kind + " " + source.trimmed() + "資料被暫用，請確定其他人都退出系統\n" +
                      error.message());
    }
}

// Takes the files directly in the folder, hidden ones included, but no subfolders. QFile::copy
// does not overwrite, so the target must not yet hold a file of the same name; the first file that
// fails ends the copy with an Error.
void copyFiles(const QString& from, const QString& to)
{
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden)) {
        const QString target = QDir(to).filePath(name);
        if (!QFile::copy(source.filePath(name), target))
            throw Error(QString("無法複製檔案 %1").arg(QDir::toNativeSeparators(source.filePath(name))));
    }
}

// The progress line: ">>" leads to each number already reached and "--" to the others. Step 5
// gives "1>>2>>3>>4>>5--6--7--OK" after the wording; step 8 turns the last link into ">>OK" as
// well.
QString dayWait(const Installation& installation, int step)
{
    QString text = installation.wording("C資料整理中>", "CData compilation>") + "1";
    for (int k = 2; k <= 7; ++k)
        text += (k <= step ? ">>" : "--") + QString::number(k);
    return text + (step < 8 ? "--OK" : ">>OK");
}

/// The backup drive: its letter where the system has drives; elsewhere the root of the file system.
QString driveRoot(const Installation& installation)
{
    // Only the first character of the setting counts, so "D", "D:" and "D:\" all give "D:/". A
    // blank setting falls back to the system's own root.
    const QString drive = installation.settings._xBkdisk.trimmed();
    return QDir::rootPath() == "/" || drive.isEmpty() ? QDir::rootPath() : drive.left(1) + ":/";
}

} // namespace

void manualBackup(Installation& installation, const QString& source, const QString& target)
{
    const Folders folders = checkedFolders(installation, source, target, "W 資料庫來源目錄不存在，請先建立",
                                           "W 資料庫存放目錄不存在，請先建立");
    DataCare care(installation);
    copying("S", source, [&] {
        // The live data goes through backUp, which takes sole use and copies from the store that
        // is already open. A file elsewhere is checked first and opened for reading only.
        if (isSameFolder(folders.source, dataFolder(installation))) {
            care.backUp(folders.target, true);
            return;
        }
        // Another copy of the data, such as an older backup, is copied on as it is.
        const QString file = QDir(folders.source).filePath(dataFileName);
        care.checkDataFile(file);
        snapshotInto(*Store::openToRead(file), folders.target);
        const QString settings = installation.path(settingsFileName);
        if (QFile::exists(settings))
            replaceFile(QDir(folders.target).filePath(settingsFileName), readFile(settings));
    });
}

void manualRestore(Installation& installation, const QString& source, const QString& target)
{
    const Folders folders = checkedFolders(installation, source, target, "W 資料庫存放目錄不存在，請先建立",
                                           "W 資料庫還原目錄不存在，請先建立");
    // The copy works with the resolved folders, while the failure message shows the source as it
    // was typed.
    copying("W", source, [&] { DataCare(installation).restore(folders.source, folders.target); });
}

// With drive "D" and the folder setting "\BK\", the closing backslash is cut, the slashes are
// turned and the leading one is dropped, which gives "D:/BK/VX_DAR70". A blank folder setting puts
// the program code directly under the root.
QString backupBase(const Installation& installation)
{
    QString folder = installation.settings._xBkdir.trimmed();
    if (folder.endsWith('\\') || folder.endsWith('/'))
        folder.chop(1);
    folder.replace('\\', '/');
    return QDir::cleanPath(driveRoot(installation) + (folder.startsWith('/') ? folder.mid(1) : folder) + "/" +
                           programCode);
}

QString weekdayFolder(const Installation& installation, int weekday)
{
    return backupBase(installation) + "/" + QString::number(weekday);
}

bool backup7(Installation& installation)
{
    installation.msgbox(
        installation.wording("C備份執行中請稍候......", "CPlease wait while the backup execution......"));
    const QString base = backupBase(installation);
    // The drive is tested before any folder is made, so a wrong setting ends here with nothing
    // created.
    if (!QFileInfo(driveRoot(installation)).isDir()) {
        installation.msgbox(
            installation.wording("S 設定備份磁碟不存在,請檢查設定",
                                 "S Setting the backup disk does not exist, check the settings"));
        return false;
    }
    const QString cannotMake = installation.wording(
        "W備份目錄無法產生,請確認權限或磁碟空間是否足夠",
        "WBackup directory can not generate,please check authority or disk space is sufficient");
    if (!QFileInfo(base).isDir()) {
        if (!installation.confirms(
                installation.wording("Y備份目錄不存,產生備份目錄",
                                     "YBackup directory not exist, generate backup directory") +
                QDir::toNativeSeparators(base)))
            return false;
        // The seven folders are made together once the person agrees; later runs find the base and
        // no longer ask.
        for (int day = 1; day <= 7; ++day) {
            if (!QDir().mkpath(weekdayFolder(installation, day))) {
                installation.msgbox(cannotMake);
                return false;
            }
        }
    }
    // A Wednesday gives the folder "3", so its copy stands until the next Wednesday's run replaces
    // it.
    const QString day = weekdayFolder(installation, installation.platform.now().date().dayOfWeek());
    // Needed even when the base exists: the swap below renames this folder and would fail if it
    // were gone. An existing folder counts as success.
    if (!QDir().mkpath(day)) {
        installation.msgbox(cannotMake);
        return false;
    }

    // The day's copy is made beside the old one, and replaces it once it is complete.
    const QString fresh = day + ".new";
    const QString old = day + ".old";
    // After a good swap this removes the previous copy; after a failure it removes the half-made
    // one.
    const auto tidy = qScopeGuard([&] {
        QDir(fresh).removeRecursively();
        QDir(old).removeRecursively();
    });
    try {
        const SoleUse alone = SoleUse::take(installation);
        // Leftovers of a run that was cut off must go first: copyFiles would fail on files already
        // there, and the day's folder could not be renamed onto an existing ".old".
        QDir(fresh).removeRecursively();
        QDir(old).removeRecursively();
        for (const char* folder : {"rpt", "data", "prg"})
            makeFolder(fresh + "/" + folder);
        // Steps 1 to 4 only show progress; the copying starts with step 5.
        for (int step = 1; step <= 4; ++step)
            installation.msgbox(dayWait(installation, step));
        installation.msgbox(dayWait(installation, 5));
        if (const QString rpt = installation.path("rpt"); QFileInfo(rpt).isDir())
            copyFiles(rpt, fresh + "/rpt");
        installation.msgbox(dayWait(installation, 6));
        snapshotInto(installation.store, fresh + "/data");
        installation.msgbox(dayWait(installation, 7));
        if (const QString prg = installation.path("prg"); QFileInfo(prg).isDir())
            copyFiles(prg, fresh + "/prg");
        installation.msgbox(dayWait(installation, 8));
        if (const QString settings = installation.path(settingsFileName); QFile::exists(settings))
            replaceFile(fresh + "/" + settingsFileName, readFile(settings));
        // The second rename runs only if the first succeeded. If either fails, the old folder is
        // renamed back to its place before the error is raised.
        if (!QDir().rename(day, old) || !QDir().rename(fresh, day)) {
            QDir().rename(old, day);
            throw Error("無法更換當日的備份目錄");
        }
        installation.msgbox(installation.wording("S備份完成,請離開系統,重新進入!",
                                                 "SBackup is complete,please leave the system,re-enter!"));
    } catch (const Error& error) {
        installation.msgbox(
            "S " + QDir::toNativeSeparators(base) +
            installation.wording("資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄",
                                 "Data temporary file not exist, make sure that other people have "
                                 "to exit the system or check the directory") +
            "\n" + error.message());
    }
    return true;
}

} // namespace workshop

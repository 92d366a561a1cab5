// `pbackup` and `preduce`: the data folder copied by hand into a folder of the person's choice and back; and
// the desktop's weekday backup.
#include "admin/rules/backup.h"
#include "framework/registry.h"
#include "framework/screen.h"
#include "framework/workspace.h"

#include <QDir>

namespace workshop {
namespace {

struct Copying {
    const char* caption;
    const char* sourceLabel;
    const char* targetLabel;
    const char* sourceFolder; ///< below the program folder
    const char* targetFolder;
    const char* done;
    void (*copy)(Installation&, const QString&, const QString&);
};

const Copying backingUp{"資料庫備份", "資料庫來源", "資料存放目錄",
                        "DATA",       "BAK",        "S 資料庫備份完成，請重新進入系統",
                        manualBackup};
const Copying restoring{"資料庫還原", "資料存放目錄", "資料還原目錄",
                        "BAK",        "DATA",         "W 資料庫還原成功，請重新進入系統",
                        manualRestore};

class CopyWindow : public Screen {
public:
    CopyWindow(const Opening& opening, const Copying& kind)
        : Screen(opening, kind.caption, Mode::Edit), m_kind(kind), m_source(defaultOf(kind.sourceFolder)),
          m_target(defaultOf(kind.targetFolder))
    {
        setForm(Group{"注意", note("1.執行本功能,系統必需於專用狀況下"),
                      note("2.請確認無其他使用者，以免造成資料的流失"),
                      folderField(m_source, kind.sourceLabel, "browseSource"),
                      folderField(m_target, kind.targetLabel, "browseTarget")});
        setFooter({}, {button("確定", [this] { copy(); }).icon("ok").primary(),
                       button("關閉", [this] { reject(); }).icon("close").unchecked()});
    }

private:
    QString defaultOf(const char* folder) const
    {
        return QDir::toNativeSeparators(installation().path(".") + "/" + folder + "/");
    }

    Input folderField(QString& folder, const char* label, const char* name)
    {
        return field(folder, label)
            .width(120)
            .chars(48)
            .then(button("", [this, &folder] { browse(folder); }).named(name).icon("folder").tip("瀏覽"));
    }

    /// Cancelling the picker blanks the field.
    void browse(QString& folder)
    {
        const auto chosen =
            installation().prompter.folder({.title = "請選擇一磁碟目錄", .start = installation().path(".")});
        folder = chosen ? QDir::toNativeSeparators(*chosen + "/") : QString();
    }

    void copy()
    {
        if (!installation().confirms("Y請確定其他人員已離開系統，以免造成資料的流失"))
            return;
        m_kind.copy(installation(), m_source, m_target);
        msgbox(m_kind.done);
    }

    const Copying& m_kind;
    QString m_source, m_target;
};

class pbackup : public CopyWindow {
public:
    explicit pbackup(const Opening& opening) : CopyWindow(opening, backingUp) {}
};

class preduce : public CopyWindow {
public:
    explicit preduce(const Opening& opening) : CopyWindow(opening, restoring) {}
};

} // namespace

WORKSHOP_SCREENS(admin_backup_windows)
{
    registry.add<pbackup>("pbackup", RightsKey{11, 9});
    registry.add<preduce>("preduce", RightsKey{11, 10});
    registry.addProcedure("backup7", [](Workspace& workspace, const QString&) {
        if (backup7(workspace.installation) && workspace.endRun)
            workspace.endRun();
    });
}

} // namespace workshop

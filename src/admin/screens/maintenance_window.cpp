// `autondx`: the maintenance pass, the command console and the structure update of the five databases.
#include "admin/rules/maintenance_pass.h"
#include "common/options/general.h"
#include "framework/registry.h"
#include "framework/screen.h"

namespace workshop {
namespace {

class autondx : public Screen {
public:
    explicit autondx(const Opening& opening)
        : Screen(opening, "系統資料索引管理系統", Mode::Edit),
          m_limited(opening.value == startUpOpening && settings()[option::rightsOn])
    {
        const auto say = [this](const char* chinese, const char* english) {
            return installation().wording(chinese, english);
        };
        setForm(Group{"", note(say("注   意", "NOTE")),
                      note(say("執行本功能,系統必需於專用狀況下,", "run the function,need for Exclusive")),
                      note(say("請確認無使用者,進入本系統,否則會", "please check no user enter the system")),
                      note(say("造成資料遺失,產生系統程式錯誤.", "Cause loss of data,result system errors")),
                      field(m_text, say("暫存目錄", "Temp path")).width(64).chars(40),
                      shown(say("進度", "Progress"), [this] { return m_percent; }).chars(6)});
        setFooter({button(say("執行維護", "Maintain"), [this] { maintain(); }).icon("ok").primary(),
                   button(say("結構更新", "Data update"), [this] { update(); }).icon("refresh")},
                  {button(say("離     開", "Quit"), [this] { reject(); }).icon("close").unchecked()});
    }

private:
    /// Before the login, only the ordinary pass and the update from the usual copy are offered.
    void refuseBeyondStartUp() const
    {
        throw Refusal("W系統啟動時只能執行一般維護或由 BAK\\ 結構更新,其他處理請登入後由選單執行");
    }

    Advance advance(Progress& progress)
    {
        return [this, &progress](int done, int total) {
            m_percent = QString::number(done * 100 / total).rightJustified(4) + "%";
            progress.report(done, total);
        };
    }

    void maintain()
    {
        const MaintenanceText text = maintenanceTextOf(m_text);
        if (m_limited && text.kind != MaintenanceText::Plain)
            refuseBeyondStartUp();
        if (text.kind == MaintenanceText::Console) {
            msgbox(runConsole(installation(), text.command));
            focus(installation().wording("暫存目錄", "Temp path"));
            return;
        }
        {
            const auto progress = installation().prompter.progress(windowTitle());
            runPass(installation(), text, advance(*progress));
        }
        m_percent = " 100%";
        msgbox(installation().wording("S資料索引完成", "SCompletion of the data index"));
        finish("pass");
    }

    void update()
    {
        if (m_limited && m_text.trimmed().compare("BAK\\", Qt::CaseInsensitive) != 0)
            refuseBeyondStartUp();
        {
            const auto progress = installation().prompter.progress(windowTitle());
            updateStructure(installation(), m_text, advance(*progress));
        }
        m_percent = " 100%";
        msgbox(installation().wording("S資料結構更新完成", "SData structure update is complete"));
        finish("update");
    }

    const bool m_limited;
    QString m_text = "BAK\\";
    QString m_percent;
};

} // namespace

WORKSHOP_SCREENS(admin_maintenance_window)
{
    registry.add<autondx>("autondx", RightsKey{11, 1});
}

} // namespace workshop

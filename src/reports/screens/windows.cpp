// The report windows that belong to no one report: the preview, the page and output prompts, and the reset
// of every layout's printer.
#include "framework/registry.h"
#include "framework/theme.h"
#include "reports/adjust/adjustment_window.h"
#include "reports/output/printer_setup.h"
#include "reports/screens/previewer.h"
#include "reports/screens/prompts.h"

#include <QLabel>

namespace workshop {
namespace {

/// Takes the saved printer set-up out of every layout of the installation.
class allrptset : public Screen {
public:
    explicit allrptset(const Opening& opening) : Screen(opening, "報表整批重置處理", Mode::Edit)
    {
        auto* sign = new QLabel;
        sign->setPixmap(icon("warning").pixmap(32, 32));
        sign->setMargin(6);
        setForm(Across{sign, note("系統需在專用模式下方可使用本功能，請確認無使用者使用")});
        setFooter({}, {button("開始", [this] { resetAll(); }).icon("ok").primary(),
                       button("關閉", [this] { reject(); }).icon("close")});
    }

private:
    void resetAll()
    {
        QStringList failures;
        for (const auto& [pattern, working] :
             {std::pair{"*.frx", "C整理報表中...請稍候!%1"}, {"*.lbx", "C整理標籤中...請稍候!%1"}}) {
            int number = 0;
            for (const QString& file : QDir(installation().path("rpt")).entryList({pattern}, QDir::Files)) {
                msgbox(QString(working).arg(++number, 10));
                try {
                    forgetPrinter(installation(), file);
                } catch (const Error& error) {
                    failures << error.message();
                }
            }
        }
        if (!failures.isEmpty())
            msgbox("W下列格式檔未變更:\n" + failures.join('\n'));
        msgbox("S 重置已完成");
    }
};

} // namespace

WORKSHOP_SCREENS(reports_windows)
{
    registry.add<vxpreview>("vxpreview");
    registry.add<vxpreview>("frmpreviewer");
    registry.add<getppage>("getppage");
    registry.add<frmoptions>("frmoptions");
    registry.add<allrptset>("allrptset");
}

} // namespace workshop

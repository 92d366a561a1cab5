// `versview`: what the installed program is, and how to reach its maker.
#include "common/mail.h"
#include "framework/registry.h"
#include "framework/screen.h"
#include "reports/adjust/adjustment_window.h"

namespace workshop {
namespace {

constexpr char productTitle[] = "汽車修護管理系統";
constexpr char makerName[] = "汽修系統開發小組 ";

QString captionOf(const Opening& opening)
{
    return QFile::exists(opening.workspace.installation.path("ROZ.INI")) ? QString("關於ERP系統")
                                                                         : QString("關於") + productTitle;
}

class versview : public Screen {
public:
    explicit versview(const Opening& opening) : Screen(opening, captionOf(opening))
    {
        const bool maker = !QFile::exists(installation().path("ROZ.INI"));
        const QString web = settings().makerAddress.trimmed();
        const QString mail = settings().makerMail.trimmed();
        Elements lines{
            shown("軟體名稱", [=] { return (maker ? QString(makerName) : QString()) + productTitle; })
                .chars(36),
            shown("版        序", [] { return QString("Ver ") + _xVerno; }).chars(36)};
        if (maker) {
            lines.push_back(
                Across{note("網站"), button(web.isEmpty() ? "(未設定)" : web, [this, web] { openWeb(web); })
                                         .tip("點此可連結開發者網站")
                                         .named("web")});
            lines.push_back(Across{note("與我們聯絡"),
                                   button(mail.isEmpty() ? "(未設定)" : mail, [this, mail] { writeTo(mail); })
                                       .tip("點此可以email連絡開發者")
                                       .named("mail")});
        }
        setForm(Group("", lines));
        setFooter({button("", [this] { editCaptionScript(*this, scriptName()); })
                       .icon("adjust")
                       .named("adjust")
                       .shownIf(QFile::exists(installation().path("sysinit.set")))},
                  {button("結束", [this] { reject(); }).icon("close").unchecked()});
    }

private:
    void openWeb(const QString& web)
    {
        if (web.isEmpty() || !installation().platform.openAddress(web))
            throw Refusal("W網路無法連接或網路未設定完成,請洽硬體管理人員");
    }

    void writeTo(const QString& mail)
    {
        try {
            vxmail(installation(), mail);
        } catch (const Error&) {
            throw Refusal("W電子郵件服務程式未安裝完整,請洽硬體資訊人員");
        }
    }
};

} // namespace

WORKSHOP_SCREENS(admin_about_box)
{
    registry.add<versview>("versview", RightsKey{11, 13});
}

} // namespace workshop

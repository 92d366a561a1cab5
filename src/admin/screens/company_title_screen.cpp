// The company's title, which the caption, the login and the prints read.
#include "admin/rules/company_title.h"
#include "framework/dialog.h"
#include "framework/registry.h"

namespace workshop {
namespace {

class settitle : public Dialog {
public:
    explicit settitle(const Opening& opening) : Dialog(opening, "公司抬頭設定"), m_edited(settings())
    {
        for (const TitleField& title : titleFields())
            m_edited.*title.setting = big5::left(m_edited.*title.setting, title.width);
        const auto box = [this](QString Settings::*setting, const QString& caption) {
            const auto& fields = titleFields();
            const auto found = std::ranges::find(fields, setting, &TitleField::setting);
            return field(m_edited.*setting, caption).width(found->width).chars(std::min(found->width, 60));
        };
        setPreferredSize(760, 0);
        setForm(Group{"", box(&Settings::_xTitle, "公司名稱"), box(&Settings::_xAddress, "公司地址"),
                      box(&Settings::_xEtitle, "英文名稱"), box(&Settings::_xEaddress1, "英文地址"),
                      box(&Settings::_xEaddress2, ""),
                      Across{box(&Settings::_xTel, "公司電話"), box(&Settings::_xFax, "傳真")},
                      box(&Settings::_xMail, "電子信箱"), box(&Settings::_xIp, "公司網址 ")});
        setFooter({}, {button("確定", [this] { confirm(); }).icon("ok").functionKey(Qt::Key_F3).primary(),
                       button("放棄", [this] { reject(); }).icon("cancel").unchecked()});
    }

private:
    void confirm() override
    {
        saveCompanyTitle(installation().settings, m_edited);
        msgbox("S更新完成");
        accept();
    }

    Settings m_edited;
};

} // namespace

WORKSHOP_SCREENS(admin_company_title_screen)
{
    registry.add<settitle>("settitle", RightsKey{11, 5});
}

} // namespace workshop

// The single password of the login without users, with the switch of the password check.
#include "admin/rules/password_settings.h"
#include "common/login.h"
#include "framework/dialog.h"
#include "framework/registry.h"

namespace workshop {
namespace {

enum class Check { Off = 1, On = 2 };

class setpass : public Dialog {
public:
    explicit setpass(const Opening& opening)
        : Dialog(opening, "密碼設定視窗"), m_entered(currentSinglePassword(settings())),
          m_check(m_entered.checked ? 2 : 1)
    {
        setDialog(Group{
            "", field(m_entered.userName, "使用者名稱").width(userIdWidth).suffix("(名稱最長10碼)"),
            field(m_entered.password, "使用者密碼").password().width(passwordWidth).suffix("(密碼最長15碼)"),
            field(m_check, "密碼檢查").options({"不使用", "啟動密碼"})});
    }

private:
    void confirm() override
    {
        m_entered.checked = m_check == 2;
        saveSinglePassword(installation().settings, m_entered);
        m_entered.password.clear();
        msgbox("S 系統參數設定完成!!");
        accept();
    }

    SinglePassword m_entered;
    int m_check;
};

} // namespace

WORKSHOP_SCREENS(admin_password_screen)
{
    registry.add<setpass>("setpass", RightsKey{11, 3});
}

} // namespace workshop

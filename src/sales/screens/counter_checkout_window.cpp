// The window in which the money for a stored sales slip is taken at the counter.
#include "framework/dialog.h"
#include "framework/registry.h"
#include "sales/rules/counter_checkout.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"

namespace workshop {
namespace {

using st::outp;

/// The Opening's value is the slip's number.
class getmoney : public Dialog {
public:
    // A blank number starts no checkout, and the sums due keep their defaults.
    explicit getmoney(const Opening& opening)
        : Dialog(opening, "結帳收款視窗"),
          m_due(isBlank(opening.value) ? CheckoutDue{} : startCheckout(installation(), opening.value))
    {
        // The boxes are bound to the members by reference, so assigning `m_change` is enough to
        // change what its box holds.
        const auto sum = [](Decimal& value, const char* caption) {
            return field(value, caption).like(st::cashin.cashpay).amount().chars(14);
        };
        setDialog(Group{
            "",
            sum(m_due.tamount, "應收").readOnly(),
            sum(m_due.open, "未收").readOnly().prominent(),
            sum(m_cash, "收現").named("Getcash").onLeave([this] {
                // Only a preview for the cashier; confirm() replaces it with the change that the
                // checkout returns.
                m_change = changeFor(m_cash, m_due.open);
            }),
            sum(m_change, "找零金額").readOnly(),
        });
    }

private:
    void started() override { focus("Getcash"); }

    // The checkout comes first, so no message appears if it throws. The refresh precedes the
    // message so that the final change is in the window while it is read. Any sum still open
    // selects the message that the slip is not fully settled.
    void confirm() override
    {
        const CheckedOut done = checkOutSlip(installation(), opening().value, m_cash);
        m_change = done.change;
        refresh();
        msgbox(done.open > 0 ? "s此筆應收帳未沖完!" : "s此筆收帳沖完!");
        finish(done.cashino);
    }

    CheckoutDue m_due;
    Decimal m_cash, m_change;
};

} // namespace

WORKSHOP_SCREENS(sales_counter_checkout_window)
{
    registry.add<getmoney>("getmoney");
}

} // namespace workshop

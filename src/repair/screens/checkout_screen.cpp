// `outpay`: the counter at which a vehicle is checked out, paid for, and given its slip.
#include "documents/rules/settlement.h"
#include "framework/registry.h"
#include "framework/screen.h"
#include "repair/rules/checkout.h"
#include "repair/rules/lookups.h"
#include "repair/rules/payment.h"
#include "repair/screens/payment_window.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

using rv::outrv;

/// The Opening's value is an order's number.
class outpay : public Screen {
public:
    // m_order is bound to the screen so that the fields named only by an outrv column show its
    // values. takeOrder() runs before the form is built, so the order named by the Opening is
    // there from the start.
    explicit outpay(const Opening& opening)
        : Screen(opening, "出廠結帳處理系統", Mode::Edit), m_tradeno(opening.value.trimmed())
    {
        bindRow(m_order);
        takeOrder();
        setBand("checkout");
        setForm(Across{Stack{visit(), departure()}, bill().stretch(0)});
        setFooter(
            {button("出廠結帳", [this] { stamp(); }).icon("check").key('S').functionKey(Qt::Key_F3).primary(),
             button("付款沖帳", [this] { pay(); }).icon("cash").key('M'),
             button("列印", [this] { print(); }).icon("print").key('P').opens("poutpay")},
            {button("離開", [this] { dismiss(); }).icon("close").key('C').unchecked()});
    }

private:
    // Leaving the number box runs takeOrder(), which brings the whole screen to the number typed.
    // Owner and payment are functions of m_order and follow it.
    Element visit()
    {
        const auto owner = [this] {
            return getctmname(store(), m_order[outrv.carno], m_order[outrv.ctmno], st::ctm.ctmname);
        };
        return Group{
            "維修單",
            field(m_tradeno, "進廠單號")
                .like(outrv.tradeno)
                .lookup("seekoutrv", outrv.tradeno)
                .focusKey(Qt::Key_F5)
                .onLeave([this] { takeOrder(); }),
            Across{field(outrv.carno, "車牌號碼").readOnly(), field(outrv.tradedate, "進廠日期").readOnly()},
            shown("車主名稱", owner).like(st::ctm.ctmname),
            shown("結帳方式", [this] { return getpayment(installation(), m_order[outrv.tradeno]); })
                .width(60),
        };
    }

    // These boxes edit m_checkout, not the order's row; what is typed reaches the store only when
    // stamp() hands it to checkOut().
    Element departure()
    {
        return Group{
            "出廠",
            field(m_checkout.foutdate, "出廠日期").todayWhenEmpty().focusKey(Qt::Key_F7),
            field(m_checkout.fouttime, "出廠時間").like(outrv.fouttime),
            field(m_checkout.fdbdate, "結  帳  日").todayWhenEmpty(),
        };
    }

    // The sums are columns of the order as last read. Only the open amount is worked out, from the
    // same row.
    Element bill()
    {
        const auto sum = [](const Number& column, const char* caption) {
            return field(column, caption).amount().chars(18).readOnly();
        };
        return Group{
            "帳款",
            sum(outrv.psamount, "零件"),
            sum(outrv.pwamount, "工資"),
            sum(outrv.pdamount, "折扣"),
            sum(outrv.tax, "稅金"),
            sum(outrv.tamount, "應收總計"),
            sum(outrv.moneypay, "已收金額"),
            sum(outrv.discount, "已折讓"),
            shown("目前未收", [this] { return openAmount(outrv, m_order); }).amount().chars(11).prominent(),
        };
    }

    // An unknown number leaves an empty row, so the bill does not go on showing the amounts of the
    // order before it.
    void readOrder() { m_order = store().find(outrv.tradeno, m_tradeno).value_or(Row(outrv)); }

    /// Without an order, the dates stay as they were typed.
    void takeOrder()
    {
        readOrder();
        m_checkout = checkoutOf(store(), m_tradeno).value_or(m_checkout);
    }

    // If checkOut() throws, the message, the rereading and the move of the focus are all skipped.
    void stamp()
    {
        if (!installation().confirms("Y 確定結帳更新?"))
            return;
        checkOut(store(), m_tradeno, m_checkout);
        msgbox("S 更新完成!");
        // m_order is the screen's own copy, so it must be read again before the open amount below
        // is taken from it.
        readOrder();
        // With 1,500 still open the focus goes to payment; with 0 or less it goes straight to
        // printing.
        offer(openAmount(outrv, m_order) > 0 ? "付款沖帳" : "列印");
    }

    // The order is read again whatever the payment window answers, but the focus moves on to
    // printing only after a payment.
    void pay()
    {
        const bool paid = takePayment(*this, m_tradeno);
        readOrder();
        if (paid)
            offer("列印");
    }

    // Asks the store rather than m_order, which holds an empty row when the number is unknown.
    void print()
    {
        if (!store().has(outrv.tradeno, m_tradeno))
            throw Refusal("W此資料不在檔內");
        open("poutpay", m_tradeno);
    }

    /// Puts the focus on the button that is wanted next, so that Enter leads through the whole checkout.
    void offer(const QString& caption)
    {
        // Finds the button by its caption, so the texts passed to offer() must equal those in
        // setFooter(). If no control bears the caption, the focus stays where it is.
        if (auto* next = dynamic_cast<Control*>(part(caption)))
            focus(*next);
    }

    QString m_tradeno;
    // The dates and time as typed, kept apart from m_order so that reading the order again does
    // not undo them.
    Checkout m_checkout;
    Row m_order{outrv};
};

} // namespace

WORKSHOP_SCREENS(repair_checkout_screen)
{
    registry.add<outpay>("outpay", RightsKey{3, 2});
}

} // namespace workshop

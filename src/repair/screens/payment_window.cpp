/*
 * Takes one payment for a repair order. The receipt row arrives already started and is bound
 * beside a copy of the order, whose figures are only shown. Amounts typed by means of payment are
 * totalled into the receipt as they change, and confirming hands the receipt to payOrder(). The
 * Opening's value has to be the order's number throughout, since both the display and the payment
 * go by it.
 */
#include "repair/screens/payment_window.h"

#include "documents/rules/settlement.h"
#include "documents/screens/cheque_fields.h"
#include "framework/dialog.h"
#include "framework/registry.h"
#include "repair/rules/payment.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

using rv::cashinrv;
using rv::outrv;

/// The Opening's value is the order's number.
class getrvmoney : public Dialog {
public:
    // An order that is not found leaves a blank row, so the window can also open without one.
    getrvmoney(const Opening& opening, Row started)
        : Dialog(opening, "結帳收款視窗"), m_receipt(std::move(started)),
          m_order(store().find(outrv.tradeno, opening.value).value_or(Row(outrv)))
    {
        bindRow(m_receipt);
        bindRow(m_order);
        setPlainStart();
        setDialog(Stack{receipt(), Across{money(), cheque()}});
    }

private:
    Element receipt() const
    {
        return Group{
            "",
            Across{field(cashinrv.cashino, "沖帳序號").readOnly(),
                   field(cashinrv.datadate, "沖帳日期").todayWhenEmpty(),
                   field(cashinrv.monthsec, "帳款月份").readOnly()},
            Across{field(cashinrv.ctmno, "車主代號").readOnly(),
                   nameOf(cashinrv.ctmno, st::ctm.ctmno, st::ctm.ctmname, "車主名稱")},
            Across{field(outrv.tamount, "應收總計").amount().chars(10).readOnly(),
                   field(cashinrv.curtype, "幣　　別").readOnly(),
                   field(cashinrv.exrate, "匯率NT$").readOnly()},
        };
    }

    Element money() const
    {
        const auto means = [](const Number& column, const char* caption) {
            // Tied to typing as well as to leaving the box, so the read-only total keeps up with
            // each change.
            const auto total = [](Row& row) { totalSettlement(repairReceiptSettlement, row); };
            return field(column, caption).amount().chars(18).onType(total).onLeave(total);
        };
        // The open amount comes from the order as read at opening; typing a payment does not lower
        // it.
        return Group{
            "本次收款",
            shown("目前未收", [this] { return openAmount(outrv, m_order); }).amount().chars(11).prominent(),
            means(cashinrv.cashpay, "本次收現"),
            means(cashinrv.checkpay, "期票金額"),
            means(cashinrv.dispay, "折讓金額"),
            means(cashinrv.prepay, "預收金額"),
            means(cashinrv.cardpay, "刷卡金額"),
            field(cashinrv.totpay, "沖帳總計").amount().chars(18).readOnly(),
        };
    }

    Element cheque() const
    {
        Elements boxes;
        for (Input& box : chequeFields(cashinrv))
            boxes.push_back(box.skippedWhen([this] { return m_receipt[cashinrv.checkpay].isZero(); }));
        return Group("票據明細", boxes);
    }

    void started() override { focus(cashinrv.cashpay); }

    void confirm() override
    {
        // payOrder() comes first and returns the receipt's number. If it throws, no success is
        // announced and the window is not finished, so the entries are still there. The number is
        // put in the row before refresh() so that it shows, and is then the window's result.
        m_receipt.set(cashinrv.cashino, payOrder(installation(), opening().value, m_receipt));
        refresh();
        msgbox("S 更新完成!");
        finish(m_receipt[cashinrv.cashino]);
    }

    Row m_receipt;
    Row m_order;
};

} // namespace

bool takePayment(Screen& opener, const QString& tradeno)
{
    // startPayment() runs before the window exists, so a refusal from it means that no window
    // opens.
    return getrvmoney(opener.child("getrvmoney", tradeno), startPayment(opener.installation(), tradeno))
        .run();
}

WORKSHOP_SCREENS(repair_payment_window)
{
    // The constructor needs a started receipt besides the Opening, hence a maker of its own.
    // Without an order number the receipt is blank and startPayment() is not called.
    const auto make = [](const Opening& opening) {
        Installation& installation = opening.workspace.installation;
        return std::make_unique<getrvmoney>(
            opening, isBlank(opening.value) ? Row(cashinrv) : startPayment(installation, opening.value));
    };
    registry.add("getrvmoney", make, RightsKey{3, 2});
}

} // namespace workshop

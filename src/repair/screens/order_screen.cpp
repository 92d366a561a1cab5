// The repair order: one visit of one vehicle, from its arrival to the checkout.
#include "framework/registry.h"
#include "repair/rules/copies.h"
#include "repair/rules/invoice_file.h"
#include "repair/rules/lookups.h"
#include "repair/rules/order.h"
#include "repair/rules/payment.h"
#include "repair/screens/history_window.h"
#include "repair/screens/inspection_windows.h"
#include "repair/screens/order_steps_window.h"
#include "repair/screens/repair_screen.h"

namespace workshop {
namespace {

// The class below is itself called outrv and hides the table of that name inside its own scope, so
// the columns are reached through this alias.
const auto& order = rv::outrv;

// The base screen does the common work on the document; this class hands it the order's own rules
// for saving, deleting and pricing, and adds the buttons that lead to other windows. The overrides
// at the end are called by the base as the user moves through the order. Two members outlast a
// single call: the plate already looked up, which is forgotten with each record shown, and the
// last place in the browse list, which is kept across records.
class outrv : public RepairScreen {
public:
    explicit outrv(const Opening& opening)
        : RepairScreen(opening,
                       {.caption = "車輛維修管理系統",
                        .kind = repairOrders.document,
                        .save = saveOrder,
                        .remove = deleteOrder,
                        .search = "outrvsfmt",
                        .browse = "lookoutrvbrs",
                        .print = "poutrv",
                        .help = "CH13"},
                       repairOrders, {.remark = outrvrem, .cost = getrvcost, .earlierPrices = lookprice})
    {
        layOut({
            .identity = Group{"進廠", numberBox("進廠單號", "seekoutrv"), dateBox("入廠日期"),
                              field(order.intime, "入廠時間").phrases(),
                              field(order.qtradeno, "估價單號").readOnly()},
            .schedule = {Across{field(order.monthsec, "帳款月份").focusKey(Qt::Key_F8),
                                field(order.recpno, "發票號碼").phrases()},
                         Across{field(order.foutdate, "出廠日期").readOnly(),
                                field(order.fouttime, "出廠時間").readOnly()}},
            .lineTools = lineEditor().goods().scanner(order.ctmno),
            .besideTotals = paymentCard(),
            .buttons = buttons(),
        });
    }

private:
    Element paymentCard()
    {
        // Without a record there is no key to ask about, so the box stays empty. Otherwise the
        // text is worked out from the order's key and not taken from its header.
        const auto howPaid = [this] {
            return hasRecord() ? getpayment(installation(), currentKey()) : QString();
        };
        return Group{
            "",
            Across{sumBox(order.moneypay, "已收金額"), sumBox(order.discount, "收款折讓")},
            Across{sumBox(order.unpay, "目前未收"), field(order.fdbdate, "結帳日期").readOnly()},
            shown("結帳方式", howPaid).width(60),
        };
    }

    Elements buttons()
    {
        // Hands over the plate as the query window's starting value. What the window returns is
        // not used.
        const auto queryLines = [this] { open("lookoutrvall", plate()); };
        return {
            vehicleButton("車籍"),
            ownerButton("車主"),
            button("歷史", [this] { useHistory(); }).icon("history").key('H'),
            button("檢查項目", [this] { editOrderSteps(*this, record()); }).icon("checklist").key('T'),
            button("維修建議", [this] { editAdvice(*this, header()); }).icon("advice").key('G'),
            button("帶估價單", [this] { useEstimate(); }).icon("import").key('Q').whileEditing(),
            button("查詢", queryLines).named("lookoutrvall").icon("search").key('F').opens("lookoutrvall"),
            gap(),
            button("發票", [this] { sendInvoice(); }).icon("receipt").key('N').whileBrowsing(),
            button("結帳", [this] { checkOut(); })
                .icon("cash")
                .key('B')
                .whileBrowsing()
                .opens("outpay")
                .primary(),
        };
    }

    // The same choice does two things. While browsing, the screen moves to the earlier order;
    // while editing, that order is copied into the open one, which stays the current record.
    // Choosing nothing changes nothing.
    void useHistory()
    {
        const auto earlier = chooseFromHistory(*this, plate());
        if (!earlier)
            return;
        if (!isEditing())
            return goTo(*earlier);
        // The copy must come first, so that the grid is rewound onto the new lines.
        copyEarlierOrder(installation(), *earlier, record());
        showReplacedLines(order.inmile);
    }

    void useEstimate()
    {
        // The search has told of a typed number that is not on file; nothing is asked about it.
        const auto estimate = open("quotrvsfmt");
        // The tests run from left to right and stop at the first that settles it. A cancelled
        // search or an unknown number ends here without a question, and the user is asked only if
        // at least one line is filled; an order without filled lines takes the estimate at once.
        if (!estimate || !store().has(rv::quotrv.tradeno, *estimate) ||
            (hasFilledLine(record()) && !installation().confirms("Y 明細已經有資料，是否刪除重帶?")))
            return;
        importEstimate(installation(), *estimate, record());
        showReplacedLines(order.carno);
    }

    /// The field that had the focus is not checked: its line may be gone.
    void showReplacedLines(const Column& next)
    {
        focusChain().abandon();
        // The grid's position belonged to the lines that have just been replaced.
        lineEditor().grid.rewind();
        focus(next);
    }

    void sendInvoice()
    {
        requireRecord();
        // Reads the order again before anything is written, so the file is made from what is
        // stored now, and an order that another user has deleted is refused. The closing message
        // is reached only if writing did not throw.
        if (!reread())
            throw Refusal("W此筆資料已被其他使用者刪除");
        writeInvoiceFile(installation(), header());
        msgbox("S 已將本筆單據送至電子發票列印系統，請等待發票列印");
    }

    void checkOut()
    {
        // Logged before the window opens, so the entry is there even if the checkout is left
        // without a payment.
        log(currentKey(), "出廠結帳");
        open("outpay", currentKey());
        // Done whatever the checkout returned, so that the sums on the screen are those now
        // stored.
        reread();
    }

    /// Once for each plate: passing through it again must not replace the items entered since.
    void plateLeft() override
    {
        // std::exchange notes the new plate and hands back the one before. The first time
        // "ABC-123" is left, "" differs from it and the last items are looked for; the second time
        // both are equal and nothing happens. An empty plate on a fresh record equals the cleared
        // value and is passed over too. Only one plate is remembered, so changing to another and
        // back looks again. The check window opens only if items were brought.
        if (std::exchange(m_checkedPlate, plate()) != plate() &&
            bringLastCheckItems(installation(), header()))
            editCheckItems(*this, header());
    }

    void browse() override
    {
        // A cancelled list gives "", so the remembered place is lost and the next browse opens
        // without one.
        m_lastBrowsed = open("lookoutrvbrs", m_lastBrowsed).value_or("");
        if (!m_lastBrowsed.isEmpty())
            goTo(m_lastBrowsed);
    }

    void recordShown() override
    {
        RepairScreen::recordShown();
        lineEditor().goods().stopScanning();
        // Another order may be for the same plate; without this its last check items would not be
        // looked for.
        m_checkedPlate.clear();
    }

    /// "A#0": the letter and the mode of the numbering.
    QString saveNote() const override
    {
        const Numbering& numbering = repairOrders.document.numbering;
        return numbering.letter(settings()) + '#' +
               QString::number(static_cast<int>(numbering.mode(settings())));
    }

    /// The vehicle whose last check items have been looked for.
    QString m_checkedPlate;
    /// `plookoutrvbrs`: where the browse list opens next time.
    QString m_lastBrowsed;
};

} // namespace

WORKSHOP_SCREENS(repair_order_screen)
{
    registry.add<outrv>("outrv", RightsKey{3, 1});
}

} // namespace workshop

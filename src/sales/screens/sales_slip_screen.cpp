/*
 * Builds the form shared by sales slip screens and runs what its boxes trigger. A derived screen
 * hands its columns and buttons to layOut, which places them around the cards for identity,
 * customer, delivery and totals. The boxes write to the header, and the goods lines held in
 * m_lines recompute the sums. copyQuotation replaces the slip's content from a quotation or, where
 * the screen allows it, an earlier slip. The stock and cost warnings only show a message and never
 * stop the entry.
 */
#include "sales/screens/sales_slip_screen.h"

#include "common/options/masters.h"
#include "common/options/sales_slips.h"
#include "common/options/slips.h"
#include "documents/rules/prices.h"
#include "framework/dialog.h"
#include "framework/pick_list.h"
#include "parts/screens/rate_dialogs.h"
#include "sales/rules/sales_slip.h"
#include "sales/rules/sales_slip_copy.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using st::ctm;
using st::opitem;
using st::outp;

/// The customer's quotations, from which a slip copies one.
const PickList lookquot1{
    .name = "lookquot1",
    .caption = "客戶報價單瀏覽",
    .source = st::quot,
    .columns = {{st::quot.quotno, "報價單號"},
                {st::quot.datadate, "報價日期"},
                {st::quot.ctmno, "客戶代號"},
                field(ctm.ctmname, "客戶名稱").chars(20),
                field(st::quot.tamount, "報價總計").amount(),
                field(st::quot.vaidity, "有效期限").chars(16)},
};

/// A quotation or an earlier slip to copy into a slip without a customer; the first number given counts.
class SourceChoice : public Dialog {
public:
    // Without withSlips the slip number box is hidden, so m_tradeno stays blank and only a
    // quotation can be chosen.
    SourceChoice(const Opening& opening, bool withSlips) : Dialog(opening, "代入資料選擇")
    {
        setDialog(Group{"",
                        field(m_quotno, "報價單號").like(st::quot.quotno).lookup("seekquot", st::quot.quotno),
                        field(m_tradeno, "銷貨單號")
                            .like(outp.tradeno)
                            .lookup("seekoutp", outp.tradeno)
                            .shownIf(withSlips)});
    }

    // Read by the caller after run. It stays empty when the window is confirmed with both boxes
    // blank, which the caller treats like a cancel.
    std::optional<std::pair<SlipSource, QString>> chosen;

private:
    void confirm() override
    {
        // The quotation is tested first, so it wins when both numbers are filled in.
        if (!isBlank(m_quotno))
            chosen = {SlipSource::Quotation, m_quotno.trimmed()};
        else if (!isBlank(m_tradeno))
            chosen = {SlipSource::EarlierSlip, m_tradeno.trimmed()};
        accept();
    }

    QString m_quotno, m_tradeno;
};

} // namespace

// Does not build the form: the derived constructor has to call layOut, once it has got its columns
// from the goods lines.
SalesSlipScreen::SalesSlipScreen(const Opening& opening, const DocumentForm& form,
                                 const GoodsEntryKind& entry, const LineWindows& windows)
    : DocumentScreen(opening, form), m_lines(*this, entry, windows)
{
}

// Call it once from the derived constructor. The grid is made first because the form embeds it,
// and the screen's own line tools follow the batch buttons in the same row.
void SalesSlipScreen::layOut(const OwnParts& own)
{
    LineGrid& grid = m_lines.makeGrid(own.columns);
    grid.setVisibleRows(6);
    grid.startLinesAt(opitem.goodno);
    Elements batchRow{m_lines.batchButtons(own.discountsAll)};
    batchRow.insert(batchRow.end(), own.lineTools.begin(), own.lineTools.end());
    const Element tools = Stack{Across(batchRow), Across(own.belowTools)};
    setPreferredSize(1300, 680);
    setForm(Stack{
        Across{identityCard().stretch(0), customerCard(own.showsTaxNumber).stretch(1),
               deliveryCard(own.choosesFooter).stretch(0)},
        grid,
        Across{tools.stretch(0), gap(), totalsCard().stretch(0)},
    });
}

Element SalesSlipScreen::identityCard()
{
    return Group{
        "銷貨",
        numberBox("銷貨單號", "seekoutp").focusKey(Qt::Key_F5),
        dateBox("銷貨日期").focusKey(Qt::Key_F7),
        field(outp.recpno, "發票號碼"),
        field(outp.monthsec, "帳款月份").chars(6),
        field(outp.taxmark, "").options({"三聯", "二聯", "零稅"}).onChange([this] {
            recalculate(Tax::Computed);
        }),
    };
}

Element SalesSlipScreen::customerCard(bool showsTaxNumber)
{
    const auto ofCustomer = [this](const TextField& column) {
        // The getter looks the value up by the customer number currently in the header, so the
        // shown details follow the customer without being stored in the slip. It keeps a reference
        // to the column, which must therefore be a lasting schema column.
        return [this, &column] { return store().lookUp(column, ctm.ctmno, header()[outp.ctmno]); };
    };
    return Group{
        "客戶",
        Across{field(outp.ctmno, "客戶代號")
                   .lookup("seekctm", ctm.ctmno)
                   .search([this](const QString&) { return open("outpcsfmt"); }, "客戶資料查詢")
                   .onChange([this] { customerEntered(); })
                   .onLeave([this] { customerEntered(); }),
               shown("客戶名稱", ofCustomer(ctm.ctmname)).like(ctm.ctmname).chars(16)},
        Across{shown("聯絡人", ofCustomer(ctm.attention)).like(ctm.attention).chars(8),
               shown("", ofCustomer(ctm.idno)).like(ctm.idno).shownIf(showsTaxNumber)},
        Across{shown("電        話", ofCustomer(ctm.tel1)).like(ctm.tel1).chars(10),
               shown("", ofCustomer(ctm.tel2)).like(ctm.tel2).chars(10),
               shown("", ofCustomer(ctm.mobtel)).like(ctm.mobtel).chars(10)},
        field(outp.addresss, "送貨地址")
            .phrases()
            .chars(30)
            .search(
                [this](const QString& typed) -> std::optional<QString> {
                    // The picked address is appended to what was typed, not put in its place: "12
                    // " and "Main" give "12Main". A cancelled window returns nothing.
                    const auto address = open("getaddr");
                    return address ? std::optional(typed.trimmed() + *address) : std::nullopt;
                },
                "按此鈕將出現地址輸入法", "getaddr")
            .onLeave([this] {
                // Runs on every leave and writes the result back, with the customer number as
                // context for the expansion.
                header().set(outp.addresss,
                             expandAddress(store(), header()[outp.ctmno], header()[outp.addresss]));
            }),
        field(outp.remark, "備        註").phrases().chars(30),
    };
}

Element SalesSlipScreen::deliveryCard(bool choosesFooter)
{
    const Settings& settings = this->settings();
    // Only a zero rate is looked up, so a rate that was entered survives another pass through the
    // currency box.
    const auto fillRate = [this] {
        if (header()[outp.exrate].isZero())
            header().set(outp.exrate,
                         store().lookUp(st::currency.exrate, st::currency.curtype, header()[outp.curtype]));
    };
    return Group{
        "出貨",
        Across{field(outp.stno, "出貨庫別").choices(st::stock.stno, st::stock.stname),
               field(outp.sendtype, "送貨方式").phrases().chars(8)},
        Across{field(outp.salesno, "業務人員").choices(st::sales.salesno, st::sales.salesname),
               nameOf(outp.salesno, st::sales.salesno, st::sales.salesname, "業務名稱").chars(6)},
        Across{field(outp.discrate, "折        數")
                   .digits(6, 2)
                   .suffix("％")
                   .shownIf(settings[option::headerDiscountOn])
                   .onLeave([this] {
                       // Leaving the box while merely browsing must not reprice anything. While
                       // editing, the discount is applied to the price column named by typedPrice,
                       // and linesPriced is called after it so that it sees the new prices.
                       if (!isEditing())
                           return;
                       discountUnpricedLines(installation(), record(), typedPrice());
                       linesPriced();
                   })},
        Across{field(outp.sender, "送貨人員").phrases().chars(8),
               field(outp.payment, "付款方式").phrases().chars(12)},
        Across{field(outp.curtype, "幣        別")
                   .choices(st::currency.curtype, st::currency.exrate)
                   .shownIf(settings[option::foreignCurrencies])
                   .onChange(fillRate)
                   .onLeave(fillRate),
               field(outp.exrate, "匯率NT$").shownIf(settings[option::foreignCurrencies]),
               field(outp.signo, "單        尾")
                   .choices(st::sig.signo)
                   .shownIf(choosesFooter || settings[option::salesSlipForm] != SalesSlipForm::Standard)},
    };
}

Element SalesSlipScreen::totalsCard()
{
    // For sums that are the result of calculation and are never typed.
    const auto sum = [](const Number& column, const QString& caption) {
        return field(column, caption).amount().readOnly().chars(12);
    };
    // Whether tax may be typed is asked afresh each time for enabling the box, but only once, when
    // the form is built, for showing the button beside it.
    return Group{
        "",
        sum(outp.amount, "金額小計"),
        field(outp.tax, "加  值  稅")
            .amount()
            .chars(12)
            .tip("按右鍵可自行輸入稅率")
            .enabledWhen([this] { return settings()[option::taxMayBeTyped]; })
            .onLeave([this] { m_lines.entry().taxEntered(); })
            .onRightClick([this] { askTaxRate(); })
            .then(button("", [this] { includeTax(); })
                      .named("Taxincluded")
                      .icon("more")
                      .tip("將單價含稅轉未稅")
                      .whileEditing()
                      .shownIf(settings()[option::taxMayBeTyped])),
        sum(outp.tamount, "銷貨總計").prominent(),
    };
}

void SalesSlipScreen::recalculate(Tax tax)
{
    m_lines.entry().recalculate(tax);
}

// Names the price column that the header discount works on.
const Number& SalesSlipScreen::typedPrice() const
{
    return opitem.saleprice;
}

void SalesSlipScreen::includeTax()
{
    // The namespace is needed: inside the class the plain name would find this method, which takes
    // no arguments, and not the free function.
    workshop::includeTax(settings(), outp, opitem, record());
}

// Sets tax and total from a rate the user enters, leaving the lines alone. With an amount of 1234
// and a rate of 5 the tax is 61.7, rounded to 62, and the total becomes 1296. A cancelled dialog
// changes nothing.
void SalesSlipScreen::askTaxRate()
{
    if (!isEditing() || !settings()[option::taxMayBeTyped])
        return;
    if (const auto rate = getotax(*this)) {
        const Decimal tax = header()[outp.amount].percent(*rate).rounded(0);
        header().set(outp.tax, tax).set(outp.tamount, header()[outp.amount] + tax);
    }
}

// Called both on change and on leaving the customer box, so it can run twice for one entry and has
// to tolerate that.
void SalesSlipScreen::customerEntered()
{
    fillFromCustomer(installation(), header(), customerFillsSalesperson());
    showAddresses();
}

void SalesSlipScreen::showAddresses()
{
    const QString tip = addressTip(store(), header()[outp.ctmno]);
    // The box is found by its column name and may be absent, hence the null check. An empty text
    // leaves the present tip in place.
    if (Adjustable* box = part(outp.addresss.name()); box && !tip.isEmpty())
        box->tip = tip;
}

Button SalesSlipScreen::quotationButton(const QString& caption)
{
    return button(caption, [this] { copyQuotation(); })
        .icon("import")
        .key('Q')
        .tip("代入報價單資料或按Alt+Q")
        .whileEditing();
}

// Finds a source, asks before overwriting, then copies. With a customer in the header only that
// customer's quotations are offered; without one, the user types a number in a small window.
void SalesSlipScreen::copyQuotation()
{
    const QString ctmno = header()[outp.ctmno];
    std::optional<std::pair<SlipSource, QString>> source;
    if (isBlank(ctmno)) {
        source = chooseSource();
        // The kind of source decides which table the number must exist in. A cancelled window
        // leaves source empty and raises no refusal here.
        if (source && !store().has(source->first == SlipSource::Quotation ? st::quot.quotno : outp.tradeno,
                                   source->second))
            throw Refusal("S 無資料");
    } else {
        // Tested first, so that a customer without quotations gets a message rather than an empty
        // picker.
        const Query quotations = quotationsOf(ctmno);
        if (!store().exists(quotations))
            throw Refusal("S 報價單資料中,並無此客戶的資料");
        if (const auto quotno = lookquot1.pick(*this, quotations); quotno && !isBlank(*quotno))
            source = {SlipSource::Quotation, *quotno};
    }
    // Asked before anything changes: No leaves the slip as it was.
    if (!source || (hasPartLine(record()) && !installation().confirms("Y 目前銷貨明細中有資料,是否刪除")))
        return;
    const bool hadCustomer = !isBlank(ctmno);
    // From here on the record is changed. If no customer was entered before, the copy may have
    // brought one, so the address tip is renewed. The hook for the new lines runs before the grid
    // is rewound and the screen refreshed.
    copyIntoSlip(installation(), source->first, source->second, record());
    if (!hadCustomer)
        showAddresses();
    linesBroughtIn();
    focusChain().abandon();
    m_lines.grid().rewind();
    refresh();
}

std::optional<std::pair<SlipSource, QString>> SalesSlipScreen::chooseSource()
{
    // The window must live until its choice has been read. Whether earlier slips are offered is up
    // to copiesEarlierSlips.
    SourceChoice window(child("choiceqt"), copiesEarlierSlips());
    return window.run() ? window.chosen : std::nullopt;
}

// Adds an action to a cell's leave hook without losing the one it has. Setting onLeave replaces
// the old hook, so that is copied first and called ahead of the new action.
Input SalesSlipScreen::withLeave(Input cell, const std::function<void(Row&)>& after)
{
    const Hook first = cell.spec().onLeave;
    return cell.onLeave([first, after](Row& line) {
        first(&line);
        after(line);
    });
}

// Warns only on a new slip, and weighs this line's quantity alone against the stock on file. With
// 10 in stock and a safety level of 5, selling 5 is silent, as 5 is not below 5; selling 6 leaves
// 4 and warns.
void SalesSlipScreen::warnOfStock(const Row& line, const Decimal& quantity)
{
    if (mode() != Mode::New || !settings()[option::warnBelowSafetyStock] || isBlank(line[opitem.goodno]))
        return;
    using st::goods;
    const auto part = store().find(goods.goodno, line[opitem.goodno]);
    if (part && (*part)[goods.quantity] - quantity < (*part)[goods.safeqty])
        msgbox("S注意!銷貨後,庫存量將小於安全庫存");
}

// Unlike the stock warning it also applies when an existing slip is edited. A price equal to the
// cost is silent: at a cost of 80, 80 passes and 79 warns.
void SalesSlipScreen::warnOfCost(const Row& line, const Decimal& price)
{
    if (isEditing() && settings()[option::warnBelowCost] && price < line[opitem.cost])
        msgbox("S 銷貨價低於標準成本");
}

void SalesSlipScreen::fillNew()
{
    startSlip(installation(), header());
}

void SalesSlipScreen::browse()
{
    // The last choice is handed to the list when it next opens. Closing the list without a choice
    // resets it to blank, and the screen then stays on its record.
    m_lastBrowsed = open("lookoutpbrs", m_lastBrowsed).value_or("");
    if (!isBlank(m_lastBrowsed))
        goTo(m_lastBrowsed);
}

/// "S#0": the letter and the mode of the numbering.
QString SalesSlipScreen::saveNote() const
{
    const Numbering& numbering = salesSlips.numbering;
    // The mode is written as its enum number, so reordering that enum would change this text.
    return numbering.letter(settings()) + '#' + QString::number(static_cast<int>(numbering.mode(settings())));
}

} // namespace workshop

/*
 * Builds the screen that shares one partner's money out over open documents, and keeps totals,
 * rate and number preview in step with what is typed. A derived screen places its parts through
 * heading(), money() and allocations(); the last sets m_grid, which loadOpen() and allocate()
 * need, while offsets() may be left out. The rules, party and cheque window of the form are held
 * by reference and must outlive the screen. m_rateTyped and m_currency together decide whether a
 * changed currency replaces the rate.
 */
#include "accounts/screens/settlement_screen.h"

#include "common/options/masters.h"
#include "documents/rules/settlement.h"
#include "schema/trade/codes.h"

#include <QTabWidget>

namespace workshop {

// The base is initialised first, so it receives form.document before the form is moved into
// m_form.
SettlementScreen::SettlementScreen(const Opening& opening, SettlementForm form)
    : DocumentScreen(opening, form.document), m_form(std::move(form))
{
    setPreferredSize(1000, 660);
}

Element SettlementScreen::heading()
{
    const SettlementHeader& fields = m_form.rules.header;
    Elements rows{
        Across{numberBox("沖帳序號", m_form.numberLookup),
               dateBox("沖帳日期").onLeave([this] { leaveDate(); })},
        Across{m_form.party.codeBox(*this, fields), field(fields.monthsec, "帳款月份")},
        m_form.party.nameBox(fields),
    };
    if (settings()[option::foreignCurrencies])
        rows.push_back(
            Across{field(fields.curtype, "幣        別")
                       .choices(st::currency.curtype, st::currency.exrate)
                       .onLeave([this] { leaveCurrency(); }),
                   field(fields.exrate, "匯率NT$").digits(10, 4).onType([this] { m_rateTyped = true; })});
    rows.push_back(button(m_form.loadCaption, [this] { loadOpen(); })
                       .icon("import")
                       .key('Q')
                       .tip("按左鍵,可自動抓取未沖帳資料")
                       .whileEditing());
    return Group("沖帳單", rows);
}

Element SettlementScreen::money(const QString& title, Inputs means)
{
    Elements cells;
    // The total is worked out at each change and again on leaving the box, on the row that the box
    // edits.
    for (Input& box : means)
        cells.push_back(box.amount()
                            .chars(13)
                            .onType([this](Row& row) { totalSettlement(m_form.rules, row); })
                            .onLeave([this](Row& row) { totalSettlement(m_form.rules, row); }));
    cells.push_back(
        button("票據明細", [this] { editCheque(); }).icon("note").key('T').tip("應付票據輸入視窗"));
    Elements rows;
    // Cells go two to a row, with the cheque button as the last cell. Four boxes make five cells
    // and three rows, the third filled up with a gap.
    for (size_t place = 0; place < cells.size(); place += 2)
        rows.push_back(Across{cells[place], place + 1 < cells.size() ? cells[place + 1] : gap()});
    const Button shareOut = button("自動沖帳", [this] { allocate(); })
                                .icon("checklist")
                                .key('W')
                                .tip("按左鍵,自動沖帳")
                                .enabledWhen([this] { return mode() == Mode::New; });
    rows.push_back(Across{
        shareOut, field(m_form.rules.header.totpay, "沖帳總計").amount().chars(10).readOnly().prominent()});
    return Group(title, rows);
}

LineGrid& SettlementScreen::allocations(const Input& number, const Inputs& details,
                                        const QString& openCaption)
{
    const AllocationLine& line = m_form.rules.allocations;
    // The open amount is worked out from the settled document of each line, so the column needs no
    // field of its own in the line.
    const auto open = [this](const Row& row) {
        return openAmount(store(), m_form.rules.documents, row[m_form.rules.allocations.tradeno]);
    };
    Inputs columns{number};
    columns.insert(columns.end(), details.begin(), details.end());
    columns.insert(columns.end(), {shown(openCaption, open).amount().chars(14),
                                   field(line.tdis, "本筆折讓金額").amount().chars(14),
                                   field(line.tpay, "沖帳總額(含折讓)").amount().chars(14)});
    return *(m_grid = &make<LineGrid>(lines(), columns));
}

LineGrid& SettlementScreen::offsets(const Inputs& columns)
{
    // Without this call m_offsets stays null, which loadOpen() checks before it rewinds.
    return *(m_offsets = &make<LineGrid>(lines(1), columns));
}

Input SettlementScreen::ofSettled(const Column& column, const QString& caption) const
{
    return nameOf(m_form.rules.allocations.tradeno, m_form.rules.documents.tradeno, column, caption);
}

void SettlementScreen::fillNew()
{
    startSettlement(settings(), m_form.rules.header, header());
    // The header must be started first, because the currency remembered here is the one that a
    // later change is compared with.
    m_rateTyped = false;
    m_currency = header()[m_form.rules.header.curtype];
    if (auto* pages = findChild<QTabWidget*>())
        pages->setCurrentIndex(0);
}

void SettlementScreen::startEdit()
{
    DocumentScreen::startEdit();
    m_rateTyped = false;
    m_currency = header()[m_form.rules.header.curtype];
}

// With currencyBringsRate set, a change from the remembered currency takes the new rate, but a
// rate typed since the record was started is kept. The currency is remembered even when no rate
// was taken, so leaving the box again unchanged does not count as a change.
void SettlementScreen::leaveCurrency()
{
    const QString currency = header()[m_form.rules.header.curtype];
    if (m_form.currencyBringsRate && !m_rateTyped && currency != m_currency)
        takeCurrencyRate(store(), m_form.rules.header, header());
    m_currency = currency;
    fillExchangeRate(store(), m_form.rules.header, header());
}

bool SettlementScreen::confirmsSave()
{
    // The question comes up only if the amounts are not fully allocated, since || stops at the
    // first true.
    return isFullyAllocated(m_form.rules, settings(), record()) ||
           installation().confirms("Y 沖帳總計不等於實際沖帳總額,是否繼續存檔");
}

/// The date may be left empty for now; the save insists on it.
void SettlementScreen::leaveDate()
{
    const DocumentKind& kind = m_form.document.kind;
    if (mode() != Mode::New || !kind.numbering.isByDate(settings()))
        return;
    // A filled date renews the number preview. For an empty one, Ok throws a Refusal without text,
    // and another answer lets the user move on.
    if (!header()[kind.date].isEmpty())
        previewNumber(installation(), kind, header());
    else if (msgbox("X進貨日期未輸入") == Answer::Ok)
        throw Refusal(QString());
}

void SettlementScreen::loadOpen()
{
    // Lines without a document number do not count as data, so a grid of blank lines is loaded
    // without a question.
    const bool hasLines = std::ranges::any_of(
        lines(), [this](const Row& line) { return !isBlank(line[m_form.rules.allocations.tradeno]); });
    const bool loads = !hasLines || installation().confirms("Y此沖帳單已有資料,是否刪除重新抓入");
    focus(m_form.rules.header.cashpay);
    if (loads) {
        m_form.loadOpen(installation(), record());
        m_grid->rewind();
        if (m_offsets)
            m_offsets->rewind();
    }
}

void SettlementScreen::allocate()
{
    focusChain().abandon();
    allocateSettlement(m_form.rules, store(), record());
    // The lines have changed beneath the grid, so it is rewound before it takes the focus.
    m_grid->rewind();
    focus(*m_grid);
}

void SettlementScreen::editCheque()
{
    m_form.cheque.edit(*this, header());
    // The cheque window may have changed amounts in the header, so the total is worked out again,
    // but not while browsing.
    if (isEditing())
        totalSettlement(m_form.rules, header());
}

} // namespace workshop

/*
 * Supplies the partner boxes, the search window and the cheque window that settlement screens
 * share. The search edits a row of its own and finishes with a settlement number, either typed or
 * picked from a list. The cheque window works on a copy of the settlement, which edit() writes
 * back to the opener's row. Search keeps references to its declaration and header, so both must
 * outlive the window.
 */
#include "accounts/screens/settlement_windows.h"

#include "documents/screens/cheque_fields.h"
#include "framework/range.h"
#include "schema/trade/customers.h"

namespace workshop {

// The name column belongs to the customer table, the others to the receipt header passed in.
Inputs receiptListColumns(const ReceiptHeader& receipt, const char* number, const char* total)
{
    return {{receipt.cashino, number},
            {receipt.datadate, "沖帳日期"},
            {receipt.ctmno, "客戶代號"},
            {st::ctm.ctmname, "客  戶  名  稱"},
            field(receipt.totpay, total).amount().chars(12)};
}
namespace {

class Search : public Dialog {
public:
    Search(const Opening& opening, const SettlementSearch& declared)
        : Dialog(opening, declared.caption), m_declared(declared), m_header(declared.header),
          m_typed(declared.header), m_period{declared.periodStartsToday ? installation().today : Date(),
                                             installation().today}
    {
        // A typed number switches the period and partner boxes off, because confirm() then
        // disregards them.
        const auto withoutNumber = [this] { return isBlank(m_typed[m_header.cashino]); };
        const auto followsTyping = [] {};
        bindRow(m_typed);
        setDialog(Group{
            "",
            field(m_header.cashino, "沖帳單號")
                .lookup(declared.numberLookup, m_header.cashino)
                .onType(followsTyping)
                .check([this] { describeNumber(); }),
            range(m_period, "查詢沖帳日期範圍 從", [&](Input& box) { box.enabledWhen(withoutNumber); }),
            declared.party.codeBox(*this, m_header).enabledWhen(withoutNumber).onType(followsTyping),
            declared.party.nameBox(m_header),
        });
    }

private:
    // Shows the partner and date of the typed number: a settlement of 5 May sets the period from 5
    // May to 5 May. An unknown number falls back to a fresh row, whose initial values replace
    // partner and period. A blank number leaves both as they are.
    void describeNumber()
    {
        if (isBlank(m_typed[m_header.cashino]))
            return;
        const Row found = store().find(m_header.cashino, m_typed[m_header.cashino]).value_or(Row(m_header));
        m_typed.set(m_header.partner(), found[m_header.partner()]);
        m_period = {found[m_header.datadate], found[m_header.datadate]};
    }

    Query matches() const
    {
        const QString partner = m_typed[m_header.partner()];
        // A blank partner adds an empty condition, so the period alone limits the list.
        return m_declared.list.source({})
            .where(m_period.covers(m_header.datadate) &&
                   (isBlank(partner) ? Condition() : m_header.partner() == partner))
            .orderBy({m_header.datadate});
    }

    void confirm() override
    {
        const QString number = m_typed[m_header.cashino];
        // A typed number is handed back without opening the list.
        finish(isBlank(number) ? m_declared.list.pick(*this, matches()).value_or("") : number);
    }

    const SettlementSearch& m_declared;
    const SettlementHeader& m_header;
    Row m_typed;
    Range<Date> m_period;
};

class Cheque : public Dialog {
public:
    Cheque(const Opening& opening, const ChequeWindow& declared, Mode mode, Row shown)
        : Dialog(opening, declared.caption, mode), settlement(std::move(shown))
    {
        const SettlementHeader& header = declared.header;
        // An empty pay date becomes today's, but only while editing; browsing shows it as stored.
        if (isEditing() && settlement[header.paydate].isEmpty())
            settlement.set(header.paydate, installation().today);
        bindRow(settlement);
        const Inputs cheque = chequeFields(header, declared.handedOver);
        Elements boxes(cheque.begin(), cheque.end());
        // The amount becomes the third box, so chequeFields() has to return at least two.
        boxes.insert(boxes.begin() + 2, field(header.checkpay, "票面金額").amount());
        setEditor(Group("", boxes), {}, "確定");
    }

    // Public because ChequeWindow::edit() reads the result from here after the window has run.
    Row settlement;
};

} // namespace

Input Counterparty::codeBox(Screen& screen, const SettlementHeader& header) const
{
    // The button's handler holds the screen by reference, so the box must not be used after the
    // screen is gone.
    return field(header.partner(), codeCaption)
        .lookup(lookup, code)
        .search([&screen, window = search](const QString&) { return screen.open(window); }, searchTip);
}

Input Counterparty::nameBox(const SettlementHeader& header) const
{
    return nameOf(header.partner(), code, name, nameCaption);
}

std::unique_ptr<Screen> SettlementSearch::make(const Opening& opening) const
{
    return std::make_unique<Search>(opening, *this);
}

std::unique_ptr<Screen> ChequeWindow::make(const Opening& opening) const
{
    const auto stored = opening.workspace.installation.store.find(header.cashino, opening.value);
    // A value that matches no stored settlement shows a blank row instead of failing.
    return std::make_unique<Cheque>(opening, *this, Mode::Browse, stored.value_or(Row(header)));
}

void ChequeWindow::edit(Screen& opener, Row& settlement) const
{
    Cheque window(opener.child(name), *this, opener.mode(), settlement);
    window.run();
    // The copy is written back whenever run() returns, including a pay date that the window filled
    // in.
    settlement = window.settlement;
}

} // namespace workshop

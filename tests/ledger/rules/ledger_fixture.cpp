/*
 * Fills a store with a small ledger whose sums can be worked out by hand, and gives tests the
 * helpers to extend it. The constructor first swaps the account kinds for its own nine, then adds
 * the chart and last the vouchers. The helpers write rows straight into the tables and check
 * nothing, so a test can also set up an account without a kind or a voucher that a normal save
 * would refuse.
 */
#include "ledger_fixture.h"

namespace workshop {

using namespace ga;

LedgerFixture::LedgerFixture()
{
    {
        // The kinds already in the store go first, so that reports list these nine and no others.
        Transaction tx(store);
        tx.removeWhere(kind, {});
        tx.commit();
    }
    for (const auto& [code, name] : std::vector<std::pair<QString, QString>>{{"11", "流動資產"},
                                                                             {"12", "存貨"},
                                                                             {"21", "流動負債"},
                                                                             {"31", "資本"},
                                                                             {"32", "保留盈餘"},
                                                                             {"41", "營業收入"},
                                                                             {"51", "營業成本"},
                                                                             {"56", "營業費用"},
                                                                             {"81", "所得稅"}})
        add(kind, {{kind.kindno, code}, {kind.kindname, name}});
    account("1101-000", "現金", "11", "+", 100000_d);
    account("1201-000", "存貨", "12", "+", 50000_d);
    account("2101-000", "應付帳款", "21", "-", {}, 30000_d);
    // The openings balance at 150000: 100000 + 50000 against 30000 + 120000. The accounts below
    // open at zero.
    account("3101-000", "股本", "31", "-", {}, 120000_d);
    account("3219-000", "本期損益", "32", "-");
    account("4101-000", "營業收入", "41", "-");
    account("5101-000", "進貨", "51", "+");
    account("6101-000", "薪資支出", "56", "+");
    account("6101-001", "薪資-技師", "56", "+");

    voucher("A13010001", {2024, 1, 10},
            {{"1101-000", 20000_d, {}, "現金銷貨"}, {"4101-000", {}, 20000_d, "現金銷貨"}});
    // Dated in January but entered on 1 February, so the two dates put it into different periods.
    voucher("A13010002", {2024, 1, 20},
            {{"5101-000", 8000_d, {}, "賒購零件"}, {"2101-000", {}, 8000_d, "賒購零件"}}, {2024, 2, 1});
    // The wages of 5000 + 1000 match the 6000 paid. The last line has a memo but neither account
    // nor amount.
    voucher("A13020001", {2024, 2, 5},
            {{"6101-001", 5000_d, {}, "技師薪資"},
             {"6101-000", 1000_d, {}, "學徒薪資"},
             {"1101-000", {}, 6000_d, "付薪資"},
             {"", {}, {}, "二月份"}});
    voucher("A13020002", {2024, 2, 25},
            {{"2101-000", 3000_d, {}, "付貨款"}, {"1101-000", {}, 3000_d, "付貨款"}});
    // Closes 500 of the revenue into the profit; the trial balance and the income statement leave it out.
    voucher("A99999999", {2024, 2, 28}, {{"4101-000", 500_d, {}, "結轉"}, {"3219-000", {}, 500_d, "結轉"}});
}

// The side is "+" for an account whose balance is debit less credit and "-" for the reverse. The
// opening amounts are stored as given, whatever the side.
void LedgerFixture::account(const QString& code, const QString& name, const QString& kind,
                            const QString& side, const Decimal& debit, const Decimal& credit)
{
    add(items, {{items.itemno, code},
                {items.itemname, name},
                {items.kindno, kind},
                {items.short_, side},
                {items.remaina, debit},
                {items.remainb, credit}});
}

// Adds the lines, numbered from 1 in the order given, and then a header with their totals. It
// needs at least one line, because the header takes its memo from the first. Without an entry date
// the voucher counts as entered on its own day.
void LedgerFixture::voucher(const QString& number, const Date& day, const std::vector<Line>& lines,
                            const Date& entered)
{
    Decimal debit;
    Decimal credit;
    int place = 0;
    for (const Line& line : lines) {
        add(acitem, {{acitem.accno, number},
                     {acitem.accdate, day},
                     {acitem.itemno, line.account},
                     {acitem.pricea, line.debit},
                     {acitem.priceb, line.credit},
                     {acitem.memo, line.memo},
                     {acitem.line_no, Decimal(++place)}});
        debit += line.debit;
        credit += line.credit;
    }
    add(acc, {{acc.accno, number},
              {acc.accdate, day},
              {acc.indate, entered.isEmpty() ? day : entered},
              {acc.tpricea, debit},
              {acc.tpriceb, credit},
              {acc.memo, lines.front().memo}});
}

} // namespace workshop

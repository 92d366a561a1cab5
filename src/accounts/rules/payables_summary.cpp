/*
 * Adds up what is open with suppliers or with customers, by one routine for both sides. The two
 * public functions differ in the SummaryKind they hand over: which documents, which returns, which
 * row to fill. The routine reads documents and then returns, adds each amount to its party's row
 * according to whether its month is before, in or after the wanted one, and derives the two
 * balances last. Sums are reached by field name, so the supplier row and the customer row must
 * keep the same names for them.
 */
#include "accounts/rules/payables_summary.h"

#include "accounts/rules/statement_run.h"
#include "core/big5.h"
#include "documents/rules/settlement.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"

namespace workshop {

const PayablesRow payablesRow{"ptsupde"};
const ReceivablesRow receivablesRow{"ptctmde"};

namespace {

using st::inp;
using st::inpback;

// Takes an amount into the home currency and rounds the product. A zero rate counts as 1, so 250
// with no rate entered stays 250 and does not vanish from the sums.
Decimal home(int decimals, const Decimal& amount, const Decimal& rate)
{
    return (amount * (rate.isZero() ? Decimal(1) : rate)).rounded(decimals);
}

} // namespace

NamedVariables<PayablesCriteria> PayablesCriteria::variables()
{
    using C = PayablesCriteria;
    // The month is cut and trimmed as in openAmountSummary(), so that the report names the same
    // month the sums were made for.
    return {
        {"lcMonthsec", [](const C& criteria) { return Value(criteria.month.left(10).trimmed()); }},
        {"xBeginno",
         [](const C& criteria) { return Value(big5::padRight(criteria.suppliers.xbeginno, 10)); }},
        {"xEndno", [](const C& criteria) { return Value(big5::padRight(criteria.suppliers.xendno, 10)); }}};
}

namespace {

/// What sets one side's summary apart: its documents and returns, each with its party, and the row it fills.
/// The row's fields are found by name; its first is the party.
struct SummaryKind {
    // These are references, so the tables and fields named here must outlive the summary.
    const BilledHeader& documents;
    const Code& documentParty;
    const BilledHeader& returns;
    const Code& returnParty;
    const Number& returnMark;
    const Table& row;
};

Listed openAmountSummary(const Reader& reader, const SummaryKind& kind, const QString& wanted,
                         const Range<QString>& parties, int decimals)
{
    const Table& row = kind.row;
    // The name must be a field of the row's table, because the result of the search is
    // dereferenced at once. Renaming a sum in one row table means changing it in the other and in
    // the texts below.
    const auto number = [&](const char* name) -> const Column& { return *row.findColumn(QString(name)); };
    const Column& party = row.columns().front();
    const QString month = wanted.left(10).trimmed();
    // The map keeps the parties in the order of their codes, which becomes the order of the rows.
    // Its elements do not move when others are added, so a reference given out by `of` stays good.
    std::map<QString, Row> byParty;
    const auto of = [&](const QString& code) -> Row& {
        auto [place, added] = byParty.try_emplace(code, Row(row));
        if (added)
            place->second.setValue(party, code);
        return place->second;
    };
    // Relies on a number field of a new row already holding a Decimal, since std::get throws for a
    // variant that holds another type.
    const auto add = [&](Row& to, const char* field, const Decimal& amount) {
        const Column& column = number(field);
        to.setValue(column, std::get<Decimal>(to.value(column)) + amount);
    };
    const auto get = [&](const Row& from, const char* field) {
        return std::get<Decimal>(from.value(number(field)));
    };

    const BilledHeader& documents = kind.documents;
    const Columns read{kind.documentParty, documents.monthsec, documents.tamount,
                       documents.moneypay, documents.discount, documents.exrate};
    for (const Row& document :
         reader.rows(from(documents).select(read).where(parties.covers(kind.documentParty)))) {
        const Decimal rate = document[documents.exrate];
        // The party gets its row before any amount is looked at, so one whose documents are all
        // settled is still counted as found.
        Row& sums = of(document[kind.documentParty]);
        const int when = compareMonth(document[documents.monthsec], month);
        if (when < 0) {
            // An earlier document brings only its open balance, so what was paid on it appears in
            // no column. A later or current one shows its total and its payments separately.
            if (const Decimal open = openAmount(documents, document); !open.isZero())
                add(sums, "punpay", home(decimals, open, rate));
            continue;
        }
        // Each part is rounded before the addition: 10.4 paid and 10.4 allowed at no decimals make
        // 20, not the 21 of their rounded sum.
        const Decimal paid = home(decimals, document[documents.moneypay], rate) +
                             home(decimals, document[documents.discount], rate);
        add(sums, when == 0 ? "nowamo" : "nextamo", home(decimals, document[documents.tamount], rate));
        add(sums, when == 0 ? "nowpay" : "nextpay", paid);
    }
    const BilledHeader& returns = kind.returns;
    const Columns readReturns{kind.returnParty, returns.monthsec, returns.tamount, returns.exrate};
    for (const Row& sentBack :
         reader.rows(from(returns)
                         .select(readReturns)
                         .where(parties.covers(kind.returnParty) && kind.returnMark == 1))) {
        const Decimal total = home(decimals, sentBack[returns.tamount], sentBack[returns.exrate]);
        Row& sums = of(sentBack[kind.returnParty]);
        const int when = compareMonth(sentBack[returns.monthsec], month);
        // Earlier returns have no column of their own, so they reduce `punpay`; a return of 30
        // turns an open 100 into 70. The others are added as positive amounts and subtracted in
        // the balances below.
        add(sums, when < 0 ? "punpay" : when == 0 ? "nowback" : "nextback", when < 0 ? -total : total);
    }

    RowSet rows(row);
    for (auto& [code, sums] : byParty) {
        // Must come before `subtot`, which starts from it. With 100 from before, 50 bought, 10
        // sent back and 20 paid, `nowunpay` is 120; with 30 bought and 5 sent back later, `subtot`
        // is 145.
        sums.setValue(number("nowunpay"),
                      get(sums, "punpay") + get(sums, "nowamo") - get(sums, "nowback") - get(sums, "nowpay"));
        sums.setValue(number("subtot"), get(sums, "nowunpay") + get(sums, "nextamo") - get(sums, "nextback") -
                                            get(sums, "nextpay"));
        // Only the final balance decides: 100 open now against a later return of 100 gives no row,
        // while a negative balance does print.
        if (!get(sums, "subtot").isZero())
            rows.append(sums);
    }
    Listed listed(std::move(rows));
    listed.found = static_cast<int>(byParty.size());
    return listed;
}

} // namespace

Listed payablesSummary(const Reader& reader, const PayablesCriteria& criteria)
{
    static const SummaryKind payables{inp, inp.supno, inpback, inpback.supno, inpback.paymark, payablesRow};
    return openAmountSummary(reader, payables, criteria.month, criteria.suppliers, criteria.decimals);
}

NamedVariables<ReceivablesCriteria> ReceivablesCriteria::variables()
{
    using C = ReceivablesCriteria;
    return {
        {"lcMonthsec", [](const C& criteria) { return Value(criteria.month.left(10).trimmed()); }},
        {"xBeginno",
         [](const C& criteria) { return Value(big5::padRight(criteria.customers.xbeginno, 10)); }},
        {"xEndno", [](const C& criteria) { return Value(big5::padRight(criteria.customers.xendno, 10)); }}};
}

Listed receivablesSummary(const Reader& reader, const ReceivablesCriteria& criteria)
{
    static const SummaryKind receivables{st::outp,          st::outp.ctmno,      st::outback,
                                         st::outback.ctmno, st::outback.paymark, receivablesRow};
    return openAmountSummary(reader, receivables, criteria.month, criteria.customers, criteria.decimals);
}

} // namespace workshop

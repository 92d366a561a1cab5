#include "accounts/rules/payables_summary.h"

#include "accounts/rules/statement_run.h"
#include "core/big5.h"
#include "documents/rules/settlement.h"
#include "schema/trade/purchases.h"

namespace workshop {

const PayablesRow payablesRow{"ptsupde"};

namespace {

using st::inp;
using st::inpback;

Decimal home(int decimals, const Decimal& amount, const Decimal& rate)
{
    return (amount * (rate.isZero() ? Decimal(1) : rate)).rounded(decimals);
}

} // namespace

NamedVariables<PayablesCriteria> PayablesCriteria::variables()
{
    using C = PayablesCriteria;
    return {
        {"lcMonthsec", [](const C& criteria) { return Value(criteria.month.left(10).trimmed()); }},
        {"xBeginno",
         [](const C& criteria) { return Value(big5::padRight(criteria.suppliers.xbeginno, 10)); }},
        {"xEndno", [](const C& criteria) { return Value(big5::padRight(criteria.suppliers.xendno, 10)); }}};
}

Listed payablesSummary(const Reader& reader, const PayablesCriteria& criteria)
{
    const int decimals = criteria.decimals;
    const auto& row = payablesRow;
    const QString month = criteria.month.left(10).trimmed();
    std::map<QString, Row> bySupplier;
    const auto of = [&](const QString& supno) -> Row& {
        auto [place, added] = bySupplier.try_emplace(supno, Row(row));
        if (added)
            place->second.set(row.supno, supno);
        return place->second;
    };
    const auto add = [](Row& to, const Number& field, const Decimal& amount) {
        to.set(field, to[field] + amount);
    };

    const Columns read{inp.supno, inp.monthsec, inp.tamount, inp.moneypay, inp.discount, inp.exrate};
    for (const Row& purchase :
         reader.rows(from(inp).select(read).where(criteria.suppliers.covers(inp.supno)))) {
        const Decimal rate = purchase[inp.exrate];
        Row& sums = of(purchase[inp.supno]);
        const int when = compareMonth(purchase[inp.monthsec], month);
        if (when < 0) {
            if (const Decimal open = openAmount(inp, purchase); !open.isZero())
                add(sums, row.punpay, home(decimals, open, rate));
            continue;
        }
        const Decimal paid =
            home(decimals, purchase[inp.moneypay], rate) + home(decimals, purchase[inp.discount], rate);
        add(sums, when == 0 ? row.nowamo : row.nextamo, home(decimals, purchase[inp.tamount], rate));
        add(sums, when == 0 ? row.nowpay : row.nextpay, paid);
    }
    const Columns readReturns{inpback.supno, inpback.monthsec, inpback.tamount, inpback.exrate};
    for (const Row& sentBack :
         reader.rows(from(inpback)
                         .select(readReturns)
                         .where(criteria.suppliers.covers(inpback.supno) && inpback.paymark == 1))) {
        const Decimal total = home(decimals, sentBack[inpback.tamount], sentBack[inpback.exrate]);
        Row& sums = of(sentBack[inpback.supno]);
        const int when = compareMonth(sentBack[inpback.monthsec], month);
        add(sums, when < 0 ? row.punpay : when == 0 ? row.nowback : row.nextback, when < 0 ? -total : total);
    }

    RowSet rows(row);
    for (auto& [supno, sums] : bySupplier) {
        sums.set(row.nowunpay, sums[row.punpay] + sums[row.nowamo] - sums[row.nowback] - sums[row.nowpay]);
        sums.set(row.subtot, sums[row.nowunpay] + sums[row.nextamo] - sums[row.nextback] - sums[row.nextpay]);
        if (!sums[row.subtot].isZero())
            rows.append(sums);
    }
    return rows;
}

} // namespace workshop

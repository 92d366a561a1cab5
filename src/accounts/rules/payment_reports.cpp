/*
 * Reads the payments of a period and a range of suppliers, each with its supplier's name, and
 * offers the same criteria to the report as named variables. The kind of report changes only the
 * order of the rows here, never which payments are read.
 */
#include "accounts/rules/payment_reports.h"

#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"

namespace workshop {

NamedVariables<PaymentReportCriteria> PaymentReportCriteria::variables()
{
    using C = PaymentReportCriteria;
    return {{"xBeginno", &C::period, &Range<Date>::xbeginno},
            {"xEndno", &C::period, &Range<Date>::xendno},
            {"lcBsupno", &C::suppliers, &Range<QString>::xbeginno},
            {"lcEsupno", &C::suppliers, &Range<QString>::xendno},
            {"lnKind", &C::kind}};
}

Listed paymentsOfPeriod(const Reader& reader, const PaymentReportCriteria& criteria)
{
    using st::cashout;
    const PaymentReportKind kind = criteria.kind.value();
    std::vector<Order> order{cashout.datadate};
    // The two other kinds sort by date alone, so the order within one day is not fixed.
    if (kind == PaymentReportKind::BySupplier || kind == PaymentReportKind::General)
        order.emplace_back(cashout.supno);
    // A copy, so that the supplier's name joins this query and not the table's own columns.
    Columns wanted = cashout.columns();
    wanted.push_back(st::sup.supname);
    return reader.rows(
        from(cashout)
            .lookUp(st::sup.supno, cashout.supno)
            .select(wanted)
            .where(criteria.period.covers(cashout.datadate) && criteria.suppliers.covers(cashout.supno))
            .orderBy(order));
}

} // namespace workshop

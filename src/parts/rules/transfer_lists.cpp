/*
 * Reads stored transfers in two ways: one transfer by its number, with the header's fields and
 * looked-up names as variables beside its lines, or the lines of many transfers by warehouse, date
 * and description. The second works on the lines alone and relies on the date and the leaving
 * warehouse that saveTransfer() copies onto them.
 */
#include "parts/rules/transfer_lists.h"

#include "schema/trade/codes.h"
#include "schema/trade/parts.h"
#include "schema/trade/transfers.h"

namespace workshop {

QString remarkOf(const Row& transfer)
{
    using st::tran;
    return isBlank(transfer[tran.remark]) ? transfer[tran.rem] : transfer[tran.remark];
}

NamedVariables<TransferSlipCriteria> TransferSlipCriteria::variables()
{
    return {{"cTradeno", &TransferSlipCriteria::tradeno}};
}

Listed transferSlip(const Reader& reader, const TransferSlipCriteria& criteria)
{
    using st::tran;
    const RowSet lines = reader.rows(st::tritem_v.query(criteria.tradeno));
    // Without a stored header an empty row takes its place, so the variables come out blank and
    // the slip still has its lines and their count.
    const Row header = reader.find(tran.tradeno, criteria.tradeno).value_or(Row(tran));
    return {lines,
            {{"dTradedate", header[tran.tradedate]},
             {"cStno", header[tran.stno]},
             {"cStname", reader.lookUp(st::stock.stname, st::stock.stno, header[tran.stno])},
             {"cIstno", header[tran.istno]},
             {"cRem", remarkOf(header)},
             {"cSalesno", header[tran.salesno]},
             {"cSalesname", reader.lookUp(st::sales.salesname, st::sales.salesno, header[tran.salesno])},
             {"nTotrecno", Decimal(lines.size())}}};
}

NamedVariables<TransferListCriteria> TransferListCriteria::variables()
{
    using C = TransferListCriteria;
    // Each range gives two variables, one for either end. The description is trimmed here just as
    // in transferList(), so the variable shows the text that was really searched for.
    return {{"xBstno", &C::from, &Range<QString>::xbeginno},
            {"xEstno", &C::from, &Range<QString>::xendno},
            {"xBistno", &C::to, &Range<QString>::xbeginno},
            {"xEistno", &C::to, &Range<QString>::xendno},
            {"xbeginno", &C::period, &Range<Date>::xbeginno},
            {"xendno", &C::period, &Range<Date>::xendno},
            {"cDesc2", [](const C& criteria) { return Value(criteria.description.trimmed()); }},
            {"lnOPkey1", &C::order}};
}

Listed transferList(const Reader& reader, const TransferListCriteria& criteria)
{
    using st::tritem;
    const QString described = criteria.description.trimmed();
    const Query lines = from(tritem)
                            .where(criteria.from.covers(tritem.stno) && criteria.to.covers(tritem.istno) &&
                                   criteria.period.covers(tritem.tradedate))
                            .where(described.isEmpty() ? Condition() : tritem.desc2 == described);
    // By part, the dates of one part follow each other. Any other choice sorts by date, and the
    // transfer number then keeps the lines of one transfer together within a day.
    return reader.rows(criteria.order == TransferListCriteria::ByPart
                           ? lines.orderBy({tritem.goodno, tritem.tradedate})
                           : lines.orderBy({tritem.tradedate, tritem.tradeno, tritem.goodno}));
}

} // namespace workshop

#include "parts/rules/transfer_lists.h"

#include "schema/trade/transfers.h"

namespace workshop {

NamedVariables<TransferListCriteria> TransferListCriteria::variables()
{
    using C = TransferListCriteria;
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
    return reader.rows(criteria.order == TransferListCriteria::ByPart
                           ? lines.orderBy({tritem.goodno, tritem.tradedate})
                           : lines.orderBy({tritem.tradedate, tritem.tradeno, tritem.goodno}));
}

} // namespace workshop

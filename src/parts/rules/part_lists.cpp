/*
 * Selects the parts for the printed list by range and kind, and names the criteria for its
 * heading. The chosen type changes the title but not the rows.
 */
#include "parts/rules/part_lists.h"

#include "parts/rules/stock_lists.h"
#include "schema/trade/parts.h"

namespace workshop {

NamedVariables<PartListCriteria> PartListCriteria::variables()
{
    using C = PartListCriteria;
    // `type` is used as an index unchecked, so it must lie within partListTypes.
    return {{"cPtype", [](const C& criteria) { return Value(QString(partListTypes[criteria.type].title)); }},
            {"xBeginno", &C::parts, &Range<QString>::xbeginno},
            {"xEndno", &C::parts, &Range<QString>::xendno},
            {"cKindno", &C::kindno}};
}

Listed partList(const Reader& reader, const PartListCriteria& criteria)
{
    using st::goods;
    return reader.rows(from(goods)
                           .where(criteria.parts.covers(goods.goodno) && isOfKind(criteria.kindno))
                           .orderBy({goods.goodno}));
}

} // namespace workshop

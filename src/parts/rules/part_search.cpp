/*
 * Turns the search window's fields into one query. The first field filled in decides, in the order
 * of the tests, and later ones are ignored; only goodname and carrem combine.
 */
#include "parts/rules/part_search.h"

#include "common/options/parts.h"
#include "schema/trade/parts.h"

namespace workshop {

using st::goods;

std::optional<Query> PartSearch::query(const Settings& settings) const
{
    const Query parts = from(goods);
    if (!isBlank(sgoodno))
        return parts.where(goods.sgoodno == sgoodno).limit(1);
    if (!isBlank(gbarcode))
        return parts.where(equals(goods.gbarcode, goods.gbarcode.normalised(gbarcode))).limit(1);
    if (!isBlank(kindno))
        return parts.where(goods.kindno == kindno).orderBy({goods.goodno});
    if (!isBlank(goodname) || !isBlank(carrem)) {
        // The setting affects the name alone; carrem is matched anywhere in the text.
        const auto named = settings[option::partNamesMatchFromStart] ? beginsWith : contains;
        return parts
            .where(named(goods.goodname, goodname.trimmed()) && contains(goods.carrem, carrem.trimmed()))
            .orderBy({goods.goodname});
    }
    if (!isBlank(rvdeptname))
        return parts.where(goods.rvdeptname == rvdeptname).orderBy({goods.goodno});
    // Nothing was filled in, so there is no query, rather than one for all parts.
    return std::nullopt;
}

} // namespace workshop

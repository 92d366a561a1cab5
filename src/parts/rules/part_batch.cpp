/*
 * Collects candidate parts for a document and turns the ticked ones into picked parts. Both
 * offering functions append to the caller's set without clearing it or looking for parts already
 * there, so calling them in turn can repeat a part.
 */
#include "parts/rules/part_batch.h"

#include "documents/rules/prices.h"
#include "schema/trade/parts.h"

namespace workshop {

using st::goods;

const BatchCandidate batchCandidate{"batch"};

void offerParts(const Reader& reader, const QString& first, const QString& last, RowSet& candidates)
{
    const Query parts =
        from(goods)
            .select({goods.goodno, goods.goodname, goods.quantity, goods.unit, goods.listprice})
            .where(between(goods.goodno, first, last))
            .orderBy({goods.goodno});
    reader.forEach(parts, [&](const Row& part) { candidates.append().copyFrom(part); });
}

void offerPartsOnLines(const Reader& reader, const GoodsLine& lines, const Condition& condition,
                       bool deletedToo, RowSet& candidates)
{
    const Query codes =
        from(lines).select({lines.goodno}).distinct().where(condition).orderBy({lines.goodno});
    for (const Row& line : reader.rows(codes)) {
        // The codes are read before the lookups and are distinct, so each part is sought once.
        if (const auto part = reader.find(goods.goodno, line[lines.goodno]))
            candidates.append().copyFrom(*part);
        else if (deletedToo)
            candidates.append().copyFrom(line);
    }
}

std::vector<PickedPart> tickedParts(const Reader& reader, const RowSet& candidates)
{
    std::vector<PickedPart> picked;
    for (const Row& row : candidates)
        if (!row[batchCandidate.chktype].isZero())
            picked.push_back({partOrBlank(reader, row[batchCandidate.goodno]).copyFrom(row),
                              row[batchCandidate.tradeqty]});
    return picked;
}

} // namespace workshop

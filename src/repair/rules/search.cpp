/*
 * Builds the query behind the lists of orders and estimates: repairList() fixes the columns and
 * the join to the vehicle registry, and RepairSearch::among() narrows it by each criterion that is
 * filled in, then sorts it.
 */
#include "repair/rules/search.h"

#include "schema/repair/vehicles.h"

namespace workshop {

Query repairList(const RepairHeader& header)
{
    return from(header)
        .lookUp(rv::ctmr.carno, header.carno)
        .select({header.tradeno, header.tradedate, header.intime, header.carno, header.ctmno,
                 rv::ctmr.ctmname, header.recpno, header.tamount, header.rvdest, header.rvkindno,
                 header.poutdate, header.pouttime, header.foutdate, header.fouttime});
}

Query RepairSearch::among(const RepairHeader& header) const
{
    Query found = repairList(header).where(between(header.tradedate, first, last));
    // Part of a plate may stand anywhere in it, so "12" finds "AB-1234"; a whole plate must be
    // equal once trimmed.
    if (!isBlank(plate))
        found = found.where(plateIsPartial ? contains(header.carno, plate.trimmed())
                                           : header.carno == plate.trimmed());
    if (!isBlank(partOfOwnerName))
        found = found.where(contains(rv::ctmr.ctmname, partOfOwnerName.trimmed()));
    // An empty foutdate means that the vehicle has not left.
    if (onlyStillHere)
        found = found.where(header.foutdate == Date());
    return found.orderBy({header.tradedate, header.tradeno});
}

} // namespace workshop

/*
 * Builds the queries for browsing and searching sales slips, each starting from outp and looking
 * up names beside it; the caller runs them.
 */
#include "sales/rules/sales_lists.h"

#include "schema/ledger/vouchers.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"

namespace workshop {

using st::ctm;
using st::outp;

Query salesBrowseList()
{
    return from(outp)
        .lookUp(ctm.ctmno, outp.ctmno)
        .lookUp(st::sales.salesno, outp.salesno)
        .lookUp(ga::acc.accno, outp.accno);
}

Query SalesSearch::among() const
{
    // A customer code that finds nothing leaves ctm.ctmno empty, which the condition tells apart
    // from a slip that has no code.
    Query found = from(outp)
                      .lookUp(ctm.ctmno, outp.ctmno)
                      .select({outp.tradeno, outp.tradedate, outp.ctmno, ctm.ctmname, outp.recpno,
                               outp.tamount, outp.tax, outp.monthsec})
                      .where(between(outp.tradedate, first, last) && (outp.ctmno == "" || ctm.ctmno != ""));
    if (!isBlank(ctmno))
        found = found.where(outp.ctmno == ctmno.trimmed());
    return found.orderBy({outp.tradedate, outp.tradeno});
}

} // namespace workshop

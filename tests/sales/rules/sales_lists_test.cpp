/*
 * Runs the sales search and the browse list over five stored slips and compares the rows as text.
 * The slips are stored out of date order, one has no customer and one names a customer that is not
 * on file, so both the order and the look-ups show.
 */
#include "sales/rules/sales_lists.h"

#include "schema/ledger/vouchers.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::ctm;
using st::outp;

class SalesLists : public InstallationTest {
public:
    SalesLists()
    {
        add(ctm, {{ctm.ctmno, "C1"}, {ctm.ctmname, "王小明"}});
        const struct {
            const char* tradeno;
            const char* ctmno;
            int day;
        } slips[] = {{"S3", "C1", 2}, {"S1", "C1", 1}, {"S2", "", 1}, {"S4", "GONE", 1}, {"S5", "C1", 9}};
        for (const auto& slip : slips)
            add(outp, {{outp.tradeno, slip.tradeno},
                       {outp.ctmno, slip.ctmno},
                       {outp.tradedate, Date(2024, 5, slip.day)}});
    }
};

TEST_F(SalesLists, TheSearchListsByDateAndNumberAndKeepsSlipsWithoutACustomer)
{
    // An empty ctmno sets no customer filter. S2, without a customer, is then listed with no name,
    // but S4, whose code GONE is not on file, is left out.
    const struct {
        int first, last;
        const char* ctmno;
        const char* found;
    } cases[] = {
        {1, 2, "", "S1 2024/05/01 王小明 | S2 2024/05/01 | S3 2024/05/02 王小明"},
        {1, 9, "C1", "S1 2024/05/01 王小明 | S3 2024/05/02 王小明 | S5 2024/05/09 王小明"},
        {3, 8, "", ""},
    };
    for (const auto& c : cases) {
        const SalesSearch search{
            .first = Date(2024, 5, c.first), .last = Date(2024, 5, c.last), .ctmno = c.ctmno};
        EXPECT_EQ(fieldsOf(store.rows(search.among()), {outp.tradeno, outp.tradedate, ctm.ctmname}), c.found);
    }
}

TEST_F(SalesLists, TheBrowseListShowsThePostingOfAPostedSlip)
{
    add(ga::acc, {{ga::acc.accno, "V1"}, {ga::acc.memo, "銷貨"}});
    // Only S1 is given a voucher; the other slips stay in the list with an empty memo, S4 among
    // them.
    change({{outp.accno, "V1"}}, outp.tradeno == "S1");
    EXPECT_EQ(fieldsOf(store.rows(salesBrowseList().orderBy({outp.tradeno})),
                       {outp.tradeno, ctm.ctmname, ga::acc.memo}),
              "S1 王小明 銷貨 | S2 | S3 王小明 | S4 | S5 王小明");
}

} // namespace
} // namespace workshop

/*
 * Runs the gross profit reports by customer, by salesperson and by part over the same two sales,
 * and compares the printed rows with figures worked out by hand. The sales are written straight to
 * the store, then each report is opened and printed in turn. The last report is run again for a
 * period without sales, which must give a message and no print.
 */
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using st::opitem;
using st::outp;

struct GrossProfitScreens : ScreenTest {
    // Customer and date are written to both the slip and its line. The quantity is 1, so price and
    // cost are also the line's totals.
    void sell(const QString& tradeno, const QString& ctmno, const QString& salesno, Decimal price,
              Decimal cost)
    {
        add(outp, {{outp.tradeno, tradeno},
                   {outp.ctmno, ctmno},
                   {outp.salesno, salesno},
                   {outp.taxmark, 1},
                   {outp.tradedate, Date(2024, 4, 2)}});
        add(opitem, {{opitem.tradeno, tradeno},
                     {opitem.ctmno, ctmno},
                     {opitem.tradedate, Date(2024, 4, 2)},
                     {opitem.goodno, "OIL"},
                     {opitem.tradeqty, 1},
                     {opitem.saleprice, price},
                     {opitem.cost, cost}});
    }
};

TEST_F(GrossProfitScreens, EachPrintsItsRankedRowsTotalsAndChartOrSaysThereIsNothing)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "王小明"}});
    add(st::ctm, {{st::ctm.ctmno, "C2"}, {st::ctm.ctmname, "順發車行"}});
    add(st::sales, {{st::sales.salesno, "A1"}, {st::sales.salesname, "林業務"}});
    add(st::goods, {{st::goods.goodno, "OIL"}, {st::goods.goodname, "機油"}});
    sell("S1", "C1", "A1", 1000, 600);
    sell("S2", "C2", "A1", 3000, 1000);

    person.open("pctmtotc");
    const std::string customers = printed();
    // C2 ranks first by profit, 3000 - 1000 = 2000, or 66.67 % of its sales. In the total row,
    // 2400 is 60 % of the sales of 4000 and 150 % of the cost of 1600.
    EXPECT_THAT(customers, AllOf(HasSubstr("客戶毛利總計分析表"), HasSubstr("依銷售利潤排名"),
                                 HasSubstr("1 C2 順發車行 3,000 1,000 2,000 66.67"),
                                 HasSubstr("2 C1 王小明 1,000 600 400 40.00"),
                                 HasSubstr("合計 共 2 筆 4,000 1,600 2,400 60.00 150.00 100.00"),
                                 HasSubstr("各客戶毛利")));
    person.closeAll().open("psaltot1").enter("報表格式", "不顯示成本");
    // Both sales belong to A1, so their cost would print as 1,600; its absence shows that this
    // format leaves costs out.
    EXPECT_THAT(printed(), AllOf(HasSubstr("1 A1 林業務 4,000 2,400 60.00 100.00"), Not(HasSubstr("1,600"))));
    person.closeAll().open("pprofit");
    // Two pieces cost 1600 together, so the 800 before it is the average cost.
    EXPECT_THAT(printed(),
                AllOf(HasSubstr("OIL 機油 2 4,000 800 1,600 2,400 60.00"), HasSubstr("第1頁/共1頁")));

    // The dates are typed in years of the Republic of China: 113 is 2024, so June misses both
    // sales of 2 April.
    person.enter("銷售期間從", "113.06.01").enter("銷售期間從至", "113.06.30");
    person.press("印表列印");
    EXPECT_THAT(prompter.takeMessages(), Contains("無此資料"));
    EXPECT_EQ(printed(), "");
}

} // namespace
} // namespace workshop

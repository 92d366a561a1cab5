/*
 * Prints the customer and supplier lists from their screens and checks the text, the filters and
 * the spreadsheet. Boxes keep what was typed between printings, so each expectation builds on the
 * steps before it, and the supplier part starts with all windows closed.
 */
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "support/reports/read_back.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;

struct PartnerPrints : ScreenTest {
    PartnerPrints()
    {
        const auto& ctm = st::ctm;
        // C2 is stored before C1, so the expected order C1, C2, C3 shows that the list sorts by
        // code.
        add(ctm,
            {{ctm.ctmno, "C2"}, {ctm.ctmname, "李大華"}, {ctm.addressc, "台北市100%路"}, {ctm.outside, 2}});
        add(ctm, {{ctm.ctmno, "C1"}, {ctm.ctmname, "王小明"}, {ctm.addressc, "台中市"}, {ctm.tel1, "0422"}});
        add(ctm, {{ctm.ctmno, "C3"}, {ctm.ctmname, "=陳金水"}, {ctm.addresss, "台北市"}});
    }
};

TEST_F(PartnerPrints, ListTheChosenCodesAndCompanyAddressesInEitherLayout)
{
    person.open("pctm");
    EXPECT_THAT(printed(),
                AllOf(HasSubstr("客戶代號 C1 至 C3"), HasSubstr("C1 王小明 0422\nC2 李大華\nC3 =陳金水\n")));
    person.enter("列印方式", "地 址");
    // A typed % stands for itself; as a wildcard it would match every address. C3 stays out for 台北
    // because its address is in addresss, not addressc.
    for (const char* part : {"%", "台北"}) {
        person.type("地址", part);
        EXPECT_THAT(printed(), HasSubstr("地址\nC2 李大華 台北市100%路\n合計 共 1 筆"));
    }
    person.type("地址", "").enter("客戶代號從", "C3").enter("客戶代號從至", "C1");
    EXPECT_THAT(printed(), HasSubstr("(無資料)"));

    add(st::sup, {{st::sup.supno, "S1"}, {st::sup.supname, "全順零件"}});
    person.closeAll().open("psup");
    EXPECT_THAT(printed(), HasSubstr("S1 全順零件\n"));
}

TEST_F(PartnerPrints, TheOutputChooserMakesTheCustomerSpreadsheet)
{
    person.open("pctm").enter("devset", "檔  案").press("確 定");
    ASSERT_EQ(platform.openedFiles.size(), 1);
    // 113.05.01 is 1 May 2024, as 2024 - 1911 = 113. The value 2 in outside shows as N, and a name
    // beginning with = has to arrive as text.
    EXPECT_THAT(sheetRows(platform.openedFiles[0]),
                ElementsAre("列印日期:113.05.01/頁次:0", "||||客 戶 基 本 資 料", "客戶代號:從C1 至C3", _,
                            "C1|王小明|0422||||台中市", "C2|李大華|||||台北市100%路|N", "C3|=陳金水",
                            "總計:共 3 筆"));
}

} // namespace
} // namespace workshop

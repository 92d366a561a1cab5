/*
 * Checks which customers get a mailing label and how the labels are printed. One test calls the
 * selection rule directly on the store; the other drives the plabelc screen through a simulated
 * person and reads the pages from a fake printer. Both start from the same three customers, but
 * only the first adds repair orders, and the second relies on there being none.
 */
#include "masters/rules/mailing.h"
#include "schema/repair/orders.h"
#include "schema/trade/customers.h"
#include "support/reports/read_back.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
const auto& ctm = st::ctm;

struct Mailing : ScreenTest {
    Mailing()
    {
        add(ctm, {{ctm.ctmno, "C1"},
                  {ctm.ctmname, "王小明"},
                  {ctm.addressc, "台中市"},
                  {ctm.addresss2, "B棟"},
                  {ctm.areano, "40601"}});
        add(ctm, {{ctm.ctmno, "C2"},
                  {ctm.ctmname, "李大華"},
                  {ctm.addressc, "台北市"},
                  {ctm.addresss2, "A棟"},
                  {ctm.areano, "100"}});
        // The label must not carry this credit over: the cases expect 1 in the label's credit
        // field for C4, not 300000.
        add(ctm, {{ctm.ctmno, "C4"},
                  {ctm.ctmname, "陳金水"},
                  {ctm.addressc, "高雄市"},
                  {ctm.areano, "800"},
                  {ctm.credit, 300000}});
    }
};

TEST_F(Mailing, SelectsByAddressPostcodeAndRepairOrders)
{
    const std::pair may{Date(2024, 5, 1), Date(2024, 5, 31)};
    int number = 0;
    for (const auto& [code, date] :
         {std::pair("C1", may.first), {"C1", may.second}, {"C2", Date(2024, 6, 1)}, {"C3", may.first}})
        add(rv::outrv, {{rv::outrv.tradeno, QString::number(++number)},
                        {rv::outrv.ctmno, code},
                        {rv::outrv.tradedate, date}});
    // The fifth value is an upper postcode that also covers longer codes beginning with it, so 406
    // takes in 40601. With a period the orders decide: C1 has two in May but comes once, and C3
    // comes without a customer record until a part of the address is asked for.
    const std::pair<MailingSelection, const char*> cases[] = {
        {{"C2", "C4"}, "C2 1 | C4 1"},
        {{"C1", "C4", "台"}, "C1 1 | C2 1"},
        {{"C1", "C4", "", "", "406"}, "C1 1 | C2 1"},
        {{"C1", "C4", "", "406", ""}, "C1 1 | C4 1"},
        {{"C1", "C4", "", "", "", may}, "C1 1 | C3 1"},
        {{"C1", "C4", "台", "", "", may}, "C1 1"},
    };
    for (const auto& [selection, expected] : cases)
        EXPECT_EQ(
            fieldsOf(addressees(store, selection, ctm.addresss2), {mailingLabel.ctmno, mailingLabel.credit}),
            expected);
}

TEST_F(Mailing, PrintsTheReviewedListAtTheChosenAddress)
{
    FakePrinter& printer = FakePrinter::of(installation);
    person.open("plabelc").click("交易客戶");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無銷貨資料,無法選取此功能"));
    EXPECT_EQ(person.text("交易客戶"), "0");

    person.enter("地址選擇", "送貨二").enter("排序方式", "地址").press("印表列印").key(Qt::Key_Escape);
    EXPECT_THAT(printer.jobs, IsEmpty());

    person.press("印表列印").enterCell(0, "列印次數", "2").enterCell(2, "列印次數", "0");
    person.addLine({{"客戶代號", ""}, {"客戶名稱", "沒有代號"}, {"列印次數", "1"}}).key(Qt::Key_F3);
    // Pages follow the chosen address, A棟 before B棟, although row 0 of the reviewed list is C1
    // with its two copies. Zero copies and a blank customer code give no page.
    EXPECT_THAT(printer.takeText(), MatchesRegex("[^\f]*A棟\n李大華[^\f]*\f([^\f]*B棟\n王小明[^\f]*\f){2}"));
}

} // namespace
} // namespace workshop

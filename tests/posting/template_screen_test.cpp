/*
 * Runs the posting template screen and the customer mapping screen as a user would, then checks
 * what was stored, shown and printed. The fixture first stores the names of two amount sources, to
 * which template lines refer by number. Each test adds its own records, opens a screen through
 * person and reads the tables back with stored() or the printout with printed(). Answers to
 * questions are queued in prompter before the key that raises them.
 */
#include "schema/posting/templates.h"
#include "schema/trade/customers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;

struct TemplateScreen : ScreenTest {
    TemplateScreen()
    {
        add(sg::dbsource, {{sg::dbsource.dbno, 1_d}, {sg::dbsource.sname, "單別未稅額"}});
        add(sg::dbsource, {{sg::dbsource.dbno, 3_d}, {sg::dbsource.sname, "單別總額"}});
    }
};

TEST_F(TemplateScreen, ANewTemplateIsNumberedPastThoseInUseAndDropsLinesWithoutAccount)
{
    // The stored 01 is what makes the new template 02.
    add(sg::model, {{sg::model.modelno, "01"}});
    person.open("model").press("新增");
    EXPECT_EQ(person.text("分錄代號"), "02");
    person.enter("用途名稱", "銷貨轉帳");
    person.addLine({{"科目代號", "1131-000"}, {"借方來源", "3"}});
    person.addLine({{"科目代號", "4111-000"}, {"貸方來源", "1"}});
    // This line has a remark but no account, so only two of the three typed lines are stored.
    person.addLine({{"備註", "空白"}});
    prompter.answer("是否繼續", Answer::No);
    person.key(Qt::Key_F3);
    EXPECT_THAT(stored(sg::modeli.modelno), ElementsAre("02", "02"));
    // A side left empty is stored as 0, so each line names a source on one side only.
    EXPECT_THAT(stored(sg::modeli.dbno1), ElementsAre(3, 0));
    EXPECT_THAT(stored(sg::modeli.dbno2), ElementsAre(0, 1));
    EXPECT_THAT(stored(sg::tseqno.modelno), ElementsAre("02"));
}

TEST_F(TemplateScreen, TemplatesAreFoundByNumberOrFromTheListAndPrintedWithTheNamesOfTheirAmounts)
{
    for (const auto& [number, name] : {std::pair{"01", "銷貨轉帳"}, std::pair{"02", "進貨轉帳"}})
        add(sg::model, {{sg::model.modelno, number}, {sg::model.mname, name}});
    add(sg::modeli, {{sg::modeli.modelno, "02"},
                     {sg::modeli.line_no, 1},
                     {sg::modeli.itemno, "5101-000"},
                     {sg::modeli.dbno1, 21},
                     {sg::modeli.dbno2, 14}});
    // No template 09 exists, so this line must not reach the printout.
    add(sg::modeli, {{sg::modeli.modelno, "09"}, {sg::modeli.line_no, 1}, {sg::modeli.itemno, "9999-000"}});

    person.open("model").press("查詢");
    ASSERT_EQ(person.top(), "modelsfmt");
    person.enter("分錄代號", "02");
    EXPECT_EQ(person.text("用途名稱"), "進貨轉帳");
    person.key(Qt::Key_F3);
    EXPECT_EQ(person.text("分錄代號"), "02");

    // With no number typed, F3 opens the list instead of going straight to a template.
    person.press("查詢").key(Qt::Key_F3);
    ASSERT_EQ(person.top(), "lookmodel");
    EXPECT_THAT(person.column("用途名稱"), ElementsAre("銷貨轉帳", "進貨轉帳"));
    person.press("取消");
    EXPECT_EQ(person.text("分錄代號"), "02") << "no choice, no move";

    person.press("列印");
    ASSERT_EQ(person.top(), "pmodel");
    const std::string list = printed();
    EXPECT_THAT(list, HasSubstr("5101-000"));
    EXPECT_THAT(list, HasSubstr("總額(不含現金)"));
    EXPECT_THAT(list, Not(HasSubstr("9999-000"))) << "a line of no template";
}

TEST_F(TemplateScreen, TheMappingKeepsRowsWithACustomer)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "大明汽車行"}});
    person.open("ctmitem").press("修改");
    person.addLine({{"客戶代號", "C1"}, {"應收帳款科目", "1131-001"}});
    // The row has an account but no customer, and saving drops it.
    person.addLine({{"應收帳款科目", "1131-002"}});
    person.press("存檔");
    EXPECT_THAT(stored(sg::ctmitem.itemno1), ElementsAre("1131-001"));

    person.press("列印");
    ASSERT_EQ(person.top(), "pctmitem");
    const std::string list = printed();
    EXPECT_THAT(list, HasSubstr("大明汽車行"));
    EXPECT_THAT(list, HasSubstr("1131-001"));
}

} // namespace
} // namespace workshop

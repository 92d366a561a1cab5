/*
 * Opens the customer statement reports as a user does and checks what they print and say. The
 * first pass runs six of them over a workshop without documents, where each gives its own message
 * and no page. The second adds two sales and a return of C1 and looks for the resulting total in
 * three of them.
 */
#include "support/receivables_test.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

struct CustomerStatementScreen : ScreenTest, ReceivablesTest {};

TEST_F(CustomerStatementScreen, PrintsEachCustomersStatementAndSaysWhenThereIsNobody)
{
    for (const auto& [name, message] : {std::pair{"pctmde3", "無此查詢資料"},
                                        {"pctmde", "無此查詢資料"},
                                        {"ptctmde", "無資料"},
                                        {"pctmderv", "無此查詢資料"},
                                        {"pctmderv2", "無此查詢資料"},
                                        {"pdaycic", "無資料"}}) {
        person.open(name);
        // pdaycic is printed as it opens, with no month entered.
        if (std::string(name) != "pdaycic")
            person.enter("對帳月份", "1305");
        prompter.answer(message, Answer::Ok);
        EXPECT_EQ(printed(), "") << name;
        person.closeAll();
    }

    // 1000 from April + 500 of May - 200 returned gives the 1,300 looked for below.
    sale({"S00001", "C1", 1000, "1304", Date(2024, 4, 20)});
    sale({"S00002", "C1", 500, "1305", Date(2024, 5, 9)});
    salesReturn({"B00001", "C1", 200, "1305", Date(2024, 5, 4)});
    for (const char* name : {"pctmde3", "pctmde"}) {
        person.open(name).enter("對帳月份", "1305");
        const QString text = QString::fromStdString(printed());
        person.press("結束離開");
        EXPECT_TRUE(text.contains("順發車行")) << name;
        EXPECT_TRUE(text.contains("上期未收")) << name;
        EXPECT_TRUE(text.contains("本期應收總計 1,300")) << name << text.toStdString();
    }
    person.open("ptctmde").enter("對帳月份", "1305");
    EXPECT_THAT(printed(), testing::HasSubstr("1,300"));
}

} // namespace
} // namespace workshop

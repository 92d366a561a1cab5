/*
 * Drives the batch search, list and browse windows from the posting screen as a user would, and
 * checks which window is on top, what it lists and which batch the posting screen shows once it
 * closes. The fixture stores four batches of one kind straight into the tables; the tests then
 * work through the simulated user alone. Order by number differs from order by date, so an
 * expected list shows which sort applied. The last test runs over six posting screens and does not
 * depend on the stored batches.
 */
#include "posting/rules/posting_kinds.h"
#include "schema/posting/customer_batches.h"
#include "schema/trade/customers.h"
#include "support/screens/screen_test.h"

namespace workshop::posting {
namespace {

using namespace testing;
using sg::outpacc;

class BatchWindows : public ScreenTest {
public:
    BatchWindows()
    {
        // C1 is the beginning of C10, and 大明 of 大明二: a search that compared only the beginning of
        // the customer number would list A00002 as well.
        add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "大明"}});
        add(st::ctm, {{st::ctm.ctmno, "C10"}, {st::ctm.ctmname, "大明二"}});
        batch("A00001", {2024, 5, 3}, "C1");
        batch("A00002", {2024, 5, 3}, "C10");
        batch("A00003", {2024, 5, 4}, "");
        // Shown "99.01.02": before the others by its date, after them by its text.
        batch("A00004", {2010, 1, 2}, "C9");
    }
    // Stores a batch whose period is the single day given, so a search by dates finds it whichever
    // of the three date columns it compares.
    void batch(const QString& number, const Date& day, const QString& customer)
    {
        add(outpacc, {{outpacc.tranno, number},
                      {outpacc.datadate, day},
                      {outpacc.ctmno, customer},
                      {outpacc.bdate, day},
                      {outpacc.edate, day}});
    }
};

TEST_F(BatchWindows, ATypedNumberShowsItsBatchAndIsHandedBackWithoutAList)
{
    person.open("outpacc").press("查詢");
    ASSERT_EQ(person.top(), "opacsfmt");
    person.enter("轉帳單號", "A00002");
    EXPECT_EQ(person.text("客戶代號"), "C10");
    EXPECT_EQ(person.text("客戶名稱"), "大明二");
    EXPECT_FALSE(person.isEnabled("客戶代號"));
    person.key(Qt::Key_F3);
    EXPECT_EQ(person.top(), "outpacc");
    EXPECT_EQ(person.text("轉帳單號"), "A00002");

    // Not on file: said so, kept, and the screen shows its first batch.
    person.press("查詢").enter("轉帳單號", "A00009");
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("此資料不在檔內"));
    EXPECT_EQ(person.text("客戶代號"), "");
    person.key(Qt::Key_F3);
    EXPECT_EQ(person.text("轉帳單號"), "A00001");
}

TEST_F(BatchWindows, ASearchListsTheBatchesOfThePeriodAndOfThatCustomerAlone)
{
    person.open("outpacc").key(Qt::Key_End);
    // Dates are typed with the year less 1911, so 113.05.01 is 1 May 2024.
    person.press("查詢").enter("從:", "113.05.01").enter("從:至", "113.05.31").enter("客戶代號", "C1");
    EXPECT_EQ(person.text("客戶名稱"), "大明");
    person.key(Qt::Key_F3);
    ASSERT_EQ(person.top(), "lookopac");
    EXPECT_THAT(person.column("轉帳單號"), ElementsAre("A00001"));
    EXPECT_THAT(person.column("客戶名稱"), ElementsAre("大明"));
    person.key(Qt::Key_F3);
    EXPECT_EQ(person.text("轉帳單號"), "A00001");

    // Without a customer every batch of the period, in the order of the day.
    person.press("尾筆").press("查詢").enter("從:", "99.01.01").enter("從:至", "113.05.31").key(Qt::Key_F3);
    // Compared as text, 99.01.01 would lie after 113.05.31 and the period would be empty.
    EXPECT_THAT(person.column("轉帳單號"), ElementsAre("A00004", "A00001", "A00002", "A00003"));
    person.press("取消");
    EXPECT_EQ(person.text("轉帳單號"), "A00001") << "a list left without a choice shows the first batch";

    // 尾筆 goes to the highest number, A00004, although that batch is the oldest by date.
    person.press("尾筆").press("查詢").press("取消");
    EXPECT_EQ(person.text("轉帳單號"), "A00004") << "a search cancelled stays";
}

TEST_F(BatchWindows, TheBrowseListSortsByDayByCustomerAndFindsADay)
{
    person.open("outpacc").press("瀏灠");
    ASSERT_EQ(person.top(), "lookopacbrs");
    EXPECT_THAT(person.column("轉帳單號"), ElementsAre("A00001", "A00002", "A00003", "A00004"));
    person.enter("排序欄位", "轉帳日期");
    EXPECT_THAT(person.column("轉帳單號"), ElementsAre("A00004", "A00001", "A00002", "A00003"));
    person.enter("排序欄位", "客戶名稱");
    const QStringList byName = person.column("轉帳單號");
    // Only these two are compared, because A00003 has no customer and C9 is not in the customer
    // table.
    EXPECT_LT(byName.indexOf("A00001"), byName.indexOf("A00002"));

    person.enter("排序欄位", "轉帳日期").enter("速查", "113.05.04");
    person.key(Qt::Key_F3);
    EXPECT_EQ(person.top(), "outpacc");
    EXPECT_EQ(person.text("轉帳單號"), "A00003");

    // Cancelling here keeps A00003, unlike the search list above, which falls back to the first
    // batch when left without a choice.
    person.press("瀏灠").press("取消");
    EXPECT_EQ(person.text("轉帳單號"), "A00003");
}

TEST_F(BatchWindows, EveryKindOpensItsOwnSearchBrowseListAndPrint)
{
    // Each list follows the order of the captions in the loop below, because button counts through
    // both together.
    const std::map<QString, QStringList> windows{{"outpacc", {"opacsfmt", "lookopacbrs", "poutpacc"}},
                                                 {"outbacc", {"obacsfmt", "lookobacbrs", "poutbacc"}},
                                                 {"cashiacc", {"ciacsfmt", "lookciacbrs", "pcashiacc"}},
                                                 {"inpacc", {"ipacsfmt", "lookipacbrs", "pinpacc"}},
                                                 {"inpbacc", {"ibacsfmt", "lookibacbrs", "pinpbacc"}},
                                                 {"cashoacc", {"coacsfmt", "lookcoacbrs", "pcashoacc"}}};
    for (const auto& [screen, opened] : windows) {
        int button = 0;
        for (const QString caption : {"查詢", "瀏灠", "列印"}) {
            person.open(screen).press(caption);
            EXPECT_EQ(person.top(), opened[button++]) << screen.toStdString();
            person.closeAll();
        }
    }
}

} // namespace
} // namespace workshop::posting

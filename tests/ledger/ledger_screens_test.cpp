#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace ga;
using testing::HasSubstr;

struct LedgerScreens : ScreenTest {
    LedgerScreens()
    {
        add(items, {{items.itemno, "1101-000"}, {items.itemname, "現金"}, {items.kindno, "11"}});
        add(items, {{items.itemno, "4101-000"},
                    {items.itemname, "維修收入"},
                    {items.kindno, "41"},
                    {items.short_, "-"}});
    }
};

TEST_F(LedgerScreens, AVoucherIsTypedNumberedAndPrintedInTheJournal)
{
    person.open("acc").press("新增");
    EXPECT_EQ(person.text("傳票編號"), "A13050001");
    person.addLine({{"科目代號", "1101-000"}, {"摘     要     說     明", "收現"}, {"借 方 金 額", "1200"}});
    person.addLine({{"科目代號", "4101-000"}, {"摘     要     說     明", "維修"}, {"貸 方 金 額", "1000"}});
    prompter.answer("是否繼續", Answer::No);
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("借貸金額不平衡"));
    EXPECT_TRUE(stored(acc.accno).empty());

    person.enterCell(1, "貸 方 金 額", "1200");
    person.key(Qt::Key_F3);
    EXPECT_EQ(stored(acc.accno), std::vector<QString>{"A13050001"});
    EXPECT_EQ(fieldsOf(store.rows(from(acitem).orderBy({acitem.line_no})),
                       {acitem.itemno, acitem.pricea, acitem.priceb}),
              "1101-000 1200 0 | 4101-000 0 1200");

    person.closeAll().open("pacc");
    EXPECT_THAT(printed(), HasSubstr("1101-000 現金 收現 1,200"));
}

} // namespace
} // namespace workshop

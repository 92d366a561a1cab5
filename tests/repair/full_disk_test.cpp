// A save on a full disk says so, keeps the entry on the screen, and leaves the data file as it was.
#include "repair_desk_test.h"
#include "schema/repair/receipts.h"
#include "soak/audit/audit.h"
#include "support/full_disk.h"

#include <QClipboard>
#include <QFileInfo>

namespace workshop {
namespace {

using rv::outrv;
using st::ctm;
using testing::ElementsAre;
using testing::IsEmpty;

class OnAFullDisk : public RepairDeskTest {
public:
    /// Pastes more than the data file has room for.
    Driver& pasteLongText()
    {
        QGuiApplication::clipboard()->setText(QString("檢查 ").repeated(20'000));
        return person.key(Qt::Key_V, Qt::ControlModifier);
    }

    /// With no room for the journal, a save fails at its first write.
    void expectNoStart() { expectFailedSave(1000); }
    /// With room for the journal but none for the data file to grow, it fails in the middle of its commit.
    void expectNoCommit() { expectFailedSave(QFileInfo(store.path()).size()); }

private:
    void expectFailedSave(rlim_t room)
    {
        prompter.takeMessages();
        prompter.boxes.clear();
        {
            const FullDisk full(room);
            person.key(Qt::Key_F3);
        }
        ASSERT_EQ(prompter.boxes.size(), 1);
        EXPECT_THAT(prompter.boxes[0].text.toStdString(),
                    testing::AllOf(testing::StartsWith("存檔不成功"), testing::HasSubstr("磁碟空間")));
        EXPECT_TRUE(person.screen().isEditing());
        EXPECT_THAT(audit(installation), IsEmpty());
    }
};

TEST_F(OnAFullDisk, AnOrderIsKeptUntilItCanBeSaved)
{
    typeDocument(person.open("outrv"), {"OIL\n4"}).press("維修建議");
    pasteLongText().key(Qt::Key_Escape);
    expectNoStart();
    expectNoCommit();
    EXPECT_EQ(person.cell(0, "數量") + ' ' + person.text("應收總計"), "4 1,260");
    EXPECT_THAT(stored(outrv.tradeno), IsEmpty());
    EXPECT_EQ(stockOf("OIL"), 0);

    saveNew().press("修改").enterCell(0, "數量", "6").press("維修建議");
    pasteLongText().key(Qt::Key_Escape);
    expectNoCommit();
    EXPECT_EQ(person.cell(0, "數量"), "6");
    EXPECT_EQ(stockOf("OIL"), -4);
    EXPECT_EQ(creditInUse(), 1260);

    person.key(Qt::Key_F3);
    EXPECT_THAT(stored(outrv.tamount), ElementsAre(1890));
    EXPECT_EQ(stockOf("OIL"), -6);
    EXPECT_EQ(creditInUse(), 1890);
}

TEST_F(OnAFullDisk, APaymentIsKeptAndThenTakenOnce)
{
    typeDocument(person.open("outrv"), {"OIL\n4"});
    saveNew().press("結帳").press("付款沖帳").type("本次收現", "1000");
    expectNoStart();
    EXPECT_EQ(person.text("本次收現"), "1,000");

    person.key(Qt::Key_F3);
    EXPECT_THAT(stored(rv::cashinrv.totpay), ElementsAre(1000));
    EXPECT_THAT(stored(outrv.unpay), ElementsAre(260));
}

TEST_F(OnAFullDisk, AMasterFormIsKeptUntilItCanBeSaved)
{
    person.open("ctm").press("修改").enter("ctmname", "王大明").click("rem");
    pasteLongText();
    expectNoStart();
    expectNoCommit();
    EXPECT_EQ(person.text("ctmname"), "王大明");
    EXPECT_THAT(stored(ctm.ctmname), ElementsAre("王小明"));

    saveNew();
    EXPECT_THAT(stored(ctm.ctmname), ElementsAre("王大明"));
}

TEST_F(OnAFullDisk, AQuickAddIsKeptUntilItCanBeSaved)
{
    person.open("newctm").enter("ctmno", "C9").type("ctmname", "王堃");
    expectNoStart();
    EXPECT_EQ(person.key(Qt::Key_F3).result, "C9");
    EXPECT_THAT(stored(ctm.ctmname), ElementsAre("王小明", "王堃"));
}

} // namespace
} // namespace workshop

// The standard bars, on the insurers (a master form), the phrases (a header with lines) and the grades (a
// code list).
#include "common/change_log.h"
#include "common/options/general.h"
#include "common/options/screens.h"
#include "schema/repair/codes.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
const auto& insurer = rv::risksup;

struct MasterForm : ScreenTest {
    // The name is built from the code, 產險A for A, so tests can tell the records apart by name as
    // well.
    void addInsurers(const QStringList& codes)
    {
        for (const QString& code : codes)
            add(insurer, {{insurer.rsupno, code}, {insurer.rsupname, "產險" + code}});
    }
    // Deletes straight from the store, as another workstation would, without telling the open
    // screen.
    void removeInsurer(const QString& code)
    {
        Transaction tx(store);
        tx.removeWhere(insurer, insurer.rsupno == code);
        tx.commit();
    }
    QString shown() const { return person.text("保險公司代號"); }
};

TEST_F(MasterForm, NewSaveEditUndoAndDeleteByKeyboardAlone)
{
    // Answers to the question asked after each save: Yes goes on to another new record, No ends
    // the entering.
    prompter.answer("是否繼續", Answer::Yes).answer("是否繼續", Answer::No);
    person.open("risksup").key(Qt::Key_A, Qt::AltModifier).keys("R1\n安心產險\n02-1234").key(Qt::Key_F3);
    EXPECT_EQ(person.screen().mode(), Mode::New);
    person.keys("R2\n平安").key(Qt::Key_F3);
    // The second telephone is blank, so a new record takes over nothing from the one saved before
    // it.
    EXPECT_THAT(stored(insurer.tel1), ElementsAre("02-1234", ""));
    EXPECT_THAT(stored(insurer.rsupname), ElementsAre("安心產險", "平安"));

    // The key of a stored record cannot be changed: its field is disabled and the focus starts in
    // the next one.
    person.key(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(person.focused(), "名稱");
    EXPECT_FALSE(person.isEnabled("保險公司代號"));
    // F4 still finds something to undo after Escape, and the name goes back to the stored one.
    person.keys("改名").key(Qt::Key_Escape).key(Qt::Key_F4);
    EXPECT_EQ(person.text("名稱"), "平安");

    // The first press is answered No and changes nothing, the second Yes. The screen then shows R1
    // and stays in the deleting mode, where moving to the next record is disabled.
    prompter.answer("是否確定刪除?", Answer::No).answer("是否確定刪除?", Answer::Yes);
    person.press("刪除").press("刪除");
    EXPECT_EQ(shown(), "R1");
    EXPECT_EQ(person.screen().mode(), Mode::Deleting);
    EXPECT_FALSE(person.isEnabled("下筆"));
    EXPECT_THAT(stored(insurer.rsupno), ElementsAre("R1"));

    person.key(Qt::Key_C, Qt::AltModifier);
    QStringList logged;
    for (const Row& row : installation.log().rows())
        logged << row[sysvxlog.tradeno] + ' ' + row[sysvxlog.cmdname];
    // Opening, undoing and closing leave a row each in the log, together with the code shown at
    // the time; the two saves and the deletion add none.
    EXPECT_THAT(logged, ElementsAre("進入處理 Form1", "R2 放棄", "R1 closebtn"));
}

TEST_F(MasterForm, ARefusedKeyKeepsTheFocusAlsoAfterALookupButNeverHoldsUpUndo)
{
    addInsurers({"R1"});
    person.open("risksup").press("新增").key(Qt::Key_F2);
    ASSERT_EQ(person.top(), "seekrisksup");
    // Taking an existing code from the lookup brings no message yet. The key is checked when the
    // focus tries to leave it.
    person.keys("\n");
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());

    // Three ways out of the field, namely Enter, a click elsewhere and saving, and each is refused
    // with exactly one message.
    person.keys("\n").click("名稱").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(),
                ElementsAre("此編號已存在檔內", "此編號已存在檔內", "此編號已存在檔內"));
    EXPECT_EQ(person.focused(), "保險公司代號");
    EXPECT_EQ(shown(), "R1");

    person.key(Qt::Key_F4);
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
    EXPECT_EQ(person.screen().mode(), Mode::Browse);
}

TEST_F(MasterForm, ABlankKeyOrOneTakenMeanwhileIsRefusedAndTheEntryKept)
{
    // The first F3 meets a blank key. R1 is then free and accepted, until the next line stores it
    // from outside; the save has to check the key once more.
    person.open("risksup").press("新增").type("名稱", "安心").key(Qt::Key_F3).enter("保險公司代號", "R1");
    addInsurers({"R1"});
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("編號無法為空白,故不可存檔", "此編號已存在檔內"));
    EXPECT_EQ(person.text("名稱"), "安心");
    EXPECT_EQ(person.screen().mode(), Mode::New);
    EXPECT_THAT(stored(insurer.rsupname), ElementsAre("產險R1"));
}

TEST_F(MasterForm, AConflictingSaveIsDiscardedWithItsCode)
{
    addInsurers({"R1", "R2"});
    person.open("risksup").press("修改").type("名稱", "mine");
    // R1 changes in the store after the screen has read it, so saving would overwrite a newer
    // version. The save is refused, the typed name is given up and the screen shows R2.
    change({{insurer.rsupname, "theirs"}}, insurer.rsupno == "R1");
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("存檔不成功!請檢查及重新輸入!(01111111111)"));
    EXPECT_EQ(shown(), "R2");
    EXPECT_THAT(stored(insurer.rsupname), ElementsAre("theirs", "產險R2"));
}

TEST_F(MasterForm, NavigationFollowsTheKeysAndSeesOtherWorkstations)
{
    person.open("risksup").press("首筆").press("下筆");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("檔內無任何資料", "檔內無任何資料"));

    // Stored out of order and with C twice, so moving has to follow the keys and must still visit
    // both records of equal key.
    addInsurers({"D", "B", "A", "C", "C"});
    person.press("首筆");
    EXPECT_FALSE(person.isEnabled("上筆"));
    person.press("下筆");
    // B is deleted while it is on the screen. The next move has to go on from its key although the
    // record is gone, and arrives at the first C.
    removeInsurer("B");
    QStringList visited;
    // The comma operator makes sure that the button is pressed before the code is read. The fourth
    // move finds nothing after D, stays there and gives the message.
    for (int move = 0; move < 4; ++move)
        visited << (person.press("下筆"), shown());
    EXPECT_THAT(visited, ElementsAre("C", "C", "D", "D"));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("已最後一筆"));
    EXPECT_FALSE(person.isEnabled("尾筆"));
}

TEST_F(MasterForm, SearchAndBrowseListMoveToTheChoice)
{
    addInsurers({"A", "B", "C"});
    // A name with a percent sign, to show that the search takes the sign literally; as a wildcard
    // it would find all three records.
    change({{insurer.rsupname, "100%一"}}, insurer.rsupno == "C");
    person.open("risksup").press("查詢").enter("公司名稱", "%").keys("\n");
    EXPECT_EQ(shown(), "C");

    // The same keys that led straight to C, the single match, now open a list, because two names
    // contain the text.
    person.press("查詢").enter("公司名稱", "產險").keys("\n");
    EXPECT_THAT(person.column("公司代號"), ElementsAre("A", "B"));
    person.key(Qt::Key_Down).keys("\n");
    EXPECT_EQ(shown(), "B");

    // By name C comes first, since 100%一 sorts before the names that begin with 產. The quick
    // search then goes to the first name beginning with 產, which is A.
    person.press("瀏灠").enter("排序欄位", "公司名稱");
    EXPECT_THAT(person.column("公司代號"), ElementsAre("C", "A", "B"));
    person.enter("速查", "產").keys("\n");
    EXPECT_EQ(shown(), "A");
}

TEST_F(MasterForm, TheBrowseListSortsOnceTheChoiceIsConfirmedOrTheArrowKeysRest)
{
    addInsurers({"A", "B", "C"});
    // The addresses run against the codes, C, B, A, and the names give C, A, B, so the three
    // orders can be told apart.
    change({{insurer.rsupname, "丙"}, {insurer.addresss, "1"}}, insurer.rsupno == "C");
    change({{insurer.addresss, "2"}}, insurer.rsupno == "B");
    change({{insurer.addresss, "3"}}, insurer.rsupno == "A");
    // F5 goes to the box of sort columns. Two steps down select the address, but the list keeps
    // its order until the keys have rested for a while.
    person.open("risksup").press("瀏灠").key(Qt::Key_F5).key(Qt::Key_Down).key(Qt::Key_Down);
    EXPECT_EQ(person.text("排序欄位"), "公司地址");
    EXPECT_THAT(person.column("公司代號"), ElementsAre("A", "B", "C"));
    person.waitUntil([&] { return person.column("公司代號") == QStringList{"C", "B", "A"}; });

    // The step back to the name does not sort at once either; Enter confirms it without the
    // waiting.
    person.key(Qt::Key_Up);
    EXPECT_THAT(person.column("公司代號"), ElementsAre("C", "B", "A"));
    person.keys("\n");
    EXPECT_THAT(person.column("公司代號"), ElementsAre("C", "A", "B"));
}

TEST_F(MasterForm, ADeniedRightHidesItsButtonAndDeadensItsKey)
{
    addInsurers({"A"});
    // Four zeros for the four buttons that must disappear. Their keys are tried too, since hiding
    // a button need not disable its shortcut.
    grant({1, 13}, "1000011111");
    person.open("risksup");
    for (const auto& [caption, key] :
         {std::pair{"新增", Qt::Key_A}, {"查詢", Qt::Key_R}, {"修改", Qt::Key_E}, {"刪除", Qt::Key_D}}) {
        EXPECT_FALSE(person.isShown(caption));
        person.key(key, Qt::AltModifier);
        EXPECT_EQ(person.top(), "risksup");
        EXPECT_EQ(person.screen().mode(), Mode::Browse);
    }
    // The zero in the first place denies the screen itself, so it does not open and no window is
    // left on top.
    grant({1, 13}, "0111111111");
    person.closeAll().open("risksup");
    EXPECT_EQ(person.top(), "");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
}

TEST_F(MasterForm, TheEnglishSwitchChangesTheBarAndItsMessages)
{
    settings.set(option::english, true);
    // With no insurer stored, moving to the first record brings the message for an empty file,
    // here in English.
    person.open("risksup").press("Top");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("File without any data"));
}

using HeaderWithLines = ScreenTest;

TEST_F(HeaderWithLines, LinesAreSavedMovedToUndoneAndDeletedWithTheirHeader)
{
    settings.set(option::noQuestionAfterSave, true);
    // Enter passes over the fields left blank. The extra pair between 二 and 三 makes an empty line,
    // which is not saved, so the stored lines are numbered 1 to 3 without a gap.
    person.open("phrase").press("新增").keys("A1\n\n一\n\n二\n\n\n\n三").key(Qt::Key_F3);
    // A10 begins with A1, so lines picked by the beginning of their code would mix the two
    // headers. Deleting A1 below must leave the line of A10 alone.
    person.press("新增").keys("A10\n\n十").key(Qt::Key_F3).press("上筆");
    EXPECT_THAT(person.column("片語內容"), ElementsAre("一", "二", "三"));
    EXPECT_THAT(person.column("序號"), ElementsAre("1", "2", "3"));

    // The line is gone from the grid alone; F4 brings it back because nothing was saved.
    person.press("修改").clickCell(1, "片語內容").press("刪除一行").key(Qt::Key_F4);
    EXPECT_THAT(person.column("片語內容"), ElementsAre("一", "二", "三"));

    prompter.answer("是否確定刪除?", Answer::Yes);
    person.press("刪除");
    EXPECT_THAT(person.column("片語內容"), ElementsAre("十"));
    EXPECT_THAT(stored(st::phrase.phmstno), ElementsAre("A10"));
}

TEST_F(HeaderWithLines, TwoWorkstationsNeverDrawOnePhraseNumber)
{
    settings.set(option::noQuestionAfterSave, true);
    add(st::phmst, {{st::phmst.phmstno, "G"}});
    person.open("phrase").press("修改").addLine({{"片語內容", "mine"}});
    // While this line is being entered, another workstation stores number 1 and raises the counter
    // to 1. Saving must draw from the counter as it stands then, which gives 2, and not from the
    // value read when editing began.
    add(st::phrase, {{st::phrase.phmstno, "G"}, {st::phrase.phrasename, "theirs"}, {st::phrase.pkno, 1}});
    change({{st::phmst.imaxno, 1}});
    person.key(Qt::Key_F3);
    EXPECT_THAT(stored(st::phrase.pkno), ElementsAre(1, 2));
    EXPECT_THAT(stored(st::phmst.imaxno), ElementsAre(2));
}

using CodeListBar = ScreenTest;

TEST_F(CodeListBar, SavesTheWholeListWithoutBlankOrRepeatedCodes)
{
    // Three lines are typed, the middle one without a code, and Ctrl+K copies the last, so A
    // stands there twice. The repeated code stops the whole save: B is not stored either.
    person.open("ctmgrade")
        .key(Qt::Key_E, Qt::AltModifier)
        .keys("B\n乙\n\n無代號\nA\n甲")
        .key(Qt::Key_K, Qt::ControlModifier)
        .key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此編號已存在檔內"));
    EXPECT_THAT(stored(st::ctmgrade.gradeno), IsEmpty());

    // The copy becomes C and the list can be saved. The line without a code is dropped and the
    // others come back in the order of their codes, A, B, C.
    person.enterCell(3, "等級代號", "C").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("存檔完畢!"));
    EXPECT_THAT(person.column("客戶等級"), ElementsAre("甲", "乙", "甲"));

    person.press("修改").keys("Z").key(Qt::Key_F4);
    EXPECT_THAT(person.column("等級代號"), ElementsAre("A", "B", "C"));
    // Row 1 is B, which Ctrl+D takes out of the list; saving then deletes it from the store as
    // well.
    person.press("修改").clickCell(1, "等級代號").key(Qt::Key_D, Qt::ControlModifier).key(Qt::Key_F3);
    EXPECT_THAT(stored(st::ctmgrade.gradeno), ElementsAre("A", "C"));
}

TEST_F(CodeListBar, ACodeStoredMeanwhileByAnotherWorkstationIsRefusedAndTheEntryKept)
{
    person.open("ctmgrade").key(Qt::Key_E, Qt::AltModifier).keys("A\n甲");
    // The code is stored from outside after it was typed here, so a check within the list finds
    // nothing wrong and the refusal must come from the store.
    add(st::ctmgrade, {{st::ctmgrade.gradeno, "A"}, {st::ctmgrade.gradename, "theirs"}});
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此編號已存在檔內"));
    EXPECT_TRUE(person.screen().isEditing());
    EXPECT_THAT(person.column("客戶等級"), ElementsAre("甲"));
    EXPECT_THAT(stored(st::ctmgrade.gradename), ElementsAre("theirs"));
}

} // namespace
} // namespace workshop

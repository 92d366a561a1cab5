/*
 * Drives the address windows over a small tree of counties, districts and roads: composing an
 * address, taking it into a customer, maintaining the nodes, importing a tree file and converting
 * a postal table into one. The nodes live in one table and are linked by fatherno, so picks at one
 * level decide what the next level offers. The tests work through keys, clicks and file names, and
 * then read the window's result or the stored table.
 */
#include "common/dbf.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
const auto& tree = st::addr;
namespace type = dbf::type;

struct AddressScreens : ScreenTest {
    AddressScreens()
    {
        // A blank fatherno marks a county. Serial numbers start with 1, 2 or 3 for county,
        // district and road, and 高雄市 is left without districts for the tests of an empty level.
        node("100001", "", "台北市", "100");
        node("100002", "", "高雄市", "800");
        node("200001", "100001", "中正區", "100");
        node("200002", "100001", "大同區", "103");
        node("300001", "200002", "民生西路", "10341", "1");
        node("300002", "200002", "承德路", "103", "1");
    }
    void node(const QString& serno, const QString& fatherno, const QString& name, const QString& areano,
              const QString& type = "0")
    {
        add(tree, {{tree.serno, serno},
                   {tree.fatherno, fatherno},
                   {tree.name, name},
                   {tree.areano, areano},
                   {tree.type, type}});
    }
    // Ordered by serial number, so counties come before districts and districts before roads
    // whatever the order in which they were stored.
    QString wholeTree() const
    {
        return fieldsOf(store.rows(from(tree).orderBy({tree.serno})), {tree.serno, tree.fatherno, tree.name});
    }
    // With numericType set, the type column becomes a number, which is enough for the import to
    // refuse the file. The one county in it differs from those of the fixture, so a replaced tree
    // is easy to tell from the old one.
    QString writeTreeFile(const QString& name, bool numericType = false)
    {
        dbf::Table file({{"serno", type::text, 6},
                         {"fatherno", type::text, 6},
                         {"name", type::text, 16},
                         {"areano", type::text, 5},
                         {"type", numericType ? type::number : type::text, 4},
                         {"scoop", type::text, 100}});
        const int row = file.append();
        file.setText(row, "serno", "100001");
        file.setText(row, "name", "花蓮縣");
        const QString path = writeFile(name);
        file.write(path);
        return path;
    }
};

TEST_F(AddressScreens, TheAddressIsPutTogetherByKeyboardWithThePostcodeInFront)
{
    // The full-width blank typed first does not survive into the result, which starts directly
    // with the postcode.
    person.open("getaddr").keys("　").key(Qt::Key_1, Qt::AltModifier).key(Qt::Key_Return);
    // Down moves to the second district, 大同區, so the road list then starts with 民生西路 and its code
    // 10341.
    person.key(Qt::Key_2, Qt::AltModifier).key(Qt::Key_Down).key(Qt::Key_Return);
    person.key(Qt::Key_3, Qt::AltModifier).key(Qt::Key_Return);
    person.keys("12").key(Qt::Key_F3);
    EXPECT_EQ(person.result, "10341台北市大同區民生西路12");

    person.open("getaddr").keys("高雄").key(Qt::Key_3, Qt::AltModifier).key(Qt::Key_Escape);
    EXPECT_EQ(person.text("address"), "高雄") << "a cancelled pick changes nothing";
    // Leaving the window with Escape yields no result at all, which is different from an empty
    // address.
    person.key(Qt::Key_Escape);
    EXPECT_EQ(person.result, std::nullopt);
}

TEST_F(AddressScreens, OkOnAnEmptyLevelPicksNothing)
{
    person.open("getaddr").key(Qt::Key_1, Qt::AltModifier).key(Qt::Key_Down).key(Qt::Key_Return);
    person.key(Qt::Key_2, Qt::AltModifier).key(Qt::Key_F3); // 高雄市 has no districts
    person.key(Qt::Key_3, Qt::AltModifier).key(Qt::Key_Escape);
    person.key(Qt::Key_F3);
    // The county has the code 800, but it is not put in front either: picking a county adds its
    // name alone.
    EXPECT_EQ(person.result, "高雄市") << "no blank district is remembered, no blank postcode put in front";
}

TEST_F(AddressScreens, TheCustomersCompanyAddressTakesTheAddressAndItsPostcode)
{
    const auto& ctm = st::ctm;
    add(ctm, {{ctm.ctmno, "C1"}, {ctm.ctmname, "甲"}, {ctm.addressc, "台北"}});
    // Shift+F2 opens the address window from the field that has the focus, so the click on the
    // field must come first.
    person.open("ctm", "C1").press("修改").click("公司地址").key(Qt::Key_F2, Qt::ShiftModifier);
    person.key(Qt::Key_1, Qt::AltModifier).key(Qt::Key_Return);
    person.key(Qt::Key_2, Qt::AltModifier).key(Qt::Key_Down).key(Qt::Key_Return);
    person.key(Qt::Key_3, Qt::AltModifier).key(Qt::Key_Down).key(Qt::Key_Return).key(Qt::Key_F3);
    // The text already in the field stays in front. The code 103 is padded to five places, hence
    // the two blanks before the county.
    EXPECT_EQ(person.text("公司地址"), "台北103  台北市大同區承德路");
    prompter.answer("是否繼續", Answer::No);
    person.press("存檔");
    EXPECT_THAT(stored(ctm.addressc), ElementsAre("台北103  台北市大同區承德路"));
    EXPECT_THAT(stored(ctm.areano), ElementsAre("103"));
}

TEST_F(AddressScreens, MaintenanceEditsTheTickedRowsAndAddsACopyAsANewNode)
{
    // Answering Yes keeps the window open after the save, so the rows can be loaded again below.
    prompter.answer("存檔完成,是否繼續", Answer::Yes);
    person.open("addredit")
        .doubleClick("縣  市")
        .key(Qt::Key_Return)
        .doubleClick("鄉鎮市區")
        .key(Qt::Key_Down);
    person.key(Qt::Key_Return).press("代入資料");
    EXPECT_THAT(person.column("名稱"), ElementsAre("民生西路", "承德路"));
    // The tick decides what is stored. Row 0 is renamed and ticked; row 1 is renamed further down
    // without a tick and keeps its old name in the table.
    person.enterCell(0, "名稱", "民生西路一段").clickCell(0, "更新");
    // The copy of row 0 lands at the end as row 2 and is saved without a click of its own. It gets
    // the next road number, 300003, and the same parent.
    person.clickCell(0, "名稱").key(Qt::Key_K, Qt::ControlModifier);
    person.enterCell(2, "名稱", "民生西路二段").enterCell(1, "名稱", "不存");
    person.press("存檔");
    EXPECT_EQ(wholeTree(), "100001  台北市 | 100002  高雄市 | 200001 100001 中正區 | 200002 100001 大同區 | "
                           "300001 200002 民生西路一段 | 300002 200002 承德路 | 300003 200002 民生西路二段");
    // After a save the rows must be loaded again before another save is possible.
    EXPECT_FALSE(person.isEnabled("存檔"));
    person.press("代入資料");
    EXPECT_THAT(person.column("名稱"), ElementsAre("民生西路一段", "承德路", "民生西路二段"));

    person.doubleClick("縣  市").key(Qt::Key_Down).key(Qt::Key_Return);
    EXPECT_EQ(person.text("鄉鎮市區"), "") << "a new county starts without a district";
    person.press("代入資料");
    EXPECT_THAT(prompter.takeMessages(), Contains("無此期間資料"));
}

TEST_F(AddressScreens, AnImportReplacesTheTreeAndClosesMaintenanceWhileARefusedOneKeepsBoth)
{
    const QString before = wholeTree();
    const QString numeric = writeTreeFile("numeric.dbf", true);
    // The import is opened from within maintenance, so two windows are open. A refusal leaves the
    // import on top, and success closes both.
    person.open("addredit").press("匯入地址").type("全省地址資料檔", numeric).press("匯入資料");
    EXPECT_THAT(prompter.takeMessages(), Contains("所選擇的匯入檔格式不正確，請確認"));
    EXPECT_EQ(person.top(), "addrtran");
    EXPECT_EQ(wholeTree(), before);

    person.type("全省地址資料檔", "missing.dbf").press("匯入資料");
    EXPECT_THAT(prompter.takeMessages(), Contains("找不到檔案"));

    person.type("全省地址資料檔", writeTreeFile("oaddr.dbf")).press("匯入資料");
    EXPECT_EQ(wholeTree(), "100001  花蓮縣");
    EXPECT_EQ(person.top(), "");
}

TEST_F(AddressScreens, TheConversionWritesTheTreeFileThatTheImportTakes)
{
    // City is six bytes wide, which holds the three two-byte characters of 花蓮縣.
    dbf::Table postal({{"zipcode", type::text, 5},
                       {"zip3a", type::text, 3},
                       {"city", type::text, 6},
                       {"area", type::text, 10},
                       {"road", type::text, 20},
                       {"scoop", type::text, 40}});
    const int row = postal.append();
    // The first entry is written as a pair to fix the element type; the plain braces after it are
    // converted to that type.
    for (const auto& [column, value] : {std::pair{"zipcode", "97041"},
                                        {"zip3a", "970"},
                                        {"city", "花蓮縣"},
                                        {"area", "花蓮市"},
                                        {"road", "中山路"},
                                        {"scoop", "全"}})
        postal.setText(row, column, value);
    postal.write(writeFile("rall1.dbf"));
    // No file name is typed on either screen: the conversion finds rall1.dbf, and the import then
    // finds what the conversion wrote. The single postal row becomes three nodes, one for each
    // level.
    person.open("addrtran2").press("地址轉檔");
    EXPECT_THAT(prompter.takeMessages(), Contains("地址轉檔處理完成。"));
    person.open("addrtran").press("匯入資料");
    EXPECT_EQ(wholeTree(), "100001  花蓮縣 | 200001 100001 花蓮市 | 300001 200001 中山路");
}

} // namespace
} // namespace workshop

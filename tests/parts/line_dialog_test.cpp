// The dialogs that a document's lines open, over a stand-in for the document.
#include "common/options/documents.h"
#include "common/options/general.h"
#include "common/options/parts.h"
#include "framework/dialog.h"
#include "parts/screens/batch_picker.h"
#include "parts/screens/line_editors.h"
#include "parts/screens/part_code.h"
#include "parts/screens/price_history.h"
#include "parts/screens/quantity_calculator.h"
#include "parts/screens/rate_dialogs.h"
#include "schema/repair/orders.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using rv::orvitem;
using st::goods;
using testing::ElementsAre;

// Two dialogs, one editing and one browsing, take the document's place, and one line that is not
// stored takes the edits. A test opens a window over one of them through ask, works it by key, and
// reads the result after it closes.
struct LineDialogs : ScreenTest {
    LineDialogs()
    {
        // Both parts carry the maker's number M1, while the department belongs to this one and the
        // car model to the other, so the search test can tell which key decided.
        add(goods, {{goods.goodno, "OIL"},
                    {goods.goodname, "機油"},
                    {goods.scost, 123.45_d},
                    {goods.listprice, 300},
                    {goods.pquan1, 12},
                    {goods.rvdeptname, "引擎"},
                    {goods.sgoodno, "M1"}});
        add(goods, {{goods.goodno, "PAD"},
                    {goods.goodname, "來令片"},
                    {goods.carrem, "Altis,"},
                    {goods.sgoodno, "M1"}});
    }
    // Runs before the members are destroyed, so a window that a test left open is closed while the
    // dialogs and the line it uses still exist.
    ~LineDialogs() override { person.closeAll(); }

    /// Opens a dialog as a screen would, and keeps what it returns in `result`.
    template <class Result, class Call>
    Driver& ask(Result& result, Call call)
    {
        // The driver comes back while the window is still open. The call is therefore kept by
        // value, and the result, held by reference, must outlive the window and is set only when
        // it closes.
        return person.act([&result, call] { result = call(); });
    }

    Dialog editing{workspace.opening("document"), "", Mode::Edit};
    Dialog browsing{workspace.opening("document"), "", Mode::Browse};
    Row line{orvitem};
};

TEST_F(LineDialogs, TheCalculatorAddsUpPacksAndRefusesATotalTooWide)
{
    std::optional<CountedQuantity> counted;
    line.set(orvitem.pquan1, 12);
    // 999999999 packs of 12 exceed the width of the quantity, so the window refuses them and stays
    // open for the next entry.
    ask(counted, [this] { return getoqty(editing, orvitem, line); })
        .enter("pqty1", "999999999")
        .key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("數量超出欄位的位數"));
    // The second Enter passes over the pack size of 12, which came from the line.
    person.click("pqty1").type("pqty1", "2").keys("\n\n3\n0.5\n4").key(Qt::Key_F3);
    counted.value().storeIn(orvitem, line);
    // 2 packs of 12, 3 of 0.5 and 4 loose pieces make 24 + 1.5 + 4 = 29.5, rounded to the whole
    // number 30.
    EXPECT_EQ(fieldsOf(line, {orvitem.tradeqty, orvitem.pqty1, orvitem.pqty2, orvitem.pqty4, orvitem.pquan2}),
              "30 2 3 4 0.5");

    // When browsing, F3 takes nothing and the window stays; Escape then clears the result of the
    // first round.
    ask(counted, [this] { return getoqty(browsing, orvitem, line); }).key(Qt::Key_F3);
    EXPECT_FALSE(person.isEnabled("pqty1"));
    person.key(Qt::Key_Escape);
    EXPECT_FALSE(counted);
}

TEST_F(LineDialogs, TheProductCalculatorCountsUnnamedFactorsAsOne)
{
    settings.set(option::quantityAsProduct, true);
    settings.set(option::quantityDecimals, 1);
    settings.set(option::quantityFactors[1].name, "長");
    settings.set(option::quantityFactors[1].decimals, 2);
    settings.set(option::quantityFactors[4].name, "件");
    std::optional<CountedQuantity> counted;
    // Enter leads from one named factor straight to the next. 1.25 times 3 is 3.75, which one
    // decimal rounds to 3.8.
    ask(counted, [this] { return getoqty(editing, orvitem, line); }).keys("1.25\n3\n\n");
    counted.value().storeIn(orvitem, line);
    EXPECT_EQ(
        fieldsOf(line, {orvitem.tradeqty, orvitem.pquan1, orvitem.pquan2, orvitem.pqty1, orvitem.pqty4}),
        "3.8 1 1.25 1 3");
}

TEST_F(LineDialogs, RatesAndPrices)
{
    settings.set(option::priceDecimals, 2);
    std::optional<RatedPrice> rated;
    // The first Enter accepts the cost on file: 123.45 at 85 percent is 104.9325, rounded to
    // 104.93.
    ask(rated, [this] { return getcost(editing, "OIL"); }).keys("\n85\n\n");
    EXPECT_EQ(rated.value().price, 104.93_d);
    // Over a browsing dialog there is no price to take, and the one from before is cleared.
    ask(rated, [this] { return getprice(browsing, 200); });
    EXPECT_FALSE(rated);

    std::optional<Decimal> rate;
    // Nothing is typed, so the rate stays at its preset 100.
    ask(rate, [this] { return getdiscrate(editing); }).key(Qt::Key_F3);
    EXPECT_EQ(rate, 100_d);
    ask(rate, [this] {
        // The function works out the amount from the typed rate, so 8 shows 80 while the window is
        // still open.
        return getitax(editing, 0, [](const Decimal& typed) { return typed * 10; });
    }).keys("8");
    EXPECT_EQ(person.text("稅額"), "80");
    // Too wide for the box, the rate still counts while it is typed, up to eighteen places in all.
    person.keys("00000000");
    EXPECT_EQ(person.text("稅額"), "8,000,000,000");
    // Seventeen zeros follow the 8 by now, but the amount shown is that of an 8 with fourteen, the
    // last rate still counted. Thirty more zeros change only the text in the box.
    EXPECT_EQ(person.keys(QString(9, '0')).text("稅額"), "8,000,000,000,000,000");
    EXPECT_EQ(person.keys(QString(30, '0')).text("稅額"), "8,000,000,000,000,000");
    EXPECT_EQ(person.text("稅率"), "8" + QString(47, '0'));
    person.key(Qt::Key_Escape);
    EXPECT_FALSE(rate);
}

TEST_F(LineDialogs, NoCostWindowOpensWithoutTheCostRight)
{
    denyCosts();
    // Both calls share one act, so a window opened by either would be found on top.
    person.act([this] {
        getcost(editing, "OIL");
        getrvcost(editing, line);
    });
    EXPECT_EQ(person.top(), "");
}

TEST_F(LineDialogs, AnEmptyPriceHistoryGivesNoPrice)
{
    const auto history = [this] {
        return lookprice(editing, orvitem, from(orvitem).lookUp(st::ctm.ctmno, orvitem.ctmno));
    };
    std::optional<Decimal> price;
    ask(price, history).key(Qt::Key_F3);
    EXPECT_FALSE(price);
    // The line names no customer and is listed all the same. Its price of -1 is a real price;
    // having none is told by the empty optional alone.
    add(orvitem, {{orvitem.saleprice, -1}});
    ask(price, history).keys("\n");
    EXPECT_EQ(price, -1_d);
}

TEST_F(LineDialogs, ARemarkIsKeptHoweverItsWindowIsClosed)
{
    // The remark goes straight into the line, so even Escape keeps it. Over the browsing dialog
    // the typed text is lost.
    person.act([this] { outrvrem(editing, line); }).keys("左前").key(Qt::Key_Escape);
    person.act([this] { outrvrem(browsing, line); }).keys("輪").press("離開");
    EXPECT_EQ(line[orvitem.rem], "左前");
}

TEST_F(LineDialogs, ThePartSearchTakesOneKeyAtATime)
{
    std::optional<QString> code;
    ask(code, [this] { return getgoods(editing); }).keys("M1");
    EXPECT_FALSE(person.isEnabled("貨品名稱"));
    person.key(Qt::Key_F3);
    EXPECT_EQ(code, "OIL") << "a maker's number takes the first part, without a list";

    ask(code, [this] { return getgoods(editing, "引擎"); }).keys("Altis").key(Qt::Key_F3);
    EXPECT_EQ(code, "PAD") << "the car model comes before the line's department";

    // 令 stands in the middle of 來令片. It is found until the option asks for names to match from
    // their start.
    ask(code, [this] { return getgoods1(editing); }).type("貨品名稱", "令").key(Qt::Key_F3);
    EXPECT_EQ(code, "PAD");
    settings.set(option::partNamesMatchFromStart, true);
    ask(code, [this] { return getgoods1(editing); }).type("貨品名稱", "令").key(Qt::Key_F3);
    EXPECT_FALSE(code);
}

TEST_F(LineDialogs, AnUnknownPartIsAddedOnTheSpotButNeverTwice)
{
    // OI is the beginning of OIL, but a part number must match as a whole.
    EXPECT_EQ(refusalOf([this] { checkedPartNumber(editing, "OI"); }), "S 資料不存在,請重新輸入");
    settings.set(option::addPartsFromLines, true);
    prompter.answer("是否新增", Answer::Yes);
    QString code;
    // The unknown code leads to the question answered above and then to the window for a new part,
    // with 4710 already filled in.
    ask(code, [this] { return checkedPartNumber(editing, "4710"); }).keys("\n").type("貨品名稱", "燈泡");
    // The code is taken by someone else while the window is open, so only the check at the save
    // can notice it.
    add(goods, {{goods.goodno, "4710"}});
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), testing::Contains("此編號已存在檔內"));
    person.enter("貨品代號", "BULB").key(Qt::Key_F3);
    EXPECT_EQ(code, "BULB");
    // The part is stored under the corrected code, and the first one typed stays as its barcode.
    EXPECT_EQ(fieldsOf(*store.find(goods.goodno, code), {goods.goodname, goods.gbarcode}), "燈泡 4710");
}

TEST_F(LineDialogs, TheBatchPickerHandsBackWhatWasTicked)
{
    int key = 0;
    // C10 begins with C1, so a search by prefix would wrongly bring in its line.
    for (const auto& [ctmno, goodno] : {std::pair{"C1", "PAD"}, {"C1", "PAD"}, {"C10", "OIL"}})
        add(orvitem, {{orvitem.pkno, ++key},
                      {orvitem.ctmno, ctmno},
                      {orvitem.goodno, goodno},
                      {orvitem.tradedate, installation.today}});
    std::optional<std::vector<PickedPart>> picked;
    const auto pick = [this] { return orvgoodadd(editing, "C1"); };
    // Ticks OIL in the first list, changes its quantity to 2 and its price to 280, and then loads
    // a second list from the repair orders.
    ask(picked, pick)
        .press("資料代入")
        .keys(" \n2\n\n280\n\n5\n")
        .enter("資料選擇方式", "進廠維修檔")
        .press("資料代入");
    // The ticked OIL outlasts the change of source and the unticked PAD does not. The two PAD rows
    // are the lines of C1.
    EXPECT_THAT(person.column("貨品代號"), ElementsAre("OIL", "PAD", "PAD"));
    person.key(Qt::Key_F3);
    ASSERT_EQ(picked.value().size(), 1u);
    picked->front().fill(orvitem, line);
    EXPECT_EQ(fieldsOf(line, {orvitem.goodno, orvitem.tradeqty, orvitem.pquan1}), "OIL 2 12");
    // The part handed back carries the price as edited, not the 300 on file.
    EXPECT_EQ(picked->front().part[goods.listprice], 280);

    // A row is ticked here too, but cancelling hands back nothing.
    ask(picked, pick).press("資料代入").keys(" ").press("取消");
    EXPECT_FALSE(picked);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無資料代入"));
}

} // namespace
} // namespace workshop

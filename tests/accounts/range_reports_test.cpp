#include "common/files.h"
#include "sample/generator/sample.h"
#include "schema/repair/orders.h"
#include "schema/trade/codes.h"
#include "support/reports/read_back.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using testing::IsEmpty;

struct RangeReports : ScreenTest {};

/// Over a workshop without documents, each report says what it says when it finds nothing and prints no
/// page; the lists that print empty say nothing and print their headings.
TEST_F(RangeReports, OpenedEmptyEachSaysItsMessageAndPrintsNothingOrAnEmptyList)
{
    FakePrinter& printer = FakePrinter::of(installation);
    const std::pair<const char*, const char*> reports[] = {
        {"pdayrvo", "查無資料"},
        {"pdayrvc", "車牌號碼不可為空白"},
        {"pdayrvp", "查無資料"},
        {"pdeptfixt", "查無資料"},
        {"pdayquotrv", "查無資料"},
        {"prvprofit", "查無資料"},
        {"pdayrvs", "查無資料"},
        {"psoutot", "查無資料"},
        {"pcarfixc", "查無資料"},
        {"pctmde", "無此查詢資料"},
        {"pctmde3", "無此查詢資料"},
        {"pctmded", "無此查詢資料"},
        {"ptctmde", "無資料"},
        {"pctmderv", "無此查詢資料"},
        {"pctmderv2", "無此查詢資料"},
        {"pdaycic", "無資料"},
        {"pdayos", "無資料"},
        {"pdcgpro", "查無資料"},
        {"penvelop", ""},
        {"pdsender", "無資料"},
    };
    for (const auto& [name, message] : reports) {
        SCOPED_TRACE(name);
        person.closeAll().open(name).press("印表列印");
        const QStringList said = prompter.takeMessages();
        EXPECT_EQ(said.join("/"), QString(message));
        EXPECT_EQ(printer.takeText(), "");
    }
    for (const char* name :
         {"pdayqc", "pdayoc", "pdayob", "pdayog", "ptctmde1", "ptctmde2", "ptctmderv", "pwyear", "pdayoc2"}) {
        SCOPED_TRACE(name);
        person.closeAll().open(name).press("印表列印");
        EXPECT_THAT(prompter.takeMessages(), IsEmpty());
        EXPECT_NE(printer.takeText(), "");
    }
}

/// Over the sample workshop, as each report opens (the statements of a period as those of a month), its
/// spreadsheet holds numbers as numbers and days as days, and while its preview is open the file is free.
TEST_F(RangeReports, TheExportHasTypedCellsAndThePreviewHoldsNoTransaction)
{
    makeSample(installation, 200);
    const QByteArray script = readFile(":/scripts/stdrptexport.prg");
    const char* reports[] = {"pdayrvo",   "pdayrvp", "pdeptfixt", "pdayquotrv", "prvprofit",
                             "pdayrvs",   "psoutot", "pcarfixc",  "pwyear",     "pctmde",
                             "pctmde3",   "ptctmde", "ptctmde2",  "pctmderv",   "pctmderv2",
                             "ptctmderv", "pdaycic", "pdayqc",    "pdayoc",     "pdayob",
                             "pdayos",    "pdayog",  "pdsender",  "pdayoc2",    "pdcgpro"};
    const QRegularExpression number("(^|\\|)#-?[0-9.]+(\\||$)"),
        day("(^|\\|)#[0-9]{4}-[0-9]{2}-[0-9]{2}(\\||$)");
    for (const char* name : reports) {
        SCOPED_TRACE(name);
        writeFile(QString("prg/ex_%1.prg").arg(name), script);
        platform.openedFiles.clear();
        person.closeAll().open(name).press("資料匯出");
        EXPECT_THAT(prompter.takeMessages(), IsEmpty()) << name;
        ASSERT_FALSE(platform.openedFiles.isEmpty());
        const QStringList rows = sheetRows(platform.openedFiles.first());
        ASSERT_GT(rows.size(), 1);
        const QString body = rows.mid(1).join('\n');
        // Its lines are more than the first stretch that a preview shows at once: the export has them all.
        if (QString(name) == "pdayrvp") {
            EXPECT_GT(store.count(from(rv::orvitem)), 1000);
            EXPECT_EQ(rows.size() - 1, store.count(from(rv::orvitem)));
        }
        EXPECT_TRUE(body.contains(number)) << body.left(300).toStdString();
        // Totals per month or per part and the picking sheet have no day, and a statement of the working
        // date's month may hold only what was open before it.
        if (!QStringList{"pwyear", "psoutot", "pdcgpro", "pdayoc2", "pctmde", "pctmde3", "ptctmde"}.contains(
                name)) {
            EXPECT_TRUE(body.contains(day)) << rows.first().toStdString() << "\n"
                                            << body.left(400).toStdString();
        }
    }
    for (const char* name : reports) {
        SCOPED_TRACE(name);
        person.closeAll().open(name).press("螢幕預視");
        EXPECT_EQ(person.top(), "vxpreview");
        EXPECT_FALSE(store.inTransaction());
    }
    person.closeAll();
}

TEST_F(RangeReports, TheBoxesFollowWhatIsChosen)
{
    add(st::sales, {{st::sales.salesno, "S1"}, {st::sales.salesname, "林志明"}});
    person.open("pdayos").enter("業務代號", "S1");
    EXPECT_EQ(person.text("業務名稱"), "林志明");

    // Ordered by date and number, the list has no subtotals per customer.
    person.closeAll().open("ptctmde2").click("依客戶小計");
    EXPECT_EQ(person.text("依客戶小計"), "1");
    person.enter("排序方式", "銷貨日期+單號");
    EXPECT_EQ(person.text("依客戶小計"), "0");
}

} // namespace
} // namespace workshop

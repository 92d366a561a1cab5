/*
 * Drives a small report screen as a user would, by its captions and keys, and checks what reaches
 * the printer, the files, the message boxes and the log. SoldPrint feeds the fixture's report to
 * the screen's outputs: direct printing, preview, conversion and data export. Taking text or
 * messages from the printer and the prompter empties them, so a check sees what came since the
 * last one. Answers, cancellations and failures have to be set up before the press that meets
 * them.
 */
#include "reports/report_test.h"

#include "common/change_log.h"
#include "common/files.h"
#include "common/options/reports.h"
#include "common/options/screens.h"
#include "common/server/server.h"
#include "reports/output/printer_setup.h"
#include "reports/screens/report_screen.h"
#include "support/database_server.h"

#include <QProcess>

namespace workshop {
namespace {

using namespace testing;

constexpr RightsKey menuKey{9, 99};

class SoldPrint : public ReportScreen {
public:
    // The report is captured by reference, so the caller's report must outlive the screen, and
    // rows that a test changes later are printed as they then are.
    SoldPrint(const Opening& opening, const Report& report) : ReportScreen(opening, "日報列印")
    {
        const auto chooser = outputChooser([] { return ListExport(); });
        // The function hands over one report per copy, so 3 copies make a run of three. Ticking 簡表
        // swaps in the layout "brief" with the same rows.
        setReports(Stack{Group{"", field(m_copies, "份數"), field(m_brief, "簡表").tick()}, chooser},
                   [this, &report](const Emit& put) {
                       for (int i = 0; i < m_copies; ++i)
                           put(m_brief ? Report{"brief", report.rows} : report);
                   },
                   {.pageLines = "xpage_line", .otherLayouts = {"wide"}});
    }

private:
    int m_copies = 1;
    bool m_brief = false;
};

struct ReportScreens : ReportTest {
    ReportScreens()
    {
        lines(100);
        writeFile("rpt/sold.frx", soldList);
        registry.add(
            "psold", [this](const Opening& opening) { return std::make_unique<SoldPrint>(opening, report); },
            menuKey);
    }

    /// The numbers of the pages that were printed, as "2 3".
    QString printedPages()
    {
        QStringList numbers;
        // The footer reads like "第2頁/共3頁", so what follows the last 第 up to the next 頁 is the
        // page's own number, 2, and not the total.
        for (const QString& page : QString::fromStdString(printer.takeText()).split('\f', Qt::SkipEmptyParts))
            numbers << page.section("第", -1).section("頁", 0, 0).trimmed();
        return numbers.join(' ');
    }
    void printRange(const QString& first, const QString& last)
    {
        person.enter("Optiongroup1", "頁數").type("起頁", first).type("迄頁", last).press("確定列印");
    }
    QString messages() { return prompter.takeMessages().join('\n'); }
};

TEST_F(ReportScreens, PrintsEveryPageOrTheRangeThatIsAskedFor)
{
    person.open("psold").press("印表列印");
    EXPECT_EQ(printedPages(), "1 2 3");
    person.rightClick("印表列印").key(Qt::Key_Escape).rightClick("印表列印").act([this] {
        person.window()->close();
    });
    EXPECT_EQ(printedPages(), "");
    person.rightClick("印表列印");
    EXPECT_EQ(person.text("起頁") + '-' + person.text("迄頁"), "-");
    // A typed 5 stays when 全部 is chosen, but choosing 頁數 anew sets the fields to 1 and 100.
    person.enter("Optiongroup1", "頁數").type("起頁", "5").enter("Optiongroup1", "全部");
    EXPECT_EQ(person.text("起頁"), "5");
    person.enter("Optiongroup1", "頁數");
    EXPECT_EQ(person.text("起頁") + '-' + person.text("迄頁"), "1-100");
    person.press("確定列印");
    EXPECT_EQ(printedPages(), "1 2 3");
    // A last page past the end stops at page 3, " 2x" is read as 2, and a range that runs
    // backwards prints nothing and brings the message checked below.
    for (const auto& [first, last, pages] :
         {std::tuple{"2", "100", "2 3"}, {"", "2", "1 2 3"}, {" 2x", "3", "2 3"}, {"3", "2", ""}}) {
        person.rightClick("印表列印");
        printRange(first, last);
        EXPECT_EQ(printedPages(), pages);
    }
    EXPECT_THAT(messages().toStdString(), HasSubstr("所選頁次沒有內容"));

    person.press("螢幕預視");
    // The preview reads ranges differently: 3 to 2 is turned round and prints both pages, 2 to 0
    // prints page 2 alone, and 0 to 2 starts at page 1.
    for (const auto& [first, last, pages] :
         {std::tuple{"2", "0", "2"}, {"0", "2", "1 2"}, {"3", "2", "2 3"}}) {
        person.press("列印文件");
        printRange(first, last);
        EXPECT_EQ(printedPages(), pages);
    }

    settings.set(option::askPagesToPrint, true);
    person.press("結束")
        .enter("devset", "印表機")
        .press("確 定")
        .type("列印頁數:從", "3")
        .type("至", "2")
        .press("確定");
    EXPECT_EQ(messages(), "頁數起迄輸入錯誤,電腦自動調整為從    2 至     3");
    EXPECT_EQ(printedPages(), "2 3");
}

TEST_F(ReportScreens, EachRightHoldsForItsButtonItsKeyThePreviewAndTheOutputChooser)
{
    grant(menuKey, "1011001111");
    settings.set(option::hideAdjustButton, true);
    person.open("psold");
    for (const char* denied : {"印表列印", "印表機設定", "資料匯出", "程式調整"})
        EXPECT_FALSE(person.isShown(denied)) << denied;
    // The shortcuts and right clicks of hidden buttons must do nothing. The empty job and dialog
    // lists at the end show that, and the single message comes from the output chooser.
    person.key(Qt::Key_W, Qt::AltModifier)
        .key(Qt::Key_X, Qt::AltModifier)
        .rightClick("印表列印")
        .rightClick("印表機設定");
    person.enter("devset", "印表機").press("確 定");
    EXPECT_EQ(messages(), "使用權限不足,不可使用此功能");
    person.press("報表轉檔").key(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(person.top(), "vxpreview");
    EXPECT_THAT(printer.jobs, IsEmpty());
    EXPECT_THAT(printer.dialogs, IsEmpty());
}

TEST_F(ReportScreens, ThePreviewPagesZoomsAndFinds)
{
    person.open("psold").press("螢幕預視").press("下頁");
    EXPECT_EQ(person.text("頁次") + '/' + person.text("總頁數"), "2/3");
    person.enter("比例", "100").press("放大");
    EXPECT_EQ(person.text("比例") + ' ' + person.text("頁次"), "125 2");
    // The search ignores letter case and finds P10 on page 1 although page 2 is showing. Return
    // goes on to P100 on page 3, which contains the same text.
    person.enter("尋找文字", "p10");
    EXPECT_EQ(person.text("頁次"), "1");
    person.key(Qt::Key_Return);
    EXPECT_EQ(person.text("頁次"), "3");
    person.enter("尋找文字", "輪胎");
    EXPECT_EQ(messages(), "找不到「輪胎」");
}

TEST_F(ReportScreens, ConversionsHonourTheRangeKeepEarlierFilesAndReportFailure)
{
    person.open("psold").press("報表轉檔");
    // Pages 3 to 2 become a file of two pages. The second conversion does not overwrite it but
    // takes the name output(2).PDF.
    person.press("轉PDF")
        .enter("Optiongroup1", "頁次:")
        .type("起頁", "3")
        .type("迄頁", "2")
        .press("產生檔案");
    person.press("轉PDF").press("產生檔案");
    EXPECT_EQ(pdfPages(folder.filePath("output.PDF")).size(), 2);
    EXPECT_EQ(pdfPages(folder.filePath("output(2).PDF")).size(), 3);
    prompter.answer("是否取代", Answer::No);
    person.press("轉PDF").type("檔案名稱:", "output.PDF").press("產生檔案");
    prompter.takeMessages();
    person.type("檔案名稱:", "nowhere\\output.PDF").press("產生檔案");
    EXPECT_THAT(messages().toStdString(), AllOf(HasSubstr("作業未完成"), HasSubstr("nowhere")));

    person.press("轉JPG");
    EXPECT_EQ(person.text("檔案格式:") + ' ' + person.text("檔案名稱:"), "JPG output.JPG");
    // Pictures get a running number after the main name, even when there is just one page.
    person.type("檔案名稱:", "report.jpg").enter("Optiongroup1", "頁次:").type("起頁", "2").press("產生檔案");
    EXPECT_EQ(messages(), "轉檔完成,共轉    1張,主檔名為:report1.JPG....");
    EXPECT_THAT(QDir(folder.path()).entryList({"*.jpg"}), ElementsAre("report1.JPG"));

    person.press("轉WRP行動報表檔").enter("Optiongroup1", "頁次:").type("起頁", "3").press("產生檔案");
    prompter.answerFile(folder.filePath("output.WRP"));
    person.press("開啟");
    EXPECT_EQ(person.text("總頁數"), "1");
    platform.failing = true;
    person.press("E-MAIL");
    EXPECT_THAT(messages().toStdString(), EndsWith("電子郵件服務程式未安裝完整,請洽硬體資訊人員"));
}

TEST_F(ReportScreens, ALongReportCanBeCancelledAndF4EndsARunOfStatements)
{
    // Three copies are three previews in a row. The first 結束 moves on to the second; F4 before the
    // next one ends the run, so the third is not shown.
    person.open("psold").type("份數", "3").press("螢幕預視").press("結束");
    EXPECT_EQ(person.top(), "vxpreview");
    person.key(Qt::Key_F4).press("結束");
    EXPECT_EQ(person.top(), "psold");

    // The long report is cancelled while its data is being put together, and no part of it may
    // reach the printer.
    lines(9000);
    prompter.cancelProgressAfter(20);
    person.press("印表列印");
    EXPECT_THAT(prompter.progressShown, Contains("報表資料整理中,請稍後!...."));
    EXPECT_THAT(printer.jobs, IsEmpty());
}

TEST_F(ReportScreens, ABrokenLayoutIsNamedAndTheScreenGoesOn)
{
    writeFile("rpt/sold.frx", "{\n\"title\" 1}");
    person.open("psold").press("螢幕預視");
    EXPECT_THAT(messages().toStdString(), HasSubstr("sold.frx 有誤,第 2 行"));
    person.press("結束離開");
    EXPECT_EQ(person.top(), "");
    const RowSet log = installation.log().rows();
    EXPECT_EQ(log[log.size() - 1][sysvxlog.tradeno], "離開列印");
}

TEST_F(ReportScreens, OnADatabaseServerTheOpeningAndTheLeavingAreLoggedThere)
{
    const DatabaseServer postgres;
    postgres.connect(installation, {"CREATE TABLE sysvxlog (datadate text, sysname text, tradeno text,"
                                    " starttime text, cmdname text, hostid text, osuser text, dbuser text,"
                                    " okmark text, transnote text)"});
    settings._xPrgver = "SQL";
    // Counted before the screen opens, so the last check shows that the entries for opening and
    // leaving did not go to the local log as well.
    const qsizetype localRows = installation.log().rows().size();
    person.open("psold").press("結束離開");
    const ServerRows logged = installation.server().query("SELECT tradeno, cmdname FROM sysvxlog").value();
    ASSERT_EQ(logged.rows.size(), 2);
    EXPECT_EQ(logged.rows[0], (std::vector<Value>{"進入處理", "Form1"}));
    EXPECT_EQ(logged.rows[1], (std::vector<Value>{"離開列印", "exitbtn"}));
    EXPECT_EQ(installation.log().rows().size(), localRows);
}

TEST_F(ReportScreens, ACaptionScriptSetsTheLinesPerPageAndSamplesCoverEveryLayout)
{
    // xpage_line is the name that SoldPrint gave as pageLines. At 25 lines a page, the 100 rows
    // make four pages instead of three.
    writeFile("prg/Scr_psold.prg", "ooKey.xpage_line = 25;");
    person.open("psold").press("印表列印");
    EXPECT_EQ(printedPages(), "1 2 3 4");
    // samples() gives one report for each state of the 簡表 box and one for "wide" from
    // otherLayouts. Trying the box must not leave it ticked, as the check after this shows.
    EXPECT_THAT(static_cast<ReportScreen&>(person.screen()).samples(),
                ElementsAre(testing::Field(&Report::layout, "sold"), testing::Field(&Report::layout, "brief"),
                            testing::Field(&Report::layout, "wide")));
    EXPECT_EQ(person.text("簡表"), "0");
}

TEST_F(ReportScreens, TheExportOffersRawRowsThenMakesAScriptThatWorksAndNeitherTellsCosts)
{
    report.rows.clear();
    // A spreadsheet would take a name beginning with "=" for a formula, so the raw export puts an
    // apostrophe before it and doubles its quotes.
    line("007", "=1+\"1\"", -2, 0.1_d);
    report.costs = {"cost"};
    logInWithoutCosts();
    prompter.answer("匯出格式檔未製作,檔名:ex_psold.prg", Answer::Yes);
    person.open("psold").press("資料匯出");
    EXPECT_EQ(QString(readFile(platform.openedFiles.at(0)).mid(3)),
              "kind,goodno,name,day,qty,price\r\n\"A\",\"007\",\"'=1+\"\"1\"\"\",2024/04/30,-2,0.1\r\n");

    // Declining the raw rows leads to the offer to make a script. This press writes the script and
    // the next one runs it; in the resulting sheet 007 keeps its zeros.
    prompter.answer("未製作", Answer::No).answer("自動產生", Answer::Yes);
    person.press("資料匯出");
    EXPECT_THAT(messages().toStdString(), HasSubstr("prg\\ex_psold.* 已完成"));
    person.press("資料匯出");
    EXPECT_THAT(sheetRows(platform.openedFiles.at(1)),
                ElementsAre("kind|編號|名稱|日期|qty|price", "A|007|=1+\"1\"|#2024-04-30|#-2|#0.1"));

    platform.failing = true;
    person.press("資料匯出");
    EXPECT_THAT(messages().toStdString(), HasSubstr("無法開啟檔案"));
    writeFile("prg/ex_psold.prg", "var a;\nrows[0].nothing.here;");
    person.press("資料匯出");
    EXPECT_THAT(messages().toStdString(), HasSubstr("ex_psold.prg 第 2 行"));
    // A script that never ends is stopped by cancelling the progress box.
    writeFile("prg/ex_psold.prg", "for (;;);");
    prompter.cancelProgressAfter(1);
    person.press("資料匯出");
    EXPECT_THAT(messages().toStdString(), HasSubstr("已停止執行"));
}

TEST_F(ReportScreens, AListExportGroupsAndRoundsEachValueBeforeItIsAdded)
{
    report.rows.clear();
    // Each 12.5 is rounded to 13 before it is added, so the subtotal of group A is 26 and not 25,
    // and the total is 27. The rows themselves still show 12.5.
    line("P1", "", 1, 12.5_d);
    line("P2", "", 1, 12.5_d);
    line("P3", "", 1, 1, "B");
    writeFile("prg/ex_psold.prg",
              R"js(eprint({cFunction: "日報", cHead: ["!條件"], cSubmark: 2, cSubtotprg: "*", cEndprg: "*",
        cFldtype: ["C,0,10  ,21,10,01,類,kind", "C,0,10  ,21,10,01,號,goodno", "S,0,10  ,21,10,01,價,Math.max(price,0)"]});
        eprint({cFldtype: ["C,0,10"]});)js");
    person.open("psold").press("資料匯出");
    ASSERT_EQ(platform.openedFiles.size(), 1);
    EXPECT_THAT(sheetRows(platform.openedFiles[0]).mid(2),
                ElementsAre("日報", "條件", "類|號|價", "A|P1|#12.5", "||#12.5", "|小計:共 2 筆|#26",
                            "B|P3|#1", "|小計:共 1 筆|#1", "總計:共 3 筆||#27"));
    EXPECT_THAT(messages().toStdString(), EndsWith("W欄位設定格式錯誤!C,0,10"));
}

TEST_F(ReportScreens, AListExportRunsTheScriptsOwnStepsBetweenItsParts)
{
    report.rows.clear();
    line("P1", "", 1, 12.5_d);
    line("P2", "", 1, 12.5_d);
    line("P3", "", 1, 1, "B");
    // The script sets cexitmark at the third row, so P4 and its price of 5 are left out: the total
    // counts 3 rows, 13 + 13 + 1 = 27, and kind B gets no subtotal.
    line("P4", "", 1, 5, "B");
    writeFile("prg/ex_psold.prg",
              R"js(eprint({cFunction: "日報", cHead: ["條件"], nContentline: 0, cSubmark: 1, cEndprg: "*",
        cFldtype: ["C,0,10  ,21,10,01,類,kind", "S,0,10  ,21,10,01,價,price"],
        cTitleprg: list => list.listdata([{value: "自訂標題"}], 0),
        cPlistprg: list => { if (list.row.goodno == "P2") list.csavedata[0].value = "續"; },
        cSubtotprg: list => list.listdata([{value: "小計"}, {value: list.nsubcounter}], 0),
        cListprg: list => { if (list.ncounter == 3) list.cexitmark = true; }});)js");
    person.open("psold").press("資料匯出");
    ASSERT_EQ(platform.openedFiles.size(), 1);
    EXPECT_THAT(sheetRows(platform.openedFiles[0]),
                ElementsAre("自訂標題", "日報", "條件", "A|#12.5", "續|#12.5", "小計|#2", "B|#1",
                            "總計:共 3 筆|#27"));
}

TEST_F(ReportScreens, TheOutputsThatNoButtonReachesWriteTheirFiles)
{
    const Opening opening = workspace.opening("psold");
    xReport(opening, Output::Convert, report);
    const QString text = prompter.takeMessages().first().section(':', 1);
    EXPECT_TRUE(readFile(text).contains("P100"));
    EXPECT_TRUE(bz_rpt2pdf(installation, report, folder.filePath("all.pdf"), {.showPdf = true}));
    EXPECT_EQ(pdfPages(platform.openedFiles.at(0)).size(), 3);
    person.act([&] { prtfmt(opening, report); });
    EXPECT_EQ(person.top() + person.text("總頁數"), "frmpreviewer3");
    person.closeAll();
}

TEST_F(ReportScreens, APdfWithPasswordsOpensOnlyWithOneOfThem)
{
    // Gives the words after "Encrypted:" in the output of pdfinfo, or "refused" when the password
    // does not open the file.
    const auto opens = [&](const QString& file, const QStringList& password) {
        QProcess reader;
        reader.start("pdfinfo", password + QStringList{folder.filePath(file)});
        reader.waitForFinished();
        return reader.exitCode() == 0 ? QString(reader.readAllStandardOutput())
                                            .section("Encrypted:", 1)
                                            .section('\n', 0, 0)
                                            .simplified()
                                      : QString("refused");
    };
    const QString encrypted = "yes (print:yes copy:yes change:no addNotes:no algorithm:AES-256)";
    ASSERT_TRUE(bz_rpt2pdf(installation, report, folder.filePath("both.pdf"),
                           {.userPassword = "車123", .ownerPassword = "owner"}));
    EXPECT_EQ(opens("both.pdf", {}), "refused");
    EXPECT_EQ(opens("both.pdf", {"-upw", "wrong"}), "refused");
    EXPECT_EQ(opens("both.pdf", {"-upw", "車123"}), encrypted);
    EXPECT_EQ(opens("both.pdf", {"-opw", "owner"}), encrypted);
    ASSERT_TRUE(bz_rpt2pdf(installation, report, folder.filePath("user.pdf"), {.userPassword = "車123"}));
    EXPECT_EQ(opens("user.pdf", {"-opw", ""}), "refused");
    EXPECT_EQ(opens("user.pdf", {"-opw", "車123"}), encrypted);
    ASSERT_TRUE(bz_rpt2pdf(installation, report, folder.filePath("owner.pdf"), {.ownerPassword = "owner"}));
    // An owner password alone does not keep readers out: the file opens without one but still
    // carries the limits on changes and notes.
    EXPECT_EQ(opens("owner.pdf", {}), encrypted);
    QProcess text;
    text.start("pdftotext", {"-upw", "車123", folder.filePath("both.pdf"), "-"});
    text.waitForFinished();
    EXPECT_EQ(QString(text.readAllStandardOutput()).count('\f'), 3);
}

TEST_F(ReportScreens, PrinterSettingsAreAskedForRecordedSavedInLayoutsAndReset)
{
    person.open("psold").press("印表機設定").rightClick("印表機設定");
    settings.set(option::systemPageSetup, true);
    person.press("印表機設定").closeAll();
    getPrn(installation);
    EXPECT_THAT(printer.dialogs, ElementsAre("setUp", "choose", "pageSetup", "setUp"));

    // The width of 210 is recorded both as 2100.00 and as 210.00, and 0 copies end up as COPIES=1
    // in the layout below.
    printer.setup = {.paperNumber = 9, .paper = {210, 297}, .copies = 0};
    const RowSet record = setprinter(installation).value();
    ASSERT_EQ(record.size(), 29);
    EXPECT_EQ(record[0][csResult.value] + ' ' + record[17][csResult.value], "2100.00 210.00");
    printer.cancelsPageSetup = true;
    EXPECT_FALSE(setprinter(installation));

    // PAPERSIZE is matched despite its leading blank and becomes 9, and COPIES is replaced too,
    // while COLOR and the empty entry keep their places.
    saveLayout(installation, "tag.lbx", {.printer = {" PAPERSIZE=1", "COLOR=2", "", "COPIES=4"}});
    settings.set(option::paperIntoLayouts, true);
    set92pzno(installation, "tag");
    EXPECT_THAT(loadLayout(installation, "tag").printer,
                ElementsAre("PAPERSIZE=9", "COLOR=2", "", "COPIES=1"));
    // A layout that cannot be read is named in the message, and the reset still clears the printer
    // entries of the readable one.
    writeFile("rpt/bad.frx", "{");
    person.open("allrptset").press("開始");
    EXPECT_THAT(messages().toStdString(), AllOf(HasSubstr("bad.frx"), EndsWith("重置已完成")));
    EXPECT_THAT(loadLayout(installation, "tag").printer, IsEmpty());
}

} // namespace
} // namespace workshop

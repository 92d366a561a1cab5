/*
 * Drives the label and sticker screens by key and button and checks what comes out of them:
 * barcodes scanned back from a print job, Big5 text and CSV files, started programs, and calls
 * into label printer libraries. A test sets the label options, prints, and then reads the output
 * and the messages shown. In place of a maker's library stands a recording one, copied under the
 * maker's file name, whose calls are compared as text. Taking calls or messages empties their
 * list, so a check sees only what came after the one before it.
 */
#include "common/files.h"
#include "common/options/general.h"
#include "common/options/labels.h"
#include "common/options/parts.h"
#include "platform/native_library.h"
#include "schema/repair/orders.h"
#include "schema/trade/parts.h"
#include "support/reports/read_back.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using st::goods;

struct Labels : ScreenTest {
    Labels()
    {
        // The name holds a comma, quotes and a line break, each of which the outputs must treat in
        // their own way. The barcode differs from the part number, so a test can tell which of the
        // two was printed.
        add(goods, {{goods.goodno, "OIL"},
                    {goods.goodname, "機油,\"5W\"\r\n全合成"},
                    {goods.gbarcode, "4710001"},
                    {goods.listprice, 350.5_d},
                    {goods.kindno, "油品"},
                    {goods.nw, 0.9_d},
                    {goods.gwunit, "KG"}});
        // The number has 14 characters, more than the length limits set in the tests, and the part
        // has neither barcode nor weight.
        add(goods, {{goods.goodno, "PAD-0123456789"}, {goods.goodname, "來令片"}, {goods.listprice, 1200}});
        settings.set(option::priceDecimals, 1);
        settings.set(option::labelPrinterName, "BAR");
    }

    static QString built(const QString& library)
    {
        return qApp->applicationDirPath() + "/lib" + library + ".so";
    }

    /// Three labels of the first part, and none of the second.
    void printThree(LabelOutput output)
    {
        settings.set(option::labelOutput, output);
        // The screen left open by an earlier call is closed first, so each call starts from a
        // newly opened one.
        person.closeAll().open("plabelg2").enter("列印數量", "3").press("條碼列印");
        // Rows count from 0, so this is the second part.
        person.enterCell(1, "列印數量", "0").press("確定");
    }
    QString scratch(const QString& name) const { return installation.path("tmp\\" + name); }
    QString contentOf(const QString& name) const { return big5::decode(readFile(scratch(name))); }
};

/// The recording library, as the installation will find it.
class Recorder {
public:
    explicit Recorder(const QString& path) : m_library(path) { failAt(""); }
    void failAt(const char* function) { m_library.call("failAt", {wordOf(function)}); }
    std::string calls()
    {
        // The word that comes back is read as a pointer to Big5 text.
        return big5::decode(reinterpret_cast<const char*>(m_library.call("takeCalls", {}))).toStdString();
    }

private:
    // Loading the same file twice in one process gives one instance, so what the program calls is
    // recorded where this object can read it.
    NativeLibrary m_library;
};

struct LabelPrinters : Labels {
    LabelPrinters()
    {
        // A shorter name, still with a line break; the expected calls show it printed without the
        // break.
        change({{goods.goodname, "機\r\n油"}}, goods.goodno == "OIL");
        // The program's folder is set apart from the installation's own folder, since a maker's
        // library may be loaded from the first only.
        platform.program = program.path();
    }
    /// In the program's own folder, where a label printer maker's library goes.
    Recorder install(const QString& name) const
    {
        // Each name gets a copy of its own, and a different file is a different instance, so two
        // recorders in one test do not mix their calls.
        const QString path = program.filePath(name);
        replaceFile(path, readFile(built("label_printer")));
        return Recorder(path);
    }
    static Recorder installAutomation()
    {
        // Both automation libraries are loaded, but the calls are read from ole32 alone.
        NativeLibrary{built("oleaut32")};
        return Recorder(built("ole32"));
    }
    std::string message() { return prompter.takeMessages().join('|').toStdString(); }

    TestFolder program;
};

TEST_F(Labels, AScannerReadsThePrintedBarcodes)
{
    auto& printer = FakePrinter::of(installation);
    // Prints five labels through the preview and takes the job away, so that the next round finds
    // its own at the front. A round that prints nothing fails at the access to the first job.
    const auto scanned = [&] {
        person.open("plabelg2").enter("列印數量", "5").press("條碼列印").press("確定");
        person.key(Qt::Key_P, Qt::AltModifier).key(Qt::Key_F3).closeAll();
        return scannedCodes(std::exchange(printer.jobs, {}).at(0));
    };
    settings.set(option::labelBarcodeLength, 8);
    // Cut to 8 characters, PAD-0123456789 becomes PAD-0123. The length 0 below means no cut.
    EXPECT_THAT(scanned(), ElementsAre("OIL", "PAD-0123"));
    settings.set(option::labelBarcodeLength, 0);
    EXPECT_THAT(scanned(), ElementsAre("OIL", "PAD-0123456789"));
    settings.set(option::barcodeSource, BarcodeSource::Barcode);
    // The second part has no barcode and therefore drops out.
    EXPECT_THAT(scanned(), ElementsAre("4710001"));
}

TEST_F(Labels, AnOrderGivesALabelForEachUnitAndTheEditorTakesMoreParts)
{
    using rv::orvitem;
    add(rv::outrv, {{rv::outrv.tradeno, "A1"}});
    int place = 4;
    // Line numbers run down from 3, so the order lists its lines opposite to how they are added
    // here: OIL -1, OIL 2.5, GONE 0.4.
    for (const auto& [goodno, quantity] : {std::pair{"GONE", 0.4_d}, {"OIL", 2.5_d}, {"OIL", -1_d}})
        add(orvitem, {{orvitem.tradeno, "A1"},
                      {orvitem.line_no, --place},
                      {orvitem.pkno, place},
                      {orvitem.goodno, goodno},
                      {orvitem.tradeqty, quantity}});
    settings.set(option::labelOutput, LabelOutput::Csv);

    person.open("plabelg2", "A1").press("條碼列印");
    EXPECT_THAT(person.column("貨品代號"), ElementsAre("OIL", "OIL", "GONE"));
    // A negative quantity gives no label, 2.5 rounds up to 3 and 0.4 down to 0. GONE keeps its row
    // though no such part is on file.
    EXPECT_THAT(person.column("列印數量"), ElementsAre("0", "3", "0"));
    person.key(Qt::Key_I, Qt::ControlModifier).enterCell(1, "貨品代號", "PAD-0123456789");
    EXPECT_EQ(person.cell(1, "貨品名稱"), "來令片");
    // Neither part is of this kind, and confirming leaves no file behind.
    person.press("取消").enter("貨品類別", "輪胎").press("條碼列印").press("確定");
    EXPECT_FALSE(QFile::exists(scratch("barcode.CSV")));

    // The range is upside down, as PAD sorts after OIL, and so finds nothing.
    person.enter("進廠單號", "")
        .enter("貨品代號從", "PAD-0123456789")
        .enter("貨品代號從至", "OIL")
        .press("條碼列印");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("無此資料"));
}

TEST_F(Labels, FilesAreBig5AndTheirProgramsAreStarted)
{
    settings.set(option::labelBarcodeLength, 5);
    settings.set(option::labelNameLength, 14);
    settings.set(option::labelPriceLength, 7);
    printThree(LabelOutput::Sato);
    // Widths count Big5 bytes, two to a Chinese character. The name's limit of 14 counts the line
    // break too: up to 全 makes 13 bytes, and the next character no longer fits. Padding brings the
    // name to 14 and the price to 7, and the count follows as four digits, so 350.5 and 0003 run
    // together.
    EXPECT_EQ(contentOf("barcode.txt"),
              "OIL  機油,\"5W\"全     350.50003\r\nPAD-0來令片         1200.00000\r\n");
    printThree(LabelOutput::Csv);
    // Text is quoted with inner quotes doubled, while the price stands bare with its one decimal.
    EXPECT_EQ(contentOf("barcode.CSV"), "gbarcode,goodname,listprice,pnw\r\n"
                                        "\"OIL\",\"機油,\"\"5W\"\"全\",350.5,\"0003\"\r\n"
                                        "\"PAD-0\",\"來令片\",1200.0,\"0000\"\r\n");
    printThree(LabelOutput::WinLabel);
    // These fields carry no quotes, so the comma in the name turns into a full-width one and the
    // quotes are dropped.
    EXPECT_THAT(contentOf("barcode.CSV").toStdString(),
                StartsWith("gbarcode,goodno,goodname,listprice,pnw\r\nOIL,OIL,機油，5W全,350.5,0003\r\n"));
    // Only the two CSV outputs name their file.
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("轉檔完成,檔名:" + scratch("barcode.CSV"),
                                                     "轉檔完成,檔名:" + scratch("barcode.CSV")));
    // Three outputs but two programs: the plain CSV starts none.
    EXPECT_THAT(platform.startedPrograms,
                ElementsAre(ElementsAre("HTCLE", "GLABEL.INI", scratch("barcode.txt")),
                            ElementsAre(_, "-s", "-F", "rpt\\gbarcode.wlf")));

    platform.failing = true;
    printThree(LabelOutput::Sato);
    // 350.5 just fits five places, 1200.0 needs six. The part is refused although none of its
    // labels are wanted, and before the program is started: the platform still fails, yet the
    // message is about the price.
    settings.set(option::labelPriceLength, 5);
    printThree(LabelOutput::Sato);
    EXPECT_THAT(prompter.takeMessages(),
                ElementsAre("條碼列印不成功!\n無法啟動 HTCLE",
                            "條碼列印不成功!\nPAD-0123456789 的售價超過參數設定之單價長度"));
}

TEST_F(LabelPrinters, ArgoxGetsItsCallsAndItsFailureIsTold)
{
    printThree(LabelOutput::Argox);
    EXPECT_THAT(message(), HasSubstr("無法載入程式庫 WINPPLA.DLL"));
    // Whoever may write the shared folder cannot have every workstation run a library of the maker's name.
    writeFile("WINPPLA.DLL", readFile(built("label_printer")));
    printThree(LabelOutput::Argox);
    EXPECT_THAT(message(), HasSubstr("無法載入程式庫 WINPPLA.DLL"));
    // The lower-case file must be found although the program asks for WINPPLA.DLL.
    Recorder argox = install("winppla.dll");
    printThree(LabelOutput::Argox);
    // The 3 in A_Print_Out is the number of labels. The second part, with a count of 0, causes no
    // call.
    EXPECT_EQ(argox.calls(), R"(A_CreatePrn 1 "bacode.prn"
A_Set_Darkness 10
A_Prn_Text_TrueType_W 60 62 25 11 "Arial" 1 10 0 0 0 "AB1" "售價350.5" 1
A_Prn_Text_TrueType 8 9 25 "Arial" 1 10 0 0 0 "AB2" "OIL" 1
A_Prn_Text_TrueType 8 1 20 "Arial" 1 10 0 0 0 "AB3" "機油" 1
A_Prn_Barcode 10 22 1 65 2 6 30 78 0 "OIL"
A_Print_Out 1 1 3 1
A_ClosePrn
)");
    EXPECT_EQ(message(), "");
    argox.failAt("A_Print_Out");
    printThree(LabelOutput::Argox);
    // The printer must be closed even after a failed call.
    EXPECT_THAT(argox.calls(), EndsWith("A_ClosePrn\n"));
    EXPECT_THAT(message(), HasSubstr("A_Print_Out 傳回錯誤 1"));
}

TEST_F(LabelPrinters, GodexAndTscPrintOnTheNamedPrinter)
{
    Recorder godex = install("EZWEB.DLL");
    printThree(LabelOutput::Godex);
    EXPECT_THAT(godex.calls(),
                AllOf(StartsWith("openport \"BAR\"\nbeginjob 30 5 2 0 3 0\nsendcommand \"^Q30,3\"\n"),
                      EndsWith(R"(sendcommand "^L"
sendcommand "^P3"
sendcommand "BA,24,126,2,4,58,0,1,OIL"
ecTextOut 26 94 28 "細明體" "機油"
ecTextOut 24 60 28 "細明體" "OIL"
ecTextOut 218 26 28 "細明體" "售價350.5"
sendcommand "E"
endjob
closeport
)")));
    Recorder tsc = install("TSCLIB.DLL");
    printThree(LabelOutput::Tsc);
    EXPECT_EQ(tsc.calls(), R"(openport "BAR"
setup "50" "30" "2" "10" "0" "0" "0"
clearbuffer
barcode "24" "126" "39" "80" "1" "0" "2" "4" "OIL"
windowsfont 26 96 50 0 0 0 "細明體" "機油"
windowsfont 24 60 50 0 0 0 "細明體" "OIL"
windowsfont 218 26 50 0 0 0 "細明體" "售價350.5"
printlabel "1" "3"
closeport
)");
    settings.set(option::labelPrinterName, "");
    printThree(LabelOutput::Tsc);
    EXPECT_EQ(message(), "參數設定之條碼機名稱位設定!");
    EXPECT_EQ(tsc.calls(), "");
}

TEST_F(LabelPrinters, AutomationObjectsAreFilledPrintedAndReleased)
{
    Recorder windows = installAutomation();
    const std::string layouts = installation.path("rpt").toStdString();
    printThree(LabelOutput::LabelView);
    // The recorder writes characters beyond ASCII as their code in hexadecimal: 6A5F and 6CB9 are
    // 機 and 油.
    EXPECT_EQ(windows.calls(), "Lblvw.Document\nOpen \"" + layouts + R"(/glabel.lbl" true
LabelFields
Item "gbarcode"
Value = "OIL"
Item "goodname"
Value = "<6A5F><6CB9>"
Item "listprice"
Value = "350.5"
PrintLabel 3
)");
    printThree(LabelOutput::Brother);
    EXPECT_THAT(windows.calls(), AllOf(StartsWith("bpac.Document\nOpen \"" + layouts +
                                                  "/lplabelg3.lbx\"\nStartPrint \"\" 1\n"),
                                       HasSubstr("GetObject \"gbarcodec\"\nText = \"OIL\"\n"),
                                       EndsWith("Text = \"350.5\"\nPrintOut 3 16\nEndPrint\nClose\n")));
    EXPECT_EQ(message(), "");

    // Fails once with the object already created and once at its creation.
    for (const auto& [call, told] :
         {std::pair{"Open", "Open 不成功"}, {"bpac.Document", "無法建立物件 bpac.Document"}}) {
        windows.failAt(call);
        printThree(LabelOutput::Brother);
        EXPECT_THAT(message(), HasSubstr(told));
        EXPECT_THAT(windows.calls(), Not(AnyOf(HasSubstr("PrintOut"), HasSubstr("still held"))));
    }
}

TEST_F(LabelPrinters, TheWorkshopsScriptPrintsInTheProgramsPlace)
{
    Recorder tsc = install("TSCLIB.DLL");
    settings.set(option::labelOutput, LabelOutput::Tsc);
    person.open("plabelg2").press("程序調整").press("報表格式");
    settings.set(option::labelsByScript, true);
    person.press("程序調整").press("條碼列印");
    // The messages so far tell, in order, that the program may not be changed as set, that the
    // layout needs another kind of output, and that the script file does not exist.
    EXPECT_EQ(
        message(),
        "系統程序須調整為可修改模式,方能修改.請調整參數設定!|服務程式採條碼字型者,才能使用!,請調整參數!|"
        "檔案不存在,執行預設程式!|程序檔:prg\\plabelset.prg 未建立!");

    // The script sees the settings as variables and the labels as a list.
    writeFile("prg/plabelset.prg",
              R"(openport(cBarcode_Printer_name); sendcommand(nSertype + "\n" + cBgoodno);
        for (const label of labels()) printlabel(label.listprice, label.nw * nPcount);)");
    person.enter("列印數量", "2").press("條碼列印").press("確定");
    // The line break put into the command is dropped. In a label, nw is the number of labels and
    // not the part's weight: 2 times nPcount, also 2, makes 4 for both parts.
    EXPECT_EQ(
        tsc.calls(),
        "openport \"BAR\"\nsendcommand \"7OIL\"\nprintlabel \"350.5\" \"4\"\nprintlabel \"1200\" \"4\"\n");

    EXPECT_EQ(person.press("程序調整").top(), "scripteditor");
    settings.set(option::labelOutput, LabelOutput::Layout);
    EXPECT_EQ(person.key(Qt::Key_Escape).press("報表格式").top(), "layoutdesigner");
    // The seventh right is withdrawn, which takes both buttons away and does not just disable
    // them.
    grant({2, 8}, "1111110111");
    person.closeAll().open("plabelg2");
    EXPECT_FALSE(person.isShown("程序調整") || person.isShown("報表格式"));
}

TEST_F(Labels, StickersArePrintedAsOftenAndAsTheyWereEdited)
{
    settings.set(option::ownPartFields[0].caption, "產地");
    auto& printer = FakePrinter::of(installation);
    person.open("plabelg").press("印表列印").press("取消").press("印表列印");
    person.enterCell(0, "貨品名稱", "機油").enterCell(0, "張數", "2").enterCell(0, "產地", "日本");
    // A count of 0 leaves this sticker out, so the text typed into the row must not appear in
    // print.
    person.enterCell(1, "張數", "0")
        .enterCell(1, "自定(C2)", "盒裝")
        .addLine({{"貨品代號", "pad-0123456789"}})
        .press("確定");
    // Two edited stickers of the first part and one of the added part stand side by side.
    EXPECT_THAT(
        printer.takeText(),
        StartsWith(
            "機油 機油 來令片\nOIL OIL PAD-0123456789\n淨重 0.9 KG 淨重 0.9 KG\n產地 日本 產地 日本\n"));
    // The edits are for this print only; the parts on file stay as they were.
    EXPECT_THAT(stored(goods.udcname1), Each(""));
}

} // namespace
} // namespace workshop

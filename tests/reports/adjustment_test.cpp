/*
 * Plays a user who adjusts screens through the scripts in the prg folder: person opens windows and
 * types, the script editor saves and compiles, and the tests then compare files, windows and
 * messages. The prompter gathers messages until takeMessages empties it, so a check sees what came
 * since the one before. Answers to questions have to be prepared before the key that raises them.
 */
#include "reports/report_test.h"

#include "common/files.h"
#include "framework/script.h"
#include "reports/adjust/caption_scripts.h"
#include "reports/adjust/catalogue.h"

namespace workshop {
namespace {

using namespace testing;

struct Adjusting : ReportTest {
    QByteArray script(const QString& name) { return readFile(installation.path(scriptFile(name))); }
    Driver& append(const QString& text) { return person.key(Qt::Key_End, Qt::ControlModifier).keys(text); }
};

TEST_F(Adjusting, AnEditedCaptionScriptChangesTheScreenAtItsNextOpening)
{
    writeStarterScripts(installation);
    person.open("ctm").press("調整").press("確定");
    // Comparing the messages as a whole list also shows that Escape, coming after F3, raised no
    // question about saving.
    append(R"(ooKey.ctmname.caption = "車主";)").key(Qt::Key_F3).key(Qt::Key_Escape);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("請按確定鈕開始編譯程式!"));
    EXPECT_EQ(person.top(), "scr_ctm");
    EXPECT_TRUE(person.closeAll().open("ctm").isShown("車主"));
}

TEST_F(Adjusting, CompilingNamesTheLineAndClosingAsksBeforeWorkIsLost)
{
    writeFile("prg/EX_PCTM.PRG", "var a = 1;\n");
    // Key_Up picks the export script; without it the same button opens the layout designer.
    person.open("pctm").press("程式調整").key(Qt::Key_Up).press("確定");
    append("var b = ;").key(Qt::Key_F9);
    EXPECT_THAT(prompter.takeMessages().join("").toStdString(), HasSubstr("第 2 行"));

    // Cancel must leave both the editor and the file as they were; Yes then saves the faulty
    // script too, and the mistake is reported again on leaving.
    prompter.answer("是否存檔", Answer::Cancel);
    EXPECT_EQ(person.key(Qt::Key_Escape).top(), "scripteditor");
    EXPECT_EQ(script("ex_pctm"), "var a = 1;\n");
    prompter.answer("是否存檔", Answer::Yes);
    EXPECT_EQ(person.press("離開").text("Opkey1"), "匯出程式調整(Export)");
    EXPECT_EQ(script("ex_pctm"), "var a = 1;\nvar b = ;");
    EXPECT_THAT(prompter.takeMessages().last().toStdString(), StartsWith("ex_pctm.prg 第 2 行"));
}

TEST_F(Adjusting, EachChoiceLooksForItsOwnScriptAndCreatesNone)
{
    // The two scr_registry rows differ only in the newline typed first, which moves the expected
    // file from Scr_newsvevent to Scr_registry.
    const struct {
        const char *window, *value, *keys, *message;
    } cases[] = {
        {"Scr_cashin", "", " ", "欄位名稱調整檔(prg\\Scr_cashin.prg),不存在"},
        {"scr_outrv", "", " ", "欄位名稱調整檔(prg\\Scr_outrvsfmt.prg),不存在"},
        {"scr_registry", "", " ", "欄位名稱調整檔(prg\\Scr_newsvevent.prg),不存在"},
        {"scr_registry", "", "\n ", "欄位名稱調整檔(prg\\Scr_registry.prg),不存在"},
        {"scr_pgoods", "pgoods", "\n \t\t\t ", "欄位名稱調整檔(prg\\Scr_pgoods.prg),不存在"},
        {"scr_pdayrvo", " pdayrvo ", "  ", "匯出檔(prg\\ex_pdayrvo.prg),不存在"},
    };
    for (const auto& [window, value, keys, message] : cases) {
        person.open(window, value).keys(keys).press("確定").closeAll();
        EXPECT_THAT(prompter.takeMessages(), ElementsAre(message));
    }
    EXPECT_TRUE(QDir(installation.path("prg")).isEmpty());
}

TEST_F(Adjusting, TheUserPrintsScriptIsEditedButNotCompiled)
{
    // A lone bracket cannot compile, so an empty message list proves that nothing tried.
    writeFile("prg/Scr_pusermark.prg", "(");
    EXPECT_EQ(person.open("scr_pusermark").key(Qt::Key_Down).press("確定").top(), "scripteditor");
    person.press("離開");
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
}

TEST_F(Adjusting, AScreenWithoutAWindowOfItsOwnGetsAStarterThatStaysInTheScriptFolder)
{
    person.open("scr_stdadj", "Scr_risksup").press("確定").press("存檔").closeAll();
    EXPECT_EQ(script("Scr_risksup"), starterScript("risksup"));
    // Both kinds of separator are used to climb out of the folder, yet only the last part of the
    // name counts.
    person.open("scripteditor", "..\\../stray").press("存檔");
    EXPECT_TRUE(QFile::exists(installation.path("prg/stray.prg")));
}

TEST_F(Adjusting, NothingOpensWithoutTheRightToAdjust)
{
    grant(*registry.find("ctm")->key, "1111110");
    person.open("ctm");
    for (const char* window : {"scr_ctm", "scr_stdadj", "scripteditor", "layoutdesigner"}) {
        person.act([&] { workspace.guard([&] { workspace.open(window); }); });
        EXPECT_EQ(person.top(), "ctm");
        EXPECT_THAT(prompter.takeMessages().join("").toStdString(), HasSubstr("使用權限不足"));
    }
}

TEST_F(Adjusting, StartersAreCommentsThatWorkOnceUncommentedAndReplaceNothing)
{
    writeFile("prg/SCR_CTM.prg", "ours");
    writeStarterScripts(installation, {"desk"});
    writeStarterScripts(installation, {"desk"});
    EXPECT_EQ(script("Scr_ctm"), "ours");
    EXPECT_EQ(adjustments().size(), 108u);
    // SCR_CTM.prg has to count as Scr_ctm here: a second file beside it would make 112.
    EXPECT_EQ(QDir(installation.path("prg")).entryList(QDir::Files).size(), 108 + 3);
    for (const char* name : {"Scr_desk", "Scr_outrvsfmt", "Scr_newsvevent"})
        EXPECT_FALSE(Script::hasStatements(installation.path(scriptFile(name)))) << name;

    // Keeps what follows the last bare comment line and strips the marks; mid(3) drops the first
    // one, which has no newline before it.
    const QString examples = QString(script("Scr_sup")).section("//\n", -1).replace("\n// ", "\n").mid(3);
    writeFile("prg/Scr_sup.prg", examples.toUtf8());
    EXPECT_EQ(person.open("sup").window()->windowTitle(), "新的視窗標題");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("開啟時要顯示的訊息"));
}

} // namespace
} // namespace workshop

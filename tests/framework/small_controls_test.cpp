// The ready-made controls, on screens made for the purpose.
#include "common/server/server.h"
#include "framework/field_groups.h"
#include "framework/small_controls.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "support/database_server.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test hands over a function that builds a form; the fixture wraps it in a screen of its own,
// so a control is driven by keys and clicks without any real screen of the program around it.
struct SmallControls : ScreenTest {
    // The opener keeps copies of `form` and `mode`, because it runs when the screen is opened and
    // not here. What the form itself captures by reference, such as a test's local variable, must
    // outlive the screen.
    Driver& show(const std::function<Element(Screen&)>& form, Mode mode = Mode::Edit)
    {
        registry.add("trial", [=, this](const Opening& opening) {
            auto screen = std::make_unique<Screen>(opening, "試", mode);
            screen->bindRow(part);
            screen->setForm(form(*screen));
            return screen;
        });
        return person.open("trial");
    }

    // The row belongs to the fixture and not to the screen, so a test can read from it what a
    // control has written.
    Row part{st::goods};
};

TEST_F(SmallControls, TheMailButtonReportsSuccessOnlyWhenTheMailWasTaken)
{
    const MailDraft draft{" a@b.tw ", "保養", "您好"};
    platform.failing = true;
    show([&](Screen& screen) { return msmail(screen, draft); }).press("傳郵件");
    // The wording of the failure is left open: exactly one message must come, and it must not be
    // the one of success.
    EXPECT_THAT(prompter.takeMessages(), ElementsAre(testing::Ne("傳送完成!")));

    platform.failing = false;
    person.press("傳郵件");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("傳送完成!"));
    // The draft's address has a space on both sides; the platform must get it trimmed.
    EXPECT_EQ(platform.mailDrafts.value(0).address, "a@b.tw");
}

TEST_F(SmallControls, TheSliderAndItsFieldFollowEachOther)
{
    int scale = 4;
    show([&](Screen& screen) { return getslider(screen, scale); });
    EXPECT_EQ(person.key(Qt::Key_Right).text("目前刻度"), "5");
    // The typed 8 has to reach the slider before the key does: 8 - 1 gives 7, while a slider still
    // at 5 would give 4.
    person.enter("目前刻度", "8").key(Qt::Key_Left);
    EXPECT_EQ(scale, 7);
}

TEST_F(SmallControls, APhotoIsKeptInItsFieldAndTakenBackAfterEditing)
{
    const auto paint = [](const QString& path, Qt::GlobalColor colour) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path) ? path : QString();
    };
    // The field holds the picture as base64 text. One pixel is enough, since each picture is
    // painted in a single colour.
    const auto shownColour = [&] {
        const QString stored = part[st::goods.rem];
        return QImage::fromData(QByteArray::fromBase64(stored.toLatin1())).pixelColor(0, 0);
    };
    show([](Screen& screen) { return getphoto(screen, st::goods.rem); });
    // The name says bitmap but the content is text, so the file is refused by what is in it, and
    // with no photo kept there is nothing to edit.
    prompter.answerFile(writeFile("no.bmp", "text"));
    EXPECT_FALSE(person.press("新增").isEnabled("修改"));
    EXPECT_THAT(prompter.takeMessages().join("").toStdString(), HasSubstr("不是圖形檔"));

    prompter.answerFile(paint(folder.filePath("red.bmp"), Qt::red));
    person.press("新增");
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    // The change to blue is made while the prompt is standing, as a person would make it in
    // another program; the file is read back after the Ok.
    prompter.answer("請按確定", Answer::Ok, [&] { paint(platform.openedFiles.last(), Qt::blue); });
    person.press("修改");
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
    EXPECT_FALSE(QFile::exists(platform.openedFiles.last()));
}

TEST_F(SmallControls, GroupedFieldsAreTypedInTurnPastTheHiddenOne)
{
    std::array<QString, 7> texts;
    const auto box = [&](int place) { return field(texts[place], {}).width(2); };
    const Button nothing = button({}, [] {});
    show([&](Screen&) {
        return dbwgetkey("說明", {box(0), box(1), box(2), box(3), box(4), box(5), box(6)},
                         {nothing, nothing, nothing, nothing});
    }).keys("a\nb\nc\nd\ne\nf\n");
    // Six letters go into seven boxes: the third is passed over and stays empty, so "c" lands in
    // the fourth.
    EXPECT_THAT(texts, ElementsAre("a", "b", "", "c", "d", "e", "f"));
}

} // namespace
} // namespace workshop

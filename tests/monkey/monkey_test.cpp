// Seeded random keys and clicks into every screen: no crash, no hang, no unexpected error, and sound data
// after. MONKEY_STEPS, MONKEY_SEED and MONKEY_SCREEN make a longer run, another one, or one on a single
// screen.
#include "common/options/general.h"
#include "console/dice.h"
#include "driver/driver.h"
#include "framework/theme.h"
#include "sample/generator/sample.h"
#include "shell/all_screens.h"
#include "soak/audit/audit.h"
#include "support/installation_test.h"
#include "support/reports/read_back.h"

#include <QAbstractButton>

namespace workshop {
namespace {

// Screens are dealt out over this many cases: case n plays the names at places n, n + 6, n + 12
// and so on. The loop's stride and the suite's range must both come from this constant, or screens
// would be left out or played twice.
constexpr int shares = 6;

// One step types one of these whole. Beside plain values they hold a fourteen-digit number, a 30th
// of February, the characters that SQL patterns and quoting treat specially, a lone blank, a
// formula and a path leading upwards.
constexpr const char* words[] = {
    "1",         "2",      "0",        "-3",     "12.5",   "100",    "9999999", "99999999999999", "113.04.15",
    "113.02.30", "C00001", "AAA-1688", "A00001", "A00002", "W00001", "E00001",  "V001",           "S01",
    "01",        "02",     "王堃",     "%_'\"",  " ",      "=1+1",   "../x"};
// A key listed more than once comes up more often: Return fills four of the 31 entries.
constexpr Qt::Key keys[] = {
    Qt::Key_Return,    Qt::Key_Return, Qt::Key_Return, Qt::Key_Return,   Qt::Key_Tab,   Qt::Key_Tab,
    Qt::Key_Backtab,   Qt::Key_Down,   Qt::Key_Down,   Qt::Key_Up,       Qt::Key_Left,  Qt::Key_Right,
    Qt::Key_Home,      Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Delete,
    Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_F2,     Qt::Key_F2,       Qt::Key_F3,    Qt::Key_F3,
    Qt::Key_F4,        Qt::Key_F5,     Qt::Key_F6,     Qt::Key_F6,       Qt::Key_F7,    Qt::Key_F8,
    Qt::Key_F9};
constexpr Qt::Key withAlt[] = {Qt::Key_A, Qt::Key_E, Qt::Key_E, Qt::Key_D, Qt::Key_R,
                               Qt::Key_K, Qt::Key_L, Qt::Key_M, Qt::Key_P};
constexpr Qt::Key withControl[] = {Qt::Key_A, Qt::Key_I, Qt::Key_D, Qt::Key_K, Qt::Key_Z, Qt::Key_Tab};

// A variable that is set but holds no number gives 0, not the default, so MONKEY_STEPS=abc plays
// no step at all.
int fromEnvironment(const char* name, int otherwise)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

/// Answers at random, and minds what must never be shown.
class RandomPrompter : public ScriptedPrompter {
public:
    RandomPrompter(Dice& dice, QString folder) : m_dice(dice), m_folder(std::move(folder)) {}

    // Null until the fixture's constructor body sets it, because the prompter is built before the
    // installation that holds the store.
    const Store* store = nullptr;

    Answer ask(const Message& message) override
    {
        // Opening or saving the file this prompter itself handed out may well fail. An unfinished
        // operation is an error only when the message does not name that folder.
        const bool blamesTheChosenFile = message.text.contains(m_folder);
        EXPECT_FALSE(message.text.contains("作業未完成") && !blamesTheChosenFile)
            << message.text.toStdString();
        // No question may be put while a transaction is open, whatever the question is about.
        EXPECT_FALSE(store && store->inTransaction()) << message.text.toStdString();
        switch (message.buttons) {
        case Message::Ok:
            return Answer::Ok;
        case Message::YesNo:
        case Message::YesNoCancel:
            return m_dice.percent(60) ? Answer::Yes : Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    std::optional<QString> fileToOpen(const FileQuestion&) override
    {
        return maybe(m_folder + "/sysinit.ovl");
    }
    std::optional<QString> fileToSave(const FileQuestion&) override { return maybe(m_folder + "/tmp/saved"); }
    std::optional<QString> folder(const FileQuestion&) override { return maybe(m_folder + "/tmp"); }
    std::optional<int> colour(int preselected) override
    {
        // Two rolls: 30 in 100 give no colour, 35 the preselected one and 35 any 24-bit value.
        return m_dice.percent(70) ? std::optional(m_dice.percent(50) ? preselected : m_dice.below(0x1000000))
                                  : std::nullopt;
    }

private:
    std::optional<QString> maybe(const QString& path)
    {
        // Without a path the question counts as cancelled, so both ways out of a file dialog are
        // taken.
        return m_dice.percent(70) ? std::optional(path) : std::nullopt;
    }

    // A reference to the fixture's dice, so reseeding them there makes the answers repeatable
    // along with the keys.
    Dice& m_dice;
    QString m_folder;
};

void clickSomewhere(Driver& person, Dice& dice)
{
    // The window itself is the first target, so there is something to pick even when no child
    // qualifies.
    QWidgetList targets{person.window()};
    // The search also finds children that belong to other windows, hence the comparison of
    // windows. Widgets with a layout are passed over for the ones inside them, and labels are left
    // out.
    for (QWidget* widget : person.window()->findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && widget->window() == person.window() &&
            !widget->layout() && !qobject_cast<QLabel*>(widget))
            targets << widget;
    QWidget* target = dice.pick(targets);
    // The lower bound of 1 keeps the dice from being asked for a number below zero or less. In a
    // tall widget only the top 200 pixels are hit.
    const QPoint place(dice.below(std::max(target->width(), 1)),
                       dice.below(std::clamp(target->height(), 1, 200)));
    const int kind = dice.below(10);
    person.clickAt(target, place, kind == 0 ? Driver::Right : kind == 1 ? Driver::Double : Driver::Single);
}

void doSomething(Driver& person, Dice& dice)
{
    // One roll decides: 25 in 100 type a word, 35 press a plain key, 10 one with Alt, 4 one with
    // Control, and the other 26 click.
    const int choice = dice.below(100);
    if (choice < 25)
        person.keys(dice.pick(words));
    else if (choice < 60)
        person.key(dice.pick(keys), dice.percent(5) ? Qt::ShiftModifier : Qt::NoModifier);
    else if (choice < 70)
        person.key(dice.pick(withAlt), Qt::AltModifier);
    else if (choice < 74)
        person.key(dice.pick(withControl), Qt::ControlModifier);
    else
        clickSomewhere(person, dice);
}

// The parameters are whether the sample data is loaded and which share of the screens to play.
struct Monkey : testing::TestWithParam<std::tuple<bool, int>> {
    Monkey()
    {
        prompter.store = &installation.store;
        FakePrinter::of(installation);
        applyTheme(installation.settings._xformrgb);
    }

    void play(const QString& name, int steps)
    {
        SCOPED_TRACE(name.toStdString());
        // Seeded by the screen's name, so the dice fall the same whether the screen is played
        // alone or after others. The prompter draws from the same dice.
        dice = Dice(seed + qHash(name, 0));
        for (int step = 0; step < steps; ++step) {
            // A window that was opened from this one is left again before long.
            if (workspace.screens().size() > 1 && dice.percent(5))
                person.key(Qt::Key_F4).key(Qt::Key_Escape);
            // With no window open the step goes into opening the screen. That is the case at the
            // first step, and again whenever the keys have closed the last window.
            person.window() ? doSomething(person, dice) : void(person.open(name));
        }
        // Closing comes before the check, so that whatever the closing itself writes is checked
        // too.
        person.closeAll();
        EXPECT_EQ(installation.store.integrityFaults(), QStringList());
    }

    // Members are built in this order and destroyed in reverse: the prompter needs the dice and
    // the folder, the installation needs the prompter, the workspace the installation and
    // registry, and the driver the workspace.
    const int seed = fromEnvironment("MONKEY_SEED", 1);
    const int steps = fromEnvironment("MONKEY_STEPS", 25);
    Dice dice{0};
    TestFolder folder;
    FakePlatform platform;
    RandomPrompter prompter{dice, folder.path()};
    Installation installation{folder.path(), platform, prompter};
    const Registry registry = allScreens();
    Workspace workspace{installation, registry};
    Driver person{workspace};
};

TEST_P(Monkey, BreaksNoScreen)
{
    const auto [onSample, share] = GetParam();
    if (onSample)
        makeSample(installation, 40);
    const QStringList names = registry.names();
    const QString only = qEnvironmentVariable("MONKEY_SCREEN");
    // With 14 names, share 1 would play places 1, 7 and 13.
    for (int place = share; place < names.size(); place += shares)
        if (only.isEmpty() || only == names[place])
            play(names[place], steps);
}

INSTANTIATE_TEST_SUITE_P(EmptyAndSample, Monkey,
                         testing::Combine(testing::Bool(), testing::Range(0, shares)));

// Runs once and not per parameter, so GetParam must not be called here.
TEST_F(Monkey, LeavesStockCreditAndBalancesRightInTheDocumentScreens)
{
    makeSample(installation, 40);
    // The master forms let a balance be typed over, and a customer or part be deleted.
    installation.settings.set(option::rightsOn, true);
    for (int bar = 1; bar <= 7; ++bar)
        installation.user.rights[{2, bar}] = {"0"};
    for (const char* name : {"outrv", "quotrv", "outpay", "cashinrv", "tran", "input", "inpback"}) {
        play(name, 12 * steps);
        // The data is carried from one screen to the next, so the first name reported is where a
        // fault arose; later names may only repeat it.
        EXPECT_EQ(audit(installation), QStringList()) << name;
    }
}

} // namespace
} // namespace workshop

#include "shell/console.h"

#include "common/options/reports.h"
#include "common/parameter_report.h"
#include "common/server/server.h"
#include "core/big5.h"
#include "framework/screen.h"
#include "framework/script.h"
#include "shell/setting_names.h"

namespace workshop {
namespace {

struct MenuLine {
    char key;
    const char *chinese, *english;
};

constexpr MenuLine menuLines[] = {
    {'1', "[1].設定參數", "[1].set param"},    {'2', "[2].設定參數2", "[2].set param2"},
    {'3', "[3].設定參數3", "[3].set param3"},  {'4', "[4].設定參數4", "[4].set param4"},
    {'5', "[5].設定參數5", "[5].set param5"},  {'6', "[6].設定參數6", "[6].set param6"},
    {'7', "[7].設定參數7", "[7].set param7"},  {'8', "[8].設定參數8", "[8].set param8"},
    {'9', "[9].設定參數9", "[9].set param9"},  {'A', "[A].設定參數0", "[A].set param0"},
    {'B', "[B].設定變數", "[B].set var"},      {'C', "[C].執行指令", "[C].run command"},
    {'D', "[D].管理端設定", "[D].Manage set"}, {'E', "[E].工作站端設定", "[E].clinet set"},
    {'G', "[G].暫存路徑", "[G].temp path"},    {'J', "[J ].Sql通道測試", "[J].Sql conn test"},
    {'K', "[K].選擇頁數", "[K].Select page"},  {'0', "[0 ].結束作業", "[0].quit"},
};
constexpr int linesInColumn = 7;
constexpr int lastPosition = 400;
constexpr int consoleWidth = 720;

/// One prompt is open at a time, and Enter in it leads on to the next or back to the menu.
class Console : public Screen {
public:
    explicit Console(const Opening& opening);

private:
    using Step = void (Console::*)();

    QWidget* makeMenu();
    Input prompt(Input input, const QString& name, Step onEnter);
    void ask(const QString& name, const QString& caption, const QString& beside = {});
    void started() override { showMenu(); }
    void dismiss() override { m_asking == "choice" ? reject() : showMenu(); }

    void showMenu();
    void choose();
    void askCharacter();
    void changeCharacter();
    void askValue();
    void changeSetting();
    void runCommand();
    void changeScratchFolder();
    void askDatabase() { ask("database", "Dbc:", "server"); }
    void askUser();
    void askPassword() { ask("password", "Pwd:", "user"); }
    void testConnection();

    /// A change that cannot be saved is not made.
    void save(const std::function<void(Settings&)>& change);
    void tell(const char* chinese, const char* english)
    {
        installation().prompter.ask(
            {wording(chinese, english), wording("訊息視窗", "Message window"), Message::Information});
    }
    QString wording(const char* chinese, const char* english) const
    {
        return installation().wording(chinese, english);
    }
    Sysmark chosenString() const
    {
        return m_choice == "A" ? Sysmark::Zero : static_cast<Sysmark>(m_choice.at(0).toLatin1());
    }

    std::unique_ptr<Script> m_script;
    std::vector<QLabel*> m_menu;
    QLabel* m_footer = new QLabel;
    QString m_asking; ///< the name of the open prompt
    QString m_beside; ///< that of an answered one which stays in sight
    QString m_choice, m_character, m_name, m_value, m_command, m_folder;
    QString m_server, m_database, m_user, m_password;
    int m_position = 1;
};

Console::Console(const Opening& opening) : Screen(opening, {}, Mode::Edit)
{
    const auto serverValue = [](QString& value) { return field(value, {}).width(40).chars(15); };
    const Input line =
        prompt(field(m_choice, {}).width(1), "choice", &Console::choose)
            .then(prompt(field(m_position, {}).between(1, lastPosition), "position", &Console::askCharacter))
            .then(prompt(field(m_character, {}).width(1), "character", &Console::changeCharacter))
            .then(prompt(field(m_name, {}).width(30).chars(30), "name", &Console::askValue))
            .then(prompt(field(m_value, {}).width(Settings::stringLength).chars(30), "value",
                         &Console::changeSetting))
            .then(prompt(field(m_command, {}).width(250).chars(44), "command", &Console::runCommand))
            .then(prompt(field(m_folder, {}).width(250).chars(30), "folder", &Console::changeScratchFolder))
            .then(prompt(serverValue(m_server), "server", &Console::askDatabase))
            .then(prompt(serverValue(m_database), "database", &Console::askUser))
            .then(prompt(serverValue(m_user), "user", &Console::askPassword))
            .then(prompt(serverValue(m_password).password(), "password", &Console::testConnection));
    m_footer->setObjectName("note");
    setPlainStart();
    setForm(Stack{Group{"", makeMenu()}, Group{"", line}, m_footer});
    setPreferredSize(consoleWidth, 0);
}

QWidget* Console::makeMenu()
{
    auto* menu = new QWidget;
    auto* grid = new QGridLayout(menu);
    grid->setVerticalSpacing(12);
    grid->setHorizontalSpacing(110);
    for (int place = 0; place < std::ssize(menuLines); ++place)
        grid->addWidget(m_menu.emplace_back(new QLabel(" ")), place % linesInColumn, place / linesInColumn);
    return menu;
}

Input Console::prompt(Input input, const QString& name, Step onEnter)
{
    const auto goOn = [this, onEnter] {
        if (commit())
            (this->*onEnter)();
    };
    return input.named(name)
        .shownWhen([=, this] { return name == "choice" || name == m_asking || name == m_beside; })
        .enabledWhen([=, this] { return name == m_asking; })
        .onKey(Qt::Key_Return, goOn)
        .onKey(Qt::Key_Enter, goOn);
}

void Console::ask(const QString& name, const QString& caption, const QString& beside)
{
    m_asking = name;
    m_beside = beside;
    part(name)->caption = caption;
    setMode(Mode::Edit); // the focus starts anew, in the only field that takes it
    // While the prompts change places, the line needs more room for a moment than any prompt keeps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    resize(std::max(consoleWidth, minimumSizeHint().width()), height());
}

void Console::showMenu()
{
    for (QString* typed : {&m_character, &m_name, &m_value, &m_command, &m_server, &m_user, &m_password})
        typed->clear();
    m_choice = "0";
    m_position = 1;
    m_database = "DUZIR";

    setWindowTitle(wording("參數設定管理系統", "Parameter settings management system"));
    for (size_t place = 0; place < m_menu.size(); ++place)
        m_menu[place]->setText(wording(menuLines[place].chinese, menuLines[place].english));
    const QDateTime now = installation().platform.now();
    m_footer->setText(wording("系統日期:", "System date:") + now.toString("yyyyMMdd") +
                      wording("   時間:", "   time:") + now.toString("HH:mm:ss"));
    ask("choice", wording("功能選擇<0->K>:", "function select<0->K>:"));
}

void Console::choose()
{
    m_choice = m_choice.trimmed().toUpper();
    if (m_choice == "0") {
        accept();
    } else if (!m_choice.isEmpty() && QString("123456789A").contains(m_choice)) {
        ask("position", wording("輸入參數<1-400>:", "Input parameters<1-400>:"));
    } else if (m_choice == "B") {
        ask("name", wording("輸入變數名稱:", "Enter variable name:"));
    } else if (m_choice == "C") {
        ask("command", wording("指令:", "Command:"));
    } else if (m_choice == "G") {
        m_folder = settings()._xTemppath.trimmed();
        ask("folder", wording("暫存檔案路徑改為:", "Temp file path to:"));
    } else if (m_choice == "J") {
        ask("server", "Server:");
    } else {
        if (m_choice == "K") {
            save([](Settings& settings) { settings.set(option::askPagesToPrint, true); });
            tell("頁數選擇設定完成", "Pages to select settings to complete");
        }
        showMenu();
    }
}

void Console::askCharacter()
{
    const QString masked = *settingAsShown(settings(), Settings::nameOf(chosenString()));
    m_character = big5::mid(masked, m_position, 1);
    ask("character", wording("改為:", "Replaced:"), "position");
}

void Console::changeCharacter()
{
    save([this](Settings& settings) {
        if (!(isSecretPosition(chosenString(), m_position) && m_character == secretMask))
            settings.set(TextOption{chosenString(), m_position}, m_character);
    });
    installation().prompter.ask({"參數設定完成", "訊息視窗"});
    showMenu();
}

void Console::askValue()
{
    m_name = m_name.trimmed();
    if (m_name.isEmpty())
        return accept();
    const auto value = settingAsShown(settings(), m_name);
    if (!value)
        throw Refusal(wording("W沒有這個變數:", "WNo such variable:") + m_name);
    m_value = *value;
    ask("value", m_name + wording("改為:", "Replaced:"));
}

void Console::changeSetting()
{
    save([this](Settings& settings) { setByName(settings, m_name, m_value); });
    tell("變數設定完成", "Completion variable set");
    showMenu();
}

void Console::runCommand()
{
    if (isBlank(m_command))
        return showMenu();
    // One script for all the lines, so that what a line starts (a fax, say) is there for the next.
    if (!m_script)
        m_script = workspace().makeScript();
    m_script->run(m_command, "vxtool");
    ask("command", wording("指令:", "Command:"));
}

void Console::changeScratchFolder()
{
    const QString folder = m_folder.trimmed();
    save([&](Settings& settings) { settings._xTemppath = folder.endsWith('\\') ? folder : folder + '\\'; });
    tell("暫存檔路徑設定完成", "Temp file path set complete");
    showMenu();
}

void Console::askUser()
{
    isBlank(m_server) ? accept() : ask("user", "Uid:");
}

void Console::testConnection()
{
    msgbox("C" + wording("連結登入SQL SERVER 中...........", "Connect SQL SERVER............"));
    if (installation().server().connect({m_server, m_user, m_password, m_database}))
        tell("通道測試成功", "Connection test is successful");
    else
        tell("通道無法建立,測試失敗", "connection can not be established,Test fails");
    showMenu();
}

void Console::save(const std::function<void(Settings&)>& change)
{
    Settings changed = settings();
    change(changed);
    changed.save();
    installation().settings = changed;
}

} // namespace

void vxtool(Workspace& workspace)
{
    Console(workspace.opening("vxtool")).run();
}

} // namespace workshop

/*
 * Builds a desktop of tiles from two static tables, one of cards and one of drop-down menus, and
 * opens the chosen screens under their rights keys. Tiles, rail buttons and user-command buttons
 * all pass through adopt(), which wires the click and records a Part; refreshed() later copies the
 * Parts' state to the widgets. A tile opens its screen directly or drops a menu made by popUp(),
 * while a user command runs as a script that can drop such menus itself. Separate functions give
 * other code the tables and write the starter scripts.
 */
#include "shell/trading_desktop.h"

#include "common/files.h"
#include "common/options/slips.h"
#include "framework/registry.h"
#include "framework/script.h"
#include "framework/theme.h"
#include "reports/adjust/caption_scripts.h"
#include "reports/adjust/script_editor.h"

#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace workshop {
namespace {

const std::map<QString, std::vector<TradingEntry>>& menus()
{
    // A tile whose name is a key here drops that menu instead of opening a screen. No tile is
    // named gamenu2; a user command reaches it through showMenu(). It offers the same two screens
    // as the end of gamenu, but under {1, 9} and {1, 10} instead of {4, 9} and {4, 10}.
    static const std::map<QString, std::vector<TradingEntry>> all{
        {"sgsubmenu",
         {{"銷貨轉帳處理", "outpacc", {5, 4}},
          {"銷退轉帳處理", "outbacc", {5, 5}},
          {"收款沖帳轉帳", "cashiacc", {5, 6}},
          {"進貨轉帳處理", "inpacc", {5, 7}},
          {"進退轉帳處理", "inpbacc", {5, 8}},
          {"付款沖帳轉帳", "cashoacc", {5, 9}}}},
        {"ctmdemenu", {{"應收對帳單明細表", "pctmde", {1, 4}}, {"應收對帳單總計表", "pctmde3", {1, 5}}}},
        {"supdemenu", {{"應付對帳單明細表", "psupde", {2, 4}}, {"應付對帳單總計表", "psupde3", {2, 5}}}},
        {"gamenu",
         {{"日    記    帳", "pacc", {4, 5}},
          {"分    類    帳", "pditem", {4, 6}},
          {"試    算    表", "ptrial", {4, 7}},
          {"損    益    表", "pincome", {4, 8}},
          {"資產負債表[報告式]", "passeta", {4, 9}},
          {"資產負債表[帳戶式]", "passetb", {4, 10}}}},
        {"gamenu2", {{"資產負債表[報告式]", "passeta", {1, 9}}, {"資產負債表[帳戶式]", "passetb", {1, 10}}}},
    };
    return all;
}

struct Card {
    QString title;
    std::vector<TradingArea> areas;
    bool isFlow = false;
};

const std::vector<std::vector<Card>>& rows()
{
    using enum Qt::Key;
    // Rows of cards, from top to bottom. Hot keys must differ, since keyPressEvent() stops at the
    // first enabled match. A tile without a rights key must have its name in menus(), because its
    // entries carry the keys.
    static const std::vector<std::vector<Card>> all{
        {{"基本資料",
          {{"ctm", "客戶資料", "people", Key_C, {3, 1}},
           {"goods", "零件資料", "part", Key_G, {3, 2}},
           {"sup", "廠商資料", "shop", Key_S, {3, 3}}}},
         {"銷售",
          {{"quot", "客戶報價", "statement", Key_Q, {1, 1}},
           {"output", "客戶銷貨", "receipt", Key_O, {1, 2}},
           {"outpback", "銷貨退回", "return", Key_R, {1, 3}}},
          true}},
        {{"採購",
          {{"prepo", "請購作業", "checklist", Key_P, {2, 1}},
           {"input", "廠商進貨", "truck", Key_I, {2, 2}},
           {"inpback", "進貨退出", "return", Key_B, {2, 3}}},
          true},
         {"應收與應付",
          {{"cashin", "應收沖帳", "cash", Key_M, {1, 8}},
           {"ctmdemenu", "應收對帳", "statement", Key_D},
           {"cashout", "應付沖帳", "wallet", Key_N, {2, 7}},
           {"supdemenu", "應付對帳", "statement", Key_E}}}},
        {{"轉帳與總帳",
          {{"sgsubmenu", "轉帳處理", "import", Key_T},
           {"items", "會計科目", "category", Key_K, {4, 1}},
           {"acc", "傳票資料", "receipt", Key_A, {4, 3}},
           {"gamenu", "總帳報表", "history", Key_L}}}},
    };
    return all;
}

bool isMenu(const TradingArea& area)
{
    return menus().contains(area.name);
}

} // namespace

// The reference stays good for the life of the program. An unknown name throws std::out_of_range,
// so a name that comes from a script has to be checked first.
const std::vector<TradingEntry>& tradingMenu(const QString& name)
{
    return menus().at(name);
}

std::vector<TradingArea> tradingAreas()
{
    std::vector<TradingArea> areas;
    for (const std::vector<Card>& row : rows())
        for (const Card& card : row)
            areas.insert(areas.end(), card.areas.begin(), card.areas.end());
    return areas;
}

TradingDesktop::TradingDesktop(const Opening& opening) : Screen(opening, "商業進銷存與會計")
{
    setPreferredSize(1200, 640);
    layout()->addWidget(m_board);
    addCards();
    addUserCommands();
    addRail();
    QLabel* title = m_board->label("商業進銷存與會計", 22, inkColour, true);
    m_board->heading().addWidget(title);
    m_board->heading().addStretch();
    // Comes last, because captions, tips, availability and hiding are so far set in the Parts and
    // reach the widgets here.
    refreshed();
}

// Caption and tip are taken from the button as it is now, so its text must be set beforehand. The
// caller may go on changing the returned Part: m_parts is a list, and adding to it does not move
// the earlier ones.
TradingDesktop::Part& TradingDesktop::adopt(QAbstractButton* button, const QString& name,
                                            std::function<void()> action)
{
    connect(button, &QAbstractButton::clicked, this, [this, action] { guard(action); });
    Part& part = m_parts.emplace_back();
    part.widget = button;
    part.name = name;
    part.caption = button->text();
    part.tip = button->toolTip();
    button->setObjectName(name);
    expose(part);
    return part;
}

// Sales slips have two screens, and the setting picks one. The tile keeps the area's own name as
// its object name either way.
QString TradingDesktop::screenOf(const TradingArea& area) const
{
    if (area.name == "output" && settings()[option::salesSlipForm] == SalesSlipForm::SalesUnits)
        return "output1";
    return area.name;
}

Tile* TradingDesktop::tile(const TradingArea& area, Tile::Look look)
{
    auto* tile = new Tile(look, area.icon, area.caption);
    tile->setHotKey(QKeySequence(Qt::ALT | area.hotKey).toString());
    m_hotKeys.emplace_back(area.hotKey, tile);
    if (isMenu(area)) {
        const QString menu = area.name;
        Part& part = adopt(tile, menu, [this, menu, tile] {
            // A mouse click drops the menu at the pointer. With a hot key or Enter the pointer may
            // be elsewhere, and the menu then opens from the middle of the tile.
            const QPoint middle = tile->mapToGlobal(tile->rect().center());
            showMenu(menu, tile->underMouse() ? QCursor::pos() : middle);
        });
        // Lit once any of its screens is built.
        part.available = std::ranges::any_of(
            tradingMenu(menu), [this](const TradingEntry& entry) { return workspace().has(entry.screen); });
        return tile;
    }
    // Settled once, when the tile is built, and captured by the click action.
    const QString screen = screenOf(area);
    const RightsKey key = area.key;
    // The area's own function: the tile takes no right of its own, the screen gets the user's for it.
    Part& part = adopt(tile, area.name, [this, screen, key] { open(screen, {}, key); });
    part.available = workspace().has(screen);
    return tile;
}

void TradingDesktop::addCards()
{
    for (const std::vector<Card>& row : rows()) {
        m_board->addRow(1);
        for (const Card& card : row) {
            std::vector<Tile*> tiles;
            for (const TradingArea& area : card.areas)
                tiles.push_back(tile(area, Tile::Plain));
            m_board->addCard(card.title, tiles, card.isFlow);
        }
    }
}

void TradingDesktop::addRail()
{
    const auto quick = [this](const QString& name, const QString& icon, const QString& caption,
                              std::function<void()> action) -> Part& {
        auto* tile = new Tile(Tile::Quick, icon, caption);
        m_board->addQuick(tile);
        return adopt(tile, name, std::move(action));
    };
    // The tip goes into the Part and not onto the tile, since refreshed() overwrites the widget's
    // tip with the Part's.
    quick("Image1", "adjust", "調整", [this] { adjust(); }).tip = "劃面調整";
    m_board->addQuickGap();
    quick("Image3", "power", "離開", [this] { reject(); }).tip = "離開系統";
}

void TradingDesktop::addUserCommands()
{
    // Places count from 0 and names from 1: pcmd[0] is exposed as pcmd1 and belongs to the button
    // mainscrudf1.
    for (size_t place = 0; place < pcmd.size(); ++place) {
        const QString number = QString::number(place + 1);
        auto* button = new QPushButton("Command1");
        button->setAutoDefault(false);
        m_board->commands().addWidget(button);
        exposeProperty("pcmd" + number, pcmd[place]);
        // The command is read at the click, not now, so a later change of pcmd takes effect.
        Part& part = adopt(button, "mainscrudf" + number,
                           [this, place, button] { runUserCommand(pcmd[place].trimmed(), button); });
        // These buttons stay out of sight until their Part is no longer hidden.
        part.hidden = true;
    }
    m_board->commands().addStretch();
}

void TradingDesktop::runUserCommand(const QString& command, QWidget* button)
{
    // Over the button, which stands at the foot of the board.
    const auto overButton = [button](QMenu* menu) {
        // Raised by the menu's own height, so its lower edge meets the button's upper edge: a menu
        // 120 high over a button at y 700 opens at 580.
        menu->popup(button->mapToGlobal(QPoint(0, -menu->sizeHint().height())));
        return QVariant();
    };
    std::unique_ptr<Script> script = workspace().makeScript();
    script->define("popupMenu", [this, button, overButton](const QVariantList& arguments) {
        std::vector<TradingEntry> entries;
        for (const QVariant& pair : arguments.value(0).toList()) {
            const QStringList both = pair.toStringList();
            if (both.size() != 2)
                throw Error("popupMenu: 每一項是 [標題, 畫面名稱]");
            // A screen that is not registered, or has no key from the menu, gets the empty key,
            // which popUp() turns into no key.
            const auto* registered = workspace().registry.find(both[1]);
            // Under the function that the screen is granted by, as a script opens it.
            entries.push_back({both[0], both[1],
                               registered ? registered->keyFromMenu().value_or(RightsKey{}) : RightsKey{}});
        }
        return overButton(popUp(button->objectName(), entries));
    });
    script->define("showMenu", [this, overButton](const QVariantList& arguments) {
        const QString name = arguments.value(0).toString();
        // Checked here so that the script gets a readable error instead of the exception of
        // tradingMenu().
        if (!menus().contains(name))
            throw Error("沒有 " + name + " 這個選單");
        return overButton(popUp(name, tradingMenu(name)));
    });
    try {
        script->run(command, "pcmd");
    } catch (const Error&) {
        msgbox("W程式檔" + command + "未建立,請先建立!");
    }
}

void TradingDesktop::showMenu(const QString& name, const QPoint& position)
{
    popUp(name, tradingMenu(name))->popup(position);
}

QMenu* TradingDesktop::popUp(const QString& objectName, const std::vector<TradingEntry>& entries)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(objectName);
    // The desktop is the parent, but without this each dropped menu would live on until the
    // desktop closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Workspace& workspace = this->workspace();
    for (const TradingEntry& entry : entries) {
        const QString screen = entry.screen;
        // The empty key marks an entry registered without one and is passed on as no key at all,
        // both for the test below and when opening.
        const auto key = entry.key == RightsKey{} ? std::nullopt : std::optional(entry.key);
        // Tested again when chosen: the right may have changed while the menu was shown.
        QAction* action = menu->addAction(entry.prompt, this,
                                          [this, screen, key] { guard([&] { open(screen, {}, key); }); });
        action->setData(screen);
        action->setEnabled(workspace.mayOpen(screen, key) && !workspace.isOpen(screen));
    }
    return menu;
}

// Pushes the state of the Parts to the widgets. It can run any number of times, as it reads the
// Parts and does not change them.
void TradingDesktop::refreshed()
{
    for (const Part& part : m_parts) {
        if (part.widget->property("text") != part.caption)
            part.widget->setProperty("text", part.caption);
        part.widget->setToolTip(part.tip);
        // Clearing `disabled` is not enough to light a button whose screen is not built.
        part.widget->setEnabled(part.available && !part.disabled);
        // A widget that was never shown or hidden by a call is left alone and appears with its
        // parent. Once hidden here it bears the attribute, so that a later pass can show it again.
        if (part.hidden || part.widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            part.widget->setHidden(part.hidden);
    }
}

// isAccepted() is asked as well, because QWidget::event() returns true even for a key that
// keyPressEvent() ignored.
bool TradingDesktop::event(QEvent* event)
{
    // Tiles are no fields: Qt moves the focus among them, and the hot keys are the desktop's.
    if (event->type() == QEvent::KeyPress)
        return QWidget::event(event) && event->isAccepted();
    return Screen::event(event);
}

void TradingDesktop::keyPressEvent(QKeyEvent* event)
{
    // Alt must be the sole modifier, so Alt+Shift+C does nothing. A disabled tile is passed over,
    // and the key then ends up ignored.
    if (event->modifiers() == Qt::AltModifier)
        for (const auto& [key, tile] : m_hotKeys)
            if (event->key() == key && tile->isEnabled())
                return tile->click();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        return reject();
    event->ignore();
}

void TradingDesktop::adjust()
{
    const QString stored = scriptFile(scriptName());
    // Stands outside the try below, so a missing file is not reported as a script with mistakes in
    // it.
    if (!QFile::exists(installation().path(stored)))
        throw Refusal("S欄位名稱及程式調整檔(" + stored + "),不存在");
    try {
        open("scripteditor", scriptName());
        msgbox("S按確定編譯程式" + stored);
        compileScript(installation(), scriptName());
    } catch (const Error& error) {
        msgbox("W程式" + stored + "編寫錯誤,請修正\n" + error.message());
    }
}

namespace {

/// The plain starter, and the desktop's starters that earlier versions wrote.
bool isUntouchedStarter(const QString& screen, const QByteArray& text)
{
    // The comparison is byte for byte: a single changed character makes the script the user's own.
    if (text == starterScript(screen))
        return true;
    // For funstga this matches names such as Scr_funstga.1.prg among the built-in resources.
    const QDir earlier(":/scripts/earlier", "Scr_" + screen + ".*.prg");
    return std::ranges::any_of(earlier.entryList(),
                               [&](const QString& name) { return readFile(earlier.filePath(name)) == text; });
}

} // namespace

void writeDesktopScripts(const Installation& installation)
{
    for (const QString screen : {"funrv8x6", "funstga"}) {
        const QString path = installation.path(scriptFile("Scr_" + screen));
        QFile file(path);
        // An existing file is replaced only if it could be read and is an untouched starter. One
        // that cannot be read counts as the user's and is kept.
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly) || !isUntouchedStarter(screen, file.readAll()))
                continue;
            // QFile refuses to open a file that is still open, so it is closed before being opened
            // for writing.
            file.close();
        }
        QDir().mkpath(QFileInfo(path).path());
        // flush() brings out errors that buffering would hold back, such as a full disk. A folder
        // that could not be made shows up here too, as a failed open. The throw ends the loop, so
        // a failure on the first script leaves the second untouched.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(readFile(":/scripts/Scr_" + screen + ".prg")) < 0 || !file.flush())
            throw Error("無法建立 " + QDir::toNativeSeparators(path) + ": " + file.errorString());
    }
}

WORKSHOP_SCREENS(shell_trading_desktop)
{
    registry.add<TradingDesktop>("funstga");
}

} // namespace workshop

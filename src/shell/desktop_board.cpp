// What stands on the repair desktop, and where.
#include "common/options/desktop.h"
#include "framework/theme.h"
#include "shell/desktop.h"
#include "shell/main_menu.h"
#include "shell/menu_table.h"

namespace workshop {
namespace {

constexpr char systemTitle[] = "汽車修護管理系統";

QToolButton* flatButton(Board& board, const QIcon& picture, const QString& tip)
{
    auto* button = new QToolButton;
    button->setIcon(picture);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    board.foot().addWidget(button);
    board.onScale([button](double scale) { button->setIconSize(QSize(20, 20) * scale); });
    return button;
}

} // namespace

void Desktop::addRail(const std::function<void()>& leave)
{
    const auto quick = [this](const QString& name, const QString& icon, const QString& caption,
                              std::function<void()> action) -> Part& {
        auto* tile = new Tile(Tile::Quick, icon, caption);
        m_board->addQuick(tile);
        return adopt(tile, name, std::move(action));
    };
    const auto opener = [&](const QString& screen, const QString& icon, const QString& caption,
                            std::optional<RightsKey> key = {}) {
        quick(screen, icon, caption, [=, this] { open(screen, {}, key); }).available =
            workspace().has(screen);
    };
    opener("versview", "info", "啟動", menuEntryOf("versview").key);
    quick("carie", "globe", "監理站", [this] { openAddress(pcarie); });
    opener("wkregistry", "checklist", "待辦");
    opener("addmail", "mail", "郵件");
    opener("addmsg2", "message", "簡訊");
    opener("registry", "phone", "來電");
    m_board->addQuickGap();
    const auto backup7 = workspace().registry.procedure("backup7");
    quick("backup7", "backup", "備份", [=, this] { backup7(workspace(), {}); }).available =
        backup7 != nullptr;
    quick("exit", "power", "結束", leave);
}

void Desktop::addHeading()
{
    const QString company = QString(settings()._xTitle).remove(' ');
    QLabel* title = m_board->label(company.isEmpty() ? systemTitle : company, 22, inkColour, true);
    m_date = m_board->label({}, 16, hintColour);
    if (settings()[option::ownPictures])
        addOwnPictures();
    m_board->heading().addWidget(title);
    m_board->heading().addStretch();
    addCallBanner();
    m_board->heading().addWidget(m_date);
    adopt(title, "title");
}

void Desktop::addOwnPictures()
{
    const QString folder = settings()[option::pictureFolder].trimmed();
    for (const auto& [name, file] :
         {std::pair{"logo", option::logoPicture}, {"header", option::headerPicture}}) {
        const QPixmap picture(
            installation().path((folder.isEmpty() ? "" : folder + '\\') + settings()[file].trimmed()));
        if (picture.isNull())
            continue;
        auto* area = new QLabel;
        m_board->heading().addWidget(area);
        m_board->onScale([area, picture](double scale) {
            const double sharpness = area->devicePixelRatio();
            QPixmap fitted = picture.scaled(QSize(360, 52) * scale * sharpness, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation);
            fitted.setDevicePixelRatio(sharpness);
            area->setPixmap(fitted);
        });
        adopt(area, name);
    }
}

void Desktop::addCallBanner()
{
    auto* banner = new Tile(Tile::Banner, "phone", {});
    m_board->heading().addWidget(banner);
    m_board->onScale([banner](double scale) {
        banner->setScale(scale);
        banner->setFixedSize(QSize(400, 32) * scale);
    });
    Part& part = adopt(banner, "phonecall", [this] {
        if (const auto openCaller = workspace().registry.procedure("callerscreen"))
            openCaller(workspace(), m_callingNumber);
    });
    part.hidden = true;
    workspace().showCall = [this, &part](const QString& number, const QString& name) {
        m_callingNumber = number;
        part.caption = "來電: " + number + "  " + name;
        part.hidden = number.isEmpty();
        refresh();
    };
}

Tile* Desktop::tile(Tile::Look look, const QString& screen, const QString& icon, const QString& caption,
                    const QString& hint)
{
    const MenuEntry& entry = menuEntryOf(screen);
    auto* tile = new Tile(look, icon, caption);
    tile->setHint(hint);
    tile->setHotKey(entry.hotKeyName());
    Part& part = adopt(tile, screen, [this, &entry] { open(entry.screen, {}, entry.key); });
    part.tip = entry.prompt;
    part.available = workspace().has(screen);
    return tile;
}

void Desktop::addCards()
{
    using enum Tile::Look;
    Tile* vehicles = tile(Step, "ctmr", "car", "車輛車籍", "登記車輛與車主資料");
    m_mainTile = tile(MainStep, "outrv", "wrench", "車輛維修", "進廠開單、零件與工資");
    Tile* checkout = tile(Step, "outpay", "receipt", "出廠結帳", "交車、收款與結帳單");
    auto* dueLists = new Tile(Step, "bell", "客服作業");
    dueLists->setHint("保養、驗車、保險到期清單");
    adopt(dueLists, "crmmenu", [this, dueLists] {
        const QPoint middle = dueLists->mapToGlobal(dueLists->rect().center());
        crmmenu(*this, workspace(), dueLists->underMouse() ? QCursor::pos() : middle);
    });

    m_board->addRow(23);
    m_board->addCard("進廠維修", {vehicles, m_mainTile, checkout, dueLists}, true);
    m_board->addRow(18);
    m_board->addCard("零件與進貨",
                     {tile(Plain, "goods", "part", "零件資料"), tile(Plain, "sup", "shop", "廠商資料"),
                      tile(Plain, "input", "truck", "進貨作業"),
                      tile(Plain, "inpback", "return", "進貨退出")});
    m_board->addCard("應收帳款", {tile(Plain, "pctmderv", "statement", "應收對帳"),
                                  tile(Plain, "cashinrv", "cash", "應收沖帳")});
    m_board->addCard("應付帳款", {tile(Plain, "psupde", "statement", "應付對帳"),
                                  tile(Plain, "cashout", "wallet", "應付沖帳")});
    m_board->addRow(14);
    m_board->addCard("參考檔案",
                     {tile(Small, "sales", "people", "業務人員"), tile(Small, "rvdept", "garage", "維修部門"),
                      tile(Small, "ctmgrade", "star", "客戶等級"), tile(Small, "carmodel", "tag", "廠牌車型"),
                      tile(Small, "carkind", "car", "車輛類別"),
                      tile(Small, "colortype", "palette", "顏色資料"),
                      tile(Small, "caroil", "oil", "機油資料"), tile(Small, "gkind", "category", "零件類別"),
                      tile(Small, "sstock", "shelf", "儲位資料")});
}

void Desktop::addUserCommands()
{
    for (size_t place = 0; place < pcmd.size(); ++place) {
        const QString number = QString::number(place + 1);
        auto* button = new QPushButton("Command1");
        button->setAutoDefault(false);
        m_board->commands().addWidget(button);
        exposeProperty("pcmd" + number, pcmd[place]);
        Part& part =
            adopt(button, "mainscrudf" + number, [this, place] { runUserCommand(pcmd[place].trimmed()); });
        part.hidden = true;
        part.extras = {{"left", {}}, {"top", {}}};
    }
    m_board->commands().addStretch();
}

void Desktop::addFoot()
{
    const auto line = [this](const QString& name, const QString& text) -> Part& {
        QLabel* label = m_board->label(text, 14, hintColour);
        m_board->foot().addWidget(label);
        return adopt(label, name);
    };
    const bool ownBranding = installation().hasOwnBranding();
    const QString& telephone = settings().makerTelephone;
    line("system", QString("系統:") + systemTitle);
    line("maker", "設計:汽修系統開發小組").hidden = ownBranding;
    line("telephone", "電話:" + telephone).hidden = ownBranding || telephone.isEmpty();
    m_board->foot().addStretch();
    line("version", QString("Ver ") + _xVerno);

    QToolButton* adjustPicture = flatButton(*m_board, icon("adjust"), "調整劃面");
    adopt(adjustPicture, "vxadjust", [this] { adjust(); }).hidden =
        !QFile::exists(installation().path("sysinit.set"));

    QToolButton* logo = flatButton(*m_board, windowIcon(), {});
    adopt(logo, "veltrix", [this] {
        if (!installation().hasOwnBranding() && !isBlank(settings().makerAddress))
            openAddress(settings().makerAddress);
    });
}

} // namespace workshop

/*
 * Opens the program's screens by name, checks the rights to them and gives scripts their access to
 * them. Calls from scripts go through openFromScript(), which may lower the right to adjust, and
 * then join the ordinary path through open(). There the registry makes the screen, which either
 * runs modally and returns its key or is shown modeless and from then on owns itself. While the
 * store waits or works, its callbacks keep the windows painted without letting in input.
 */
#include "framework/workspace.h"

#include "common/desktop_services.h"
#include "common/options/screens.h"
#include "common/sole_use.h"
#include "framework/busy_sign.h"
#include "framework/edit_menu.h"
#include "framework/screen.h"
#include "framework/script.h"
#include "framework/script_library.h"

#include <QScopedValueRollback>

namespace workshop {

Workspace::Workspace(Installation& installation, const Registry& registry)
    : installation(installation), registry(registry)
{
    // Both callbacks hold copies of `pulse` and share one sign through it, so they also share its
    // state.
    const auto pulse = [sign = std::make_shared<BusySign>([this] { keepPainted(); })] { sign->pulse(); };
    installation.store.onWait(pulse);
    installation.store.onWork(pulse);
    if (installation.settings[option::switchKeyboardLayout])
        decl_activekb(installation);
}

Workspace::~Workspace()
{
    // The callbacks refer to this workspace, so they must go before it does.
    installation.store.onWait({});
    installation.store.onWork({});
    // Screens that have closed and await deletion go first. The loop then takes a copy of the
    // list, which may change as screens are deleted, and deletes the ones that open() has left to
    // own themselves.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (Screen* screen : std::vector(m_screens))
        if (screen->testAttribute(Qt::WA_DeleteOnClose))
            delete screen;
}

void Workspace::keepPainted()
{
    // The flag marks the time in which events are handled in the middle of a store call, and the
    // rollback restores it even when such calls are nested. Input is held back so that no command
    // starts inside that call.
    const QScopedValueRollback waiting(m_waiting, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool Workspace::isOpen(const QString& name) const
{
    return std::ranges::any_of(m_screens, [&](const Screen* screen) { return screen->name() == name; });
}

bool Workspace::mayOpen(const QString& name, std::optional<RightsKey> key) const
{
    // A key given by the caller takes the place of the registered one, but `alsoNeeds` is checked
    // in either case. A screen without keys is open to everyone, and an unknown name never is.
    const auto* registered = registry.find(name);
    if (registered && !key)
        key = registered->key;
    const auto allows = [this](std::optional<RightsKey> function) {
        return !function || installation.rights(*function).allows(Right::Open);
    };
    return registered && allows(key) && allows(registered->alsoNeeds);
}

Opening Workspace::opening(const QString& name, const QString& value)
{
    return {*this, name, value, m_openerMayAdjust ? Rights{} : Rights{"1111110111"}};
}

std::optional<QString> Workspace::open(const QString& name, const QString& value,
                                       std::optional<RightsKey> key, std::any arguments,
                                       std::optional<QPoint> at)
{
    const auto* registered = registry.find(name);
    if (!registered)
        throw Error("沒有 " + name + " 這個畫面");
    if (!mayOpen(name, key)) {
        installation.msgbox("S 使用權限不足,不可使用此功能");
        return std::nullopt;
    }
    // No new work starts while another run backs up, restores or rebuilds the data.
    refuseInSoleUse(installation);
    // Behind a modal window an open screen could take no input. In that case a modeless screen is
    // therefore made anew and run modally, instead of being brought to the front.
    const bool overModal = QApplication::activeModalWidget();
    for (Screen* open : m_screens) {
        if (open->name() == registered->name && open->isModeless() && !overModal) {
            // The screen that is already open does not receive the new value or arguments.
            open->raise();
            open->activateWindow();
            return std::nullopt;
        }
    }

    Opening how = opening(registered->name, value);
    how.arguments = std::move(arguments);
    // The assignment is intended: a screen with a key gets the person's rights for it, in place of
    // the defaults from opening().
    if ((how.key = key ? key : registered->key)) {
        how.rights = installation.rights(*how.key);
        installation.renewToday();
    }
    auto screen = registered->make(how);
    screen->placeAt = at;
    if (!screen->isModeless() || overModal)
        return screen->run() ? screen->pKeyvalue : std::nullopt;
    // start() may already close the screen. The pointer then still owns it and deletes it on
    // return; otherwise ownership passes to the window, which deletes itself on closing.
    screen->start();
    if (isOpen(registered->name)) { // unless it has closed itself at once
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen.release()->show();
    }
    return std::nullopt;
}

std::optional<QString> Workspace::openFromScript(const QString& name, const QString& value,
                                                 std::optional<QPoint> at)
{
    const auto* registered = registry.find(name);
    if (!registered)
        throw Error("沒有 " + name + " 這個畫面");
    // The flag can only be lowered here, so a screen opened from within a restricted one stays
    // restricted. It is restored when the call ends, also by an exception.
    const QScopedValueRollback opener(m_openerMayAdjust, m_openerMayAdjust && mayAdjustServed(name, value));
    return open(name, value, registered->keyFromMenu(), {}, at);
}

bool Workspace::mayAdjustServed(const QString& name, const QString& value) const
{
    // An adjustment window is "scr_" and its screen; it and the script editor are given the caption script
    // "Scr_" and the screen, or the export script "ex_" and the report screen.
    const QString window = name.toLower();
    if (!window.startsWith("scr_") && window != "scripteditor")
        return true;
    const QString script = value.trimmed().toLower();
    // The script's name decides first, then the window's: "scr_orders" with the value "ex_sales"
    // serves "sales", and with an empty value "orders". When no screen or key can be found,
    // adjusting is allowed.
    const QString served = script.startsWith("scr_")                            ? script.mid(4)
                           : script.startsWith("ex_")                           ? script.mid(3)
                           : window != "scr_stdadj" && window != "scripteditor" ? window.mid(4)
                                                                                : QString();
    const auto* screen = served.isEmpty() ? nullptr : registry.find(served);
    const auto key = screen ? screen->keyFromMenu() : std::nullopt;
    return !key || installation.rights(*key).allows(Right::Adjust);
}

Screen* Workspace::topScreen() const
{
    Screen* top = nullptr;
    // The last modal window wins, then the active one, then the last in the list. With A, B and C
    // open and B active the result is B, unless one of the others is modal. It is null when there
    // is no window.
    for (Screen* screen : m_screens)
        if (screen->isWindow() && (screen->isModal() || !top || !(top->isModal() || top->isActiveWindow())))
            top = screen;
    return top;
}

bool Workspace::guard(const std::function<void()>& action)
{
    try {
        action();
        // A Refusal is caught first, so that its text is shown as it stands; other failures are
        // introduced as work that was not completed.
        return true;
    } catch (const Refusal& refusal) {
        installation.msgbox(refusal.message());
    } catch (const std::exception& failure) {
        installation.msgbox("W作業未完成:\n" + QString::fromUtf8(failure.what()));
    }
    return false;
}

// The procedures refer to this workspace, so the script must not outlive it. Arguments that a
// script leaves out arrive as empty text.
std::unique_ptr<Script> Workspace::makeScript()
{
    auto script = std::make_unique<Script>(installation);
    addSharedProcedures(*script, installation);
    script->define("msgbox", [this](const QVariantList& arguments) {
        return static_cast<int>(installation.msgbox(arguments.value(0).toString()));
    });
    script->define("openScreen", [this](const QVariantList& arguments) {
        // "NOSHOW" stands for every opening without a key: cancelled, not permitted, or shown
        // modeless.
        return openFromScript(arguments.value(0).toString(), arguments.value(1).toString())
            .value_or("NOSHOW");
    });
    // The customer seek window from its key, at the top and left that the script gives.
    script->define("Showinit", [this](const QVariantList& arguments) {
        std::optional<QPoint> at;
        // A point takes the left first: 100 and 250 as second and third arguments give QPoint(250,
        // 100). With fewer than three arguments no place is set.
        if (arguments.size() >= 3)
            at = QPoint(arguments.value(2).toInt(), arguments.value(1).toInt());
        return openFromScript("seekctm", arguments.value(0).toString(), at).value_or("NOSHOW");
    });
    script->define("tool_menu_model", [this](const QVariantList&) {
        runEditMenu(
            QApplication::focusWidget(), QCursor::pos(),
            installation.wording("剪  下|覆  製|貼 上|全 選", "Cut|Copy|Paste|Select All").split('|'));
        return QVariant();
    });
    script->define("isnullobj", [this](const QVariantList& arguments) {
        return isOpen(arguments.value(0).toString().section('.', 0, 0));
    });
    script->define("isSenabled", [this](const QVariantList& arguments) {
        const QStringList path = arguments.value(0).toString().split('.');
        // The last two parts of the path count: "a.b.c" asks for "c" in "b". A path of one part
        // gives an empty first name, and a value that is not found becomes false.
        const QVariant value =
            topScreen() ? topScreen()->scriptValue(path.value(path.size() - 2), path.last()) : QVariant();
        return value.isValid() ? value : false;
    });
    for (const auto& library : scriptLibraries)
        library(*script);
    return script;
}

void Workspace::switchKeyboard(bool chinese)
{
    if (installation.settings[option::switchKeyboardLayout])
        installation.platform.activateKeyboard(chinese ? Keyboard::Chinese : Keyboard::English);
}

} // namespace workshop

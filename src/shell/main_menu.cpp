/*
 * Turns the table of menuPads into Qt menus and hot keys. Both the menu bar and the pop-up are
 * built by fill, and a click and a hot key end alike in Commands::choose, which checks the rights
 * again before it opens anything. The actions hold references to the table's entries, which works
 * because the table lives as long as the program.
 */
#include "shell/main_menu.h"

#include "common/options/general.h"
#include "framework/workspace.h"
#include "shell/menu_table.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace workshop {
namespace {

/// What the entries do. The menus keep copies of it.
struct Commands {
    Workspace& workspace;
    std::function<void()> leave;

    // With a login per user, the password entry opens "usermark" instead of its own "setpass".
    QString screenOf(const MenuEntry& entry) const
    {
        const bool perUser = workspace.installation.settings[option::perUserLogin];
        return entry.command == MenuEntry::Password && perUser ? "usermark" : entry.screen;
    }

    bool isEnabled(const MenuEntry& entry) const
    {
        return entry.screen.isEmpty() ||
               (workspace.mayOpen(screenOf(entry), entry.key) && !workspace.isOpen(entry.screen));
    }

    void choose(const MenuEntry& entry) const
    {
        // A hot key gets here without its menu having been shown, so the greyed state of the
        // action cannot be relied on.
        if (!isEnabled(entry))
            return;
        workspace.guard([&] {
            if (entry.command == MenuEntry::Help) {
                workspace.open("helpvx");
            } else if (entry.command == MenuEntry::Exit) {
                leave();
            } else {
                // Page 3 is passed as "3"; page 0 becomes an empty value.
                workspace.open(screenOf(entry), entry.page ? QString::number(entry.page) : QString(),
                               entry.key);
            }
        });
    }
};

void fill(QMenu& menu, const MenuEntry& pad, const Commands& commands, bool withLines = true)
{
    for (const MenuEntry& entry : pad.entries) {
        // A menu never starts with a line, although lineAbove is true by default.
        if (withLines && entry.lineAbove && !menu.isEmpty())
            menu.addSeparator();
        if (!entry.entries.empty()) {
            fill(*menu.addMenu(entry.prompt), entry, commands);
            continue;
        }
        const QString hotKey = entry.hotKeyName();
        // The blanks keep the key clear of the prompt when that prompt is the widest of its menu.
        QAction* action = menu.addAction(hotKey.isEmpty() ? entry.prompt : entry.prompt + "\t    " + hotKey,
                                         [&entry, commands] { commands.choose(entry); });
        // Rights and open screens change while the menu exists, so the state is worked out at each
        // showing.
        QObject::connect(&menu, &QMenu::aboutToShow, action,
                         [&entry, commands, action] { action->setEnabled(commands.isEnabled(entry)); });
    }
}

/// Not a shortcut of the entry's action, which is only as fresh as the last showing of its menu.
void addHotKey(QWidget& window, Qt::Key key, const MenuEntry& entry, const Commands& commands)
{
    auto* shortcut = new QShortcut(key, &window, [&entry, commands] { commands.choose(entry); });
    // Holding the key down counts as one press.
    shortcut->setAutoRepeat(false);
}

} // namespace

void mmenu(QMainWindow& window, Workspace& workspace, const std::function<void()>& leave)
{
    const Commands commands{workspace, leave};
    for (const MenuEntry& pad : menuPads()) {
        fill(*window.menuBar()->addMenu(pad.prompt), pad, commands);
        for (const MenuEntry& entry : pad.entries) {
            if (entry.hotKey != Qt::Key_unknown)
                addHotKey(window, entry.hotKey, entry, commands);
            // F1 is not in the entry's hotKey, so the menu does not display it.
            if (entry.command == MenuEntry::Help)
                addHotKey(window, Qt::Key_F1, entry, commands);
        }
    }
}

void crmmenu(QWidget& owner, Workspace& workspace, const QPoint& position)
{
    // Counted from 1 as in the rights keys, so the index below is 6.
    constexpr int dueListsPad = 7;
    auto* menu = new QMenu(&owner);
    // popup returns at once, so the menu must outlive this call and deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // leave stays empty here, which holds only while this pad has no Exit entry: calling an empty
    // function throws.
    fill(*menu, menuPads()[dueListsPad - 1], {workspace}, false);
    menu->popup(position);
}

} // namespace workshop

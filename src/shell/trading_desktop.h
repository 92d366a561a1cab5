// `funstga`: the trading-and-accounting desktop. Its tiles open the masters, sales, purchasing, receivables,
// payables and ledger screens, each under its own function of the rights table; four of them drop down a
// menu of posting, statements and ledger reports, whose entries carry rights of their own.
#pragma once

#include "framework/screen.h"
#include "shell/board.h"

#include <list>

class QMenu;

namespace workshop {

class Installation;

/// An entry of one of the desktop's menus.
struct TradingEntry {
    QString prompt;
    QString screen;
    RightsKey key; ///< the function it is opened under; {} for one registered without a key
};

/// A tile: a screen to open, or a menu to drop down.
struct TradingArea {
    QString name; ///< the screen it opens, or the menu's name
    QString caption;
    QString icon;
    Qt::Key hotKey; ///< with Alt
    RightsKey key = {};
    std::vector<TradingEntry> menu = {};
};

/// The menus by name: `sgsubmenu`, `ctmdemenu`, `supdemenu`, `gamenu` and `gamenu2`.
const std::vector<TradingEntry>& tradingMenu(const QString& name);
/// Every tile of the desktop, row by row.
std::vector<TradingArea> tradingAreas();

class TradingDesktop : public Screen {
public:
    explicit TradingDesktop(const Opening& opening);

    /// Drops the menu down at `position`. Each entry is greyed while its screen is open or not allowed.
    void showMenu(const QString& name, const QPoint& position);

protected:
    void refreshed() override;
    void adjust() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    struct Part : Adjustable {
        QWidget* widget = nullptr;
        bool available = true; ///< false: what it opens is not built
    };

    Part& adopt(QAbstractButton* button, const QString& name, std::function<void()> action);
    Tile* tile(const TradingArea& area, Tile::Look look);
    void addCards();
    void addRail();
    void addUserCommands();
    /// Runs a command of a user-command button. Besides what every script may call, it can drop down a menu
    /// of screens by caption, `popupMenu([["caption", "screen"], ...])`, and a menu of this desktop,
    /// `showMenu("gamenu2")`; either opens over the button.
    void runUserCommand(const QString& command, QWidget* button);
    /// A menu of screens, not yet shown; the object name finds it. An entry is greyed while its screen is
    /// open or not allowed.
    QMenu* popUp(const QString& objectName, const std::vector<TradingEntry>& entries);
    /// The screen that an area names, where the installation chooses between two.
    QString screenOf(const TradingArea& area) const;

    Board* m_board = new Board;
    std::list<Part> m_parts;
    std::vector<std::pair<Qt::Key, Tile*>> m_hotKeys;
    std::array<QString, 7> pcmd; ///< the commands of the user-command buttons
};

/// The desktops' own starters: the repair desktop's shows the button that opens this one, and this one's
/// the buttons of the screens that nothing else opens. A script that is missing, or still the plain starter
/// that an earlier version wrote, gets its starter. Throws Error.
void writeDesktopScripts(const Installation& installation);

} // namespace workshop

// `funrv8x6`: the repair desktop, which fills the main window behind every other screen.
#pragma once

#include "framework/screen.h"
#include "shell/board.h"

#include <QTimer>
#include <list>

namespace workshop {

class Desktop : public Screen {
public:
    /// `leave` ends the program.
    Desktop(const Opening& opening, std::function<void()> leave);
    ~Desktop() override;

protected:
    void started() override;
    void refreshed() override;
    void dismiss() override {}
    void adjust() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    /// A widget of the board as the caption script sees it.
    struct Part : Adjustable {
        QWidget* widget = nullptr;
        bool available = true; ///< false: what it opens is not registered
    };

    void addRail(const std::function<void()>& leave);
    void addHeading();
    void addCallBanner();
    void addOwnPictures();
    void addCards();
    void addUserCommands();
    void addFoot();

    Part& adopt(QWidget* widget, const QString& name);
    Part& adopt(QAbstractButton* button, const QString& name, std::function<void()> action);
    Tile* tile(Tile::Look look, const QString& screen, const QString& icon, const QString& caption,
               const QString& hint = {});

    void openAddress(const QString& address);
    void runUserCommand(const QString& command);
    void pollCaller();
    void setStartPositions();

    Board* m_board = new Board;
    std::list<Part> m_parts;
    Tile* m_mainTile = nullptr;
    QLabel* m_date = nullptr;
    std::array<QString, 7> pcmd; ///< the commands of the user-command buttons
    QString pcarie;              ///< the address of the motor-vehicle office's portal
    QString m_callingNumber;
    QTimer m_callerTimer;
};

} // namespace workshop

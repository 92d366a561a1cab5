// `gobj`, `gobjs` and `mgobj`: touch tiles that lend an item to a member and take it back.
// They open two windows by name, which an installation that lends things has to register. Their values are
// texts between tabs. `borrowadd` is given item and member, and finishes with member, loan number and last
// day (2024-05-01). `retboradd` is given item, member and loan number, and finishes when the item is back.
#pragma once

#include "core/value.h"
#include "framework/control.h"

class QLabel;

namespace workshop {

class Screen;

/// Over the local tables.
class gobj : public Control {
public:
    explicit gobj(Screen& screen);

    QString pgoodno, pgoodname;
    QString pctmno, pctmname; ///< the member who has the item
    QString ptradeno;         ///< the loan
    Date pbedate;             ///< its last day
    QString prgb = "255,255,255";
    bool pgstatus = false; ///< true: the item is free
    bool pshow = false;    ///< the tile shows the item only

    QWidget* widget() const override;
    bool canEnter() const override { return !isBlank(pgoodno); }
    void refresh() override;
    bool keyPressed(const QKeyEvent& event) override;
    bool mousePressed(QWidget*, const QMouseEvent&) override;

protected:
    /// Fills in what is known of a new loan. `handedBack` is what the lending window finished with.
    virtual void readLoan(const QStringList& handedBack);
    virtual void returned() {}
    virtual void touch();

    Screen& m_screen;
    QString m_dueCaption = "有效止日: ";

private:
    QLabel* m_face;
};

/// Over the tables `st_goods` and `me_meb` of the database server.
class gobjs : public gobj {
public:
    using gobj::gobj;

protected:
    void readLoan(const QStringList&) override;
    void returned() override;
};

/// A loan tile of its own: after a loan it reads the holder, the loan and the due day from the item's row.
/// A loan, or a lending window left without one, refreshes the whole screen; a return only the tile.
class mgobj : public gobj {
public:
    explicit mgobj(Screen& screen);

protected:
    void touch() override;
};

} // namespace workshop

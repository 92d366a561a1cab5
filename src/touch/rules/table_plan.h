// The table plan of a restaurant: one button per table of an area, and what a touch on one does under the
// plan's command: open the table's order, choose tables for clearing, reserving or merging, move a party to
// another table, split a table and put it back together. One state machine, on the local tables or on the
// server's, over either of two keepings of the plan: a record per table, or a row per area with numbered
// table slots, which knows ordering, clearing and a change of table.
#pragma once

#include "touch/rules/touch_source.h"

#include <QDateTime>
#include <map>

namespace workshop {

class Installation;

namespace touch {

class SecondScreen;

/// The states of a table, as its record and its button keep them.
namespace table_state {
inline const QString reserved = "保留中";
inline const QString dining = "用餐中";
inline const QString awaitingCheckout = "待結帳";
inline const QString paid = "已結帳";
} // namespace table_state

/// The commands of the plan.
namespace command {
inline constexpr int order = 0, clear = 1, reserve = 2, move = 3, split = 4, merge = 5, mergeAtCheckout = 6;
}

/// How the plan is kept: a record per table (ts::tstable), or a row per area with 25 slots (ts::tsslot).
enum class PlanStore { Tables, Slots };

/// The marks on a button's border.
enum class Frame { None, Edited, Chosen, Member };

/// What a table's button shows, and the properties that a touch reads.
struct TableButton {
    int pkno = 0;
    int prunmode = 0; ///< 1 or more: the layout editor
    QString tableno;
    QString tablename;
    int usetime = 0;
    int tablebind = 0;
    QString btrem; ///< the main table of a merged table, in a slot row
    QString nowcond;
    // The face.
    QString intime, people, condition;
    int colour = 0;
    Decimal barShare; ///< of the planned dining time used; the bar is the body's width times this
    bool firstWarning = false, secondWarning = false, printed = false;
    Frame frame = Frame::None;
    Decimal top, left, width, height;
};

/// The colours of the states: reserved, in use, paid and free.
struct PlanColours {
    int saved = 0x00ffff;
    int used = 0x0000ff;
    int paid = 0x00ff00;
    int empty = 0xc0c0c0;
    int merged = 0xff8000;
};

/// The plan's own state, which the touches read and change.
struct PlanState {
    int pcmdtype = command::order;
    bool pTablesize = false, pTablemove = false;
    int pprepkno = 0;
    int poldpkno = 0;
    QString pOldtradeno, pOldtableno;
    QString pNowareano;
    bool paddmode = false;
    bool paddlock = false;
    QString pPklist;
    QString paddtableno;
    int paddtablepk = 0;
    QString lockRequest; ///< "鎖定處理" asks an ordering touch to switch the payment lock
    bool timerOn = true;
};

/// What the table's order screen is opened with.
struct TableOpening {
    QString tableno, time, area, person;
    bool addMode = false;
    /// The table's slot in its area's row, when the plan is kept in slots; 0 otherwise.
    int slot = 0;
};

/// The screens that the plan opens; the screen that shows the plan supplies them.
class TablePlanHost {
public:
    virtual ~TablePlanHost() = default;
    /// The person who takes the order, and a code; a blank person is refused.
    virtual std::pair<QString, QString> verifyPerson(bool otherScreen) = 0;
    /// The order of the table, until it is closed.
    virtual void openOrder(const TableOpening& opening) = 0;
    /// The parts of a split: one row per table, the mother's with its own number, each with its place.
    /// Nothing when the person gives up.
    virtual std::optional<std::vector<Row>> splitParts(const Row& mother) = 0;
};

/// What the order screen leaves for the table when it closes: the order stands on the table, which is then
/// dining with its guests and amount. The seating time is kept from the first order.
void recordTableOrder(TouchSource& source, const TableOpening& table, const QString& tradeno, int people,
                      const Decimal& amount);

/// The share of a planned time used since the seating time, cut to four decimals. A seating time more than
/// 12 hours ahead of now was the day before; one a little ahead, from another station's clock, counts 0.
Decimal usedShare(const QString& intime, const QDateTime& now, int usetime);

class TablePlan {
public:
    TablePlan(Installation& installation, TouchSource& source, TablePlanHost& host,
              PlanStore store = PlanStore::Tables);
    PlanStore store() const { return m_store; }

    PlanState state;
    PlanColours colours;
    std::map<int, TableButton> buttons;
    /// Set after a touch when the second screen's program is to be started.
    SecondScreen* secondScreen = nullptr;

    /// Draws the buttons of an area from its records.
    void showArea(const QString& area);
    /// The touch of a table's button. False when it stopped on a paid table or a failed server.
    bool touch(int pkno);

    /// Carries out the chosen command on the tables chosen for it: clearing frees them and closes their
    /// orders, reserving holds them, merging binds the members to the main table. Then the choice is emptied.
    void applySelection();

    /// The station by which the ordering mark is held.
    QString station() const;

private:
    /// What differs between a change of table over table rows and one over slot rows.
    struct TableChange {
        /// The states of a table that may be left; an empty one too.
        QStringList leavable;
        bool refusesMerged = false;
        /// A failed server ends the command, or else only forgets the table left.
        bool failureEndsCommand = false;
        /// Within the write that moves the order: moves the party's figures to the table touched.
        std::function<void(TouchWriter&, const TableButton&)> moveParty;
        std::function<void(TableButton&)> leftBehind;
    };
    /// The first touch chooses the table left, which must hold an order; the second an empty one to move to.
    bool changeTable(TableButton& button, const TableChange& change);
    bool order(TableButton& button);
    bool select(TableButton& button);
    bool move(TableButton& button);
    bool split(TableButton& button);
    void cancelSplit(const Row& mother, TableButton& button);
    // The same commands over the slot rows.
    void showSlots(const QString& area);
    bool orderSlot(TableButton& button);
    bool moveSlot(TableButton& button);
    void clearSlots(const std::vector<int>& chosen);
    void paintSlot(TableButton& button, const Row& row, int slot);
    int slotOf(const QString& area, const QString& tableno);
    std::optional<Row> areaRow(const QString& area);
    QString dining() const;
    void splitInto(const Row& mother, TableButton& button);

    std::optional<Row> record(int pkno);
    void repaint(TableButton& button, const Row& record);
    void paintFace(TableButton& button, const Row& record, bool withCheckoutColour = true);
    void endCommand();
    void forgetSource();
    bool fail(const ServerFailure& failure);
    bool listHas(int pkno) const;
    QDateTime now() const;

    Installation& m_installation;
    TouchSource& m_source;
    TablePlanHost& m_host;
    PlanStore m_store;
};

} // namespace touch
} // namespace workshop

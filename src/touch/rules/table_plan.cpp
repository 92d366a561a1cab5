/*
 * Shows the tables of one area as buttons and carries out what a touch on one means: order, clear,
 * reserve, merge, move or split. showArea fills the buttons from the store, and touch picks the
 * handler by state.pcmdtype. Clear, reserve and merge only gather keys in state.pPklist until
 * applySelection writes them; a move takes two touches and keeps the table being left in
 * state.poldpkno between them. Two stores share this state, and m_store decides between them: one
 * row per table, or one row per area with numbered slots.
 */
#include "touch/rules/table_plan.h"

#include "common/installation.h"
#include "common/options/general.h"
#include "touch/rules/display.h"
#include "touch/rules/touch_options.h"
#include "touch/rules/touch_tables.h"

namespace workshop::touch {
namespace {

// The first store has a row per table, found by area and pkno. The second has a row per area, in
// which each slot number has its own set of columns, so an update there names the columns by slot
// and the row by area.
const ts::DiningTable& t = ts::tstable;
const ts::AreaSlots& a = ts::tsslot;

/// "!": nobody is kept from a table that another station has open.
inline constexpr Flag noTableInUseCheck{Sysmark::Zero, 186, '!'};

int whole(const Decimal& number)
{
    return number.toInt();
}

QString digits(int pkno)
{
    return QString::number(pkno);
}

} // namespace

// The part of the planned time that has passed, cut to four decimals: seated at 18:30 with 90
// minutes planned, the share at 19:15 is 45 / 90 = 0.5. It goes above 1 when the party stays
// longer. Without a seating time or a planned time it is zero.
Decimal usedShare(const QString& intime, const QDateTime& now, int usetime)
{
    if (isBlank(intime) || usetime <= 0)
        return {};
    const QTime seated(intime.left(2).toInt(), intime.mid(3, 2).toInt());
    // The seating time has no date, so it is first placed on today. Seated at 23:30 and read at
    // 00:15, it lies 1395 minutes ahead; adding a day gives the true 45. A time only a few minutes
    // ahead is below the twelve-hour limit and counts as 0.
    qint64 minutes = QDateTime(now.date(), seated).secsTo(now) / 60;
    if (minutes < -12 * 60)
        minutes += 24 * 60; // seated before midnight
    else if (minutes < 0)
        minutes = 0; // another station's clock runs a little ahead
    const Decimal share = Decimal(minutes).dividedBy(Decimal(usetime), 8);
    // Cut, not rounded: 50 of 90 minutes gives 0.5555.
    return (share * 10000).truncated(0).dividedBy(10000, 4).abs();
}

// Notes an order on its table: the link from order to table, and the party's state. The slot in
// the opening decides the store, with 0 standing for the store of one row per table. People and
// amount are overwritten by each call, while the seating time of the first call is kept.
void recordTableOrder(TouchSource& source, const TableOpening& table, const QString& tradeno, int people,
                      const Decimal& amount)
{
    source.change([&](TouchWriter& writer) {
        // A table has one link. If one exists it stays as it is, with the order number that it
        // already holds.
        if (writer.rows({&ts::toutp, {is(ts::toutp.deskno, table.tableno)}, {}, 1}).isEmpty()) {
            Row order(ts::toutp);
            order.set(ts::toutp.tradeno, tradeno).set(ts::toutp.deskno, table.tableno);
            writer.insert(order);
        }
        if (table.slot != 0) {
            const ts::TableSlot& slot = a.slot(table.slot);
            const std::vector<Match> area{is(a.areano, table.area.trimmed())};
            const RowSet rows = writer.rows({&a, area, {}, 1});
            // A later order for a seated party must not restart its time bar, so the stored time
            // wins, and the opening's time is used only where none is stored.
            const QString since =
                rows.isEmpty() || isBlank(rows[0][slot.ttime]) ? table.time : rows[0][slot.ttime];
            writer.update(a, {is(slot.ttime, since), is(slot.tmqty, people), is(slot.tamo, amount)}, area);
            return;
        }
        // The row is looked up by table number alone here; the opening's area plays no part.
        const RowSet seated = writer.rows({&t, {is(t.tableno, table.tableno)}, {}, 1});
        const QString since =
            seated.isEmpty() || isBlank(seated[0][t.intime]) ? table.time : seated[0][t.intime];
        writer.update(t,
                      {is(t.nowcond, table_state::dining), is(t.intime, since), is(t.inpeople, people),
                       is(t.tamount, amount)},
                      {is(t.tableno, table.tableno)});
    });
}

TablePlan::TablePlan(Installation& installation, TouchSource& source, TablePlanHost& host, PlanStore store)
    : m_installation(installation), m_source(source), m_host(host), m_store(store)
{
}

QDateTime TablePlan::now() const
{
    return m_installation.platform.now();
}

// The name written into a table's opuser and compared with it later, so it has to differ between
// stations. With the option on, a host name "POS1#2" gives "POS1". orderSlot works out its station
// name by itself.
QString TablePlan::station() const
{
    if (m_installation.settings[option::stationByMachine])
        return m_installation.platform.hostName().section('#', 0, 0).trimmed();
    return m_installation._xsysrunid;
}

// Rebuilds the buttons of an area from the store. Clearing the map ends every reference to a
// button, so nothing that holds one may use it after this call. Frames go as well, while the
// pending command and its lists in state are left alone.
void TablePlan::showArea(const QString& area)
{
    if (m_store == PlanStore::Slots)
        return showSlots(area);
    state.pNowareano = area.trimmed();
    buttons.clear();
    for (const Row& row : m_source.rows({&t, {is(t.areano, state.pNowareano)}, {Order(t.line_no)}})) {
        TableButton& button = buttons[whole(row[t.pkno])];
        button.pkno = whole(row[t.pkno]);
        // vxmark 1 marks a table that takes part in a split, and such a table stands at its act
        // position. The main table's tb position is not touched by a split, so it is there to
        // return to when the split is cancelled.
        const bool inSplit = row[t.vxmark] == Decimal(1);
        button.top = inSplit ? row[t.acttop] : row[t.tbtop];
        button.left = inSplit ? row[t.actleft] : row[t.tbleft];
        button.width = inSplit ? row[t.actWidth] : row[t.tbwidth];
        button.height = inSplit ? row[t.actheight] : row[t.tbHeight];
        repaint(button, row);
    }
}

// Reads the table afresh from the area on show. A button holds what was true when it was painted,
// and other stations write the same rows, so checks that matter go through here. The result is
// empty when the table no longer exists.
std::optional<Row> TablePlan::record(int pkno)
{
    return m_source.first({&t, {is(t.areano, state.pNowareano.trimmed()), is(t.pkno, pkno)}});
}

// Fills a button's texts, colour and bar from a row and writes nothing to the store; repaint adds
// the part that writes. Position and size are left to the caller. Without withCheckoutColour, a
// table awaiting checkout gets its own colour or the empty one.
void TablePlan::paintFace(TableButton& button, const Row& row, bool withCheckoutColour)
{
    const Settings& settings = m_installation.settings;
    const int amountDecimals = settings[option::amountDecimals].toInt();
    const QString cond = row[t.nowcond].trimmed();
    button.tableno = row[t.tableno].trimmed();
    button.tablename = row[t.tablename].trimmed();
    button.usetime = whole(row[t.usetime]);
    button.tablebind = whole(row[t.tablebind]);
    button.nowcond = cond;
    // touch tests condition and the commands test nowcond, so both are set together.
    button.condition = cond;
    button.intime = row[t.intime].trimmed();
    // A table's own colour counts only in a state that has no colour of its own, and only above 0.
    const int own = row[t.tbcolor];
    if (cond == table_state::reserved)
        button.colour = colours.saved;
    else if (cond == table_state::dining || (withCheckoutColour && cond == table_state::awaitingCheckout))
        button.colour = colours.used;
    else if (cond == table_state::paid)
        button.colour = colours.paid;
    else
        button.colour = own > 0 ? own : colours.empty;

    button.people = QString::number(whole(row[t.inpeople])) + "人";
    const Decimal amount = row[t.tamount];
    // The service charge is added for display until the table is paid: with a charge of 10, an
    // amount of 1000 shows as 1100, and as 1000 once paid. An amount of zero leaves just the
    // number of people.
    if (settings[option::tableShowsAmount] && !amount.isZero()) {
        const Decimal charge = settings[option::tableServiceCharge];
        const Decimal shown = cond == table_state::paid || charge.isZero()
                                  ? amount
                                  : (amount + amount.percent(charge)).rounded(amountDecimals);
        button.people += "$" + shown.rounded(amountDecimals).toString(amountDecimals);
    }
    // If either time is missing, the bar and both warnings keep their former values. Callers that
    // empty a table therefore reset them by hand.
    if (!button.intime.isEmpty() && button.usetime > 0) {
        button.barShare = usedShare(button.intime, now(), button.usetime);
        const Decimal first = settings[option::tableFirstWarning];
        const Decimal second = settings[option::tableSecondWarning];
        // The options are per cent and the share is a fraction, so 90 becomes 0.9. The first
        // warning falls back to 0.8 when its option is 0, while the second is then off. A share
        // that just equals the limit does not warn yet.
        const Decimal t1 = first.isZero() ? Decimal::fromScaled(8, 1) : first.dividedBy(100, 2);
        button.firstWarning = button.barShare > t1;
        button.secondWarning = !second.isZero() && button.barShare > second.dividedBy(100, 2);
    }
    button.printed = row[t.prncond] == Decimal(1);
}

// Paints a button and, for a merged table with a seating time, also copies its state to the tables
// merged into it. This makes it a write to the store, which can fail, and not just a matter of
// drawing.
void TablePlan::repaint(TableButton& button, const Row& row)
{
    paintFace(button, row);
    // tablebind is 1 on the members as well as on the main table. What tells them apart is
    // btableno: the rows changed below are those that name the painted table as their main one.
    if (button.intime.isEmpty() || row[t.tablebind] != Decimal(1))
        return;
    // The tables merged into this one take over its state.
    const std::vector<Match> members{is(t.areano, state.pNowareano), is(t.btableno, button.tableno)};
    m_source.change([&](TouchWriter& writer) {
        writer.update(t,
                      {is(t.nowcond, row[t.nowcond]), is(t.tamount, row[t.tamount]),
                       is(t.prncond, row[t.prncond]), is(t.intime, row[t.intime]),
                       is(t.inpeople, row[t.inpeople])},
                      members);
    });
    // Read again after the update, so that the faces show the state just copied. Members without a
    // button on show are passed over.
    for (const Row& member : m_source.rows({&t, members})) {
        const auto found = buttons.find(whole(member[t.pkno]));
        if (found == buttons.end() || found->first == button.pkno)
            continue;
        paintFace(found->second, member);
        // A member may have another planned time, and paintFace would work out another share from
        // it. The group shows the main table's bar and warnings.
        found->second.barShare = button.barShare;
        found->second.firstWarning = button.firstWarning;
        found->second.secondWarning = button.secondWarning;
    }
}

// Entry point for a touch on a button. A false result means that the touch was turned down on a
// paid table or that the store failed; other refusals show their message and still give true, as
// does a key without a button.
bool TablePlan::touch(int pkno)
{
    const auto found = buttons.find(pkno);
    if (found == buttons.end())
        return true;
    TableButton& button = found->second;
    // Until it is cleared, a paid table takes no other command, whatever its button's mode.
    if (button.condition.trimmed() == table_state::paid && state.pcmdtype != command::clear) {
        m_installation.msgbox("S  請先清桌後,再行點餐!");
        return false;
    }
    // In this mode a touch runs no command but moves the Edited frame to the touched button. While
    // sizing or moving is on, the frame stays where it is.
    if (button.prunmode >= 1) {
        if (state.pTablesize || state.pTablemove)
            return true;
        // The old frame goes before the new one is set. In the other order, a second touch on the
        // same button would leave it without a frame.
        if (const auto previous = buttons.find(state.pprepkno);
            state.pprepkno != 0 && previous != buttons.end())
            previous->second.frame = Frame::None;
        button.frame = Frame::Edited;
        state.pprepkno = button.pkno;
        return true;
    }
    // Off while a command is at work. A handler that waits for a further touch leaves it off, and
    // endCommand, applySelection or the end of an order turns it on again.
    state.timerOn = false;
    try {
        // The slot store knows order, clear and move; the other commands do nothing there.
        if (m_store == PlanStore::Slots) {
            switch (state.pcmdtype) {
            case command::order:
                return orderSlot(button);
            case command::clear:
                return select(button);
            case command::move:
                return moveSlot(button);
            default:
                return true;
            }
        }
        switch (state.pcmdtype) {
        case command::order:
            return order(button);
        case command::clear:
        case command::reserve:
        case command::merge:
        case command::mergeAtCheckout:
            return select(button);
        case command::move:
            return move(button);
        case command::split:
            return split(button);
        default:
            return true;
        }
    } catch (const ServerFailure& failure) {
        return fail(failure);
    }
}

// Shows the failure and gives false, so that a handler's caller can return the result directly.
bool TablePlan::fail(const ServerFailure& failure)
{
    m_installation.msgbox(failure.message());
    return false;
}

// Drops the table chosen as the start of a move. The frame is taken off first, because poldpkno is
// what finds the button. Nothing is written to the store.
void TablePlan::forgetSource()
{
    if (const auto source = buttons.find(state.poldpkno); state.poldpkno != 0 && source != buttons.end())
        source->second.frame = Frame::None;
    state.poldpkno = 0;
    state.pOldtradeno.clear();
    state.pOldtableno.clear();
}

// Returns the screen to ordering, its resting command. The list of gathered keys and the chosen
// main table are not touched; applySelection empties those.
void TablePlan::endCommand()
{
    // A source chosen by a command that has ended would move an old order with the next change.
    forgetSource();
    state.pcmdtype = command::order;
    state.timerOn = true;
}

// The commas around both sides keep key 1 from being found in 12: the list ",12,3" is searched as
// ",,12,3," for ",1,".
bool TablePlan::listHas(int pkno) const
{
    return ("," + state.pPklist.trimmed() + ",").contains("," + digits(pkno) + ",");
}

// Carries out clear, reserve or merge on the tables that select gathered, then returns to ordering
// and loads the area again. A failure is shown, but the selection is dropped all the same, and the
// reload shows what the store really holds.
void TablePlan::applySelection()
{
    std::vector<int> chosen;
    // The list starts with a comma, as in ",12,3"; skipping empty parts gives 12 and 3.
    for (const QString& digits : state.pPklist.split(',', Qt::SkipEmptyParts))
        chosen.push_back(digits.trimmed().toInt());
    // Kept in a variable so that the writes and the reload below use the same area.
    const QString area = state.pNowareano.trimmed();
    try {
        if (m_store == PlanStore::Slots)
            clearSlots(chosen);
        else
            m_source.change([&](TouchWriter& writer) {
                for (int pkno : chosen) {
                    const std::vector<Match> key{is(t.areano, area), is(t.pkno, pkno)};
                    const RowSet rows = writer.rows({&t, key, {}, 1});
                    // A table removed since it was touched is passed over, and the others are
                    // still handled.
                    if (rows.isEmpty())
                        continue;
                    // The selection holds keys, but orders are linked by table number.
                    const QString tableno = rows[0][t.tableno].trimmed();
                    if (state.pcmdtype == command::clear) {
                        // Clearing removes the order link and the party and also undoes a merge.
                        // select has put the tables merged into a touched main table on the list,
                        // so that the group is released together.
                        writer.remove(ts::toutp, {is(ts::toutp.deskno, tableno)});
                        writer.update(t,
                                      {is(t.nowcond, QString()), is(t.intime, QString()), is(t.inpeople, 0),
                                       is(t.tamount, 0), is(t.prncond, 0), is(t.btableno, QString()),
                                       is(t.tablebind, 0)},
                                      key);
                    } else if (state.pcmdtype == command::reserve) {
                        writer.update(t, {is(t.nowcond, table_state::reserved)}, key);
                    } else if (state.pcmdtype == command::merge ||
                               state.pcmdtype == command::mergeAtCheckout) {
                        // A member carries the main table's number in btableno. repaint finds the
                        // members by it when it hands them the main table's state.
                        writer.update(t, {is(t.tablebind, 1), is(t.btableno, state.paddtableno.trimmed())},
                                      key);
                    }
                }
                // The main table is not on the list and is marked here by its own key. Its
                // btableno is not set, for it belongs to no other table.
                if ((state.pcmdtype == command::merge || state.pcmdtype == command::mergeAtCheckout) &&
                    !isBlank(state.paddtableno))
                    writer.update(t, {is(t.tablebind, 1)},
                                  {is(t.areano, area), is(t.pkno, state.paddtablepk)});
            });
    } catch (const ServerFailure& failure) {
        m_installation.msgbox(failure.message());
    }
    // Emptied before the reload, so that a failure there cannot leave an old selection for the
    // next command.
    state.pPklist.clear();
    state.paddtableno.clear();
    state.paddtablepk = 0;
    state.pcmdtype = command::order;
    state.timerOn = true;
    showArea(area);
}

// Opens the order of a table. It runs through four checks: the table is not reserved, the person
// is known, no other station holds the table, and payment has not locked it. The station then puts
// its mark on the table, opens the order, and takes the mark off. The record is read again at the
// end, after a refusal too, so the button shows what other stations have changed.
bool TablePlan::order(TableButton& button)
{
    // A touch that orders ends a move that was begun but not finished.
    forgetSource();
    if (button.nowcond.trimmed() == table_state::reserved) {
        m_installation.msgbox("W本桌保留中,無法執行點餐作業!");
        return true;
    }
    const Settings& settings = m_installation.settings;
    QString person, code;
    // Either the host asks who is ordering or the logged-in user's own sales number is taken. A
    // user without a record leaves person blank and is refused below.
    if (!settings[option::tableLoginOrders]) {
        std::tie(person, code) = m_host.verifyPerson(settings[option::verifyOnOtherScreen]);
    } else if (const std::optional<Row> user =
                   m_source.first({&ts::psusermark, {is(ts::psusermark.logno, m_installation.user.id)}})) {
        person = (*user)[ts::psusermark.salesno];
    }
    // A refused person does not leave the method: the checks that follow still give their
    // messages, and the button is still repainted.
    const bool personAccepted = !isBlank(person);
    if (!personAccepted)
        m_installation.msgbox("S 請輸入正確的資訊");

    const std::optional<Row> before = record(button.pkno);
    const bool marked = before && (*before)[t.opmark] == Decimal(1);
    const QString holder = before ? (*before)[t.opuser].trimmed() : QString();
    bool accepted = personAccepted;
    // A mark that carries this station's own name does not stop it. Since marked is then true, the
    // mark is neither taken nor released below.
    if (marked && holder != station()) {
        m_installation.msgbox("S 目前此桌" + holder + "已在點餐中");
        accepted = false;
    }
    const std::vector<Match> key{is(t.areano, state.pNowareano.trimmed()), is(t.pkno, button.pkno)};
    bool allowed = true;
    // The payment lock counts only when the source is a server.
    if (m_source.isServer()) {
        const bool locked = before && (*before)[t.paylock] == Decimal(1);
        // The request flips the lock. On a locked table paylock goes from 1 to 0 and the order
        // goes on; on an unlocked one it goes from 0 to 1, and allowed becomes false, so no order
        // is opened.
        if (state.lockRequest.trimmed() == "鎖定處理") {
            // Only a person who may order here switches the lock.
            if (accepted) {
                m_source.change(
                    [&](TouchWriter& writer) { writer.update(t, {is(t.paylock, locked ? 0 : 1)}, key); });
                m_installation.msgbox(
                    "S " + button.tableno +
                    (locked ? "用餐結帳鎖定已解鎖,目前可再加點餐!" : "用餐結帳鎖定,目前無法再加點餐!"));
                allowed = locked;
                state.paddlock = false;
                state.lockRequest.clear();
            }
        } else if (locked) {
            m_installation.msgbox("S " + button.tableno + "目前此桌用餐結帳鎖定,無法加點餐!");
            allowed = false;
            state.paddlock = false;
        }
    }
    if (accepted && allowed) {
        bool took = false;
        // Without a record there is no row to mark, and the order opens without one.
        if (!marked && before) {
            // The mark is taken only where nobody holds it, in one step, and then read back.
            m_source.change([&](TouchWriter& writer) {
                // With opmark 0 among the conditions, the update changes no row if another station
                // was quicker, and the read below then finds that station's name.
                std::vector<Match> free = key;
                free.push_back(is(t.opmark, 0));
                writer.update(t, {is(t.opmark, 1), is(t.opuser, station())}, free);
            });
            const std::optional<Row> after = record(button.pkno);
            took = after && (*after)[t.opuser].trimmed() == station();
            if (!took) {
                m_installation.msgbox("S 目前此桌" + (after ? (*after)[t.opuser].trimmed() : QString()) +
                                      "已在點餐中");
                accepted = false;
            }
        }
        if (accepted) {
            // The mark covers the table only until this call returns, so the host has to stay in
            // it for as long as the order is being entered.
            m_host.openOrder({button.tableno, now().toString("HH:mm"), state.pNowareano.trimmed(), person,
                              state.paddmode});
            // Only a mark taken by this touch is released; one that was there before stays.
            if (took)
                m_source.change([&](TouchWriter& writer) {
                    writer.update(t, {is(t.opmark, 0), is(t.opuser, QString())}, key);
                });
            // The add mode holds for one opening.
            state.paddmode = false;
            if (settings[option::touchDisplay] == option::TouchDisplay::SecondScreen && secondScreen) {
                // The order has been handled by now, so a display program that fails to start
                // gives a message and nothing more.
                try {
                    if (secondScreen->autoexit() < 0) {
                        secondScreen->markStarted();
                        m_installation.platform.startProgram(m_installation.path("tsscreen2.exe"), {});
                    }
                } catch (const Error& error) {
                    m_installation.msgbox("W" + error.message());
                }
            }
        }
    }
    // The host may have changed the table in the meantime, so the old row would not do.
    if (const std::optional<Row> after = record(button.pkno))
        repaint(button, *after);
    state.timerOn = true;
    return true;
}

// Gathers tables for clear, reserve and both kinds of merge; nothing is stored until
// applySelection. Keys are added to state.pPklist, each with a comma before it. For a merge, the
// first accepted table becomes the main one and the later ones its members.
bool TablePlan::select(TableButton& button)
{
    const QString cond = button.nowcond.trimmed();
    switch (state.pcmdtype) {
    case command::clear:
        button.frame = Frame::Chosen;
        // Reached by a second touch, or for a member that was already brought in by its main
        // table.
        if (listHas(button.pkno)) {
            m_installation.msgbox(
                m_installation.wording("W本桌已選入,不必重覆選取",
                                       "WThis table has been selected,do not have to repeat the selected"));
            return true;
        }
        state.pPklist = state.pPklist.trimmed() + "," + digits(button.pkno);
        // The tables merged into this one are cleared with it. Touching main table 4 with members
        // 7 and 9 makes the list ",4,7,9"; the touched table is itself skipped in the loop because
        // it is already listed.
        if (button.tablebind == 1) {
            for (const Row& row : m_source.rows({&t, {is(t.areano, state.pNowareano), is(t.tablebind, 1)}})) {
                const int pkno = whole(row[t.pkno]);
                if ((row[t.btableno].trimmed() != button.tableno && pkno != button.pkno) || listHas(pkno))
                    continue;
                state.pPklist = state.pPklist.trimmed() + "," + digits(pkno);
                if (const auto member = buttons.find(pkno); member != buttons.end())
                    member->second.frame = Frame::Chosen;
            }
        }
        return true;
    case command::reserve:
        button.frame = Frame::Chosen;
        // A table touched twice is listed twice, and applySelection then writes the same state
        // twice.
        state.pPklist = state.pPklist.trimmed() + "," + digits(button.pkno);
        return true;
    default:
        break;
    }
    // No main table has been chosen yet, so this touch chooses it.
    const bool main = isBlank(state.paddtableno);
    // Reserved and paid tables cannot be merged at all. A dining table can be the main one, but
    // can join as a member only in a merge at checkout.
    if (cond == table_state::reserved || cond == table_state::paid ||
        (!main && state.pcmdtype == command::merge && cond == table_state::dining)) {
        m_installation.msgbox("W本桌" + cond + "無法執行併桌作業,請重新選擇");
        // With no main table chosen there is nothing to wait for, so the timer runs again;
        // otherwise it stays off until the members are complete.
        state.timerOn = main;
        return true;
    }
    // The button may be out of date: the table may be gone, or merged by another station, since it
    // was painted.
    const std::optional<Row> row = record(button.pkno);
    if (!row) {
        m_installation.msgbox("W本桌已撤桌無法執行併桌作業,請重新選擇");
        return true;
    }
    if ((*row)[t.tablebind] == Decimal(1)) {
        m_installation.msgbox("W本桌已併桌,無法再執行併桌作業,請重新選擇");
        return true;
    }
    // Both forms of the main table are kept: the number goes into the members' btableno, and the
    // key finds the main table's own row. It is left off the list, since applySelection would
    // otherwise make it a member of itself.
    if (main) {
        state.paddtableno = (*row)[t.tableno];
        state.paddtablepk = whole((*row)[t.pkno]);
        button.frame = Frame::Chosen;
    } else {
        button.frame = Frame::Member;
        state.pPklist = state.pPklist.trimmed() + "," + digits(button.pkno);
    }
    return true;
}

// Moves a party in two touches, for both stores. With poldpkno at 0, the touch chooses the table
// to leave; otherwise it chooses the table to go to, asks, and writes. What differs between the
// stores comes in through change: the states that may be left, whether merged tables are refused,
// and the steps that move the party.
bool TablePlan::changeTable(TableButton& button, const TableChange& change)
{
    const QString cond = button.nowcond.trimmed();
    const bool isLeft = state.poldpkno == 0;
    // An empty state passes here and is left to the search for an order below, which has its own
    // message.
    if (isLeft && !cond.isEmpty() && !change.leavable.contains(cond)) {
        m_installation.msgbox(m_installation.wording("W本桌", "WThe table") + cond +
                              m_installation.wording(",無法執行換桌作業!", ",can not change table!"));
        endCommand();
        return true;
    }
    // The target must have no state at all, so a reserved table is refused like an occupied one.
    if (!isLeft && !cond.isEmpty()) {
        m_installation.msgbox(
            m_installation.wording("W本桌不是空桌,無法執行換桌作業,請重新點選",
                                   "WThis table not empty table,can not perform,please choice another"));
        endCommand();
        return true;
    }
    if (change.refusesMerged && button.tablebind == 1) {
        m_installation.msgbox(isLeft ? "W本桌已併桌,無法執行換桌作業!"
                                     : "W本桌已併桌,無法執行換桌作業,請重新點選");
        endCommand();
        return true;
    }
    if (isLeft) {
        // The order number is remembered along with the table, because the write finds the order
        // by its number and then changes its table.
        const std::optional<Row> order = m_source.first({&ts::toutp, {is(ts::toutp.deskno, button.tableno)}});
        if (!order || isBlank((*order)[ts::toutp.tradeno])) {
            m_installation.msgbox(m_installation.wording(
                "W本桌無點餐資料,不須執行換桌作業!",
                "WThis table without order item,not required to perform change table!"));
            endCommand();
            return true;
        }
        // The command stays on move and the timer stays off, since the next touch is to name the
        // target.
        state.poldpkno = button.pkno;
        state.pOldtradeno = (*order)[ts::toutp.tradeno].trimmed();
        state.pOldtableno = button.tableno;
        button.frame = Frame::Chosen;
        return true;
    }
    if (!m_installation.confirms(m_installation.wording("Y確定換桌至", "YChange table to ") + button.tableno +
                                 "?")) {
        state.poldpkno = 0;
        state.pOldtradeno.clear();
        state.pOldtableno.clear();
        state.pcmdtype = command::order;
        state.timerOn = true;
        return true;
    }
    try {
        // The order link and the party's state go in one change, so that the link does not point
        // to a table while the party is still kept on another.
        m_source.change([&](TouchWriter& writer) {
            writer.update(ts::toutp, {is(ts::toutp.deskno, button.tableno)},
                          {is(ts::toutp.tradeno, state.pOldtradeno)});
            change.moveParty(writer, button);
        });
    } catch (const ServerFailure& failure) {
        m_installation.msgbox(failure.message());
        // Both ways drop the source and return to ordering, but only endCommand turns the timer
        // on.
        if (change.failureEndsCommand) {
            endCommand();
        } else {
            forgetSource();
            state.pcmdtype = command::order;
        }
        return false;
    }
    m_installation.msgbox(m_installation.wording("S換桌完成!", "SIn other tables to complete!"));
    // The left button is found by poldpkno, which endCommand resets to 0, so this has to come
    // first.
    if (const auto source = buttons.find(state.poldpkno); source != buttons.end()) {
        source->second.frame = Frame::None;
        source->second.barShare = 0;
        change.leftBehind(source->second);
    }
    endCommand();
    return true;
}

// The move for the store with a row per table. The party's columns are copied from the old row to
// the new one, and the old row is emptied. Tables are found by number here, not by area and key.
bool TablePlan::move(TableButton& button)
{
    const auto moveParty = [this](TouchWriter& writer, const TableButton& to) {
        const RowSet sources = writer.rows({&t, {is(t.tableno, state.pOldtableno)}, {}, 1});
        // What the target gets when the old row is not found: an empty state. Normally it is
        // replaced by the values read.
        std::vector<Match> moved{is(t.nowcond, QString()), is(t.intime, QString()),   is(t.inpeople, 0),
                                 is(t.tamount, 0),         is(t.btableno, QString()), is(t.prncond, 0)};
        if (!sources.isEmpty()) {
            // These values come from the row read before the update below empties it, so the order
            // of reading and clearing matters.
            const Row& source = sources[0];
            moved = {is(t.nowcond, source[t.nowcond]),   is(t.intime, source[t.intime]),
                     is(t.inpeople, source[t.inpeople]), is(t.tamount, source[t.tamount]),
                     is(t.btableno, source[t.btableno]), is(t.prncond, source[t.prncond])};
            writer.update(t,
                          {is(t.nowcond, QString()), is(t.intime, QString()), is(t.inpeople, 0),
                           is(t.tamount, 0), is(t.btableno, QString()), is(t.prncond, 0), is(t.savemark, 0)},
                          {is(t.tableno, state.pOldtableno)});
        }
        // Set to 0 on both tables and not carried over from the old one.
        moved.push_back(is(t.savemark, 0));
        writer.update(t, moved, {is(t.tableno, to.tableno)});
    };
    // tablebind is not among the copied columns, which is why merged tables are refused at both
    // ends.
    return changeTable(button, {.leavable = {table_state::dining, table_state::paid},
                                .refusesMerged = true,
                                .failureEndsCommand = true,
                                .moveParty = moveParty,
                                .leftBehind = [](TableButton& left) {
                                    // The left button is not painted from its record, so its marks
                                    // are taken off by hand; changeTable has already reset its
                                    // bar.
                                    left.firstWarning = left.secondWarning = left.printed = false;
                                }});
}

// One command splits a table and puts it back together: a table outside a split is divided, and
// the main table of a split takes its parts back. Merged and reserved tables are refused in both
// cases.
bool TablePlan::split(TableButton& button)
{
    const std::optional<Row> mother = record(button.pkno);
    if (!mother) {
        m_installation.msgbox("W本桌已撤桌無法執行拆桌作業,請重新選擇");
        endCommand();
        return true;
    }
    const QString cond = (*mother)[t.nowcond].trimmed();
    if ((*mother)[t.tablebind] == Decimal(1)) {
        m_installation.msgbox("W本桌已併桌,無法再執行拆桌作業,請重新選擇");
        endCommand();
        return true;
    }
    if (cond == table_state::reserved) {
        m_installation.msgbox("W本桌保留中,無法執行拆桌作業,請重新選擇");
        endCommand();
        return true;
    }
    if ((*mother)[t.vxmark] != Decimal(1)) {
        splitInto(*mother, button);
        return true;
    }
    // A table with an order that is not paid yet is not put back together.
    if (cond == table_state::dining || cond == table_state::awaitingCheckout) {
        m_installation.msgbox("W本桌" + cond + ",無法取消拆桌作業,請重新選擇");
        endCommand();
        return true;
    }
    // The main table is the one whose mpkno is its own key. A touch on another part is refused,
    // but the command stays on, so the main table can be touched next.
    if ((*mother)[t.mpkno] != (*mother)[t.pkno]) {
        m_installation.msgbox("W還原拆桌請點選主桌,請重新選擇");
        return true;
    }
    if (!m_installation.confirms("Y確定執行還原拆桌處理?")) {
        state.pcmdtype = command::order;
        return true;
    }
    cancelSplit(*mother, button);
    return true;
}

// Puts a split table back together: the main row gets its plain state again, and the rows of the
// other parts are deleted. mother is the row read before the change and still gives the original
// position.
void TablePlan::cancelSplit(const Row& mother, TableButton& button)
{
    // The main table is among the parts, because splitInto wrote its own key into its mpkno.
    const RowSet parts = m_source.rows(
        {&t, {is(t.areano, state.pNowareano), is(t.mpkno, mother[t.pkno])}, {descending(t.tableno)}});
    // One part with an unpaid order stops the whole cancellation, so all parts are looked at
    // before anything is written.
    for (const Row& part : parts) {
        const QString cond = part[t.nowcond].trimmed();
        if (cond == table_state::dining || cond == table_state::awaitingCheckout) {
            m_installation.msgbox("W桌位" + part[t.tableno].trimmed() + cond + "無法取消拆桌!");
            endCommand();
            return;
        }
    }
    try {
        m_source.change([&](TouchWriter& writer) {
            for (const Row& part : parts) {
                const std::vector<Match> key{is(t.areano, state.pNowareano), is(t.pkno, part[t.pkno])};
                if (part[t.pkno] == mother[t.pkno])
                    writer.update(t,
                                  {is(t.vxmark, 0), is(t.tablebind, 0), is(t.acttop, 0), is(t.actleft, 0),
                                   is(t.actheight, 0), is(t.actWidth, 0), is(t.nowcond, QString()),
                                   is(t.intime, QString()), is(t.inpeople, 0), is(t.tamount, 0)},
                                  key);
                else
                    writer.remove(t, key);
            }
        });
    } catch (const ServerFailure& failure) {
        m_installation.msgbox(failure.message());
        endCommand();
        return;
    }
    // Buttons are removed only after the store has accepted the change. button belongs to the main
    // table, so the reference survives this loop.
    for (const Row& part : parts)
        if (part[t.pkno] != mother[t.pkno])
            buttons.erase(whole(part[t.pkno]));
    if (const std::optional<Row> back = record(button.pkno)) {
        paintFace(button, *back);
        button.top = mother[t.tbtop];
        button.left = mother[t.tbleft];
        button.width = mother[t.tbwidth];
        button.height = mother[t.tbHeight];
        // The row now has no seating time, so paintFace has left the old bar and warnings in
        // place.
        button.barShare = 0;
        button.firstWarning = button.secondWarning = button.printed = false;
        button.tablebind = 0;
    }
    m_installation.msgbox("S桌位併桌已取消完成!");
    state.timerOn = true;
}

// Divides a table into the parts that the host returns. The part with the table's own number is
// the table itself at a new size; the others become new rows with keys of their own. Buttons are
// changed only after the write has gone through.
void TablePlan::splitInto(const Row& mother, TableButton& button)
{
    const QString motherNumber = mother[t.tableno].trimmed();
    button.tableno = motherNumber;
    // No value means that the user gave up, and nothing has been written by then.
    const std::optional<std::vector<Row>> parts = m_host.splitParts(mother);
    state.pcmdtype = command::order;
    if (!parts) {
        m_installation.msgbox("W放棄拆桌作業");
        endCommand();
        return;
    }
    // Counts the parts that need a new key, which leaves out the table itself.
    const int added = int(std::ranges::count_if(
        *parts, [&](const Row& part) { return part[t.tableno].trimmed() != motherNumber; }));
    std::vector<Row> made;
    try {
        m_source.change([&](TouchWriter& writer) {
            // The keys are taken in the same step as they are counted out.
            const std::vector<Match> area{is(ts::tsarea.areano, state.pNowareano)};
            // The counter is raised first and read afterwards. With imaxno at 20 and 3 new parts
            // it becomes 23, first is 23 - 3 = 20, and the parts get 21, 22 and 23.
            writer.increase(ts::tsarea.imaxno, added, area);
            const RowSet areas = writer.rows({&ts::tsarea, area, {}, 1});
            // Without an area row the result is 0, and the keys start at 1.
            const int first = (areas.isEmpty() ? added : whole(areas[0][ts::tsarea.imaxno])) - added;
            const RowSet last =
                writer.rows({&t, {is(t.areano, state.pNowareano)}, {descending(t.line_no)}, 1});
            // New parts go to the end of the area's order: after a highest line number of 12 come
            // 13 and 14. An area without tables starts from 1, so its first part gets 2.
            const Decimal highest = last.isEmpty() ? Decimal(1) : last[0][t.line_no];
            int n = 0;
            // Emptied inside the body together with the counter n, so that running the body again
            // would not list a part twice.
            made.clear();
            for (const Row& part : *parts) {
                if (part[t.tableno].trimmed() == motherNumber) {
                    // Only the act position takes the new size; the tb position keeps the old one
                    // for cancelSplit. tablebind 2 sets a split apart from a merge, which is 1,
                    // and mpkno with its own key makes this row the main table.
                    writer.update(t,
                                  {is(t.sonmark, 0), is(t.vxmark, 1), is(t.tablebind, 2),
                                   is(t.acttop, part[t.tbtop]), is(t.actleft, part[t.tbleft]),
                                   is(t.actheight, part[t.tbHeight]), is(t.actWidth, part[t.tbwidth]),
                                   is(t.mtableno, motherNumber), is(t.mpkno, mother[t.pkno])},
                                  {is(t.areano, state.pNowareano), is(t.pkno, mother[t.pkno])});
                    continue;
                }
                ++n;
                // A new part has no earlier place to return to, so the same position goes into
                // both sets of columns. Type, colour, font and planned time come from the main
                // table.
                Row sub(t);
                sub.set(t.areano, state.pNowareano)
                    .set(t.pkno, first + n)
                    .set(t.line_no, highest + n)
                    .set(t.tableno, part[t.tableno].trimmed())
                    .set(t.tbtype, mother[t.tbtype])
                    .set(t.tbcolor, mother[t.tbcolor])
                    .set(t.tbfont, mother[t.tbfont])
                    .set(t.tbpamt, part[t.tbpamt])
                    .set(t.tbtop, part[t.tbtop])
                    .set(t.tbleft, part[t.tbleft])
                    .set(t.tbwidth, part[t.tbwidth])
                    .set(t.tbHeight, part[t.tbHeight])
                    .set(t.acttop, part[t.tbtop])
                    .set(t.actleft, part[t.tbleft])
                    .set(t.actWidth, part[t.tbwidth])
                    .set(t.actheight, part[t.tbHeight])
                    .set(t.mpkno, mother[t.pkno])
                    .set(t.mtableno, motherNumber)
                    .set(t.sonmark, 1)
                    .set(t.vxmark, 1)
                    .set(t.tablebind, 2)
                    .set(t.usetime, mother[t.usetime]);
                writer.insert(sub);
                // Kept for the buttons, which are made after the change and so never stand for
                // rows that failed to be stored.
                made.push_back(sub);
            }
        });
    } catch (const ServerFailure& failure) {
        m_installation.msgbox(failure.message());
        endCommand();
        return;
    }
    // Brings the main table's button to its new size, from the same part that went into the act
    // columns.
    for (const Row& part : *parts) {
        if (part[t.tableno].trimmed() != motherNumber)
            continue;
        button.top = part[t.tbtop];
        button.left = part[t.tbleft];
        button.width = part[t.tbwidth];
        button.height = part[t.tbHeight];
    }
    button.tablebind = 2;
    // Painted from the rows as they were inserted, without reading the area again.
    for (const Row& sub : made) {
        TableButton& face = buttons[whole(sub[t.pkno])];
        face.pkno = whole(sub[t.pkno]);
        face.top = sub[t.tbtop];
        face.left = sub[t.tbleft];
        face.width = sub[t.tbwidth];
        face.height = sub[t.tbHeight];
        paintFace(face, sub, false);
    }
    m_installation.msgbox("W" + motherNumber + "拆桌作業完成!");
    endCommand();
}

// The slot store has no state column, so this text stands for a seated party. paintSlot sets it
// and moveSlot compares with it, and both must take it from here to agree under the English
// switch.
QString TablePlan::dining() const
{
    return m_installation.settings[option::english] ? QString("Dine In") : table_state::dining;
}

std::optional<Row> TablePlan::areaRow(const QString& area)
{
    return m_source.first({&a, {is(a.areano, area.trimmed())}});
}

// The number of the slot in which a table stands, from 1 up, or 0 if the area or the table is not
// found. The number must not be blank, since a blank one would match the first slot without a
// table.
int TablePlan::slotOf(const QString& area, const QString& tableno)
{
    const std::optional<Row> row = areaRow(area);
    if (!row)
        return 0;
    for (int n = 1; n <= ts::AreaSlots::slotCount; ++n)
        if ((*row)[a.slot(n).tabno].trimmed() == tableno.trimmed())
            return n;
    return 0;
}

// The counterpart of showArea for the slot store: one row gives all the buttons. The slot number
// serves as the button's pkno, and the move and clear steps later use it to pick the columns. An
// unknown area leaves the screen without buttons.
void TablePlan::showSlots(const QString& area)
{
    state.pNowareano = area.trimmed();
    buttons.clear();
    const std::optional<Row> row = areaRow(state.pNowareano);
    if (!row)
        return;
    // The slots stand in five rows of five, in their numbers' order; a slot without a number holds no table.
    for (int n = 1; n <= ts::AreaSlots::slotCount; ++n) {
        const QString tableno = (*row)[a.slot(n).tabno].trimmed();
        if (tableno.isEmpty())
            continue;
        TableButton& button = buttons[n];
        button.pkno = n;
        button.tableno = tableno;
        button.tablename = tableno;
        // Slot 7 is the second of the second row: left 10 + 1 * 194 = 204, top 10 + 1 * 124 = 134.
        // The steps are larger than the buttons, which leaves 10 between columns and 8 between
        // rows.
        button.left = Decimal(10 + (n - 1) % 5 * 194);
        button.top = Decimal(10 + (n - 1) / 5 * 124);
        button.width = Decimal(184);
        button.height = Decimal(116);
        paintSlot(button, *row, n);
    }
}

// Fills a button from the columns of one slot. The state is worked out from the seating time: with
// a time the table is dining, without one it is empty. The amount is shown as stored, with no
// service charge.
void TablePlan::paintSlot(TableButton& button, const Row& row, int number)
{
    const ts::TableSlot& slot = a.slot(number);
    const int amountDecimals = m_installation.settings[option::amountDecimals].toInt();
    button.btrem = row[slot.btrem].trimmed();
    button.intime = row[slot.ttime].trimmed();
    button.nowcond = button.intime.isEmpty() ? QString() : dining();
    button.condition = button.nowcond;
    button.usetime = whole(row[a.usetime]);
    button.people = QString::number(whole(row[slot.tmqty])) + "人";
    if (const Decimal amount = row[slot.tamo]; !amount.isZero())
        button.people += "$" + amount.rounded(amountDecimals).toString(amountDecimals);
    // The table's own colour counts only while nobody is seated. After that, a slot whose btrem
    // names a main table gets the merged colour.
    const int own = row[slot.tabcolor];
    if (button.intime.isEmpty())
        button.colour = own > 0 ? own : colours.empty;
    else
        button.colour = button.btrem.isEmpty() ? colours.used : colours.merged;
    // Without a seating time or a planned time the bar keeps what it showed.
    if (!button.intime.isEmpty() && button.usetime > 0)
        button.barShare = usedShare(button.intime, now(), button.usetime);
}

// Opens the order of a slot. Unless the option turns it off, the station first enters its name in
// the slot, and it is refused if another one stands there. A merged table's order is opened on its
// main table. The name is not taken out again here; clearSlots empties it.
bool TablePlan::orderSlot(TableButton& button)
{
    forgetSource();
    // A merged table is found among the slots of its main table's area.
    QString area = state.pNowareano.trimmed();
    int slot = button.pkno;
    // btrem holds the main table's number, and the first character of a number is its area: "A12"
    // stands in area "A". If the touched table is not found there, its own area and slot are used.
    if (!isBlank(button.btrem)) {
        area = button.btrem.trimmed().left(1);
        slot = slotOf(area, button.tableno);
        if (slot == 0) {
            area = state.pNowareano.trimmed();
            slot = button.pkno;
        }
    }
    // As in order, other stations matter only when the source is a server.
    if (!m_installation.settings[noTableInUseCheck] && m_source.isServer()) {
        // The user name steps in for a blank host name, because a blank entry would read as a
        // table that nobody holds.
        QString station = m_installation.platform.hostName().section('#', 0, 0).trimmed();
        if (station.isEmpty())
            station = m_installation.platform.userName().trimmed();
        const ts::TableSlot& columns = a.slot(slot);
        QString holder;
        m_source.change([&](TouchWriter& writer) {
            const std::vector<Match> key{is(a.areano, area)};
            const RowSet rows = writer.rows({&a, key, {}, 1});
            if (rows.isEmpty())
                return;
            holder = rows[0][columns.opuser].trimmed();
            // Another station's name stays untouched, and holder carries it out to the message
            // below.
            if (!holder.isEmpty() && holder != station)
                return;
            // Taken only as it was read, so that of two stations that both found it free, one has it.
            std::vector<Match> unchanged = key;
            // The condition uses the value exactly as read, blanks included. If another station
            // has written since, the update matches no row, and the read after it shows who has
            // the slot.
            unchanged.push_back(is(columns.opuser, rows[0][columns.opuser]));
            writer.update(a, {is(columns.opuser, station)}, unchanged);
            const RowSet after = writer.rows({&a, key, {}, 1});
            holder = after.isEmpty() ? QString() : after[0][columns.opuser].trimmed();
        });
        if (!holder.isEmpty() && holder != station) {
            m_installation.msgbox("S 目前此桌" + holder + "已在點餐中");
            state.timerOn = true;
            return true;
        }
    }
    TableOpening opening{button.tableno,         now().toString("HH:mm"), state.pNowareano.trimmed(),
                         m_installation.user.id, state.paddmode,          button.pkno};
    // The order goes to the main table, so number, area and slot are all replaced together;
    // recordTableOrder needs them to belong to the same table.
    if (!isBlank(button.btrem) && button.btrem.trimmed() != button.tableno) {
        opening.tableno = button.btrem.trimmed();
        opening.area = opening.tableno.left(1);
        opening.slot = slotOf(opening.area, opening.tableno);
    }
    // Slot 0 would send recordTableOrder to the other store, so a main table that is missing from
    // the plan gives a message and no order.
    if (opening.slot != 0)
        m_host.openOrder(opening);
    else
        m_installation.msgbox("W" + opening.tableno + "不在桌位表中");
    state.paddmode = false;
    // area and slot are the pair worked out at the start, the same one that took the station's
    // name.
    if (const std::optional<Row> row = areaRow(area))
        paintSlot(button, *row, slot);
    state.timerOn = true;
    return true;
}

// The move for the slot store. Time, people and amount go from the old slot's columns to the new
// one's. The areas come from the first character of the table numbers, so the two slots may lie in
// one row or in two.
bool TablePlan::moveSlot(TableButton& button)
{
    const auto moveParty = [this](TouchWriter& writer, const TableButton& to) {
        const ts::TableSlot& fromSlot = a.slot(state.poldpkno);
        const ts::TableSlot& toSlot = a.slot(to.pkno);
        // The area of the table being left, which need not be the one on show at the second touch.
        const std::vector<Match> oldArea{is(a.areano, state.pOldtableno.left(1))};
        const RowSet old = writer.rows({&a, oldArea, {}, 1});
        std::vector<Match> moved{is(toSlot.ttime, QString()), is(toSlot.tmqty, 0), is(toSlot.tamo, 0)};
        if (!old.isEmpty()) {
            // Old values are read from one slot's columns and written under the other's. They were
            // fetched before the old slot is emptied, which matters when both are in the same row.
            moved = {is(toSlot.ttime, old[0][fromSlot.ttime]), is(toSlot.tmqty, old[0][fromSlot.tmqty]),
                     is(toSlot.tamo, old[0][fromSlot.tamo])};
            writer.update(a, {is(fromSlot.ttime, QString()), is(fromSlot.tmqty, 0), is(fromSlot.tamo, 0)},
                          oldArea);
        }
        writer.update(a, moved, {is(a.areano, to.tableno.left(1))});
    };
    // changeTable judges a table by nowcond, so the left button has to lose it to count as empty
    // before the next reload.
    return changeTable(button, {.leavable = {dining()},
                                .moveParty = moveParty,
                                .leftBehind = [](TableButton& left) { left.nowcond.clear(); }});
}

// Empties the chosen slots of the area on show: the order link, the party, the merge and the
// holding station. The slot's table number stays, so the table keeps its place in the plan.
void TablePlan::clearSlots(const std::vector<int>& chosen)
{
    const QString area = state.pNowareano.trimmed();
    m_source.change([&](TouchWriter& writer) {
        const std::vector<Match> key{is(a.areano, area)};
        // One read serves all the slots, since the loop changes no table number.
        const RowSet rows = writer.rows({&a, key, {}, 1});
        if (rows.isEmpty())
            return;
        for (int number : chosen) {
            // A list entry that is not a number arrives here as 0, and a.slot is asked only for
            // numbers that exist.
            if (number < 1 || number > ts::AreaSlots::slotCount)
                continue;
            const ts::TableSlot& slot = a.slot(number);
            writer.remove(ts::toutp, {is(ts::toutp.deskno, rows[0][slot.tabno].trimmed())});
            writer.update(a,
                          {is(slot.ttime, QString()), is(slot.tmqty, 0), is(slot.tamo, 0),
                           is(slot.btrem, QString()), is(slot.opuser, QString())},
                          key);
        }
    });
}

} // namespace workshop::touch

/*
 * Shows a lendable item as a tile and runs its lending and return from a key or a press. pgstatus
 * is true while the item can be lent, and it decides which entry screen touch() opens. When that
 * screen hands back an answer, the flag flips and the loan fields are refilled or cleared. The
 * variants differ in where they read the loan afterwards: from the answer, from the server or from
 * the local store.
 */
#include "touch/screens/loan_tile.h"

#include "common/lookups.h"
#include "common/server/server.h"
#include "framework/screen.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "touch/rules/tile_tables.h"

namespace workshop {

gobj::gobj(Screen& screen) : m_screen(screen), m_face(new QLabel)
{
    // Plain text keeps Qt from reading a name that contains markup as rich text.
    m_face->setTextFormat(Qt::PlainText);
    m_face->setAlignment(Qt::AlignTop);
    m_face->setMinimumSize(190, 108);
    m_face->setMargin(8);
}

QWidget* gobj::widget() const
{
    return m_face;
}

void gobj::refresh()
{
    QStringList lines;
    // With pshow set, a blank goods number leaves the tile without text; otherwise the goods lines
    // are drawn even when blank.
    if (!pshow || !isBlank(pgoodno))
        lines << "貨號: " + pgoodno << "貨名: " + pgoodname;
    if (!pshow && !pgstatus)
        lines << "會員: " + pctmno.trimmed() + '/' + pctmname.trimmed()
              << m_dueCaption + pbedate.toString(m_screen.installation().dateFormat());
    m_face->setText(lines.join('\n'));

    // For "255,210,300" place 1 gives 210 and place 2 is cut to 255; a part that is missing or not
    // a number gives 0.
    const auto channel = [this](int place) {
        return std::clamp(prgb.section(',', place, place).toInt(), 0, 255);
    };
    const QString colour =
        pgstatus && !pshow ? QColor(channel(0), channel(1), channel(2)).name() : "transparent";
    m_face->setStyleSheet("border: 1px solid #a9b4b5; border-radius: 8px; background: " + colour);
}

bool gobj::keyPressed(const QKeyEvent& event)
{
    if (!isEnter(event) && event.key() != Qt::Key_Space)
        return false;
    touch();
    return true;
}

bool gobj::mousePressed(QWidget*, const QMouseEvent&)
{
    // The touch counts only if the tile may be entered and the screen grants it the focus. The
    // press is reported as handled either way.
    if (canEnter() && m_screen.focus(*this))
        touch();
    return true;
}

void gobj::touch()
{
    // The entry screens take their key as tab-separated parts: goods and customer for a loan, with
    // the loan's trade number as a third part for a return.
    const QString who = pgoodno + '\t' + pctmno;
    if (pgstatus) {
        // An empty answer from the entry screen leaves the tile's state as it was.
        if (const auto loan = m_screen.open("borrowadd", who)) {
            pgstatus = false;
            readLoan(loan->split('\t'));
        }
    } else if (m_screen.open("retboradd", who + '\t' + ptradeno)) {
        pgstatus = true;
        pctmno = pctmname = ptradeno = QString();
        returned();
    }
    m_screen.refresh();
}

void gobj::readLoan(const QStringList& handedBack)
{
    // The answer's parts are customer, trade number and ISO date, in that order; value() gives an
    // empty string for a part that is not there. Both names are then looked up locally.
    pctmno = handedBack.value(0);
    ptradeno = handedBack.value(1);
    pbedate = Date::fromIso(handedBack.value(2));
    pgoodname = getfldname(m_screen.store(), pgoodno, st::goods.goodno, st::goods.goodname);
    pctmname = getfldname(m_screen.store(), pctmno, st::ctm.ctmno, st::ctm.ctmname);
}

// Ignores the handed-back parts and reads the loan from the server by goods number.
void gobjs::readLoan(const QStringList&)
{
    Server& server = m_screen.installation().server();
    const auto item =
        server.query("select ctmno, btradeno, bedate, goodname from st_goods where goodno = ?", {pgoodno});
    if (!item)
        throw Refusal("S 無法建立通道,請重新進入系統");
    // When no row matches, the blanks stand in, so the four indexes below stay valid and the
    // fields come out blank.
    const std::vector<Value>& row = item->rows.empty() ? item->blanks : item->rows.front();
    pctmno = toText(row[0]);
    ptradeno = toText(row[1]);
    // The column may hold something other than a date, on which std::get would throw; the tile
    // then takes a default Date.
    pbedate = std::holds_alternative<Date>(row[2]) ? std::get<Date>(row[2]) : Date();
    pgoodname = toText(row[3]);
    pctmname = toText(server.getsqlname(pctmno, "me_meb", "ctmno", "ctmname", "ctmname"));
}

void gobjs::returned()
{
    pgoodname = toText(
        m_screen.installation().server().getsqlname(pgoodno, "st_goods", "goodno", "goodname", "goodname"));
}

mgobj::mgobj(Screen& screen) : gobj(screen)
{
    m_dueCaption = "預計歸還: ";
}

void mgobj::touch()
{
    if (isBlank(pgoodno))
        return;
    const QString who = pgoodno + '\t' + pctmno;
    if (!pgstatus) {
        if (m_screen.open("retboradd", who + '\t' + ptradeno)) {
            pgstatus = true;
            pctmno = pctmname = ptradeno = QString();
        }
        // A return redraws this tile alone, whether or not it was completed, while the lending
        // path below refreshes the whole screen.
        refresh();
        return;
    }
    if (m_screen.open("borrowadd", who)) {
        pgstatus = false;
        const Store& store = m_screen.store();
        // The entry screen's answer serves only as a yes; the loan itself is read back from the
        // goods and goodsadd rows. Goods without a goodsadd row get a blank customer and trade
        // number.
        if (const std::optional<Row> item = store.first(from(st::goods).where(st::goods.goodno == pgoodno))) {
            pgoodname = (*item)[st::goods.goodname].trimmed();
            const std::optional<Row> loan =
                store.first(from(ts::goodsadd).where(ts::goodsadd.goodno == pgoodno));
            pctmno = loan ? (*loan)[ts::goodsadd.ctmno].trimmed() : QString();
            ptradeno = loan ? (*loan)[ts::goodsadd.btradeno].trimmed() : QString();
            pbedate = loan ? (*loan)[ts::goodsadd.bedate] : Date();
        } else {
            pbedate = Date();
        }
        pctmname = getfldname(store, pctmno, st::ctm.ctmno, st::ctm.ctmname);
    }
    m_screen.refresh();
}

} // namespace workshop

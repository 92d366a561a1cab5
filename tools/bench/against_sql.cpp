// Saving, against what SQLite alone takes for it.
#include "bench/bare_sql.h"
#include "bench/benchmarks.h"
#include "repair/rules/order.h"
#include "schema/repair/orders.h"

namespace workshop::bench {
namespace {

using rv::orvitem;
using rv::outrv;

// The stored number is one leading character and a counter padded to five digits: from A00041,
// left(1) gives A and mid(1) gives 41, so the next is A00042. Past 99999 the text grows by a
// digit, as rightJustified does not cut. The table must hold a row, because first() needs one.
QByteArray takeNumber(BareSql& sql)
{
    // The write lock is taken before the read, so that no other connection can change the number
    // between the SELECT and the UPDATE.
    sql.run("BEGIN IMMEDIATE");
    const QByteArray last = sql.run("SELECT outseqno FROM rvseqno").first();
    const QByteArray number =
        last.left(1) + QByteArray::number(last.mid(1).toInt() + 1).rightJustified(5, '0');
    sql.run("UPDATE rvseqno SET outseqno=?", {number});
    sql.run("COMMIT");
    return number;
}

/// Stores a tenLineOrder(). The numbers are counted in each column's last decimal.
QString saveBare(BareSql& sql, const Record& order)
{
    // This commits a transaction of its own, so it has to come before the BEGIN below: SQLite does
    // not nest them. A failure further down leaves the number used up.
    const QByteArray number = takeNumber(sql);
    const QByteArray date = order.header[outrv.tradedate].toIso().toUtf8();
    const QByteArray plate = order.header[outrv.carno].toUtf8();
    const QByteArray owner = order.header[outrv.ctmno].toUtf8();
    sql.run("BEGIN IMMEDIATE");
    // The constants fit an order of ten lines and no other count: imaxno is 10, the pkno that the
    // tenth line gets.
    sql.run("INSERT INTO outrv(tradeno,tradedate,carno,ctmno,psamount,amount,tamount,unpay,imaxno)"
            " VALUES(?,?,?,?,10000000,1000000,1000000,1000000,10)",
            {number, date, plate, owner});
    int place = 0;
    for (const Row& line : order.lines()) {
        const QByteArray part = line[orvitem.goodno].toUtf8();
        const QByteArray warehouse = line[orvitem.stno].toUtf8();
        // Parameter 7 serves twice: the third line gets pkno 3 and line_no 30.
        sql.run(
            "INSERT INTO orvitem(tradeno,tradedate,carno,ctmno,goodno,stno,pkno,line_no,tradeqty,saleprice,"
            "gamount,curtype,exrate,taxrate) "
            "VALUES(?,?,?,?,?,?,?7,?7*10,1000,1000000,1000000,'NTD',10000,50000)",
            {number, date, plate, owner, part, warehouse, ++place});
        // max() keeps a lastout that is already later than the date of this order.
        sql.run("UPDATE goods SET quantity=quantity-1000,lastout=max(lastout,?) WHERE goodno=?",
                {date, part});
        sql.run("UPDATE dgoods SET quantity=quantity-1000 WHERE stno=? AND goodno=?", {warehouse, part});
    }
    sql.run("UPDATE ctm SET usecredit=usecredit+1000 WHERE ctmno=?", {owner});
    sql.run("UPDATE ctmr SET lastin=?1 WHERE carno=?2 AND lastin<?1", {date, plate});
    sql.run("COMMIT");
    return number;
}

/// Every field of the stored order but its number.
QStringList contentOf(const Store& store, const QString& number)
{
    const Record order = readDocument(store, repairOrders.document, number).value();
    RowSet rows = order.lines();
    rows.insert(0, order.header.asNew());
    QStringList fields;
    // A field is skipped by its value and not by its column, so the number drops out of the header
    // and the lines alike. It would otherwise make two equal orders differ.
    for (const Row& row : rows)
        for (const Column& column : row.columns())
            if (row.value(column) != Value(number))
                fields << toText(row.value(column));
    return fields;
}

} // namespace

Figure savingTenLines(Workstation& station)
{
    using Save = std::function<QString(const Record&)>;
    BareSql sql(station.store.path());
    const Save byRules = [&](const Record& order) { return saveOrder(station.installation, order); };
    const Save byHand = [&](const Record& order) { return saveBare(sql, order); };

    const QString ruled = byRules(station.tenLineOrder(0));
    const QString bare = byHand(station.tenLineOrder(0));
    require(contentOf(station.store, ruled) == contentOf(station.store, bare), "both would store the same");
    QStringList made{ruled, bare};

    // One save empties the other connection's cache, so each side has an untimed save first.
    const auto side = [&](const Save& save, int firstDraw) {
        return [&, firstDraw](int round) {
            // The draws go up by four a round, two for each side: in round 2 the rules get 108 and
            // 109, and the hand-written SQL gets 110 and 111.
            const Record before = station.tenLineOrder(firstDraw + 4 * round);
            const Record order = station.tenLineOrder(firstDraw + 4 * round + 1);
            made << save(before);
            return millisecondsOf([&] { made << save(order); });
        };
    };
    const Figure figure = compare("save-ten-lines", 2, 41, side(byRules, 100), side(byHand, 102));
    for (const QString& number : made)
        station.discard(number);
    return figure;
}

} // namespace workshop::bench

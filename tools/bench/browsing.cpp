// The browse lists in each of their orders, and the longest of them read to its end.
#include "bench/bare_sql.h"
#include "bench/benchmarks.h"
#include "framework/pick_list.h"
#include "schema/repair/orders.h"
#include "schema/trade/purchases.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"
#include "schema/trade/transfers.h"

namespace workshop::bench {
namespace {

/// The captions of the orders that the browse list in front offers; none when it is no browse list.
QStringList sortsOf(const Screen& screen)
{
    for (const Adjustable* part : screen.parts())
        if (const auto* entry = dynamic_cast<const Entry*>(part);
            entry && entry->spec().caption == "排序欄位")
            return entry->spec().options;
    return {};
}

/// Opens the list and shows it in that order: the first is the order that it opens in. Another is stepped to
/// with the arrow keys, which sort nothing while they go on, and only the Enter that confirms it is timed.
double showSorted(Workstation& station, const QString& name, const QString& sort)
{
    Driver person(station.workspace);
    person.open(name);
    const qsizetype place = sortsOf(person.screen()).indexOf(sort);
    if (place == 0) {
        person.closeAll();
        return station.time([&] { person.open(name); });
    }
    person.key(Qt::Key_F5);
    for (qsizetype step = 0; step < place; ++step)
        person.key(Qt::Key_Down);
    require(person.text("排序欄位") == sort, "the arrow keys would reach " + sort);
    return station.time([&] { person.key(Qt::Key_Return); });
}

/// The small sample has fewer suppliers, transfers and purchase returns than a list reads at first, so that
/// it would paint less than a full window. Copies of its rows, under numbers of their own, make up the
/// difference.
void fillFirstPage(Workstation& station, const Code& number)
{
    constexpr int firstPage = 200;
    const RowSet rows = station.store.rows(from(number.table()));
    Transaction tx(station.store);
    for (int copy = rows.size(); copy < firstPage && !rows.isEmpty(); ++copy)
        tx.insert(rows[copy % rows.size()].asNew().set(number, QString("Z%1").arg(copy, 5, 10, QChar('0'))));
    tx.commit();
}

} // namespace

Figures browsingEveryOrder(Workstation& large, Workstation& small)
{
    for (const Code* number :
         {&st::sup.supno, &st::tran.tradeno, &st::inpback.tradeno, &st::prepo.prepono, &st::outp.tradeno,
          &st::outback.tradeno, &st::cashin.cashino, &st::quot.quotno})
        fillFirstPage(small, *number);
    Figures figures;
    for (const QString& name : large.registry.names()) {
        QStringList sorts;
        {
            Driver person(large.workspace);
            person.open(name);
            if (dynamic_cast<const ListWindow*>(&person.screen()))
                sorts = sortsOf(person.screen());
        }
        for (const QString& sort : sorts) {
            const auto on = [&](Workstation& station) {
                return [&station, &name, &sort](int) { return showSorted(station, name, sort); };
            };
            figures.push_back(compare("browse-" + name + "-" + sort, 1.5, 21, on(large), on(small)));
        }
    }
    return figures;
}

Figure pagingToTheEnd(Workstation& station)
{
    const int orders = station.store.count(from(rv::outrv));
    const auto onScreen = [&](int) {
        Driver person(station.workspace);
        person.open("outrv").press("browbtn");
        pointAtSortByOwner(person);
        person.key(Qt::Key_Return).clickCell(0, "進廠單號");
        const double taken = station.time([&] { person.key(Qt::Key_End); });
        require(person.grid("進廠單號").rowCount() == orders, "the list would hold every order");
        return taken;
    };
    // The same two walks, in SQLite alone: the vehicles in the order of their owners' names with the orders
    // of each, and then the orders of no vehicle.
    BareSql sql(station.store.path());
    const auto bare = [&](int) {
        return millisecondsOf([&] {
            const qsizetype found =
                sql.run("SELECT outrv._id FROM ctmr JOIN outrv ON outrv.carno=ctmr.carno"
                        " ORDER BY ctmr._ctmname,ctmr._id,outrv._id")
                    .size() +
                sql.run("SELECT _id FROM outrv WHERE carno NOT IN (SELECT carno FROM ctmr) ORDER BY _id")
                    .size();
            require(found == orders, "the bare walks would find every order");
        });
    };
    return compare("page-to-end-by-owner", 2, 9, onScreen, bare);
}

} // namespace workshop::bench

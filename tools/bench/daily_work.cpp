// The daily work on the order screen, which must not slow down as the years go by.
#include "bench/benchmarks.h"
#include "schema/repair/orders.h"

namespace workshop::bench {
namespace {

using rv::orvitem;
using rv::outrv;

// The round goes unused, as the screen is opened without a number and chooses its order itself.
double openOrderScreen(Workstation& station, Driver& person, int)
{
    const double taken = station.time([&] { person.open("outrv"); });
    require(person.grid("零件編號").rowCount() > 0, "the order screen would show an order");
    return taken;
}

// Opening the order to start from is left out of the time. The numbers are compared as text, so
// the check relies on the next one sorting after the first.
double moveToNextOrder(Workstation& station, Driver& person, int round)
{
    const QString number = station.someOrder(round)[outrv.tradeno];
    person.open("outrv", number);
    const double taken = station.time([&] { person.press("下筆"); });
    require(person.text("進廠單號") > number, "the next order would be shown");
    return taken;
}

// Typing the plate is preparation; only the Return that confirms it is timed. The owner's name on
// the screen then proves that the lookup took place.
double checkPlate(Workstation& station, Driver& person, int round)
{
    person.open("outrv").press("新增").type("車牌號碼", station.someOrder(round)[outrv.carno]);
    const double taken = station.time([&] { person.key(Qt::Key_Return); });
    require(!person.text("車主名稱").isEmpty(), "the plate would bring its owner");
    return taken;
}

double openPickList(Workstation& station, Driver& person, int)
{
    person.open("outrv").press("新增").click("車牌號碼");
    const double taken = station.time([&] { person.key(Qt::Key_F2); });
    require(person.top() == "seekctmr", "F2 would list the vehicles");
    return taken;
}

// The order is drawn by the round, so the rounds can open the histories of different vehicles.
double openHistory(Workstation& station, Driver& person, int round)
{
    person.open("outrv", station.someOrder(round)[outrv.tradeno]);
    const double taken = station.time([&] { person.press("歷史"); });
    require(person.grid("里程數").rowCount() > 0, "the history would list the visits");
    return taken;
}

// The order is keyed in by hand from a drawn one, and only F3, which saves it, is timed.
double saveNewOrder(Workstation& station, Driver& person, int round)
{
    const Record order = station.tenLineOrder(round);
    person.open("outrv")
        .press("新增")
        .enter("車牌號碼", order.header[outrv.carno])
        .keys("\n")
        .key(Qt::Key_F6);
    // For each line the part number and Enter are typed, then a 1, and the down arrow moves on
    // from the line.
    for (const Row& line : order.lines())
        person.keys(line[orvitem.goodno] + "\n1").key(Qt::Key_Down);
    const double taken = station.time([&] { person.key(Qt::Key_F3); });
    // The screen must have left editing and show as many lines as were typed, so a refused save
    // cannot count as a fast one.
    require(!person.screen().isEditing() && person.grid("零件編號").rowCount() == order.lines().size(),
            "the order would be saved with its lines");
    // The saved order is deleted under the number that the screen now shows, so that the workshop
    // does not grow from round to round.
    station.discard(person.text("進廠單號"));
    return taken;
}

} // namespace

Figures dailyWork(Workstation& large, Workstation& small)
{
    // The tasks share one signature, so that a single loop can measure them all. A new one needs
    // only a function and a row here.
    const std::pair<const char*, double (*)(Workstation&, Driver&, int)> tasks[] = {
        {"open-order-screen", openOrderScreen},
        {"next-order", moveToNextOrder},
        {"check-plate", checkPlate},
        {"open-pick-list", openPickList},
        {"vehicle-history", openHistory},
        {"save-order", saveNewOrder},
    };
    Figures figures;
    for (const auto& [name, task] : tasks) {
        const auto on = [task](Workstation& station) {
            return [task, &station](int round) {
                // Each round gets a Driver of its own, made before the task starts its clock.
                Driver person(station.workspace);
                return task(station, person, round);
            };
        };
        figures.push_back(compare(name, 1.5, 31, on(large), on(small)));
    }
    return figures;
}

} // namespace workshop::bench

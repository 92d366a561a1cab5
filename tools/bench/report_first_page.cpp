// The period reports over ten years of orders: from the preview button to its first page painted, with the
// criteria that each report opens with (the rows read, and the first page laid out). The slowest of them is
// the figure; the others go to the log.
#include "bench/benchmarks.h"

namespace workshop::bench {
namespace {

/// The repair, receivable and sales reports that make one report with the criteria that they open with (a run
/// of statements opens a preview for each, one after the other).
constexpr const char* reports[] = {
    "pdayrvo",  "pdayrvp", "pdeptfixt", "pdayquotrv", "prvprofit", "pdayrvs",  "psoutot",
    "pcarfixc", "pwyear",  "ptctmderv", "pdaycic",    "ptctmde",   "ptctmde1", "ptctmde2",
    "pdayqc",   "pdayoc",  "pdayob",    "pdayos",     "pdayog",
};

double firstPage(Workstation& station, const char* report)
{
    Driver person(station.workspace);
    person.open(report);
    station.prompter.unexpected.clear();
    const double taken = station.time([&] { person.press("螢幕預視"); });
    require(
        station.prompter.unexpected.isEmpty(),
        QString("%1 would show its first page, not %2").arg(report, station.prompter.unexpected.join('/')));
    // The preview shows its first page while it lays out the others, and the press ends with that page.
    require(person.top() == "vxpreview",
            QString("%1 would show its preview, not %2").arg(report, person.top()));
    person.closeAll();
    return taken;
}

} // namespace

Figure slowestReport(Workstation& station)
{
    // Once each: a report over ten years takes long enough for the machine's noise not to matter.
    Figure slowest{"report-first-page", 0, 1000, 1};
    for (const char* report : reports) {
        const double taken = firstPage(station, report);
        fprintf(stderr, "    %s %.0f ms\n", report, taken);
        if (taken > slowest.measured)
            slowest = {QString("report-first-page %1").arg(report), taken, 1000, 1};
    }
    return slowest;
}

} // namespace workshop::bench

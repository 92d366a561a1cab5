// What is measured, each against what it should cost.
#pragma once

#include "bench/measure.h"
#include "bench/workstation.h"

namespace workshop::bench {

/// The daily work on the order screen, against the same on the small workshop.
Figures dailyWork(Workstation& large, Workstation& small);
/// Against the same writes and commits in hand-written SQL.
Figure savingTenLines(Workstation& station);
/// The period report whose preview takes longest to show its first page, against a second.
Figure slowestReport(Workstation& station);
/// Each browse list in each of its orders, against the same on the small workshop.
Figures browsingEveryOrder(Workstation& large, Workstation& small);
/// The order browse list, sorted by owner, read to its end, against the same walks in bare SQL.
Figure pagingToTheEnd(Workstation& station);
/// A list of 10,000 customers, against a bare QPainter loop.
Figure listToPdf(Workstation& station);
/// The sales of the busiest recent month loaded, generated and saved as vouchers, against a second.
Figure postingAMonthOfSales(Workstation& station);

/// Open, next and save of each kind of document but the repair order, against the same on the small workshop.
Figures everyDocumentKind(Workstation& large, Workstation& small);
/// The trial balance of the last twelve months, which reads every earlier year for its openings, against the
/// same reads in bare SQL.
Figure trialBalanceOfAYear(Workstation& station);
/// The income statement of the same months, which reads nothing of other years, against the small workshop.
Figure incomeOfAYear(Workstation& large, Workstation& small);
/// The closing of the first year of vouchers on a copy of the workshop, against a bare copy of its data.
Figure closingAYear(Workstation& station);
/// A backup by hand and the restore of it into another folder, each against a bare copy of the file.
Figures backupAndRestore(Workstation& station);

/// These two start the benchmark's program again, in one of the two roles below.
Figure startingUp(const QString& folder);
Figure peakMemory(const QString& folder);

/// Starts as `workshop` does, and writes a line when the desktop is painted.
int startToDesktop(int argc, char** argv, const QString& folder);
/// Opens the desktop, the order screen and its browse list, and writes the most kilobytes that it has held.
int openBrowseList(int argc, char** argv, const QString& folder);

} // namespace workshop::bench

// The year's reports of the ledger and the closing of the year.
#include "admin/rules/data_care.h"
#include "bench/bare_sql.h"
#include "bench/benchmarks.h"
#include "ledger/rules/closing.h"
#include "ledger/rules/ledger_reports.h"
#include "schema/ledger/vouchers.h"

#include <QTemporaryDir>

namespace workshop::bench {
namespace {

/// The twelve months of vouchers up to the working date.
Range<Date> lastYear(const Installation& installation)
{
    // With a working date of 17 May 2024 the range runs from 1 May 2023 to 17 May 2024: twelve
    // whole months and the begun one.
    const Date today = installation.today;
    return {Date(today.year(), today.month(), 1).addMonths(-12), today};
}

// Works for criteria that have a `period` and a `ledger` member; whatever else they hold keeps its
// default.
template <class Criteria>
Criteria ofTheYear(const Installation& installation)
{
    Criteria criteria;
    criteria.period = lastYear(installation);
    criteria.ledger = ledger::LedgerSettings::of(installation.settings);
    return criteria;
}

} // namespace

// Sets the report against plain reads of the tables it draws on, over the same database file, so
// the ratio shows what the program adds to SQLite's own work.
Figure trialBalanceOfAYear(Workstation& station)
{
    const Range<Date> year = lastYear(station.installation);
    // The bounds as ISO text, ready to be bound to the placeholders of the bare queries.
    const QByteArray first = year.xbeginno.toIso().toUtf8();
    const QByteArray last = year.xendno.toIso().toUtf8();
    BareSql sql(station.store.path());
    const auto trial = [&](int) {
        const auto criteria = ofTheYear<ledger::TrialBalanceCriteria>(station.installation);
        // Declared outside the timed lambda, so that the check on it costs no measured time.
        int accounts = 0;
        const double taken =
            millisecondsOf([&] { accounts = ledger::trialBalance(station.store, criteria).rows.size(); });
        require(accounts > 0, "the trial balance would list accounts");
        return taken;
    };
    // The same lines read in SQLite alone: those before the year, those of the year, the openings and the
    // chart.
    const auto bareTrial = [&](int) {
        // The last two reads stand inside the condition of `require`, so the clock covers them
        // too. They are skipped only when `lines` is 0, and then `require` throws anyway.
        return millisecondsOf([&] {
            const int lines =
                sql.walk("SELECT accno,itemno,pricea,priceb FROM acitem WHERE accdate<?", {first}) +
                sql.walk("SELECT accno,itemno,pricea,priceb FROM acitem WHERE accdate BETWEEN ? AND ?",
                         {first, last});
            require(lines > 0 &&
                        sql.walk("SELECT itemno,remaina,remainb FROM items WHERE remaina<>0 OR remainb<>0") +
                                sql.walk("SELECT itemno,itemname,kindno FROM items") >
                            0,
                    "the bare reads would find the ledger");
        });
    };
    return compare("trial-balance-of-a-year", 2, 21, trial, bareTrial);
}

// The same report over a year on both workshops. As the period is equally long in each, the ratio
// shows how far the time grows with the size of the whole ledger.
Figure incomeOfAYear(Workstation& large, Workstation& small)
{
    const auto income = [](Workstation& station) {
        // The inner lambda refers to the caller's workstation, not to a copy; both workstations
        // outlive the call of `compare`.
        return [&station](int) {
            const auto criteria = ofTheYear<ledger::IncomeStatementCriteria>(station.installation);
            int lines = 0;
            const double taken =
                millisecondsOf([&] { lines = ledger::incomeStatement(station.store, criteria).rows.size(); });
            require(lines > 0, "the income statement would have lines");
            return taken;
        };
    };
    return compare("income-statement-of-a-year", 1.5, 21, income(large), income(small));
}

Figure closingAYear(Workstation& station)
{
    // Each round closes a fresh copy of the workshop. The closing copies the data first, as a careful person
    // would: the yardstick is that copy alone, by SQLite's own backup.
    const QTemporaryDir scratch(QDir::temp().filePath("workshop-closing"));
    require(scratch.isValid(), "a temporary folder could be made");
    const QString settings = station.installation.path(settingsFileName);
    int vouchers = 0;
    // `compare` counts from 0 to 3 here, so four copies are closed in turn, each in a folder named
    // after its round.
    const auto closing = [&](int round) {
        const QString folder = scratch.filePath(QString::number(round));
        require(QDir().mkpath(QDir(folder).filePath("data")), folder + " would be made");
        snapshotInto(station.store, QDir(folder).filePath("data"));
        // A workshop may have no settings file; its copy then starts without one as well.
        if (QFile::exists(settings))
            QFile::copy(settings, QDir(folder).filePath(settingsFileName));
        double taken = 0;
        {
            // The inner block ends the life of `copy`, and with it the open store, before the
            // folder is removed.
            Unattended copy(folder);
            const ledger::ClosingPeriod period = ledger::closingPeriod(copy.installation.store);
            require(!period.start.isEmpty(), "the copy would hold vouchers");
            // Closes no further than the first calendar year. Vouchers from 10 March 2015 to 17
            // May 2024 give 31 December 2015; if they began in February 2024, the end would be 17
            // May 2024.
            const Date end = std::min(Date(period.start.year(), 12, 31), period.last);
            // Counted before the closing, which moves the ledger on, and outside the clock.
            vouchers = copy.installation.store.count(from(ga::acc).where(ga::acc.accdate <= end));
            // Only the closing is timed; making and opening the copy are not.
            taken = millisecondsOf([&] { ledger::closeLedger(copy.installation, end); });
            require(copy.installation.store.exists(from(ga::hacc)),
                    "the closing would keep the year's vouchers in the history");
        }
        QDir(folder).removeRecursively();
        return taken;
    };
    const QString copied = scratch.filePath("bare.db");
    const auto bare = [&](int) {
        // Opening the database counts as part of the yardstick.
        const double taken = millisecondsOf([&] { BareSql(station.store.path()).copyTo(copied); });
        // Each round has to write a new file, not overwrite the last one.
        QFile::remove(copied);
        return taken;
    };
    Figure figure = compare("closing-a-year", 2, 3, closing, bare);
    // Goes to stderr, because stdout carries only the result lines.
    fprintf(stderr, "    %d vouchers closed\n", vouchers);
    return figure;
}

} // namespace workshop::bench

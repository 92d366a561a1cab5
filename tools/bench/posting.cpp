// A month's sales posted to the ledger, against a second: the accountant waits for it with a progress bar.
#include "sample/generator/posting.h"
#include "bench/benchmarks.h"
#include "posting/rules/posting_batch.h"
#include "schema/ledger/vouchers.h"
#include "schema/trade/sales.h"

namespace workshop::bench {
namespace {

using posting::salesPosting;

/// Takes the batch out again, its vouchers and stamps with it; the counters stay where they are.
void unpost(Store& store, const posting::PostingBatch& batch)
{
    Transaction tx(store);
    // Several entries can belong to one voucher, so the set leaves each number once.
    QSet<QString> vouchers;
    for (const Row& line : batch.entries)
        vouchers.insert(line[salesPosting.entries.accno]);
    for (const QString& number : vouchers) {
        tx.removeWhere(ga::acitem, ga::acitem.accno == number);
        tx.removeWhere(ga::acc, ga::acc.accno == number);
        // An empty voucher number marks a sale as not posted. Without this reset the next round
        // would find no sales to load.
        tx.update({{st::outp.accno, QString()}}, st::outp.accno == number);
    }
    const QString tranno = batch.header[salesPosting.batch.tranno];
    tx.removeWhere(salesPosting.entries, salesPosting.entries.tranno == tranno);
    tx.removeWhere(salesPosting.taken, salesPosting.taken.tranno == tranno);
    tx.removeWhere(salesPosting.batch, salesPosting.batch.tranno == tranno);
    tx.commit();
}

} // namespace

// Times the posting from loading the sales to saving the batch, and takes each batch out again so
// that every round meets the same unposted sales.
Figure postingAMonthOfSales(Workstation& station)
{
    Installation& installation = station.installation;
    {
        Transaction tx(station.store);
        sample::addPostingTemplates(tx);
        tx.commit();
    }
    // The busiest of the last twelve whole months.
    const Date today = installation.today;
    Date first, last;
    // Below any count, so that the first month tried sets `first` and `last` even if it has no
    // sales.
    int most = -1;
    for (int back = 1; back <= 12; ++back) {
        // With a working date of 17 May 2024, `back` 1 gives 1 to 30 April 2024 and `back` 12
        // gives 1 to 31 May 2023. The current month, still incomplete, is left out.
        const Date start = Date(today.year(), today.month(), 1).addMonths(-back);
        const Date end = start.addMonths(1).addDays(-1);
        const int count = station.store.count(
            from(st::outp).where(between(st::outp.tradedate, start, end) && st::outp.accno == QString()));
        // On a tie the later month stays, as the search goes backwards.
        if (count > most) {
            most = count;
            first = start;
            last = end;
        }
    }
    int sales = 0;
    const auto month = [&](int) {
        posting::PostingBatch batch = posting::newBatch(station.store, salesPosting, last);
        const double milliseconds = millisecondsOf([&] {
            batch.header.set(salesPosting.batch.bdate, first).set(salesPosting.batch.edate, last);
            posting::loadDocuments(station.store, installation.settings, batch);
            posting::chooseAll(batch);
            posting::generate(station.store, installation.settings, batch);
            posting::saveBatch(station.store, installation.settings, batch, today);
        });
        sales = batch.taken.size();
        require(sales > 0 && !batch.entries.isEmpty(), "a month's sales would be posted");
        // Outside the clock, and after the last use of the batch's contents in the check above.
        unpost(station.store, batch);
        return milliseconds;
    };
    // The other side is a constant 1000 ms, so the ratio reads as seconds: a median of 2300 ms
    // gives 2.3 against the limit of 5.
    Figure figure = compare("posting-a-month-of-sales", 5, 5, month, [](int) { return 1000.0; });
    fprintf(stderr, "    %d sales a month\n", sales);
    return figure;
}

} // namespace workshop::bench

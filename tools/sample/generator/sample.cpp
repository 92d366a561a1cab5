/*
 * Builds the whole sample in one transaction: it refuses an installation that has data, derives
 * the period and the sizes of the lists from the number of orders, and runs the generators one
 * after another. They share one World, which holds the parts, customers and serials that later
 * steps read. Only when the documents are written do the settings and counters take over the last
 * numbers used. The settings are saved and the transaction is committed at the very end.
 */
#include "sample/generator/sample.h"

#include "common/options/modules.h"
#include "common/options/purchasing.h"
#include "common/options/repair.h"
#include "common/options/trade.h"
#include "sample/generator/world.h"
#include "schema/repair/counters.h"
#include "schema/repair/orders.h"
#include "schema/trade/codes.h"
#include "schema/trade/counters.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

#include <QScopeGuard>

namespace workshop {
namespace {

void nameTheCompany(Settings& settings)
{
    settings._xTitle = "禾順汽車保修廠";
    settings._xAddress = "台中市南屯區禾順路168號";
    settings._xTel = "04-2555-0168";
    settings._xFax = "04-2555-0169";
    settings._xMail = "service@heshun.example.com";
    settings._xIp = "www.heshun.example.com";
    settings._xEtitle = "Heshun Auto Service";
    settings._xEaddress1 = "No. 168, Heshun Rd., Nantun Dist.";
    settings._xEaddress2 = "Taichung, Taiwan";
}

/// The reminder window looks a week ahead for services and a month for inspections, and calls back three to
/// ten days after a checkout.
void remindAhead(Settings& settings)
{
    settings.set(option::maintenanceReminderDays, 7);
    settings.set(option::inspectionReminderDays, 30);
    settings.set(option::recentCheckoutQuietDays, 3);
    // Together with the three quiet days this reaches day ten, 3 + 7.
    settings.set(option::recentCheckoutDays, 7);
}

/// The next document of each kind goes on from the sample's last.
void continueNumbering(sample::World& world, Settings& settings)
{
    using rv::rvseqno;
    using st::stseqno;
    // Each row gathers its counters in memory and is inserted once at the end, so a new counter
    // has to be set before the inserts.
    Row repair(rvseqno), trade(stseqno);
    // Takes both values from the serial's last number: the first character becomes the letter in
    // the settings, the whole number the counter. A last number of W00012 would give the letter W
    // and the counter W00012.
    const auto goOn = [&](const sample::Serial& serial, TextOption letter, Row& counters,
                          const Code& counter) {
        settings.set(letter, serial.last().left(1));
        counters.set(counter, serial.last());
    };
    goOn(world.orders, option::orderLetter, repair, rvseqno.outseqno);
    goOn(world.receipts, option::repairReceiptLetter, repair, rvseqno.ocashseqno);
    goOn(world.estimates, option::estimateLetter, repair, rvseqno.quotseqno);
    goOn(world.transfers, option::transferLetter, trade, stseqno.transeqno);
    goOn(world.purchases, option::purchaseLetter, trade, stseqno.inpseqno);
    goOn(world.payments, option::paymentLetter, trade, stseqno.icashseqno);
    goOn(world.purchaseReturns, option::purchaseReturnLetter, trade, stseqno.inpbseqno);
    goOn(world.requests, option::purchaseRequestLetter, trade, stseqno.ppseqno);
    for (const auto& [letter, counter, last] :
         {std::tuple{option::quotationLetter, &stseqno.quoseqno, "Q00001"},
          {option::salesLetter, &stseqno.outseqno, "S00001"},
          {option::salesReturnLetter, &stseqno.outbseqno, "B00001"}}) {
        settings.set(letter, QString(last).left(1));
        trade.set(*counter, last);
    }
    world.tx.insert(repair);
    world.tx.insert(trade);
}

} // namespace

void makeSample(Installation& installation, int orders)
{
    // Ten years are written in one transaction, and their indexes would not fit the usual cache.
    installation.store.setCacheSize(orders / 1000 + Store::usualCacheMegabytes);
    // The guard puts the cache back on every way out, also when an Error is thrown. It is declared
    // before the transaction and so runs after the transaction has been destroyed.
    const auto usualCache = qScopeGuard([&] { installation.store.setCacheSize(Store::usualCacheMegabytes); });
    Transaction tx(installation.store);
    // One row in any of these four tables is enough to refuse, and the check comes before the
    // first write.
    for (const Table* table :
         std::initializer_list<const Table*>{&st::ctm, &st::goods, &st::sales, &rv::outrv})
        if (tx.exists(from(*table)))
            throw Error("This installation holds data already; the sample needs a new one.");

    // Ten years at most, and a month at least.
    const int days = std::clamp(orders / 3, 30, 3650);
    // The default 2,000 orders reach back 666 days; 60 orders are raised to 30 days and 20,000 are
    // held at 3,650.
    sample::World world{
        .installation = installation, .tx = tx, .firstDay = installation.today.addDays(-days)};
    sample::addReferenceTables(world);
    // Integer division makes 4 suppliers of 2,000 orders, which the lower bound lifts to 6; the
    // same size gives 300 parts, 400 customers and 500 vehicles.
    sample::addSuppliers(world, std::clamp(orders / 500, 6, 200));
    sample::addParts(world, orders * 3 / 20);
    sample::addProcedures(world);
    sample::addTouchMenu(world);
    sample::addTileGoods(world);
    sample::addCustomers(world, std::max(orders / 5, 16));
    sample::addVehicles(world, std::max(orders / 4, 20));
    sample::addHistory(world, orders);
    sample::addServiceDesk(world);
    sample::addLedger(world);
    // Sells from the stock that the history left, so it cannot move above it.
    sample::addSales(world);
    sample::postFirstMonths(world);

    nameTheCompany(installation.settings);
    remindAhead(installation.settings);
    // Reads the last number of each serial, so a generator that draws from one of them has to run
    // before this.
    continueNumbering(world, installation.settings);
    installation.settings.save();
    tx.commit();
}

} // namespace workshop

// The sample's orders, with their estimates and receipts. The real rules total them; their effects are added
// up in memory and written once, which is what makes ten years quick.
#include "documents/rules/billing_month.h"
#include "documents/rules/settlement.h"
#include "repair/rules/entry.h"
#include "repair/rules/estimate.h"
#include "repair/rules/order.h"
#include "repair/rules/payment.h"
#include "sample/generator/world.h"
#include "schema/repair/receipts.h"
#include "schema/repair/vehicles.h"

namespace workshop::sample {
namespace {

using namespace rv;

/// Stock is bought, and the firms pay, about once a quarter.
constexpr int daysPerPeriod = 90;

// A visit that is planned but not yet an order. The vehicle is an index into world.vehicles, and
// the job refers to an entry of the catalogue.
struct Visit {
    int vehicle;
    const Job& job;
    Date date;
    /// The order that screens open on: it has something in every box, and is paid in part.
    bool isFirst;
};

void addLines(World& world, const Visit& visit, Record& order, bool isDiscounted)
{
    const RepairEntry entry(world.installation, repairOrders, order);
    // Drawn once, so that one mechanic does the whole order.
    const QString mechanic = world.dice.pick(mechanics);
    for (const Job::Need& need : visit.job.needs) {
        const Item& item = itemNamed(need.item);
        Part& part = world.parts[world.partFor(item, visit.vehicle)];
        // The part is a reference into world.parts, so the date stays there. Visits come in date
        // order, and the latest one wins.
        part.lastout = visit.date;
        // The line is appended before it is numbered, so line_no starts at 1. wkprice covers the
        // whole quantity: labour of 300 for 2 units gives 600, even where tradeqty is 0.
        Row& line = order.lines().append();
        // Labour has no quantity, so that it leaves no stock below zero.
        line.set(orvitem.line_no, order.lines().size())
            .set(orvitem.goodno, part.goodno)
            .set(orvitem.tradeqty, item.isLabour() ? 0 : need.quantity)
            .set(orvitem.saleprice, part.price)
            .set(orvitem.cost, part.cost)
            .set(orvitem.wkprice, item.labour * need.quantity)
            .set(orvitem.rvdeptname, item.kind.department)
            .set(orvitem.rvsalesno, mechanic)
            .set(orvitem.stno, item.isFluid() ? serviceWarehouse : mainWarehouse);
        // Only goods have a supplier and a discount. Both are set before the two entry rules work
        // on the line.
        if (!item.isLabour())
            line.set(orvitem.supno, part.supno).set(orvitem.discrate, isDiscounted ? 10 : 0);
        entry.discountLine(line);
        entry.totalLine(line);
    }
}

// Must follow addLines(), because it writes to the first line, which has to exist.
void fillInFull(const World& world, Record& order)
{
    order.header.set(outrv.rvchk, ",方向燈,煞車燈,前後煞車,前輪胎,後輪胎");
    order.lines()[0].set(orvitem.rem, "客戶指定");
    for (const Row& step : world.tx.rows(from(rvspitem).where(rvspitem.sopno == "SOP-01")))
        order.items[orderSteps].append().copyFrom(step);
}

// Builds the order in memory without inserting it. On the way it also moves on the vehicle's
// mileage and dates and the owner's credit in the world, so orders must be made in date order.
Record makeOrder(World& world, const Visit& visit)
{
    Dice& dice = world.dice;
    Vehicle& vehicle = world.vehicles[visit.vehicle];
    Customer& owner = world.customers[vehicle.owner];
    vehicle.mileage += dice.between(1500, 9000);
    vehicle.lastin = visit.date;
    if (visit.job.isService)
        vehicle.lastService = visit.date;

    Record order = newDocument(repairOrders.document);
    const int hour = dice.between(8, 14);
    // A service is promised for the day of the visit and other work for the day after. checkOut()
    // later takes that date as the day on which the car left.
    order.header.set(outrv.tradeno, world.orders.next())
        .set(outrv.tradedate, visit.date)
        .set(outrv.intime, QString::asprintf("%02d:%02d:00", hour, dice.below(60)))
        .set(outrv.carno, vehicle.carno)
        .set(outrv.ctmno, owner.ctmno)
        .set(outrv.salesno, owner.salesno)
        .set(outrv.monthsec,
             getdebtm(world.installation.settings, owner.isFirm ? firmsClosingDay : 0, visit.date))
        .set(outrv.inmile, vehicle.mileage)
        .set(outrv.rvdest, visit.job.reason)
        .set(outrv.rvkindno, visit.job.kind)
        .set(outrv.rvsug, visit.job.advice)
        .set(outrv.chk5k, visit.job.isService)
        .set(outrv.poutdate, visit.date.addDays(visit.job.isService ? 0 : 1))
        .set(outrv.pouttime, "17:30")
        .set(outrv.taxmark, owner.isFirm ? taxAdded : 0)
        .set(outrv.taxrate, standardTaxRate);
    addLines(world, visit, order, owner.isFirm);
    if (visit.isFirst)
        fillInFull(world, order);
    // Completed once the lines are there and before tamount is read below.
    completeOrder(world.installation, order);
    // The whole amount is open at first; Collection::settle() lowers it when money comes in.
    order.header.set(outrv.unpay, order.header[outrv.tamount]);
    // Credit is counted in whole amounts. Collection::receive() takes payments off with the same
    // rounding.
    owner.usecredit += order.header[outrv.tamount].rounded(0);
    return order;
}

void insert(World& world, const DocumentKind& kind, Record& document)
{
    world.tx.insert(document.header);
    // The sets of kind.items and document.items match by index. Each row gets the document's
    // number in its set's key field, which ties it to the header.
    for (size_t set = 0; set < kind.items.size(); ++set)
        for (Row& row : document.items[set])
            world.tx.insert(row.setValue(*kind.items[set]->key, document.header[kind.number()]));
}

void addEstimate(World& world, Record& order)
{
    Record estimate = newDocument(repairEstimates.document);
    // The copy goes first, so that the estimate's own number and cleared fields replace what came
    // from the order. Of the items, only the lines are copied, not the steps.
    estimate.header.copyFrom(order.header)
        .set(quotrv.tradeno, world.estimates.next())
        .set(quotrv.remark, "本估價單七日內有效,拆檢後如有追加另行報價")
        .set(quotrv.monthsec, "")
        .set(quotrv.unpay, 0)
        .set(quotrv.smaxno, 0);
    for (const Row& line : order.lines())
        estimate.lines().append().copyFrom(line);
    insert(world, repairEstimates.document, estimate);
    // Changes the order in memory, so the estimate must be added before the order is inserted.
    order.header.set(outrv.qtradeno, estimate.header[quotrv.tradeno]);
}

// Reads the promised date, so the order must be made first. payAtCheckout() in turn dates its
// receipt by the fdbdate set here.
void checkOut(World& world, Row& order)
{
    order.set(outrv.foutdate, order[outrv.poutdate])
        .set(outrv.fdbdate, order[outrv.poutdate])
        .set(outrv.fouttime, world.dice.fill("17:1#"))
        .set(outrv.recpno, world.dice.fill("HS########"));
}

/// A receipt from one customer, gathered order by order.
class Collection {
public:
    void settle(Row& order, const Decimal& paid, const Decimal& allowed = 0)
    {
        // Both amounts go into the row before openAmount() works from it.
        order.set(outrv.moneypay, paid).set(outrv.discount, allowed);
        const Decimal open = openAmount(outrv, order);
        order.set(outrv.unpay, open).set(outrv.clsmark, open.isZero() ? "Y" : "N");
        // With several orders on one receipt, the month of the last one settled stands.
        m_receipt.header.set(cashinrv.monthsec, order[outrv.monthsec]);
        m_receipt.lines()
            .append()
            .set(cashvtra.tradeno, order[outrv.tradeno])
            .set(cashvtra.tpay, paid + allowed)
            .set(cashvtra.tdis, allowed);
    }

    // Completes the receipt and inserts it, so it comes after the last settle(). The means is the
    // field of cashinrv that takes the money: a line of 5000 paid and 100 allowed has a tpay of
    // 5100, and 5100 - 100 puts 5000 there.
    void receive(World& world, Customer& customer, const Date& date, const Number& means)
    {
        Row& header = m_receipt.header;
        const Decimal allowed = m_receipt.lines().sum(cashvtra.tdis);
        header.set(cashinrv.cashino, world.receipts.next())
            .set(cashinrv.datadate, date)
            .set(cashinrv.ctmno, customer.ctmno)
            .set(cashinrv.curtype, "NTD")
            .set(cashinrv.exrate, 1)
            .set(cashinrv.dispay, allowed)
            .set(means, m_receipt.lines().sum(cashvtra.tpay) - allowed);
        // Compares addresses, so the caller must pass the field of cashinrv itself and not a copy.
        // Only a cheque gets a number, a bank and a cashing date 30 days on.
        if (&means == &cashinrv.checkpay) {
            header.set(cashinrv.checkno, world.dice.fill("@@#######"))
                .set(cashinrv.paybank, world.dice.pick(banks))
                .set(cashinrv.paydate, date)
                .set(cashinrv.cashdate, date.addDays(30))
                .set(cashinrv.cashday, 2)
                .set(cashinrv.remark, "支票已交會計登錄。");
            estimateClearing(cashinrv, header);
        }
        totalSettlement(repairReceiptSettlement, header);
        // totpay is read after totalSettlement() has worked on the header. This takes back credit
        // that makeOrder() added.
        customer.usecredit -= header[cashinrv.totpay].rounded(0);
        insert(world, repairReceipts, m_receipt);
    }

private:
    Record m_receipt = newDocument(repairReceipts);
};

/// Private customers pay as they leave: most of them in full, and some are let off the odd amount.
void payAtCheckout(World& world, Customer& owner, Row& order, bool isRecent)
{
    const int total = order[outrv.tamount].toInt();
    // A total of 3480 gives 80, so that 3400 is paid and 80 let off. In the other cases nothing is
    // let off.
    const int odd = world.dice.percent(30) ? total % 100 : 0;
    Collection payment;
    // Some orders of the last period stay partly open. Whole-number division makes the sum round:
    // 3480 / 2000 is 1, so 1500 is paid.
    if (isRecent && world.dice.percent(20))
        payment.settle(order, total / 2000 * 1000 + 500);
    else
        payment.settle(order, order[outrv.tamount] - odd, odd);
    payment.receive(world, owner, order[outrv.fdbdate],
                    world.dice.percent(55) ? cashinrv.cashpay : cashinrv.cardpay);
}

// The visits must not be empty, as the first and last dates are read from them. The order of the
// steps matters: make the orders, supply them, then settle and insert each one.
void addPeriod(World& world, const std::vector<Visit>& visits, bool isLast)
{
    std::vector<Record> orders;
    for (const Visit& visit : visits)
        orders.push_back(makeOrder(world, visit));
    // Supply takes the orders of the whole period at once, which is why they are made in a loop of
    // their own.
    supply(world, orders, visits.front().date, !isLast);

    // Keyed by the owner's index, so that a firm with several visits in the period pays them with
    // one receipt.
    std::map<int, Collection> firms;
    for (size_t place = 0; place < visits.size(); ++place) {
        const Visit& visit = visits[place];
        const int ownersPlace = world.vehicles[visit.vehicle].owner;
        Customer& owner = world.customers[ownersPlace];
        Row& header = orders[place].header;
        // The estimate copies the order's header, so it is made before the car is checked out and
        // money is entered.
        if (visit.isFirst || (!visit.job.isService && world.dice.percent(30)))
            addEstimate(world, orders[place]);

        // The promised date is at most one day after the visit, so after three days the car has
        // been gone for two or more.
        const bool hasLeft = visit.date.daysTo(world.installation.today) > 2;
        if (hasLeft)
            checkOut(world, header);
        // The first order gets a deposit on the day of the visit, whoever owns the car, and no
        // payment at checkout.
        if (visit.isFirst) {
            Collection deposit;
            deposit.settle(header, 5000, 100);
            deposit.receive(world, owner, visit.date, cashinrv.checkpay);
        } else if (hasLeft && !owner.isFirm) {
            payAtCheckout(world, owner, header, isLast);
        } else if (hasLeft && !isLast) {
            // Firms settle in full, but not in the last period, whose orders therefore remain open
            // for them.
            firms[ownersPlace].settle(header, header[outrv.tamount]);
        }
        // Inserted last, so that the estimate's number, the checkout and the payment are in the
        // row when it is written.
        insert(world, repairOrders.document, orders[place]);
    }
    for (auto& [ownersPlace, collection] : firms)
        collection.receive(world, world.customers[ownersPlace], visits.back().date.addDays(1),
                           cashinrv.checkpay);
}

void recordCreditAndVisits(World& world)
{
    // usecredit now holds the orders less the receipts, and is written as one sum for each
    // customer.
    for (const Customer& customer : world.customers)
        useCredit(world.tx, customer.ctmno, customer.usecredit, Direction::Apply);
    const Date today = world.installation.today;
    for (std::size_t place = 0; place < world.vehicles.size(); ++place) {
        const Vehicle& vehicle = world.vehicles[place];
        world.tx.update({{ctmr.lastin, vehicle.lastin}, {ctmr.rvlastin, vehicle.lastService}},
                        ctmr.carno == vehicle.carno);
        // Every sixth is serviced at an interval that falls due within the coming month, and so is every one
        // whose whole months run out within the coming week, so that the reminders have something to show.
        if (vehicle.lastService.isEmpty() || vehicle.lastService >= today)
            continue;
        const int since = vehicle.lastService.daysTo(today);
        // Rounds up to months of 30 days: 65 days give 3, due in 25 days. For 85 days it is also
        // 3, but due in 5, which is within the week tested below.
        const int months = (since + 29) / 30;
        if (place % 6 == 3 || months * 30 - since < 7)
            world.tx.update({{ctmr.svmonth, Decimal(months)}}, ctmr.carno == vehicle.carno);
    }
}

} // namespace

void addHistory(World& world, int orders)
{
    const int days = world.firstDay.daysTo(world.installation.today);
    // At least two periods, so that an earlier one is settled before the last, but no more than
    // there are orders, so that none is empty. 3650 days give 40. With no orders the loop does not
    // run.
    const int periods = std::min(orders, std::max(2, days / daysPerPeriod));
    const int vehicles = static_cast<int>(world.vehicles.size());
    int place = 0;
    for (int period = 1; period <= periods; ++period) {
        std::vector<Visit> visits;
        // The limit is cumulative, so rounding loses no order: 100 orders in 3 periods end at 33,
        // 66 and 100. The wider type keeps the product from overflowing.
        for (; place < qint64(orders) * period / periods; ++place) {
            // Spreads the visits evenly, the first on firstDay and the last on today. A single
            // order would divide by zero without the max().
            const Date date = world.firstDay.addDays(qint64(days) * place / std::max(orders - 1, 1));
            // The first vehicle comes back at the start of every period, and so has a history to show.
            const int vehicle = visits.empty() ? 0 : world.dice.below(vehicles);
            const Job& job = place == 0               ? jobs.front()
                             : world.dice.percent(45) ? jobs[world.dice.between(1, 2)]
                                                      : world.dice.pick(jobs);
            visits.push_back({vehicle, job, date, place == 0});
        }
        addPeriod(world, visits, period == periods);
    }
    // Stock, credit and visit dates are written after the last period, because the periods still
    // change them in memory.
    recordStock(world);
    recordCreditAndVisits(world);
}

} // namespace workshop::sample

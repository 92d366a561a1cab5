// The sample's purchases with their requests, payments and returns, and its transfers: where the stock that
// orders use comes from.
#include "documents/rules/billing_month.h"
#include "documents/rules/totals.h"
#include "sample/generator/world.h"
#include "schema/repair/orders.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "schema/trade/transfers.h"

#include <span>

namespace workshop::sample {
namespace {

using namespace st;

// A part and how many of it are bought, moved or sold, depending on the list it stands in. The
// pointer leads into world.parts and owns nothing, so that vector must not grow while lots exist.
// Through it the helpers change the real part's stock and dates.
struct Lot {
    Part* part;
    int quantity;
};

// A supplier with 40 parts to deliver gets three purchases, of 18, 18 and 4 lines.
constexpr size_t linesPerPurchase = 18;

// Pays a purchase in full ten days after it. The purchase must have its amounts but not be
// inserted yet: the paid marks are set on the row in memory, and the caller's insert stores them.
void addPayment(World& world, Row& purchase)
{
    const Decimal total = purchase[inp.tamount];
    const QString cashino = world.payments.next();
    world.add(cashout, {{cashout.cashino, cashino},
                        {cashout.datadate, purchase[inp.tradedate].addDays(10)},
                        {cashout.supno, purchase[inp.supno]},
                        {cashout.monthsec, purchase[inp.monthsec]},
                        {cashout.cashpay, total},
                        {cashout.totpay, total},
                        {cashout.curtype, "NTD"},
                        {cashout.exrate, 1}});
    // Ties the payment to its purchase. One payment settles one purchase, so the share is the
    // whole total.
    world.add(
        cashotra,
        {{cashotra.cashino, cashino}, {cashotra.tradeno, purchase[inp.tradeno]}, {cashotra.tpay, total}});
    purchase.set(inp.moneypay, total).set(inp.unpay, 0).set(inp.clsmark, "Y");
}

/// What was ordered a few days before the goods came.
void addRequest(World& world, const Row& purchase, const RowSet& bought)
{
    // The amounts are copied from the purchase, not worked out again, so it must be complete when
    // it comes here.
    Row header(prepo);
    header.set(prepo.prepono, world.requests.next())
        .set(prepo.datadate, purchase[inp.tradedate].addDays(-3))
        .set(prepo.supno, purchase[inp.supno])
        .set(prepo.payment, "月結 30 天內期票")
        .set(prepo.taxmark, taxAdded)
        .set(prepo.amount, purchase[inp.amount])
        .set(prepo.tax, purchase[inp.tax])
        .set(prepo.tamount, purchase[inp.tamount])
        .set(prepo.curtype, "NTD")
        .set(prepo.exrate, 1);
    world.tx.insert(header);
    for (const Row& line : bought)
        world.tx.insert(Row(poitem)
                            .copyFrom(header)
                            .set(poitem.goodno, line[ipitem.goodno])
                            .set(poitem.unit, line[ipitem.unit])
                            .set(poitem.tradeqty, line[ipitem.tradeqty])
                            .set(poitem.saleprice, line[ipitem.saleprice])
                            .set(poitem.shipdate, purchase[inp.tradedate]));
}

/// One of the first part goes back two days later; what the supplier is owed drops by it.
void addReturn(World& world, const Row& purchase, Lot& lot)
{
    const Settings& settings = world.installation.settings;
    const Date date = purchase[inp.tradedate].addDays(2);
    Row header(inpback);
    header.set(inpback.tradeno, world.purchaseReturns.next())
        .set(inpback.tradedate, date)
        .set(inpback.supno, purchase[inp.supno])
        .set(inpback.otradeno, purchase[inp.tradeno])
        .set(inpback.stno, mainWarehouse)
        .set(inpback.monthsec, getdebtm(settings, firmsClosingDay, date))
        .set(inpback.sendtype, "退回瑕疵品")
        .set(inpback.paymark, 1)
        .set(inpback.taxmark, taxAdded)
        .set(inpback.taxrate, standardTaxRate)
        .set(inpback.curtype, "NTD")
        .set(inpback.exrate, 1);
    RowSet lines(ibitem);
    // The line takes its shared fields from the header first; what is set afterwards is its own.
    lines.append(Row(ibitem).copyFrom(header))
        .set(ibitem.line_no, 1)
        .set(ibitem.goodno, lot.part->goodno)
        .set(ibitem.unit, lot.part->item.unit)
        .set(ibitem.tradeqty, 1)
        .set(ibitem.saleprice, lot.part->cost);
    // The order matters from here: the amounts come from the lines, the tax is then shared out
    // over the lines from the header, and the open sum is copied from the finished total.
    setAmount(settings, inpback, header, sumOfSubtotals(settings, ibitem, lines), standardTaxRate,
              Tax::Computed);
    shareTax(settings, ibitem, lines, taxAdded, standardTaxRate, header[inpback.tax]);
    header.set(inpback.unpay, header[inpback.tamount]);
    world.tx.insert(header);
    world.tx.write(lines);
    // Cannot go below zero: supply has already taken off what leaves, and a part just bought still
    // has its reserve of at least one.
    --lot.part->inStock;
}

// Writes one purchase into the main warehouse, with its payment, request and return where they
// apply. The lots must not be empty and must share one supplier, since the header takes it from
// the first. The stock is not raised here; supply has counted the goods already.
void addPurchase(World& world, std::span<Lot> lots, const Date& date, bool isPaid)
{
    const Settings& settings = world.installation.settings;
    Row header(inp);
    header.set(inp.tradeno, world.purchases.next())
        .set(inp.tradedate, date)
        .set(inp.supno, lots.front().part->supno)
        .set(inp.stno, mainWarehouse)
        .set(inp.monthsec, getdebtm(settings, firmsClosingDay, date))
        .set(inp.taxmark, taxAdded)
        .set(inp.taxrate, standardTaxRate)
        .set(inp.curtype, "NTD")
        .set(inp.exrate, 1);
    // Made before the amounts are set, so each line starts with the header's number, date and
    // other shared fields but not with its totals.
    const Row stamped = Row(ipitem).copyFrom(header);
    RowSet lines(ipitem);
    for (const Lot& lot : lots) {
        Row& line = lines.append(stamped);
        // The size is read after the append, so lines count from 1.
        line.set(ipitem.line_no, lines.size())
            .set(ipitem.goodno, lot.part->goodno)
            .set(ipitem.unit, lot.part->item.unit)
            .set(ipitem.tradeqty, lot.quantity)
            .set(ipitem.saleprice, lot.part->cost);
    }
    setAmount(settings, inp, header, sumOfSubtotals(settings, ipitem, lines), standardTaxRate, Tax::Computed);
    shareTax(settings, ipitem, lines, taxAdded, standardTaxRate, header[inp.tax]);
    header.set(inp.unpay, header[inp.tamount]);
    // Has to come before the insert, because the payment alters the header.
    if (isPaid)
        addPayment(world, header);
    world.tx.insert(header);
    world.tx.write(lines);
    // Even the smallest sample has a request and a return.
    if (world.dice.percent(15) || world.requests.count() == 0)
        addRequest(world, header, lines);
    // The dice are thrown before the count is looked at, so the same draws are made either way.
    // The first lot needs two pieces or more, so that one stays when one goes back.
    if ((world.dice.percent(8) || world.purchaseReturns.count() == 0) && lots.front().quantity > 1)
        addReturn(world, header, lots.front());
}

// Moves fluids from the main warehouse to the quick-service one in a single document. It leaves
// inStock alone, because supply takes the same quantities off itself.
void addTransfer(World& world, const std::vector<Lot>& lots, const Date& date)
{
    Row header(tran);
    header.set(tran.tradeno, world.transfers.next())
        .set(tran.tradedate, date)
        .set(tran.stno, mainWarehouse)
        .set(tran.salesno, mechanics[0])
        .set(tran.rem, "快保區油品補貨")
        .set(tran.imaxno, static_cast<int>(lots.size()));
    // The header's imaxno is the number of lots, which equals the last key given to a line below;
    // the two have to stay in step.
    world.tx.insert(header);
    int key = 0;
    for (const Lot& lot : lots) {
        ++key;
        world.tx.insert(Row(tritem)
                            .copyFrom(header)
                            .set(tritem.line_no, key)
                            .set(tritem.pkno, key)
                            .set(tritem.goodno, lot.part->goodno)
                            .set(tritem.tradeqty, lot.quantity)
                            .set(tritem.istno, serviceWarehouse)
                            .set(tritem.desc2, "定期補貨"));
    }
}

/// What the firm was quoted before it bought.
void addQuotation(World& world, const Row& sale, const RowSet& lines)
{
    Row header(quot);
    // The copy comes first, so that the number and date set after it replace the sale's. The sale
    // must have its amounts by then.
    header.copyFrom(sale)
        .set(quot.quotno, world.quotations.next())
        .set(quot.datadate, sale[outp.tradedate].addDays(-3));
    world.tx.insert(header);
    for (const Row& line : lines)
        world.tx.insert(Row(qitem)
                            .copyFrom(line)
                            .set(qitem.quotno, header[quot.quotno])
                            .set(qitem.datadate, header[quot.datadate]));
}

/// A sale over the counter to a firm, paid when the period is not the last. Every second was quoted first;
/// every third, from the first, has a part brought back, left open for a receipt to offset.
void addSale(World& world, std::span<const Lot> lots, Customer& customer, const Date& date, bool isPaid)
{
    // The customer need not be a firm: supply also passes the counter sales of any customer
    // through here. The lots must not be empty, as a return takes the first line.
    const Settings& settings = world.installation.settings;
    Row header(outp);
    header.set(outp.tradeno, world.sales.next())
        .set(outp.tradedate, date)
        .set(outp.ctmno, customer.ctmno)
        .set(outp.salesno, customer.salesno)
        .set(outp.stno, mainWarehouse)
        .set(outp.monthsec, getdebtm(settings, firmsClosingDay, date))
        .set(outp.taxmark, taxAdded)
        .set(outp.curtype, "NTD")
        .set(outp.exrate, 1);
    const Row stamped = Row(opitem).copyFrom(header);
    RowSet lines(opitem);
    for (const Lot& lot : lots) {
        // The append is done before the arguments of the next call are worked out, so the first
        // line gets number 1.
        lines.append(stamped)
            .set(opitem.line_no, lines.size())
            .set(opitem.goodno, lot.part->goodno)
            .set(opitem.unit, lot.part->item.unit)
            .set(opitem.tradeqty, lot.quantity)
            .set(opitem.saleprice, lot.part->price)
            .set(opitem.cost, lot.part->cost);
        lot.part->lastout = date;
    }
    setAmount(settings, outp, header, sumOfSubtotals(settings, opitem, lines), standardTaxRate,
              Tax::Computed);
    const Decimal total = header[outp.tamount];
    header.set(outp.unpay, total);
    // The credit in use rises by the rounded total, and a paid sale takes off the same rounded
    // figure below. Both must round alike, or paid sales would leave a remainder.
    customer.usecredit += total.rounded(0);
    if (isPaid) {
        const QString cashino = world.salesReceipts.next();
        world.add(cashin, {{cashin.cashino, cashino},
                           {cashin.datadate, date.addDays(5)},
                           {cashin.ctmno, customer.ctmno},
                           {cashin.monthsec, header[outp.monthsec]},
                           {cashin.cashpay, total},
                           {cashin.totpay, total},
                           {cashin.curtype, "NTD"},
                           {cashin.exrate, 1}});
        world.add(
            cashtra,
            {{cashtra.cashino, cashino}, {cashtra.tradeno, header[outp.tradeno]}, {cashtra.tpay, total}});
        // Set before the insert, so that the sale is stored as settled at once.
        header.set(outp.moneypay, total).set(outp.unpay, 0).set(outp.clsmark, "Y");
        customer.usecredit -= total.rounded(0);
    }
    world.tx.insert(header);
    world.tx.write(lines);
    // The last five digits decide what goes with the sale. Number 7 gets a quotation and a return,
    // 9 only a quotation, 10 only a return and 8 neither.
    const int serial = header[outp.tradeno].right(5).toInt();
    if (serial % 2 == 1)
        addQuotation(world, header, lines);
    if (serial % 3 != 1)
        return;
    Row back(outback);
    // The copy of a paid sale brings its payment and closing marks along, so they are cleared for
    // the return, which is open.
    back.copyFrom(header)
        .set(outback.tradeno, world.salesReturns.next())
        .set(outback.otradeno, header[outp.tradeno])
        .set(outback.moneypay, 0)
        .set(outback.clsmark, "")
        .set(outback.paymark, 1);
    RowSet returned(obitem);
    returned.append(Row(obitem).copyFrom(lines[0]))
        .set(obitem.tradeno, back[outback.tradeno])
        .set(obitem.line_no, 1)
        .set(obitem.tradeqty, 1);
    // Replaces the amounts copied from the whole sale with those of the single returned piece; the
    // open sum can only be taken after that.
    setAmount(settings, outback, back, sumOfSubtotals(settings, obitem, returned), standardTaxRate,
              Tax::Computed);
    back.set(outback.unpay, back[outback.tamount]);
    world.tx.insert(back);
    world.tx.write(returned);
    // The piece goes back on the real part. Supply took off the full quantity before the sale was
    // written.
    ++lots.front().part->inStock;
}

/// What the quick-service warehouse keeps of each fluid beyond what it uses.
constexpr int serviceReserve = 12;

} // namespace

// Covers one period's needs. It adds up what the orders and the sales chosen here use, buys what
// is short, takes everything that leaves off the stock, and only then writes purchases, transfer
// and sales. The sales must be chosen before the buying, or their parts might not be in stock.
// Calls build on each other through inStock and lastin.
void supply(World& world, const std::vector<Record>& orders, const Date& date, bool isPaid)
{
    // Quantities by part number. It is only looked up, never walked through, so the hash's order
    // has no effect on the sample.
    QHash<QString, int> used;
    for (const Record& order : orders)
        for (const Row& line : order.lines())
            used[line[rv::orvitem.goodno]] += line[rv::orvitem.tradeqty].toInt();

    // A few parts that a firm buys over the counter.
    std::vector<Lot> sold;
    std::vector<Customer*> firms;
    for (Customer& customer : world.customers)
        if (customer.isFirm)
            firms.push_back(&customer);
    // Three tries, not three parts: a labour item, a fluid or a part already chosen is skipped and
    // not replaced. Without a firm nothing is drawn.
    for (int part = 0; part < 3 && !firms.empty(); ++part) {
        Part& chosen = world.parts[world.dice.between(0, static_cast<int>(world.parts.size()) - 1)];
        // Fluids are left out because all that leaves of a fluid is sent to the quick-service
        // warehouse further down, and a sold one would be moved there too.
        if (chosen.item.isLabour() || chosen.item.isFluid() ||
            std::ranges::any_of(sold, [&](const Lot& lot) { return lot.part == &chosen; }))
            continue;
        sold.push_back({&chosen, world.dice.between(1, 3)});
        used[chosen.goodno] += sold.back().quantity;
    }

    // And the counter's own trade: about one sale for every ten orders, spread over the period, each of one
    // to three parts to any customer.
    struct CounterSale {
        std::vector<Lot> lots;
        int customer;
        Date date;
    };
    std::vector<CounterSale> counterSales;
    // Starts at the eleventh order: 25 orders give sales at places 10 and 20, and ten or fewer
    // give none.
    for (size_t place = 10; place < orders.size() && !world.parts.empty(); place += 10) {
        // These sales draw from world.counter rather than world.dice, so they do not shift the
        // draws of the other documents. The date is that of the order at this place.
        CounterSale sale{{},
                         world.counter.below(static_cast<int>(world.customers.size())),
                         orders[place].header[rv::outrv.tradedate]};
        for (int lines = world.counter.between(1, 3); lines > 0; --lines) {
            Part& chosen = world.parts[world.counter.below(static_cast<int>(world.parts.size()))];
            if (chosen.item.isLabour() || chosen.item.isFluid() ||
                std::ranges::any_of(sale.lots, [&](const Lot& lot) { return lot.part == &chosen; }))
                continue;
            sale.lots.push_back({&chosen, world.counter.between(1, 4)});
            used[chosen.goodno] += sale.lots.back().quantity;
        }
        // If every try was skipped, no sale is made and no number used.
        if (!sale.lots.empty())
            counterSales.push_back(std::move(sale));
    }

    // A map sorted by supplier, so that the purchases get their numbers in the same order on each
    // run.
    std::map<QString, std::vector<Lot>> bought;
    std::vector<Lot> transferred;
    for (Part& part : world.parts) {
        if (part.item.isLabour())
            continue;
        // A part without a last delivery has never been bought, so this is its opening purchase.
        const bool isOpeningStock = part.lastin.isEmpty();
        // The first delivery of a fluid also fills the quick-service reserve: 30 used make 42
        // leaving. Later periods only replace what was used, so the 12 stay there.
        const int leaving =
            used.value(part.goodno) + (isOpeningStock && part.item.isFluid() ? serviceReserve : 0);
        if (isOpeningStock || part.inStock < leaving) {
            const int reserve = world.dice.between(1, 12) * (part.item.isFluid() ? 6 : 1);
            // With 5 in stock, 8 leaving and a reserve of 4, 7 are bought. The stock is set to 12,
            // and 4 remain once the 8 are taken off.
            bought[part.supno].push_back({&part, leaving - part.inStock + reserve});
            part.inStock = leaving + reserve;
            part.lastin = date;
        }
        if (part.item.isFluid() && leaving > 0)
            transferred.push_back({&part, leaving});
        // From here on inStock is what the main warehouse holds after the whole period, before any
        // single return changes it by one.
        part.inStock -= leaving;
    }

    for (auto& [supno, lots] : bought)
        for (size_t first = 0; first < lots.size(); first += linesPerPurchase)
            addPurchase(world,
                        std::span(lots).subspan(first, std::min(linesPerPurchase, lots.size() - first)), date,
                        isPaid);
    if (!transferred.empty())
        addTransfer(world, transferred, date);
    // A part is only chosen when there are firms, so a filled list means that the index is valid.
    if (!sold.empty())
        addSale(world, sold, *firms[world.dice.between(0, static_cast<int>(firms.size()) - 1)], date, isPaid);
    for (CounterSale& sale : counterSales)
        addSale(world, sale.lots, world.customers[sale.customer], sale.date, isPaid);
}

// Writes the final stock, so it has to follow the last call of supply. It counts on at least one
// call, since the reserve it enters for fluids is the one that the opening purchase sent over.
void recordStock(World& world)
{
    for (const Part& part : world.parts) {
        const int inService = part.item.isFluid() ? serviceReserve : 0;
        // The part's own row carries both warehouses together: a fluid with 30 in the main one is
        // stored as 42, with warehouse rows of 30 and 12.
        world.tx.update({{goods.quantity, part.inStock + inService},
                         {goods.lastin, part.lastin},
                         {goods.lastout, part.lastout}},
                        goods.goodno == part.goodno);
        // Labour has no warehouse row. Other parts get one for the main warehouse even when
        // nothing is left.
        if (!part.item.isLabour())
            world.add(dgoods, {{dgoods.stno, mainWarehouse},
                               {dgoods.goodno, part.goodno},
                               {dgoods.quantity, part.inStock}});
        if (inService > 0)
            world.add(dgoods, {{dgoods.stno, serviceWarehouse},
                               {dgoods.goodno, part.goodno},
                               {dgoods.quantity, inService}});
    }
}

} // namespace workshop::sample

/*
 * Plays a workstation that enters, edits, settles and deletes documents at random through the
 * rules' own save and delete functions, and tells each outcome on standard output.
 * prepareWorkshop() has to run once beforehand, since it stores the parts, customers, suppliers
 * and booked purchases whose codes the clerk picks. workForever() then has one Clerk take one
 * action after another: it finds a recent document or starts a new one, changes it, and saves it.
 * Entries and payments put a word into the document and tell the same word, so that the output can
 * be matched with what is stored.
 */
#include "soak/clerk.h"

#include "accounts/rules/payment_settlement.h"
#include "accounts/rules/repair_receipt.h"
#include "common/options/general.h"
#include "console/dice.h"
#include "documents/rules/catalogue.h"
#include "documents/rules/settlement.h"
#include "parts/rules/transfer.h"
#include "posting/rules/posting_batch.h"
#include "purchasing/rules/purchase.h"
#include "repair/rules/checkout.h"
#include "repair/rules/order.h"
#include "sales/rules/counter_checkout.h"
#include "sales/rules/quotation.h"
#include "sales/rules/sales_return.h"
#include "sales/rules/sales_slip.h"
#include "schema/posting/templates.h"
#include "schema/repair/receipts.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"

#include <iostream>

namespace workshop::soak {
namespace {

using namespace rv;
using namespace st;

// Codes that begin with one another, so that a loose comparison shows.
constexpr const char* partCodes[] = {"P1", "P10", "P2", "P3", "P4"};
constexpr const char* customerCodes[] = {"C1", "C10", "C2"};
constexpr const char* warehouseCodes[] = {"W1", "W10", "W2"};
constexpr const char* supplierCodes[] = {"S1", "S10", "S2"};
/// Stored once, as a purchase's save leaves them, for the payments to settle and offset.
constexpr const char* purchaseNumbers[] = {"I1", "I10", "I2", "I3"};
constexpr const char* returnNumbers[] = {"B1", "B10", "B2"};

// This and the accessors below pick a subject by its place, so a change to the order of the list
// in subjects() must be made here too.
const Subject& orders()
{
    return subjects()[0];
}

const Subject& receipts()
{
    return subjects()[1];
}

const Subject& transfers()
{
    return subjects()[2];
}

const Subject& supplierPayments()
{
    return subjects()[3];
}

const Subject& purchasesBooked()
{
    return subjects()[4];
}

const Subject& returnsBooked()
{
    return subjects()[5];
}

const Subject& quotations()
{
    return subjects()[6];
}

const Subject& sales()
{
    return subjects()[7];
}

const Subject& salesReturns()
{
    return subjects()[8];
}

/// One write, so that a kill never leaves half a line.
void tell(const QStringList& words)
{
    // The flush sends the line out at once; one still waiting in the buffer would be lost in a
    // kill.
    std::cout << (words.join(' ') + '\n').toStdString() << std::flush;
}

// The seed fixes the sequence of the dice and also marks the words left in documents, so clerks
// that share a store need different seeds to keep their words apart.
class Clerk {
public:
    Clerk(Installation& installation, unsigned seed)
        : m_installation(installation), m_seed(seed), m_dice(seed)
    {
    }

    void doSomething()
    {
        if (m_dice.percent(25))
            return sellSomething();
        // The limits are cumulative: a branch's share is its limit less the one before. Orders are
        // entered in 36 of 100 cases here, which is 27 percent of all actions once the quarter for
        // the counter is taken off. The last case is split again, so that posting comes up in only
        // 0.15 percent of actions.
        const int choice = m_dice.below(100);
        if (choice < 36)
            enter(orders(), &Clerk::changeOrder, saveOrder);
        else if (choice < 46)
            enter(receipts(), &Clerk::changeReceipt, saveSettlementOf<repairReceiptSettlement>);
        else if (choice < 54)
            enter(transfers(), &Clerk::changeTransfer, saveTransfer);
        else if (choice < 60)
            enter(supplierPayments(), &Clerk::changePayment, saveSettlementOf<paymentSettlement>);
        else if (choice < 67)
            enter(purchasesBooked(), &Clerk::changePurchase, savePurchase);
        else if (choice < 71)
            enter(returnsBooked(), &Clerk::changePurchase, savePurchaseReturn);
        else if (choice < 78)
            pay();
        else if (choice < 82)
            letLeave();
        else if (choice < 88)
            remove(orders(), deleteOrder);
        else if (choice < 90)
            remove(receipts(), deleteSettlementOf<repairReceiptSettlement>);
        else if (choice < 93)
            remove(supplierPayments(), deleteSettlementOf<paymentSettlement>);
        else if (choice < 96)
            remove(transfers(), deleteTransfer);
        else if (choice < 99)
            remove(purchasesBooked(), deletePurchase);
        else if (m_dice.percent(80))
            remove(returnsBooked(), deletePurchaseReturn);
        else
            postSales();
    }

private:
    /// Blank while there is none.
    QString recent(const Subject& subject)
    {
        const TextField& number = subject.kind.number();
        // Only the five highest numbers are candidates, so clerks that work on one store at the
        // same time often meet at the same documents.
        const RowSet newest = m_installation.store.rows(
            from(number.table()).select({number}).orderBy({descending(number)}).limit(5));
        return newest.isEmpty() ? QString() : newest[m_dice.below(newest.size())][number];
    }

    // With seed 7 the third word is <7.3>. Where the subject keeps every word it is added after
    // the earlier ones, otherwise it replaces the whole field. The counter goes up before the
    // save, so a refused save leaves a gap in the numbers.
    QString leaveTrail(const Subject& subject, Row& header)
    {
        const QString word = QString("<%1.%2>").arg(m_seed).arg(++m_saves);
        header.set(subject.trail, subject.keepsEveryWord ? header[subject.trail] + word : word);
        return word;
    }

    // The drawn number is in hundredths, so 12345 becomes 123.45 and the highest amount is
    // 1999.99.
    Decimal money() { return Decimal::fromScaled(m_dice.below(200'000), 2); }
    // Drawn in tenths: 25 becomes 2.5 and -10 becomes -1.0, so zero and negative quantities occur
    // too.
    Decimal quantity() { return Decimal::fromScaled(m_dice.between(-10, 90), 1); }

    /// Drops some lines, adds some, and has `fill` fill the new ones and change some of the rest.
    void changeLines(RowSet& lines, const std::function<void(Row&)>& fill)
    {
        // Drops come before additions, so a line added in this round is never dropped in it.
        // Between none and three lines are added, and a document may end up with no lines at all.
        lines.removeIf([&](const Row&) { return m_dice.percent(30); });
        for (int count = m_dice.below(4); count > 0; --count)
            lines.append();
        for (Row& line : lines)
            if (line.isNew() || m_dice.percent(40))
                fill(line);
    }

    void changeOrder(Record& order)
    {
        // A stored order now and then changes hands, so its save has to deal with a document that
        // passes from one customer to another.
        if (order.header.isNew() || m_dice.percent(25))
            order.header.set(outrv.ctmno, m_dice.pick(customerCodes)).set(outrv.taxmark, m_dice.below(2));
        changeLines(order.lines(), [&](Row& line) {
            // Drawn from a small range, so two lines of an order may well share a line_no.
            line.set(orvitem.line_no, m_dice.between(1, 9))
                .set(orvitem.goodno, m_dice.pick(partCodes))
                .set(orvitem.stno, m_dice.pick(warehouseCodes))
                .set(orvitem.tradeqty, quantity())
                .set(orvitem.saleprice, money())
                .set(orvitem.wkprice, money())
                .set(orvitem.disprice, m_dice.below(50));
        });
        changeLines(order.items[orderSteps], [&](Row& step) {
            step.set(orvitems.line_no, 1).set(orvitems.sopino, m_dice.fill("@@"));
        });
    }

    void changeReceipt(Record& receipt)
    {
        // Ten times a line's range, up to 19999.90, so that one receipt can cover several lines.
        receipt.header.set(cashinrv.ctmno, m_dice.pick(customerCodes))
            .set(cashinrv.cashpay, money() * 10)
            .set(cashinrv.dispay, m_dice.below(100));
        changeLines(receipt.lines(), [&](Row& line) {
            line.set(cashvtra.tradeno, recent(orders()))
                .set(cashvtra.tpay, money())
                .set(cashvtra.tdis, m_dice.below(20));
        });
        // Comes after the lines are filled. In the other half of the cases their random amounts go
        // to the save as they stand, whether or not they add up to the money received.
        if (m_dice.percent(50))
            allocateSettlement(repairReceiptSettlement, m_installation.store, receipt);
    }

    /// Another payment may hold a return that this one ticks: then the save is refused.
    void changePayment(Record& payment)
    {
        payment.header.set(cashout.supno, m_dice.pick(supplierCodes))
            .set(cashout.cashpay, money() * 10)
            .set(cashout.dispay, m_dice.below(100));
        changeLines(payment.lines(), [&](Row& line) {
            // The purchase is picked without regard to the payment's supplier, and two lines may
            // name the same one.
            line.set(cashotra.tradeno, m_dice.pick(purchaseNumbers))
                .set(cashotra.tpay, money())
                .set(cashotra.tdis, m_dice.below(20));
        });
        if (m_dice.percent(50))
            allocateSettlement(paymentSettlement, m_installation.store, payment);
        // The payment's second set of lines, from cashotrb, holds the returns to offset; lines()
        // holds the purchases.
        if (m_dice.percent(25))
            changeLines(payment.items[1], [&](Row& line) {
                line.set(cashotrb.tradeno, m_dice.pick(returnNumbers))
                    .set(cashotrb.cashmark, m_dice.percent(50));
            });
    }

    void changeTransfer(Record& transfer)
    {
        // Both warehouses are drawn independently, so a line may move stock from a warehouse to
        // itself.
        transfer.header.set(tran.stno, m_dice.pick(warehouseCodes));
        changeLines(transfer.lines(), [&](Row& line) {
            line.set(tritem.goodno, m_dice.pick(partCodes))
                .set(tritem.istno, m_dice.pick(warehouseCodes))
                .set(tritem.tradeqty, quantity());
        });
    }

    /// A purchase or a return: of its supplier, into or out of some warehouse, in some currency.
    void changePurchase(Record& document)
    {
        // Serves purchases and returns alike through the base tables they share. The cast is not
        // checked at run time, so only records whose tables derive from SupplierHeader and
        // SupplierLine may come here. The address of the table then tells a return from a
        // purchase.
        const auto& header = static_cast<const SupplierHeader&>(document.header.table());
        // A new return is open until a payment offsets it, as the return screen starts it.
        if (document.header.isNew() && &header == &inpback)
            document.header.set(inpback.paymark, 1);
        // One document in five that gets here has a rate of 31.5, which is 315 with one decimal;
        // the rest have 1.
        if (document.header.isNew() || m_dice.percent(25))
            document.header.set(header.supno, m_dice.pick(supplierCodes))
                .set(header.stno, m_dice.pick(warehouseCodes))
                .set(header.taxmark, m_dice.between(1, 3))
                .set(header.exrate, m_dice.percent(20) ? Decimal::fromScaled(315, 1) : Decimal(1));
        const auto& item = static_cast<const SupplierLine&>(document.lines().table());
        changeLines(document.lines(), [&](Row& line) {
            line.set(item.line_no, m_dice.between(1, 9))
                .set(item.goodno, m_dice.pick(partCodes))
                .set(item.tradeqty, quantity())
                .set(item.saleprice, money());
        });
    }

    /// Over the counter: quotations, sales in two currencies, the money for them, and returns.
    void sellSomething()
    {
        // Cumulative limits again, within the quarter of actions that come here: sales are entered
        // in 35 of 100 cases, or 8.75 percent of all actions.
        const int choice = m_dice.below(100);
        if (choice < 15)
            enter(quotations(), &Clerk::changeQuotation, saveQuotation);
        else if (choice < 50)
            enter(sales(), &Clerk::changeSale, saveSlip);
        else if (choice < 68)
            checkOutAtCounter();
        else if (choice < 85)
            enter(salesReturns(), &Clerk::changeSalesReturn, saveSalesReturn);
        else if (choice < 89)
            remove(quotations(), deleteQuotation);
        else if (choice < 96)
            remove(sales(), deleteSlip);
        else
            remove(salesReturns(), deleteSalesReturn);
    }

    void changeQuotation(Record& quotation)
    {
        if (quotation.header.isNew() || m_dice.percent(25))
            quotation.header.set(quot.ctmno, m_dice.pick(customerCodes))
                .set(quot.taxmark, m_dice.between(1, 3));
        changeLines(quotation.lines(), [&](Row& line) {
            line.set(qitem.goodno, m_dice.pick(partCodes))
                .set(qitem.tradeqty, quantity())
                .set(qitem.saleprice, money())
                .set(qitem.cost, money());
        });
    }

    /// A sale or a return: of its customer, out of or into some warehouse, in some currency.
    void changeCustomerDocument(Record& document, const CustomerHeader& header, const CustomerLine& item)
    {
        // The columns are set through the tables passed in, so these must be the ones that the
        // record's own header and lines belong to.
        if (document.header.isNew() || m_dice.percent(25))
            document.header.set(header.ctmno, m_dice.pick(customerCodes))
                .set(header.stno, m_dice.pick(warehouseCodes))
                .set(header.taxmark, m_dice.between(1, 3))
                .set(header.exrate, m_dice.percent(20) ? Decimal::fromScaled(315, 1) : Decimal(1));
        changeLines(document.lines(), [&](Row& line) {
            line.set(item.line_no, m_dice.between(0, 9))
                .set(item.goodno, m_dice.pick(partCodes))
                .set(item.tradeqty, quantity())
                .set(item.saleprice, money());
        });
    }

    void changeSale(Record& sale) { changeCustomerDocument(sale, outp, opitem); }

    void changeSalesReturn(Record& salesReturn)
    {
        // Set only at the start: an edit must not put back to open a return that has been offset
        // since.
        if (salesReturn.header.isNew())
            salesReturn.header.set(outback.paymark, 1);
        changeCustomerDocument(salesReturn, outback, obitem);
    }

    /// Part of what is open, or all of it with change.
    void checkOutAtCounter()
    {
        // Finds nothing while there are no sales, or when the sale was deleted after its number
        // was read.
        const auto sale = m_installation.store.find(outp.tradeno, recent(sales()));
        if (!sale)
            return;
        const QString tradeno = (*sale)[outp.tradeno];
        const Decimal open = openAmount(outp, *sale);
        // Half the time the cash covers the open amount with up to 99 over: 350 open and a draw of
        // 40 make 390. Otherwise the amount has nothing to do with what is open and may fall short
        // of it.
        const Decimal cash = m_dice.percent(50) ? open + m_dice.below(100) : money();
        const CheckedOut done = checkOutSlip(m_installation, tradeno, cash);
        tell({"checkedout", sales().name, tradeno, done.cashino});
    }

    // Takes the change as a member function and the save as a plain one, so that one sequence
    // serves the different kinds of document. A refused save throws past the telling, and
    // workForever() then tells only that something was refused.
    void enter(const Subject& subject, void (Clerk::*change)(Record&), QString (*save)(Installation&, Record))
    {
        const QString stored = m_dice.percent(50) ? recent(subject) : QString();
        // A blank number, or one whose document has gone meanwhile, leads to a new document.
        Record document =
            readDocument(m_installation.store, subject.kind, stored).value_or(newDocument(subject.kind));
        document.header.set(subject.kind.date, m_installation.today);
        (this->*change)(document);
        // The word goes in after the change and before the save, so that it is stored together
        // with the change it stands for.
        const QString word = leaveTrail(subject, document.header);
        const QString number = save(m_installation, document);
        // The save takes its record by value, so this header still shows whether the document was
        // new before it.
        tell({document.header.isNew() ? "created" : "edited", subject.name, number, word});
    }

    void pay()
    {
        const QString order = recent(orders());
        Row receipt = startPayment(m_installation, order);
        const Decimal total = m_installation.store.lookUp(outrv.unpay, outrv.tradeno, order);
        const Decimal allowed = m_dice.below(30);
        // In 60 of 100 cases the card pays exactly what the allowance leaves: 500 open with 20
        // allowed gives 480, which settles the order.
        receipt.set(cashinrv.dispay, allowed)
            .set(cashinrv.cardpay, m_dice.percent(60) ? total - allowed : money());
        const QString word = leaveTrail(receipts(), receipt);
        tell({"created", receipts().name, payOrder(m_installation, order, receipt), word});
    }

    void letLeave()
    {
        const QString order = recent(orders());
        checkOut(m_installation.store, order, {m_installation.today, "17:00", m_installation.today});
        tell({"left", orders().name, order});
    }

    // The intention is told before the erase, so that after a kill in between, the output shows
    // that this document may or may not be gone. A refusal is told as kept and thrown on, which
    // makes workForever() tell refused as well.
    void remove(const Subject& subject, bool (*erase)(Installation&, const Row&))
    {
        const QString number = recent(subject);
        const auto header = m_installation.store.find(subject.kind.number(), number);
        if (!header)
            return;
        tell({"deleting", subject.name, number});
        try {
            tell({erase(m_installation, *header) ? "deleted" : "kept", subject.name, number});
        } catch (const Refusal&) {
            tell({"kept", subject.name, number});
            throw;
        }
    }

    /// The sales of the last month that nobody has posted yet, all in one batch. When another workstation
    /// posts one of them meanwhile, the save is refused and writes nothing.
    void postSales()
    {
        using namespace posting;
        const Date today = m_installation.today;
        PostingBatch batch = newBatch(m_installation.store, salesPosting, today);
        batch.header.set(salesPosting.batch.bdate, today.addMonths(-1)).set(salesPosting.batch.edate, today);
        loadDocuments(m_installation.store, m_installation.settings, batch);
        // With nothing left to post, the batch is dropped before anything is saved.
        if (batch.taken.isEmpty())
            return;
        // The order is fixed: documents are loaded, then chosen, and entries are generated from
        // the choice before the batch is saved.
        chooseAll(batch);
        generate(m_installation.store, m_installation.settings, batch);
        tell({"posted", saveBatch(m_installation.store, m_installation.settings, batch, today)});
    }

    Installation& m_installation;
    unsigned m_seed;
    Dice m_dice;
    int m_saves = 0;
};

/// The entry template that sales are posted with: receivables against sales and output tax.
void addSalesTemplate(Transaction& tx)
{
    // Uses the number that the sales posting names as its default, so that the two cannot drift
    // apart.
    const QString number = posting::salesPosting.defaultTemplate;
    tx.insert(Row(sg::model).set(sg::model.modelno, number));
    // Each pair fills dbno1 and dbno2 in that order. The first account uses dbno1 and the other
    // two dbno2, with 0 on the unused side.
    const std::pair<const char*, std::pair<int, int>> lines[] = {
        {"1131-000", {3, 0}}, {"4111-000", {0, 1}}, {"2194-000", {0, 2}}};
    int place = 0;
    for (const auto& [account, amounts] : lines)
        tx.insert(Row(sg::modeli)
                      .set(sg::modeli.modelno, number)
                      .set(sg::modeli.line_no, ++place)
                      .set(sg::modeli.itemno, account)
                      .set(sg::modeli.dbno1, amounts.first)
                      .set(sg::modeli.dbno2, amounts.second));
}

} // namespace

const std::vector<Subject>& subjects()
{
    // Built on the first call and kept for the life of the process, so the references that the
    // accessors return stay valid.
    static const std::vector<Subject> all{{"order", repairOrders.document, outrv.rvsug},
                                          {"receipt", repairReceipts, cashinrv.remark},
                                          {"transfer", stockTransfers, tran.rem},
                                          {"payment", workshop::payments, cashout.remark},
                                          {"purchase", purchases.document, inp.remark, false},
                                          {"return", purchaseReturns.document, inpback.remark, false},
                                          {"quotation", catalogue::quotation, quot.rem},
                                          // A checkout notes its change in the remark.
                                          {"sale", salesSlips, outp.remark, false},
                                          {"salesreturn", catalogue::salesReturn, outback.remark, false}};
    return all;
}

void prepareWorkshop(Installation& installation)
{
    // Cents, so that the whole units of the credit in use have something to round.
    installation.settings.set(option::amountDecimals, 2);
    installation.settings.save();
    // All the masters, the booked documents and the template go in as one transaction, so a
    // failure before the commit leaves none of them.
    Transaction tx(installation.store);
    for (const char* goodno : partCodes)
        tx.insert(Row(goods).set(goods.goodno, goodno));
    for (const char* ctmno : customerCodes)
        tx.insert(Row(ctm).set(ctm.ctmno, ctmno));
    for (const char* supno : supplierCodes)
        tx.insert(Row(sup).set(sup.supno, supno));
    int total = 0;
    // The total runs on from the purchases into the returns, so each document has its own amount:
    // 1000 to 4000, then 5000 to 7000. The supplier alternates with it: 1000 gives index 1, S10,
    // and 2000 gives index 0, S1. Nothing is paid yet, so unpay equals the whole total.
    const auto billed = [&](const SupplierHeader& header, const char* tradeno) {
        total += 1000;
        return Row(header)
            .set(header.tradeno, tradeno)
            .set(header.supno, supplierCodes[total / 1000 % 2])
            .set(header.amount, total)
            .set(header.tamount, total)
            .set(header.unpay, total);
    };
    for (const char* tradeno : purchaseNumbers)
        tx.insert(billed(inp, tradeno));
    // Marked open, which is what the audit expects of a return that no payment line holds.
    for (const char* tradeno : returnNumbers)
        tx.insert(billed(inpback, tradeno).set(inpback.paymark, 1));
    addSalesTemplate(tx);
    tx.commit();
}

void workForever(Installation& installation, unsigned seed)
{
    // One clerk lasts for the whole loop. A new one for each action would start the dice and the
    // word numbers again from the same seed.
    for (Clerk clerk(installation, seed);;) {
        try {
            clerk.doSomething();
        } catch (const Refusal& refusal) {
            // A refusal that begins with the repair order's saveFailed text is thrown on and ends
            // the work. Other refusals belong to the day's work: they are told, and the loop goes
            // on.
            if (refusal.message().startsWith(repairOrders.document.saveFailed))
                throw;
            tell({"refused"});
        }
    }
}

} // namespace workshop::soak

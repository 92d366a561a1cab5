/*
 * Changes the rows and records it is given in place while a document is being entered, reading the
 * store but saving nothing. Choosing a supplier may bring in its currency, and that goes through
 * currencyChosen, which compares rates to see whether the user typed one. Copying a purchase into
 * a return takes two calls in order: linesOfPurchase prepares the header and returns the rows,
 * then replaceLines puts them in and recalculates.
 */
#include "purchasing/rules/purchase_entry.h"

#include "common/options/general.h"
#include "common/options/purchasing.h"
#include "documents/rules/billing_month.h"
#include "documents/rules/lines.h"
#include "documents/rules/prices.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::ibitem;
using st::inp;
using st::inpback;
using st::ipitem;
using st::sup;

// A blank currency counts as the home currency, at 1. A result of 0 means that no rate is known,
// which currencyChosen relies on.
Decimal rateOf(const Reader& reader, const Settings& settings, const QString& curtype)
{
    if (isBlank(curtype) || curtype.trimmed() == settings.homeCurrency())
        return 1;
    return currencyRate(reader, curtype.trimmed()).value_or(0);
}

} // namespace

QString paymentTerms(const Row& supplier)
{
    if (supplier[sup.paytype] == 1)
        return "貨到";
    // The days are padded with spaces to three places: 30 gets one space before it, 5 gets two and
    // 120 none.
    return QString("月結%1 天內期票").arg(supplier[sup.payday].toInt(), 3);
}

bool fillFromSupplier(const Installation& installation, const PurchaseKind& kind, Row& header)
{
    const GoodsHeader& fields = kind.entry.header.sums;
    const auto supplier = installation.store.find(sup.supno, header[kind.entry.header.partner]);
    if (!supplier)
        return false;
    // Only headers that derive from BilledHeader have an address and a billing month to fill; for
    // others the cast gives null and the step is skipped.
    if (const auto* billed = dynamic_cast<const BilledHeader*>(&fields)) {
        if (isBlank(header[billed->addresss]))
            header.set(billed->addresss, (*supplier)[sup.addresss]);
        fillBillingMonth(installation, *billed, header, (*supplier)[sup.debtday].toInt());
    }
    if (kind.takesSupplierTerms) {
        if (const auto* purchase = dynamic_cast<const st::Purchase*>(&fields))
            header.set(purchase->payment, paymentTerms(*supplier));
        else if (const auto* request = dynamic_cast<const st::PurchaseRequest*>(&fields))
            header.set(request->payment, paymentTerms(*supplier));
        if (isBlank(header[fields.curtype]) && !isBlank((*supplier)[sup.curtype])) {
            // Blank at this point, so rateOf takes it as the home currency at 1. A header rate of
            // 1 thus gives way to the supplier's currency, while a typed 31.5 stays.
            const QString previous = header[fields.curtype];
            header.set(fields.curtype, (*supplier)[sup.curtype]);
            currencyChosen(installation.store, installation.settings, fields, header, previous);
        }
    }
    return true;
}

void currencyChosen(const Reader& reader, const Settings& settings, const GoodsHeader& fields, Row& header,
                    const QString& previous)
{
    // A rate of 0 counts as not typed. One typed exactly equal to the previous currency's rate
    // cannot be told from a filled one and is replaced.
    const Decimal rate = header[fields.exrate];
    if (!rate.isZero() && rate != rateOf(reader, settings, previous))
        return;
    const Decimal chosen = rateOf(reader, settings, header[fields.curtype]);
    // For a currency without a known rate the old rate is left standing.
    if (!chosen.isZero())
        header.set(fields.exrate, chosen);
}

// The prices must include tax when this is called: the mark is not checked, and a second call
// would take the tax off again.
void pricesToNet(const Installation& installation, const PurchaseKind& kind, Record& document)
{
    const Settings& settings = installation.settings;
    const EntryHeader& head = kind.entry.header;
    const PricedLine& item = kind.entry.line.priced;
    Row& header = document.header;
    RowSet& lines = document.lines();
    const Decimal rate = taxRate(settings, head.taxrate ? header[*head.taxrate] : Decimal());
    // Has to be summed before the loop overwrites the prices. Three pieces at 105 with 5 percent
    // make 315; at the net price of 100 they make 300, which leaves 15 as tax.
    const Decimal gross = sumOfSubtotals(settings, item, lines);
    const int decimals = settings[option::priceDecimals].toInt();
    for (Row& line : lines)
        line.set(item.saleprice, (line[item.saleprice] * 100).dividedBy(rate + 100, decimals));
    const Decimal net = sumOfSubtotals(settings, item, lines);
    // The tax is rounded to a whole number and the total built from it, so the total can differ
    // from the gross: 100 gross and 95.2 net give a tax of 5 and a total of 100.2.
    header.set(head.sums.taxmark, taxAdded)
        .set(head.sums.amount, net)
        .set(head.sums.tax, (gross - net).rounded(0))
        .set(head.sums.tamount, net + (gross - net).rounded(0));
}

Query supplierPrices(const QString& goodno, const QString& supno)
{
    return from(ipitem)
        .lookUp(sup.supno, ipitem.supno)
        .select({ipitem.tradeno, ipitem.tradedate, ipitem.supno, sup.supname, ipitem.saleprice})
        .where(ipitem.goodno == goodno && ipitem.supno == supno)
        .orderBy({descending(ipitem.tradedate)});
}

Query supplierDocuments(const GoodsHeader& header, const Column& last)
{
    return from(header)
        .lookUp(sup.supno, header.partner())
        .select({header.number(), header.date(), header.partner(), sup.supname, header.tamount, last});
}

Query supplierDocuments(const GoodsHeader& header, const Column& last, const Range<Date>& period,
                        const QString& supno)
{
    // The end of the period is always compared, the beginning only where one is given, so an empty
    // beginning takes in everything up to the end.
    Condition wanted = header.date() <= period.xendno;
    if (!period.xbeginno.isEmpty())
        wanted = wanted && header.date() >= period.xbeginno;
    if (!isBlank(supno))
        wanted = wanted && header.partner() == supno.trimmed();
    return supplierDocuments(header, last).where(wanted).orderBy({header.date()});
}

std::vector<Row> linesOfPurchase(const Installation& installation, Record& purchaseReturn,
                                 const QString& purchase)
{
    Row& header = purchaseReturn.header;
    const Reader& reader = installation.store;
    // A purchase that is not found leaves the return's header untouched.
    const auto stored = reader.find(inp.tradeno, purchase);
    if (!stored)
        return {};
    // The prices are in the purchase's currency, so the return takes its currency and rate too.
    header.set(inpback.curtype, (*stored)[inp.curtype]).set(inpback.exrate, (*stored)[inp.exrate]);
    if (isBlank(header[inpback.supno])) {
        header.set(inpback.addresss, (*stored)[inp.addresss]).set(inpback.supno, (*stored)[inp.supno]);
        const auto supplier = reader.find(sup.supno, (*stored)[inp.supno]);
        fillBillingMonth(installation, inpback, header, supplier ? (*supplier)[sup.debtday].toInt() : 0);
    }
    header.set(inpback.otradeno, purchase);
    // The header already has the purchase's rate by now, which matters because a default price
    // taken from the cost is converted at that rate.
    GoodsEntry entry(installation, purchaseReturns.entry, purchaseReturn);
    std::vector<Row> taken;
    for (const Row& bought : reader.rows(st::ipitem_v.query(purchase))) {
        Row line(ibitem);
        // Columns are matched by name; one that the purchase line lacks keeps the value a new row
        // gives it.
        for (const Column& column : ibitem.columns())
            if (const Column* same = ipitem.findColumn(QString::fromLatin1(column.name())))
                line.setValue(column, bought.value(*same));
        if (line[ibitem.saleprice].isZero())
            line.set(ibitem.saleprice, entry.defaultPrice(partOrBlank(reader, line[ibitem.goodno])));
        taken.push_back(std::move(line));
    }
    return taken;
}

void replaceLines(const Installation& installation, Record& purchaseReturn, const std::vector<Row>& taken)
{
    RowSet& lines = purchaseReturn.lines();
    lines.removeIf([](const Row&) { return true; });
    for (const Row& line : taken)
        lines.append(line);
    // A setting of 0 or less means 20 blank lines. Three lines taken with a setting of 5 make
    // eight, numbered 1 to 8; completePurchase drops those still without a part or quantity on
    // saving.
    const int blanks = installation.settings[option::blankLinesAfterCopy].toInt();
    for (int blank = 0; blank < (blanks > 0 ? blanks : 20); ++blank)
        lines.append();
    renumberLines(lines, ibitem.line_no);
    GoodsEntry(installation, purchaseReturns.entry, purchaseReturn).recalculate(Tax::KeepTyped);
}

} // namespace workshop

/*
 * Starts, fills, searches, saves and deletes sales returns. The caller holds the record: defaults
 * go into its header first, the entered customer adds an address and billing month, and a sales
 * slip can then replace the lines and, where the return has no customer, fill the header too.
 * Prices and the final completion come from GoodsEntry, set up by one constant kind. Saving takes
 * its own copy of the record, completes it and passes it on to the shared document storage.
 */
#include "sales/rules/sales_return.h"

#include "common/options/general.h"
#include "common/options/trade.h"
#include "documents/rules/billing_month.h"
#include "documents/rules/catalogue.h"
#include "documents/rules/lines.h"
#include "documents/rules/prices.h"
#include "documents/rules/totals.h"
#include "sales/rules/quotation.h"
#include "schema/ledger/vouchers.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {

using st::ctm;
using st::obitem;
using st::opitem;
using st::outback;
using st::outp;

const GoodsEntryKind salesReturnEntry{
    .header = outback,
    .line = obitem,
    .priceSource = option::salesReturnPriceSource,
    .repeated = {{&obitem.tradedate, &outback.tradedate},
                 {&obitem.ctmno, &outback.ctmno},
                 {&obitem.curtype, &outback.curtype},
                 {&obitem.exrate, &outback.exrate}},
    // The average cost, in the return's currency.
    .costWhenNone =
        [](const Settings& settings, const Row& part, const Row& header) {
            return costAtRate(settings, part, header[outback.exrate], CostSource::MovingAverage);
        },
};

// The trade date stays unset here; saveSalesReturn() puts in today's date if it is still empty by
// then.
void startSalesReturn(const Installation& installation, Row& header)
{
    const Settings& settings = installation.settings;
    // The stored mark is one above the option's own value, so an option value of 0 is stored as 1.
    header.set(outback.taxmark, static_cast<int>(settings[option::defaultTaxType]) + 1);
    const QString home = settings[option::homeCurrency].trimmed();
    header.set(outback.paymark, 1).set(outback.curtype, home.isEmpty() ? "NTD" : home).set(outback.exrate, 1);
}

void salesReturnCustomerEntered(const Installation& installation, Row& header)
{
    const auto customer = installation.store.find(ctm.ctmno, header[outback.ctmno]);
    if (!customer)
        return;
    if (isBlank(header[outback.addresss]))
        header.set(outback.addresss, (*customer)[ctm.addresss]);
    // By calendar month the closing day is 0, so that the month never comes from the date's display.
    const bool byClosingDay =
        installation.settings[option::salesReturnBillingMonth] == ReturnBillingMonth::ByClosingDay;
    fillBillingMonth(installation, outback, header, byClosingDay ? (*customer)[ctm.debtday].toInt() : 0);
}

Query salesOf(const QString& ctmno)
{
    return from(outp).where(outp.ctmno == ctmno).orderBy({outp.tradedate});
}

bool hasReturnedPart(const Record& salesReturn)
{
    return std::ranges::any_of(salesReturn.items[0],
                               [](const Row& line) { return !isBlank(line[obitem.goodno]); });
}

bool copySaleInto(const Installation& installation, const QString& tradeno, Record& salesReturn)
{
    const Reader& reader = installation.store;
    const auto sale = reader.find(outp.tradeno, tradeno);
    if (!sale)
        return false;
    Row& header = salesReturn.header;
    header.set(outback.otradeno, tradeno);
    // Taken before the number is set: the tests below would otherwise see the slip's customer and
    // take it for one entered earlier.
    const bool withoutCustomer = isBlank(header[outback.ctmno]);
    if (withoutCustomer)
        header.set(outback.ctmno, (*sale)[outp.ctmno]).set(outback.addresss, (*sale)[outp.addresss]);
    // A return that already has a customer and the slip's currency keeps its own rate: one in USD
    // at 31 stays at 31 though the slip was sold at 30.
    if (withoutCustomer || (*sale)[outp.curtype] != header[outback.curtype])
        header.set(outback.curtype, (*sale)[outp.curtype]).set(outback.exrate, (*sale)[outp.exrate]);
    // Comes after the slip's address is copied, so the customer's own address is used just where
    // the slip has none.
    if (withoutCustomer)
        salesReturnCustomerEntered(installation, header);

    GoodsEntry entry(installation, salesReturnEntry, salesReturn);
    RowSet& lines = salesReturn.items[0];
    lines.clear();
    for (const Row& sold :
         reader.rows(from(opitem).where(opitem.tradeno == tradeno).orderBy({opitem.line_no}))) {
        Row& line = lines.append().copyFrom(sold);
        line.set(obitem.rem, sold[opitem.rem].left(20));
        if (line[obitem.saleprice].isZero())
            line.set(obitem.saleprice, entry.defaultPrice(partOrBlank(reader, line[obitem.goodno])));
    }
    // A setting of 0 means 20 blank lines, not none; 5 gives 5.
    const int blanks = installation.settings[option::batchFillReserve].toInt();
    for (int blank = 0; blank < (blanks == 0 ? 20 : blanks); ++blank)
        lines.append();
    // Numbering waits for the blank lines so that they are numbered too: 3 sold lines and 20
    // blanks give 23 numbered lines.
    renumberLines(lines, obitem.line_no);
    header.set(outback.amount, sumOfSubtotals(installation.settings, obitem, lines));
    return true;
}

Query SalesReturnSearch::among() const
{
    // A customer not on file gives no ctm.ctmno, so the last condition drops a return that names
    // one, while a return with a blank number passes by its first half.
    Query found =
        from(outback)
            .lookUp(ctm.ctmno, outback.ctmno)
            .where(between(outback.tradedate, first, last) && (outback.ctmno == "" || ctm.ctmno != ""));
    if (!isBlank(ctmno))
        found = found.where(outback.ctmno == ctmno.trimmed());
    return found.orderBy({outback.tradedate, outback.tradeno});
}

Query salesReturnBrowseList()
{
    return from(outback)
        .lookUp(ctm.ctmno, outback.ctmno)
        .lookUp(st::sales.salesno, outback.salesno)
        .lookUp(ga::acc.accno, outback.accno);
}

QString saveSalesReturn(Installation& installation, Record salesReturn)
{
    Row& header = salesReturn.header;
    if (header[outback.tradedate].isEmpty())
        header.set(outback.tradedate, installation.today);
    RowSet& lines = salesReturn.items[0];
    GoodsEntry entry(installation, salesReturnEntry, salesReturn);
    for (int place = 0; place < lines.size(); ++place)
        if (lines[place][obitem.line_no].isZero())
            entry.numberLine(lines[place], place);
    lines.removeIf([](const Row& line) { return line[obitem.tradeqty].isZero(); });
    entry.complete();
    // header and lines refer into the record, so neither may be used once it is moved.
    return saveDocument(installation, catalogue::salesReturn, std::move(salesReturn));
}

bool deleteSalesReturn(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, catalogue::salesReturn, header);
}

} // namespace workshop

/*
 * Prices, totals, stores, copies and searches quotations. Saving has a fixed order: the date and
 * the line numbers are settled, GoodsEntry completes the lines by the rules of quotationEntry, and
 * only then does sumProfit() read prices and costs. Costs go through costAtRate() at the
 * quotation's own rate, so that they stand in the currency of the prices they are subtracted from.
 * copyQuotationInto() changes just the record in memory.
 */
#include "sales/rules/quotation.h"

#include "common/options/general.h"
#include "common/options/trade.h"
#include "documents/rules/catalogue.h"
#include "documents/rules/lines.h"
#include "documents/rules/totals.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"

namespace workshop {

using st::qitem;
using st::quot;

// The lines repeat the header's date and customer because quotationHistory() selects and sorts by
// the line's own copies.
const GoodsEntryKind quotationEntry{
    .header = quot,
    .line = qitem,
    .priceSource = option::quotationPriceSource,
    .repeated = {{&qitem.datadate, &quot.datadate},
                 {&qitem.ctmno, &quot.ctmno},
                 {&qitem.curtype, &quot.curtype},
                 {&qitem.exrate, &quot.exrate}},
    // Costs are in the quotation's currency; a batch always takes the moving-average cost.
    .costWhenNone = [](const Settings& settings, const Row& part,
                       const Row& header) { return costAtRate(settings, part, header[quot.exrate]); },
    .pickedCost =
        [](const Settings& settings, const Row& part, const Row& header) {
            return costAtRate(settings, part, header[quot.exrate], CostSource::MovingAverage);
        },
    .reservesLinesAfterBatch = true,
};

void startQuotation(const Installation& installation, Row& header)
{
    const Settings& settings = installation.settings;
    // The column counts one higher than the option: an option worth 0 is stored as 1.
    header.set(quot.taxmark, static_cast<int>(settings[option::defaultTaxType]) + 1);
    const QString home = settings[option::homeCurrency].trimmed();
    header.set(quot.curtype, home.isEmpty() ? "NTD" : home).set(quot.exrate, 1);
}

QString paymentTermsOf(const Row& customer)
{
    if (customer[st::ctm.paytype] == 1)
        return "貨到";
    // The days are padded to three places, so 30 gives "月結 30 天內期票" and 120 leaves no space before
    // the number.
    return "月結" + QString::number(customer[st::ctm.payday].toInt()).rightJustified(3) + " 天內期票";
}

Decimal costAtRate(const Settings& settings, const Row& part, const Decimal& rate,
                   std::optional<CostSource> source)
{
    // A `source` given by the caller goes before the installation's option.
    const bool standard = source.value_or(settings[option::costSource]) == CostSource::Standard;
    const Decimal cost = part[standard ? st::goods.scost : st::goods.cost];
    // A cost of 300 at rate 30 becomes 10; a rate of 0 skips the division and only rounds.
    return rate.isZero() ? roundedPrice(settings, cost)
                         : cost.dividedBy(rate, settings[option::priceDecimals].toInt());
}

void sumProfit(const Settings& settings, Record& quotation)
{
    Row& header = quotation.header;
    Decimal cost, profit;
    for (Row& line : quotation.items[0]) {
        // The profit is per unit and must be set before the sums below read it. With quantity 3,
        // price 120 and cost 100 it is 20, adding 300 to the cost and 60 to the profit.
        line.set(qitem.profit, line[qitem.saleprice] - line[qitem.cost]);
        cost += roundedAmount(settings, line[qitem.tradeqty] * line[qitem.cost]);
        profit += roundedAmount(settings, line[qitem.tradeqty] * line[qitem.profit]);
    }
    const Decimal amount = header[quot.amount];
    // The rate is a fraction, not a percentage: 60 on an amount of 360 gives 0.1667. The amount is
    // read from the header, so it must be up to date by now.
    header.set(quot.totcost, cost)
        .set(quot.totprofit, profit)
        .set(quot.prate, amount.isZero() ? Decimal() : profit.dividedBy(amount, 4));
}

bool copyQuotationInto(const Reader& reader, const QString& quotno, Record& quotation)
{
    const auto source = readDocument(reader, catalogue::quotation, quotno);
    if (!source)
        return false;
    Row& header = quotation.header;
    // Only the columns named here are taken over; a new header column has to be added to be
    // copied.
    for (const Column* column : std::initializer_list<const Column*>{
             &quot.ctmno, &quot.datadate, &quot.discrate, &quot.vaidity, &quot.curtype, &quot.payment,
             &quot.exrate, &quot.rem, &quot.taxmark, &quot.amount, &quot.tax, &quot.tamount, &quot.totcost,
             &quot.totprofit, &quot.prate})
        header.setValue(*column, source->header.value(*column));
    RowSet& lines = quotation.items[0];
    lines.clear();
    // Sorted in a copy, since the source is const; the lines arrive by part number.
    RowSet copied = source->items[0];
    copied.sortBy({qitem.goodno});
    for (const Row& line : copied)
        lines.append().copyFrom(line);
    return true;
}

Query QuotationSearch::among() const
{
    using st::ctm;
    Query found = from(quot)
                      .lookUp(ctm.ctmno, quot.ctmno)
                      .where(between(quot.datadate, first, last) && (quot.ctmno == "" || ctm.ctmno != ""));
    if (!isBlank(ctmno))
        found = found.where(quot.ctmno == ctmno.trimmed());
    return found.orderBy({quot.datadate, quot.quotno});
}

Query quotationBrowseList()
{
    // Unlike QuotationSearch::among(), this keeps quotations whose customer is not on file.
    return from(quot).lookUp(st::ctm.ctmno, quot.ctmno);
}

QString saveQuotation(Installation& installation, Record quotation)
{
    Row& header = quotation.header;
    if (header[quot.datadate].isEmpty())
        header.set(quot.datadate, installation.today);
    RowSet& lines = quotation.items[0];
    // Dropped before the renumbering, so that blank lines leave no gaps.
    lines.removeIf([](const Row& line) { return isBlank(line[qitem.goodno]); });
    // Lines go in the order of their numbers, one still numbered 0 first, and are numbered anew.
    lines.sortBy({qitem.line_no});
    renumberLines(lines, qitem.line_no);
    GoodsEntry(installation, quotationEntry, quotation).complete();
    sumProfit(installation.settings, quotation);
    return saveDocument(installation, catalogue::quotation, std::move(quotation));
}

bool deleteQuotation(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, catalogue::quotation, header);
}

} // namespace workshop

/*
 * Keeps each line's two views in step: the typed quantity and price in the sales unit (`pqty1`,
 * `saleprice2`) and the derived ones in the stock unit (`tradeqty`, `saleprice`). The link is the
 * pair `pquan1` to `pquan2`, which conversionOf() finds and convertLine() applies. Whatever
 * changes a typed value, a unit or the pair must run convertLine() afterwards, or the stock values
 * go stale. Saving completes the slip first, looking up each conversion anew, and then hands it to
 * saveDocument().
 */
#include "sales/rules/sales_unit.h"

#include "common/options/general.h"
#include "common/options/parts.h"
#include "common/options/sales_slips.h"
#include "documents/rules/lines.h"
#include "documents/rules/prices.h"
#include "documents/rules/totals.h"
#include "sales/rules/sales_slip.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using st::goods;
using st::opitem;
using st::outp;
using st::unitchg;

// convertLine() divides by this value and countedInStockUnits() multiplies by it, so a 0 would
// break the one and wipe out the quantity in the other.
Decimal salesValue(const Decimal& sales)
{
    return sales.isZero() ? Decimal(1) : sales;
}

// Prices and units already on the line are kept. The line must carry its part number by now,
// because the conversion at the end looks the part up by it.
void fillUnitLine(const GoodsEntry& entry, const Row& part, Row& line)
{
    const Installation& installation = entry.installation();
    if (line[opitem.saleprice2].isZero())
        line.set(opitem.saleprice2, unitDefaultPrice(entry, part));
    // Reached with a price still at 0 when the sales price rule offered none.
    if (line[opitem.saleprice2].isZero())
        line.set(opitem.saleprice2, installation.settings[option::priceLevelsOn]
                                        ? levelPrice(installation.store, part, entry.header()[outp.ctmno])
                                        : part[goods.listprice]);
    for (const auto& [own, ofPart] : {std::pair{&opitem.punit1, &goods.punit1},
                                      {&opitem.punit2, &goods.punit2},
                                      {&opitem.unit, &goods.unit}})
        if (isBlank(line[*own]))
            line.set(*own, part[*ofPart]);
    // Comes last because it reads the unit and the price filled in above.
    unitLineEntered(installation, line);
}

} // namespace

const GoodsEntryKind salesUnitEntry = salesGoodsEntry(fillUnitLine, false);

Decimal unitDefaultPrice(const GoodsEntry& entry, const Row& part)
{
    const Installation& installation = entry.installation();
    if (installation.settings[option::priceSource] != PriceSource::LastPrice)
        return entry.defaultPrice(part);
    // Reads the price per sales unit, not the stock price. Only the latest line counts: if that
    // was sold at 0, the list price is taken, not an older price.
    const auto latest = installation.store.first(
        from(opitem)
            .select({opitem.saleprice2})
            .where(opitem.goodno == part[goods.goodno] && opitem.ctmno == entry.header()[outp.ctmno])
            .orderBy({descending(opitem.tradedate)}));
    return latest && !(*latest)[opitem.saleprice2].isZero() ? (*latest)[opitem.saleprice2]
                                                            : part[goods.listprice];
}

bool isSixteenthsUnit(const Settings& settings, const QString& unit)
{
    const QString named = settings[option::sixteenthsUnit];
    // Without the blank test, an installation that names no such unit would match each line whose
    // unit is blank.
    return !isBlank(named) && named.trimmed() == unit.trimmed();
}

// The sign is set aside so that the digits are cut the same way on both sides of 0. 2.089 gives 2
// and 8 sixteenths, so 2.5. A count above 15 carries over: 1.20 is 1 + 20/16 = 2.25.
Decimal fromSixteenths(const Decimal& typed)
{
    const Decimal size = typed.abs();
    const Decimal whole = size.truncated(0);
    const Decimal sixteenths = ((size - whole) * 100).truncated(0);
    const Decimal quantity = whole + sixteenths.dividedBy(16, 4);
    return typed.isNegative() ? -quantity : quantity;
}

Decimal toSixteenths(const Decimal& quantity)
{
    const Decimal size = quantity.abs();
    Decimal whole = size.truncated(0);
    Decimal sixteenths = ((size - whole) * 16).rounded(0);
    // Rounding can fill up the unit: 2.97 leaves 15.52 sixteenths, which round to 16, so the
    // result is 3.00 and not 2.16. A quantity of 2.5 gives 8 and is written 2.08.
    if (sixteenths == 16) {
        whole += 1;
        sixteenths = 0;
    }
    const Decimal typed = whole + sixteenths.dividedBy(100, 2);
    return quantity.isNegative() ? -typed : typed;
}

Decimal salesQuantity(const Settings& settings, const Row& line)
{
    // With the setting off, 3.05 in that unit is plain 3.05.
    const Decimal typed = line[opitem.pqty1];
    return settings[option::sixteenths] && isSixteenthsUnit(settings, line[opitem.punit1])
               ? fromSixteenths(typed)
               : typed;
}

std::optional<Conversion> conversionOf(const Reader& reader, const QString& goodno, const QString& unit)
{
    const auto part = reader.find(goods.goodno, goodno);
    const QString stockUnit = part ? (*part)[goods.unit] : QString();
    if (isBlank(unit) || unit.trimmed() == stockUnit.trimmed())
        return Conversion{1, 1};
    // A conversion row wins over the part's own pack factors, which are tried only when there is
    // no row.
    if (const auto row =
            reader.first(from(unitchg).where(unitchg.unit == stockUnit && unitchg.punit1 == unit.trimmed())))
        return Conversion{(*row)[unitchg.pquan1], (*row)[unitchg.pquan2]};
    // A pack unit whose factor is 0 is passed over, as it would turn any quantity into 0 stock
    // units. A pack of 12 gives 12 to 1.
    if (part)
        for (const auto& [pack, factor] :
             {std::pair{&goods.punit1, &goods.pquan1}, std::pair{&goods.punit2, &goods.pquan2}})
            if (!isBlank((*part)[*pack]) && QString((*part)[*pack]).trimmed() == unit.trimmed() &&
                !(*part)[*factor].isZero())
                return Conversion{(*part)[*factor], 1};
    return std::nullopt;
}

void convertLine(const Settings& settings, Row& line, const Conversion& conversion)
{
    line.set(opitem.pquan1, conversion.stock).set(opitem.pquan2, salesValue(conversion.sales));
    convertLine(settings, line);
}

// With 12 stock units to 1 sales unit, 2 units at 60 become 24 at 5. The ratio is cut to five
// decimals before it is multiplied, and rounding the quantity to three takes up the loss: at 1 to
// 3 the ratio is 0.33333, and 3 units give 0.99999, stored as 1.
void convertLine(const Settings& settings, Row& line)
{
    const Decimal stock = line[opitem.pquan1];
    const Decimal sales = salesValue(line[opitem.pquan2]);
    const Decimal ratio = stock.dividedBy(sales, 5);
    line.set(opitem.tradeqty, (salesQuantity(settings, line) * ratio).rounded(3));
    // A stock value of 0 cannot divide, so the price becomes 0, as does the quantity above.
    line.set(opitem.saleprice,
             stock.isZero() ? Decimal() : (line[opitem.saleprice2] * sales).dividedBy(stock, 4));
}

void unitLineEntered(const Installation& installation, Row& line)
{
    if (const auto conversion = conversionOf(installation.store, line[opitem.goodno], line[opitem.punit1]))
        convertLine(installation.settings, line, *conversion);
}

void inStockUnits(Row& line)
{
    line.set(opitem.saleprice2, line[opitem.saleprice])
        .set(opitem.pqty1, line[opitem.tradeqty])
        .set(opitem.punit1, line[opitem.unit])
        .set(opitem.pquan1, 1)
        .set(opitem.pquan2, 1);
}

// A sales quantity of 0 beside a stock quantity marks a line not yet brought in. Once it is, its
// sales quantity is no longer 0, so a second call passes it over.
bool bringInStockUnitLines(RowSet& lines)
{
    bool any = false;
    for (Row& line : lines)
        if (!isBlank(line[opitem.goodno]) && line[opitem.pqty1].isZero() && !line[opitem.tradeqty].isZero()) {
            inStockUnits(line);
            any = true;
        }
    return any;
}

// The reverse of convertLine(), which then works the stock quantity out again from the rounded
// result. That may differ from `total`: 10 at 3 to 1 is 3.3333 units, in sixteenths 3.05, and so
// 9.938 in stock.
void countedInStockUnits(const Settings& settings, Row& line, const Decimal& total)
{
    const Decimal stock = line[opitem.pquan1].isZero() ? Decimal(1) : line[opitem.pquan1];
    const Decimal sales = salesValue(line[opitem.pquan2]);
    const Decimal quantity = (total * sales).dividedBy(stock, 4);
    line.set(opitem.pqty1, isSixteenthsUnit(settings, line[opitem.punit1]) && settings[option::sixteenths]
                               ? toSixteenths(quantity)
                               : quantity);
    convertLine(settings, line);
}

// In the sixteenths unit the typed quantity is a notation, not a number to multiply: 2.08 at 10,
// converted 1 to 1, charges 2.5 × 10 = 25, not 20.80.
Decimal unitLineAmount(const Settings& settings, const Row& line)
{
    const Decimal amount = isSixteenthsUnit(settings, line[opitem.punit1])
                               ? line[opitem.saleprice] * line[opitem.tradeqty]
                               : line[opitem.pqty1] * line[opitem.saleprice2];
    return roundedAmount(settings, amount);
}

Decimal unitSubtotal(const Settings& settings, const RowSet& lines)
{
    Decimal sum;
    // Each line is rounded before it is added, so the sum agrees with the line amounts.
    for (const Row& line : lines)
        sum += unitLineAmount(settings, line);
    return sum;
}

void recalculateUnitSlip(const Installation& installation, Record& slip, bool keepsTypedTax)
{
    setAmount(installation.settings, outp, slip.header, unitSubtotal(installation.settings, slip.lines()),
              standardTaxRate, keepsTypedTax ? Tax::KeepTyped : Tax::Computed);
}

void includeTaxInUnitPrices(const Installation& installation, Record& slip)
{
    const Settings& settings = installation.settings;
    // Must be taken before the prices change, since the totals below need both the sum with tax
    // and the sum without it.
    const Decimal included = unitSubtotal(settings, slip.lines());
    pricesWithoutTax(settings, slip.lines(), opitem.saleprice2);
    // The stock prices still include the tax until they are derived again from the new sales
    // prices.
    for (Row& line : slip.lines())
        convertLine(settings, line);
    untaxedTotals(outp, slip.header, included, unitSubtotal(settings, slip.lines()));
}

void completeUnitSlip(const Installation& installation, Record& slip)
{
    Row& header = slip.header;
    if (header[outp.tradedate].isEmpty())
        header.set(outp.tradedate, installation.today);
    RowSet& lines = slip.lines();
    // Has to precede the removal below, which would drop these lines for their sales quantity of
    // 0.
    bringInStockUnitLines(lines);
    // Numbers are given while the blank rows are still there, so a line in the third row gets 3
    // even if the second is empty.
    for (int place = 0; place < lines.size(); ++place)
        if (lines[place][opitem.line_no].isZero())
            lines[place].set(opitem.line_no, place + 1);
    lines.removeIf(
        [](const Row& line) { return isBlank(line[opitem.goodno]) || line[opitem.pqty1].isZero(); });
    lines.sortBy({opitem.line_no});
    renumberLines(lines, opitem.line_no);
    for (int place = 0; place < lines.size(); ++place) {
        Row& line = lines[place];
        // Looked up again from the unit, so the pair stored on the line is never relied on. The
        // refusal names the line by its new number.
        const auto conversion = conversionOf(installation.store, line[opitem.goodno], line[opitem.punit1]);
        if (!conversion)
            throw Refusal(QString("S 第 %1 項的銷貨單位 %2 未建立單位換算值,故不可存檔")
                              .arg(place + 1)
                              .arg(QString(line[opitem.punit1]).trimmed()));
        convertLine(installation.settings, line, *conversion);
    }
    GoodsEntry(installation, salesSlipEntry, slip).complete();
    // Follows complete() so that the header's amount is the one summed from the sales units.
    recalculateUnitSlip(installation, slip, true);
}

// The slip is taken by value: completing it, or a refusal halfway, works on this function's own
// record.
QString saveUnitSlip(Installation& installation, Record slip)
{
    completeUnitSlip(installation, slip);
    return saveDocument(installation, salesSlips, std::move(slip));
}

} // namespace workshop

/*
 * Prepares sales slips for entry and storage: defaults for a new header, values drawn from the
 * customer, prices and costs for lines, and the tidying before a save. The rules for goods lines
 * are gathered in a GoodsEntryKind, which hands salesCost() and scannedPrice() to the shared
 * GoodsEntry as callbacks; fillSalesLine() is the slip's own. Line fills test a field for blank or
 * zero first, so typed values stay. saveSlip() runs completeSlip() before anything is stored, so
 * numbering and order do not depend on the caller.
 */
#include "sales/rules/sales_slip.h"

#include "common/formats.h"
#include "common/options/general.h"
#include "common/options/parts.h"
#include "common/options/sales_slips.h"
#include "documents/rules/billing_month.h"
#include "documents/rules/lines.h"
#include "documents/rules/prices.h"
#include "documents/rules/totals.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using st::ctm;
using st::goods;
using st::opitem;
using st::outp;

/// The reference price of a line: the customer's level price where the installation has levels, else the list
/// price.
void fillSalesLine(const GoodsEntry& entry, const Row& part, Row& line)
{
    const Settings& settings = entry.installation().settings;
    // Zero means not yet filled here, so a reference price of 0 is looked up again on each call,
    // while a price already present stays.
    if (line[opitem.saleprice2].isZero())
        line.set(opitem.saleprice2,
                 settings[option::priceLevelsOn]
                     ? levelPrice(entry.installation().store, part, entry.header()[outp.ctmno])
                     : part[goods.listprice]);
    for (const auto& [own, ofPart] : {std::pair{&opitem.punit1, &goods.punit1},
                                      {&opitem.punit2, &goods.punit2},
                                      {&opitem.unit, &goods.unit}})
        if (isBlank(line[*own]))
            line.set(*own, part[*ofPart]);
    if (!settings[option::linesWithoutPackFactors])
        for (const auto& [own, ofPart] :
             {std::pair{&opitem.pquan1, &goods.pquan1}, {&opitem.pquan2, &goods.pquan2}})
            if (line[*own].isZero())
                line.set(*own, part[*ofPart]);
}

} // namespace

// Leaves to the caller what a line is filled with and whether prices are discounted. fillLine is a
// plain function pointer, so what it needs must come through the GoodsEntry.
GoodsEntryKind salesGoodsEntry(void (*fillLine)(const GoodsEntry&, const Row& part, Row& line),
                               bool discountsPrices)
{
    return {
        .header = outp,
        .line = opitem,
        .priceSource = option::priceSource,
        .repeated = {{&opitem.tradedate, &outp.tradedate},
                     {&opitem.ctmno, &outp.ctmno},
                     {&opitem.curtype, &outp.curtype},
                     {&opitem.exrate, &outp.exrate}},
        .cost = salesCost,
        .fillLine = fillLine,
        .reservesLinesAfterBatch = true,
        .discountsPrices = discountsPrices,
        .scanPrice = scannedPrice,
    };
}

const GoodsEntryKind salesSlipEntry = salesGoodsEntry(fillSalesLine, true);

Query salesHistory(const QString& goodno, const QString& ctmno)
{
    return from(opitem)
        .lookUp(st::ctm.ctmno, opitem.ctmno)
        .select({opitem.tradeno, opitem.tradedate, opitem.ctmno, st::ctm.ctmname, opitem.saleprice,
                 opitem.saleprice2})
        .where(opitem.goodno == goodno && opitem.ctmno == ctmno)
        .orderBy({descending(opitem.tradedate)});
}

Decimal salesCost(const Settings& settings, const Row& part, const Row& header)
{
    const bool standard = settings[option::costSource] == CostSource::Standard;
    // A rate of 0 counts as 1, which keeps the division defined; a part cost of 300 at a rate of
    // 30 gives 10.
    const Decimal rate = header[outp.exrate].isZero() ? Decimal(1) : header[outp.exrate];
    const Decimal cost = part[standard ? goods.scost : goods.cost];
    return cost.dividedBy(rate, settings[option::priceDecimals].toInt());
}

Decimal scannedPrice(const GoodsEntry& entry, const Row& part)
{
    const Installation& installation = entry.installation();
    const QString ctmno = entry.header()[outp.ctmno];
    switch (installation.settings[option::priceSource]) {
    case PriceSource::ListPrice:
        return part[goods.listprice];
    case PriceSource::LastPrice: {
        const auto latest =
            installation.store.first(from(opitem)
                                         .select({opitem.saleprice})
                                         .where(opitem.goodno == part[goods.goodno] && opitem.ctmno == ctmno)
                                         .orderBy({descending(opitem.tradedate)}));
        // The list price steps in when the customer has no sales line for the part. A latest sale
        // at 0 is still a sale, so it gives 0.
        return latest ? (*latest)[opitem.saleprice] : part[goods.listprice];
    }
    case PriceSource::PriceLevel:
        return levelPrice(installation.store, part, ctmno);
    }
    return 0;
}

std::optional<Row> scannedPart(const Reader& reader, const QString& code)
{
    // Without this test a blank code would go on to the barcode search and could match a part that
    // has no barcode.
    if (isBlank(code))
        return std::nullopt;
    if (auto part = reader.find(goods.goodno, code.trimmed()))
        return part;
    // The part number was tried first, so it wins over an equal barcode of another part. Where
    // parts share a barcode, the lowest part number is taken.
    return reader.first(from(goods).where(goods.gbarcode == code.trimmed()).orderBy({goods.goodno}));
}

void startSlip(const Installation& installation, Row& header)
{
    const Settings& settings = installation.settings;
    header.set(outp.tradedate, installation.today);
    switch (settings[option::defaultTaxType]) {
    case TaxType::Added:
        header.set(outp.taxmark, taxAdded);
        break;
    case TaxType::Included:
        header.set(outp.taxmark, taxIncluded);
        break;
    case TaxType::Exempt:
        header.set(outp.taxmark, 3);
        break;
    }
    const QString currency = settings[option::homeCurrency];
    header.set(outp.curtype, isBlank(currency) ? QString("NTD") : currency).set(outp.exrate, 1);
}

void fillFromCustomer(const Installation& installation, Row& header, bool fillsSalesperson)
{
    const auto customer = installation.store.find(ctm.ctmno, header[outp.ctmno]);
    if (isBlank(header[outp.ctmno]) || !customer)
        return;
    if (fillsSalesperson && isBlank(header[outp.salesno]))
        header.set(outp.salesno, (*customer)[ctm.salesno]);
    const QString terms = (*customer)[ctm.paytype] == 1 ? "貨到" : "月結";
    // Set whenever the customer is found, unlike the address and salesperson, so a typed text is
    // replaced. The days are padded to three places: paytype 1 and payday 30 give "貨到 30 天內期票".
    header.set(outp.payment,
               terms + QString::number((*customer)[ctm.payday].toInt()).rightJustified(3) + " 天內期票");
    if (isBlank(header[outp.addresss]))
        header.set(outp.addresss, (*customer)[ctm.addresss]);
    fillBillingMonth(installation, outp, header, (*customer)[ctm.debtday].toInt());
}

QString addressTip(const Reader& reader, const QString& ctmno)
{
    const auto customer = isBlank(ctmno) ? std::nullopt : reader.find(ctm.ctmno, ctmno);
    if (!customer)
        return {};
    QStringList lines;
    int which = 0;
    // A blank address still gets its line, so #3 stays the third address, the number that
    // expandAddress() understands.
    for (const TextField* address : {&ctm.addresss, &ctm.addresss2, &ctm.addresss3})
        lines << QString("#%1%2").arg(++which).arg(QString((*customer)[*address]).left(15));
    return lines.join(u'\n');
}

QString expandAddress(const Reader& reader, const QString& ctmno, const QString& typed)
{
    const std::array addresses{&ctm.addresss, &ctm.addresss2, &ctm.addresss3};
    // Spaces around the shorthand are ignored, so " #2 " gives the second address; #4 or ordinary
    // text comes back just as typed.
    for (size_t which = 0; which < addresses.size(); ++which)
        if (typed.trimmed() == QString("#%1").arg(which + 1))
            return reader.lookUp(*addresses[which], ctm.ctmno, ctmno);
    return typed;
}

void completeSlip(const Installation& installation, Record& slip)
{
    Row& header = slip.header;
    if (header[outp.tradedate].isEmpty())
        header.set(outp.tradedate, installation.today);
    RowSet& lines = slip.lines();
    // Unnumbered lines take their place before lines are dropped, then the numbers decide the
    // order. Lines numbered 2, 1 and 0 become 2, 1 and 3 and are sorted to 1, 2, 3; if the one
    // numbered 2 had no quantity, the other two end as 1 and 2.
    for (int place = 0; place < lines.size(); ++place)
        if (lines[place][opitem.line_no].isZero())
            lines[place].set(opitem.line_no, place + 1);
    lines.removeIf(
        [](const Row& line) { return isBlank(line[opitem.goodno]) || line[opitem.tradeqty].isZero(); });
    lines.sortBy({opitem.line_no});
    renumberLines(lines, opitem.line_no);
    GoodsEntry(installation, salesSlipEntry, slip).complete();
}

Decimal referencePrice(const Installation& installation, const Row& header, const QString& goodno)
{
    const Row part = partOrBlank(installation.store, goodno);
    return installation.settings[option::priceLevelsOn]
               ? levelPrice(installation.store, part, header[outp.ctmno])
               : part[goods.listprice];
}

// Fills the field passed in where it is zero, so a second run does not discount a price twice. A
// reference price of 200 at a discrate of 90 gives 180 before rounding. The slip's totals are not
// touched here.
void discountUnpricedLines(const Installation& installation, Record& slip, const Number& price)
{
    const Decimal percent = slip.header[outp.discrate];
    for (Row& line : slip.lines())
        if (!isBlank(line[opitem.goodno]) && line[price].isZero())
            line.set(price,
                     roundedPrice(
                         installation.settings,
                         referencePrice(installation, slip.header, line[opitem.goodno]).percent(percent)));
}

// The slip is taken by value, so the numbering and removal of lines do not show in the caller's
// record.
QString saveSlip(Installation& installation, Record slip)
{
    completeSlip(installation, slip);
    return saveDocument(installation, salesSlips, std::move(slip));
}

bool deleteSlip(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, salesSlips, header);
}

} // namespace workshop

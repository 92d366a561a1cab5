/*
 * Completes purchases, returns and requests and hands them over to be stored or deleted. Each kind
 * is a constant naming its columns and options, and one path serves all three: a save function
 * completes its own copy of the record, then passes it to saveDocument. Completion settles the
 * lines first, then the sums, then the tax held in the total, as each step reads what the one
 * before left. A purchase also passes a callback that moves the parts' average costs within the
 * saving transaction.
 */
#include "purchasing/rules/purchase.h"

#include "common/options/general.h"
#include "common/options/purchasing.h"
#include "documents/rules/lines.h"
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"
#include "schema/trade/settlements.h"

#include <map>

namespace workshop {
namespace {

using st::goods;
using st::ibitem;
using st::inp;
using st::inpback;
using st::ipitem;
using st::poitem;
using st::prepo;

// A rate of 0 counts as 1, so that costInCurrency never divides by 0 and averageCosts does not
// value bought goods at nothing.
Decimal rateOrOne(const Decimal& rate)
{
    return rate.isZero() ? Decimal(1) : rate;
}

/// The part's cost in the document's currency, or the supplier's last price of it.
std::function<std::optional<Decimal>(const GoodsEntry&, const Row&)> priceBy(Choice<PurchasePrice> option,
                                                                             const Number& exrate)
{
    // The returned function keeps a reference to the column exrate, so callers must pass one that
    // lives as long as the kind, such as a member of prepo, and not a temporary. The option is
    // read at each call, so a changed setting takes effect without rebuilding the kinds.
    return [option, &exrate](const GoodsEntry& entry, const Row& part) -> std::optional<Decimal> {
        switch (entry.installation().settings[option]) {
        case PurchasePrice::Cost:
            return costInCurrency(entry.installation().settings, part, entry.header()[exrate]);
        case PurchasePrice::LastPurchase:
            // A last price of 0 counts as no price at all.
            if (const Decimal last = entry.lastPrice(part[goods.goodno]); !last.isZero())
                return last;
            return std::nullopt;
        }
        return std::nullopt;
    };
}

// Pairs each line column with the header column it repeats. Requests spell out their own pairs
// because their date column is datadate, not tradedate.
template <class Header, class Line>
GoodsEntryKind supplierEntry(const Header& header, const Line& line, Choice<PurchasePrice> price)
{
    return {
        .header = header,
        .line = line,
        .priceSource = option::priceSource,
        .price = priceBy(price, header.exrate),
        .repeated = {{&line.tradedate, &header.tradedate},
                     {&line.supno, &header.supno},
                     {&line.curtype, &header.curtype},
                     {&line.exrate, &header.exrate}},
    };
}

} // namespace

Decimal costInCurrency(const Settings& settings, const Row& part, const Decimal& exrate)
{
    // A cost of 320 at rate 32 gives 10; at rate 0 it stays 320.
    return part[goods.cost].dividedBy(rateOrOne(exrate), settings[option::priceDecimals].toInt());
}

const PurchaseKind purchases{
    .document = catalogue::purchase,
    .entry = supplierEntry(inp, ipitem, option::purchasePriceSource),
    .stno = &inp.stno,
    .tax2 = &inp.tax2,
    .renumbers = true,
    .setsCost = true,
    .takesSupplierTerms = true,
};

const PurchaseKind purchaseReturns{
    .document = catalogue::purchaseReturn,
    .entry = supplierEntry(inpback, ibitem, option::purchaseReturnPriceSource),
    .stno = &inpback.stno,
    .tax2 = &inpback.tax2,
};

// With stno and tax2 left null, completePurchase stops before its tax step.
const PurchaseKind purchaseRequests{
    .document = catalogue::purchaseRequest,
    .entry =
        {
            .header = prepo,
            .line = poitem,
            .priceSource = option::priceSource,
            .price = priceBy(option::purchasePriceSource, prepo.exrate),
            .repeated = {{&poitem.datadate, &prepo.datadate},
                         {&poitem.supno, &prepo.supno},
                         {&poitem.curtype, &prepo.curtype},
                         {&poitem.exrate, &prepo.exrate}},
        },
    .takesSupplierTerms = true,
};

void startPurchase(const Installation& installation, const PurchaseKind& kind, Row& header)
{
    const Settings& settings = installation.settings;
    const EntryHeader& fields = kind.entry.header;
    const TaxType taxType = settings[option::defaultTaxType];
    // The mark is one more than the option's value, so 1 gives 2; a value beyond Exempt gives 0.
    const int taxmark = taxType <= TaxType::Exempt ? static_cast<int>(taxType) + 1 : 0;
    header.set(kind.document.date, installation.today)
        .set(fields.sums.taxmark, taxmark)
        .set(fields.sums.curtype, settings.homeCurrency())
        .set(fields.sums.exrate, 1);
    if (fields.taxrate)
        header.set(*fields.taxrate, defaultTaxRate(settings));
    // Kinds are told apart by the address of their catalogue entry, so a copied entry would not
    // match. The column belongs to inpback and fits only a return's header.
    if (&kind.document == &catalogue::purchaseReturn)
        header.set(inpback.paymark, 1);
}

void completePurchase(const Installation& installation, const PurchaseKind& kind, Record& document)
{
    const EntryLine& item = kind.entry.line;
    RowSet& lines = document.lines();
    // Only a quantity of exactly 0 drops a line; a negative one stays.
    lines.removeIf([&](const Row& line) {
        return isBlank(line[item.priced.goodno]) || line[item.priced.tradeqty].isZero();
    });
    // A line is numbered when it gets a part; one that never had its number cell entered is still a line.
    if (item.line_no) {
        // Holds the highest number met so far, not the previous line's: 5, 0, 2, 0 becomes 5, 6,
        // 2, 7.
        Decimal last;
        for (Row& line : lines) {
            if (line[*item.line_no].isZero())
                line.set(*item.line_no, last + 1);
            last = std::max(last, line[*item.line_no]);
        }
        if (kind.renumbers) {
            // Sorting has to come first: 5, 6, 2, 7 is put in the order 2, 5, 6, 7 and then
            // numbered 1 to 4.
            lines.sortBy({*item.line_no});
            renumberLines(lines, *item.line_no);
        }
    }
    // Runs after the empty lines are gone and before the tax step, which reads the header's total.
    GoodsEntry(installation, kind.entry, document).complete();

    if (!kind.tax2)
        return;
    Row& header = document.header;
    const GoodsHeader& sums = kind.entry.header.sums;
    Decimal tax2;
    // A kind with tax2 must also have the taxrate and taxed columns, as both are dereferenced here
    // unchecked.
    if (header[sums.taxmark] == taxIncluded) {
        const Settings& settings = installation.settings;
        const Decimal rate = taxRate(settings, header[*kind.entry.header.taxrate]);
        const Decimal total = header[sums.tamount];
        // A total of 1050 at 5 percent gives 105000 / 105 = 1000 without tax, so tax2 is 50.
        tax2 = total - (total * 100).dividedBy(rate + 100, settings[option::amountDecimals].toInt());
        shareTax(settings, *item.taxed, lines, taxIncluded, rate, tax2);
    }
    header.set(*kind.tax2, tax2);
}

void averageCosts(Transaction& tx, const Settings& settings, const Record& purchase)
{
    // Saving an edited purchase again would weigh the same goods into the average twice.
    if (!purchase.header.isNew())
        return;
    const int priceDecimals = settings[option::priceDecimals].toInt();
    const int quantityDecimals = settings[option::quantityDecimals].toInt();
    const Decimal rate = rateOrOne(purchase.header[inp.exrate]);
    struct Stock {
        Decimal quantity, cost;
    };
    // One running stock for each part, so a second line of the same part builds on the first. The
    // stored quantity must not yet include this purchase, since its lines are added here.
    std::map<QString, Stock> parts;
    for (const Row& line : purchase.lines()) {
        const QString goodno = line[ipitem.goodno];
        auto found = parts.find(goodno);
        if (found == parts.end()) {
            const auto part = tx.find(goods.goodno, goodno);
            if (!part)
                continue;
            found = parts.emplace(goodno, Stock{(*part)[goods.quantity], (*part)[goods.cost]}).first;
        }
        Stock& stock = found->second;
        const Decimal quantity = line[ipitem.tradeqty];
        // A stock of 10 at 20 and 5 bought at price 1 and rate 32 make 200 + 160 = 360, and 360 /
        // 15 gives a cost of 24.
        const Decimal value = (stock.quantity * stock.cost).rounded(priceDecimals) +
                              (quantity * line[ipitem.saleprice] * rate).rounded(priceDecimals);
        const Decimal newQuantity = (stock.quantity + quantity).rounded(quantityDecimals);
        if (!value.isNegative() && newQuantity > 0) {
            const Decimal cost = value.dividedBy(newQuantity, priceDecimals);
            if (!cost.isZero())
                stock.cost = cost;
        }
        // Counted even where the cost was not taken: a stock of -10 goes to -6 after 4 are bought,
        // and the next line starts there. This quantity is never written back; only the cost is.
        stock.quantity += quantity;
    }
    for (const auto& [goodno, stock] : parts)
        tx.update({{goods.cost, stock.cost}}, goods.goodno == goodno);
}

// The record is taken by value, so completion does not alter the caller's own.
QString savePurchase(Installation& installation, Record purchase)
{
    completePurchase(installation, purchases, purchase);
    return saveDocument(installation, purchases.document, std::move(purchase),
                        [&installation](Transaction& tx, const Record& document) {
                            averageCosts(tx, installation.settings, document);
                        });
}

QString savePurchaseReturn(Installation& installation, Record purchaseReturn)
{
    completePurchase(installation, purchaseReturns, purchaseReturn);
    return saveDocument(installation, purchaseReturns.document, std::move(purchaseReturn));
}

QString saveRequest(Installation& installation, Record request)
{
    completePurchase(installation, purchaseRequests, request);
    return saveDocument(installation, purchaseRequests.document, std::move(request));
}

bool deletePurchase(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, purchases.document, header);
}

bool deletePurchaseReturn(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, purchaseReturns.document, header);
}

bool deleteRequest(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, purchaseRequests.document, header);
}

// A stored rate of 0 is returned as 0, distinct from no value for an unknown code.
std::optional<Decimal> currencyRate(const Reader& reader, const QString& curtype)
{
    const auto found = reader.find(st::currency.curtype, curtype);
    return found ? std::optional((*found)[st::currency.exrate]) : std::nullopt;
}

bool isOffset(const Reader& reader, const QString& tradeno)
{
    return reader.has(st::cashotrb.tradeno, tradeno);
}

} // namespace workshop

// Purchases, purchase returns and purchase requests: one entry and one save over the document engine, the
// three told apart by data.
#pragma once

#include "documents/rules/catalogue.h"
#include "documents/rules/goods_entry.h"
#include "schema/trade/purchases.h"

namespace workshop {

/// What sets one of the three apart while it is entered and stored.
struct PurchaseKind {
    const DocumentKind& document;
    GoodsEntryKind entry;
    /// The warehouse that the goods come into or leave; none for a request.
    const Code* stno = nullptr;
    /// The tax that a total including tax holds; none for a request.
    const Number* tax2 = nullptr;
    /// Stored lines are numbered 1, 2, 3 in the order of their numbers; otherwise they keep them.
    bool renumbers = false;
    /// A new one sets each part's moving-average cost.
    bool setsCost = false;
    /// Leaving the supplier writes its terms anew, and its currency where there is none.
    bool takesSupplierTerms = false;
};

extern const PurchaseKind purchases;
extern const PurchaseKind purchaseReturns;
extern const PurchaseKind purchaseRequests;

/// The part's cost, which is in the home currency, in a document's currency.
Decimal costInCurrency(const Settings& settings, const Row& part, const Decimal& exrate);

/// The home currency at rate 1, today, the installation's tax type and rate; a return is open.
void startPurchase(const Installation& installation, const PurchaseKind& kind, Row& header);

/// Makes the document what is stored: lines without a part or a quantity dropped, a line with a part given a
/// number where it has none, the header's values repeated on the lines, the sums, the tax and each line's
/// share of it.
void completePurchase(const Installation& installation, const PurchaseKind& kind, Record& document);

/// The moving-average cost of each part of a new purchase in the home currency, from the stock as it
/// stands: (stock × cost + quantity × price × rate) / the new stock. Neither a total below 0, nor a stock of
/// 0 or less, nor a cost of 0 is taken.
void averageCosts(Transaction& tx, const Settings& settings, const Record& purchase);

QString savePurchase(Installation& installation, Record purchase);
QString savePurchaseReturn(Installation& installation, Record purchaseReturn);
QString saveRequest(Installation& installation, Record request);
/// Each is false when the document was gone already.
bool deletePurchase(Installation& installation, const Row& header);
bool deletePurchaseReturn(Installation& installation, const Row& header);
bool deleteRequest(Installation& installation, const Row& header);

/// The rate of the currency of that code; none for a code that is not on file.
std::optional<Decimal> currencyRate(const Reader& reader, const QString& curtype);
/// Whether a stored payment offsets the return, so that its mark may not change.
bool isOffset(const Reader& reader, const QString& tradeno);

} // namespace workshop

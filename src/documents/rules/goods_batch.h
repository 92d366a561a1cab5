// Filling and changing many goods lines at once. A tax that was typed stays.
#pragma once

#include "documents/rules/goods_entry.h"

namespace workshop {

/// A part ticked in a batch window, with the quantity wanted.
struct PickedPart {
    /// The row of `goods`, with the unit and the list price as the window left them.
    Row part;
    Decimal tradeqty;

    /// Gives a new line the code, the quantity, the units and the packs. Price and cost are the document's
    /// affair.
    void fill(const GoodsLine& fields, Row& line) const;
};

/// Works on the caller's record, as a GoodsEntry does.
class GoodsBatch {
public:
    GoodsBatch(const Installation& installation, const GoodsEntryKind& kind, Record& record);

    /// Drops the lines that charge nothing, and appends the parts at the partner's price.
    void addParts(const std::vector<PickedPart>& picked);
    /// Takes so many per cent off the parts of every line, in place of the discounts so far; or, where the
    /// kind discounts prices, charges so many per cent of each line's price.
    void discountAll(const Decimal& percent);
    /// Appends one of the part at the kind's own price, else its list price. Refuses a code that no part
    /// number or barcode begins with.
    void scan(const QString& code);
    /// Every line's total, also one that was typed, and then the header's.
    void totalAll();

private:
    const Installation& m_installation;
    const EntryLine m_item;
    RowSet& m_lines;
    GoodsEntry m_entry;
};

} // namespace workshop

// Filling and changing many lines of an order or an estimate at once. A tax that was typed stays.
#pragma once

#include "parts/rules/part_batch.h"
#include "repair/rules/entry.h"

namespace workshop {

/// Works on the caller's record, as a RepairEntry does.
class RepairBatch {
public:
    RepairBatch(const Installation& installation, const RepairKind& kind, Record& record);

    /// Drops the lines that charge nothing, and appends the parts at the owner's price.
    void addParts(const std::vector<PickedPart>& picked);
    /// Takes so many per cent off the parts of every line, in place of the discounts so far.
    void discountAll(const Decimal& percent);
    /// Appends one of the part at its list price. Refuses a code that no part number or barcode begins with.
    void scan(const QString& code);
    /// Every line's total, also one that was typed, and then the header's.
    void totalAll();

private:
    Row& append(const Row& part, const Decimal& quantity, const Decimal& price);

    const Installation& m_installation;
    const RepairLine& m_item;
    RowSet& m_lines;
    RepairEntry m_entry;
};

} // namespace workshop

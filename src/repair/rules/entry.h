// What is filled in and recalculated while a repair order or an estimate is entered. Nothing here writes to
// the store.
#pragma once

#include "documents/rules/lines.h"
#include "documents/rules/totals.h"
#include "repair/rules/repair_kind.h"

namespace workshop {

/// Works on the caller's record; make one whenever it is needed. A `line` is one of that record's lines.
class RepairEntry {
public:
    RepairEntry(const Installation& installation, const RepairKind& kind, Record& record);

    /// The date, time, tax rate and tax tick of a new document.
    void startNew();

    /// These two follow the leaving of the plate box and the owner box. In a stored document they fill in
    /// only when the box was `changed`; a blank or unknown code fills in nothing.
    void fillFromVehicle(bool changed);
    void fillFromOwner(bool changed);

    /// Cost and price where the line has none, and always the part's receipt and warranty dates.
    void fillFromPart(Row& line) const;
    /// Follows the leaving of the part's cell. Passing through it does not price a quantity that was given
    /// free.
    void partEntered(Row& line, bool changed);
    /// By the installation's price source, else the list price. 0 under a source that repairs do not have.
    Decimal defaultPrice(const Row& part) const;
    LineKeys lineKeys() const { return {m_kind.header.imaxno, m_kind.line.pkno}; }

    /// Each of these four follows the leaving of a cell, and ends with recalculate(Tax::Computed).
    void quantityEntered(Row& line, bool changed);
    void discountRateEntered(Row& line);
    /// The price, the discount or the labour.
    void amountEntered(Row& line);
    /// A typed line total stays on the line, and counts in the header until the save.
    void lineTotalEntered(Row& line);

    /// The line's discount from its discount rate.
    void discountLine(Row& line) const;
    /// Subtotal less discount plus labour.
    void totalLine(Row& line) const;
    /// The header's sums, tax and total from the lines as they stand. After the tax tick changed the tax is
    /// Computed; after the maintenance tick or a change of many lines, KeepTyped.
    void recalculate(Tax tax);
    void taxEntered();
    /// A rate that was confirmed in its dialog, with the tax that the save will store.
    void setTaxRate(const Decimal& rate);

    /// Makes the document what is stored: empty lines dropped, the rest keyed and stamped, the header summed
    /// from parts, labour and discounts, and the tax shared out.
    void complete();

private:
    Decimal rate() const;
    void setTaxmark(int taxmark);
    void sumForStoring();

    const Installation& m_installation;
    const Settings& m_settings;
    const RepairKind& m_kind;
    Row& m_header;
    RowSet& m_lines;
};

} // namespace workshop

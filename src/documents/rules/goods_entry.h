// What is filled in and recalculated while the goods lines of a document are entered: the price by the kind's
// rule and the customer's level, the discount, the amount, labour where the lines have it, the tax, and the
// completing and numbering of the lines for storing. Nothing here writes to the store.
#pragma once

#include "common/installation.h"
#include "common/options/documents.h"
#include "documents/rules/lines.h"
#include "documents/rules/totals.h"
#include "store/record.h"

namespace workshop {

/// The fields of a kind's lines that entry works with. Those that a shape lacks are null, and what they
/// stand for is then left out: a line without labour, a discount amount or a line total is worth its
/// subtotal; lines without a number keep their order and are not dropped for having none.
struct EntryLine {
    template <class Line>
    EntryLine(const Line& line) : priced(line)
    {
        if constexpr (requires { line.line_no; })
            line_no = &line.line_no;
        if constexpr (requires { line.cost; })
            cost = &line.cost;
        if constexpr (requires { line.taxamt; })
            taxed.emplace(line);
        if constexpr (requires { line.rem; })
            rem = &line.rem;
        if constexpr (requires { line.discrate; })
            discrate = &line.discrate;
        if constexpr (requires { line.saleprice2; })
            saleprice2 = &line.saleprice2;
        if constexpr (requires { line.disprice; })
            disprice = &line.disprice;
        if constexpr (requires { line.wkprice; })
            wkprice = &line.wkprice;
        if constexpr (requires { line.gamount; })
            gamount = &line.gamount;
        if constexpr (requires { line.pkno; })
            pkno = &line.pkno;
        if constexpr (requires { line.supdate; }) {
            lastin = &line.lastin;
            supdate = &line.supdate;
        }
    }

    const PricedLine& priced;
    /// Lines that keep no share of the tax have none.
    std::optional<TaxedLine> taxed;
    const Number* line_no = nullptr;
    const Number* cost = nullptr; ///< our cost of one base unit
    const TextField* rem = nullptr;
    const Number* discrate = nullptr;   ///< percent; of a line with a discount amount, what it takes off
    const Number* saleprice2 = nullptr; ///< the price before any discount
    const Number* disprice = nullptr;
    const Number* wkprice = nullptr; ///< labour
    const Number* gamount = nullptr; ///< subtotal - disprice + wkprice
    const Int* pkno = nullptr;       ///< line key, drawn from the header's counter
    /// When the part was last bought, and the last day of the supplier's warranty: a repair's.
    const Day* lastin = nullptr;
    const Day* supdate = nullptr;
};

/// The fields of a kind's header that entry works with; null where the shape has none.
struct EntryHeader {
    template <class Header>
    EntryHeader(const Header& header) : sums(header), partner(header.partner())
    {
        if constexpr (requires { header.taxrate; })
            taxrate = &header.taxrate;
        if constexpr (requires { header.psamount; }) {
            psamount = &header.psamount;
            pwamount = &header.pwamount;
            pdamount = &header.pdamount;
        }
        if constexpr (requires { header.amtcost; })
            amtcost = &header.amtcost;
        if constexpr (requires { header.imaxno; })
            imaxno = &header.imaxno;
    }

    const GoodsHeader& sums;
    const Code& partner;
    const Number* taxrate = nullptr;
    const Number* psamount = nullptr; ///< parts, labour and discounts, summed apart
    const Number* pwamount = nullptr;
    const Number* pdamount = nullptr;
    const Number* amtcost = nullptr;
    const Int* imaxno = nullptr; ///< the counter of the line keys
};

class GoodsEntry;

/// What sets one kind of goods document apart while it is entered.
class GoodsEntry;

struct GoodsEntryKind {
    EntryHeader header;
    EntryLine line;
    Choice<PriceSource> priceSource;
    /// The price of a new line where the kind has a rule of its own in place of the price source; none where
    /// that rule gives no price, so that a line is left at 0 and a scan at the list price.
    std::function<std::optional<Decimal>(const GoodsEntry&, const Row& part)> price;
    /// Whether a new quantity replaces the labour on a line, or only fills it in where there is none.
    bool labourFollowsQuantity = false;
    /// A document whose tax can only be added: a tax included in the price is stored as none.
    bool addsTaxOnly = false;
    /// The header fields that each line repeats, as (line, header), and the values that every line is given.
    std::vector<std::pair<const Column*, const Column*>> repeated;
    std::vector<Assignment> stamped;
    /// The kind's own unit cost of a part, given the header: it replaces a line's cost whenever its part is
    /// entered, and is a scanned line's cost. Without it a line takes the installation's cost where it has
    /// none.
    Decimal (*cost)(const Settings& settings, const Row& part, const Row& header) = nullptr;
    /// The unit cost that an entered part gives a line that has none, where it is not the installation's.
    Decimal (*costWhenNone)(const Settings& settings, const Row& part, const Row& header) = nullptr;
    /// The unit cost of a batch-filled line, where the kind's is not that of any new line.
    Decimal (*pickedCost)(const Settings& settings, const Row& part, const Row& header) = nullptr;
    /// What else a line takes from its part as the part is entered, such as its reference price and units.
    void (*fillLine)(const GoodsEntry& entry, const Row& part, Row& line) = nullptr;
    /// A batch fill is followed by the installation's blank lines to type on.
    bool reservesLinesAfterBatch = false;
    /// A batch discount charges so many per cent of each line's price, where the lines keep no discount
    /// amount.
    bool discountsPrices = false;
    /// The price of a scanned part; without it, the list price.
    Decimal (*scanPrice)(const GoodsEntry& entry, const Row& part) = nullptr;
};

/// Works on the caller's record; make one whenever it is needed. A `line` is one of that record's lines.
class GoodsEntry {
public:
    GoodsEntry(const Installation& installation, GoodsEntryKind kind, Record& record);

    const Installation& installation() const { return m_installation; }
    const Row& header() const { return m_header; }
    const GoodsEntryKind& kind() const { return m_kind; }

    /// Cost and price where the line has none, and always the part's receipt and warranty dates.
    void fillFromPart(Row& line) const;
    /// Follows the leaving of the part's cell. Passing through it does not price a quantity that was given
    /// free.
    void partEntered(Row& line, bool changed);
    /// By the kind's price source, else the list price. 0 under a source that the kind does not have.
    Decimal defaultPrice(const Row& part) const;
    /// By the kind's own rule, where it has one and that gives a price.
    std::optional<Decimal> ownPrice(const Row& part) const;
    /// The price of the part on the partner's latest stored line; 0 when there is none.
    Decimal lastPrice(const QString& goodno) const;
    /// The number of a line that has none: its place in the grid, counted from 0.
    void numberLine(Row& line, int place) const;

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
    /// Computed; after a change of many lines, KeepTyped.
    void recalculate(Tax tax);
    void taxEntered();
    /// A rate that was confirmed in its dialog, with the tax that the save will store.
    void setTaxRate(const Decimal& rate);
    /// The rate at which the header's tax is computed.
    Decimal rate() const;
    void setTaxmark(int taxmark);

    /// Makes the document what is stored: empty lines dropped, the rest keyed and stamped, the header summed
    /// from parts, labour and discounts, and the tax shared out.
    void complete();

    /// A new last line of the part, numbered after the line before it, at the installation's cost.
    Row& append(const Row& part, const Decimal& quantity, const Decimal& price);

protected:
    const Installation& m_installation;
    const Settings& m_settings;
    const GoodsEntryKind m_kind;
    Row& m_header;
    RowSet& m_lines;

private:
    Decimal lineValue(const Number* field, const Row& line) const { return field ? line[*field] : Decimal(); }
    void sumForStoring();
};

} // namespace workshop

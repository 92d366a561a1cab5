/*
 * Works out sales, cost and profit per part, per customer or per salesperson. A Lines object reads
 * the sale or return lines of a period with their slips and values each line; Groups adds the
 * results up under a key. partProfit() lists the groups by part number with an average unit cost,
 * while the other two reports pass them to ranked() for percentages and order. A Valuation carries
 * how the reports differ over tax and the cost of returns. ranked() and partProfit() move the rows
 * out of a Groups, so it serves one report only.
 */
#include "sales/rules/gross_profit.h"

#include "common/options/general.h"
#include "common/options/slips.h"
#include "common/options/trade.h"
#include "sales/rules/sales_unit.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {

// The fields carry other figures than their names say: saleprice holds a group's sales and
// saleprice2 its cost. After ranked(), pqty1, pqty2 and pqty4 hold the gain in percent of the
// group's own sales, of the total cost and of the total profit.
const ProfitRow profitRow{"profit"};

namespace {

using st::obitem;
using st::opitem;
using st::outback;
using st::outp;

const Decimal taxFactor = 1.05_d;

enum class Kind { Sale, Return };
// The numbers are those of the slip's taxmark, which valued() casts to this type.
enum class TaxType { Added = 1, Included, Zero };

/// What each report does with the lines.
struct Valuation {
    /// A return's unit cost: its own, or the part's present cost where its own is 0.
    enum class ReturnCost { OwnElsePresent, OwnRoundedElsePresent, Present } returnCost;
    /// The analyses that leave out the tax divide a tax-included slip's cost by 1.05 as well.
    bool costWithoutTax = false;
    /// The analyses that include the tax add it to a slip whose tax comes on top.
    bool withTax = false;
};

/// A line's figures in the home currency; a return's count against.
struct Valued {
    Decimal quantity;
    // Not converted: a line's own cost stays in its slip's currency, and only the part's present
    // cost is in the home currency. It is not negated for a return.
    Decimal unitCost;
    Decimal sales;
    Decimal cost;
};

/// The lines of sales or of returns that a report reads, each with its slip.
class Lines {
public:
    Lines(const Reader& reader, const Settings* settings, Kind kind, const Condition& wanted)
        : m_settings(settings), m_kind(kind),
          m_table(kind == Kind::Sale ? static_cast<const CustomerLine&>(opitem) : obitem),
          m_slips(kind == Kind::Sale ? static_cast<const CustomerHeader&>(outp) : outback),
          m_lines(reader.rows(from(m_table).where(wanted)))
    {
        // The slips of these lines in one reading.
        Columns wantedFields{m_slips.tradeno, m_slips.salesno, m_slips.taxmark};
        if (kind == Kind::Sale)
            wantedFields.push_back(outp.sender);
        for (Row& slip : reader.rows(
                 from(m_slips)
                     .select(wantedFields)
                     .where(isAmong(m_slips.tradeno, from(m_table).select({m_table.tradeno}).where(wanted)))))
            m_headers.try_emplace(slip[m_slips.tradeno], std::move(slip));
    }

    const RowSet& rows() const { return m_lines; }
    // Gives nullptr for a line whose slip is not on file. The pointer goes into m_headers, so it
    // lasts no longer than this object.
    const Row* slipOf(const Row& line) const
    {
        const auto found = m_headers.find(line[m_table.tradeno]);
        return found == m_headers.end() ? nullptr : &found->second;
    }
    QString salesnoOf(const Row& line) const
    {
        const Row* slip = slipOf(line);
        return slip ? QString((*slip)[m_slips.salesno]) : QString();
    }
    QString ctmnoOf(const Row& line) const { return line[m_table.ctmno]; }
    QString goodnoOf(const Row& line) const { return line[m_table.goodno]; }

    Valued valued(const Row& line, const Valuation& valuation,
                  const std::function<Decimal(const QString&)>& present) const
    {
        const Row* slip = slipOf(line);
        const auto taxType = slip ? static_cast<TaxType>((*slip)[m_slips.taxmark].toInt()) : TaxType::Added;
        const Decimal rate = line[m_table.exrate].isZero() ? Decimal(1) : line[m_table.exrate];
        const int sign = m_kind == Kind::Sale ? 1 : -1;
        const Decimal quantity = line[m_table.tradeqty] * sign;

        // The part's present cost is kept in the home currency, a line's own cost in the slip's.
        Decimal unitCost = line[m_table.cost];
        bool homeCost = false;
        if (m_kind == Kind::Return) {
            // Rounded before the test for 0, so with two decimals a cost of 0.004 becomes 0 and
            // gives way to the present cost.
            if (valuation.returnCost == Valuation::ReturnCost::OwnRoundedElsePresent)
                unitCost = unitCost.rounded(priceDecimals(m_settings));
            if (valuation.returnCost == Valuation::ReturnCost::Present || unitCost.isZero()) {
                unitCost = present(line[m_table.goodno]);
                homeCost = true;
            }
        }
        Decimal sales = charged(line) * sign * rate;
        // Two pieces at an own cost of 10 and a rate of 30 cost 600; two at a present cost of 300
        // also cost 600, without the rate.
        Decimal cost = quantity * unitCost * (homeCost ? Decimal(1) : rate);
        // A line without its slip has TaxType::Added only by default, so slip is tested to keep
        // the tax off it.
        if (slip && taxType == TaxType::Added && valuation.withTax) {
            sales = sales * taxFactor;
            cost = cost * taxFactor;
        }
        const bool included = taxType == TaxType::Included && !valuation.withTax;
        const int decimals = amountDecimals(m_settings);
        const auto amount = [&](const Decimal& product, bool untaxed) {
            return untaxed ? product.dividedBy(taxFactor, decimals) : product.rounded(decimals);
        };
        // For a tax-included slip with sales of 2100 and a cost of 1050, the reports by part and
        // by customer get 2000 and 1050. The one by salesperson gets 2000 and 1000 without tax,
        // 2100 and 1050 with it.
        return {quantity, unitCost, amount(sales, included),
                amount(cost, included && valuation.costWithoutTax)};
    }

    /// The line as the row of its group, with its slip's fields.
    Row rowOf(const Row& line, const Valued& valued) const
    {
        Row row(profitRow);
        // Copied first, because the calls that follow put the valued figures in place of the
        // line's own price and cost.
        row.copyFrom(line);
        if (const Row* slip = slipOf(line)) {
            row.set(profitRow.salesno, (*slip)[m_slips.salesno])
                .set(profitRow.taxmark, (*slip)[m_slips.taxmark]);
            if (m_kind == Kind::Sale)
                row.set(profitRow.sender, (*slip)[outp.sender]);
        }
        return row.set(profitRow.tradeqty, valued.quantity)
            .set(profitRow.cost, valued.unitCost)
            .set(profitRow.saleprice, valued.sales)
            .set(profitRow.saleprice2, valued.cost);
    }

    static int amountDecimals(const Settings* settings)
    {
        return settings ? (*settings)[option::amountDecimals].toInt() : 0;
    }
    static int priceDecimals(const Settings* settings)
    {
        return settings ? (*settings)[option::priceDecimals].toInt() : 0;
    }

private:
    /// What a line charges before its rate: on slips in sales units, the line amount of such a slip; a
    /// line without a sales quantity, and every other line, by its stock-unit figures.
    Decimal charged(const Row& line) const
    {
        if (m_kind == Kind::Sale && m_settings &&
            (*m_settings)[option::salesSlipForm] == SalesSlipForm::SalesUnits && !line[opitem.pqty1].isZero())
            return unitLineAmount(*m_settings, line);
        return line[m_table.tradeqty] * line[m_table.saleprice];
    }

    const Settings* m_settings;
    Kind m_kind;
    // Has to stay declared before m_lines: members are set in the order of their declaration, and
    // m_lines is read through this table.
    const CustomerLine& m_table;
    const CustomerHeader& m_slips;
    RowSet m_lines;
    std::map<QString, Row> m_headers;
};

/// Sums per key, in order of the keys; each group's row holds its first line's other fields.
class Groups {
public:
    Groups(const Reader& reader, const Settings* settings) : m_reader(reader), m_settings(settings) {}

    /// The part's present cost, in the home currency; 0 for a part that is not on file.
    Decimal presentCost(const QString& goodno)
    {
        // try_emplace() puts 0 in first and the look-up replaces it, so a part is read once for
        // this Groups, even one whose cost is 0.
        auto [found, added] = m_costs.try_emplace(goodno);
        if (added)
            found->second = m_reader.lookUp(st::goods.cost, st::goods.goodno, goodno);
        return found->second;
    }

    // Can be called again on the same groups, as the reports do for sales and then returns. The
    // order counts: a group's other fields come from the first line that reached it.
    void add(const Lines& lines, const Valuation& valuation, const std::function<QString(const Row&)>& keyOf,
             const std::function<bool(const Row&)>& counts = {})
    {
        const auto present = [this](const QString& goodno) { return presentCost(goodno); };
        for (const Row& line : lines.rows()) {
            if (counts && !counts(line))
                continue;
            const Valued valued = lines.valued(line, valuation, present);
            const QString key = keyOf(line);
            auto found = m_groups.find(key);
            if (found == m_groups.end()) {
                m_groups.emplace(key, lines.rowOf(line, valued));
                continue;
            }
            Row& row = found->second;
            // Only these three add up. The cost field stays the first line's unit cost, which
            // partProfit() later replaces by an average.
            row.set(profitRow.saleprice, row[profitRow.saleprice] + valued.sales)
                .set(profitRow.saleprice2, row[profitRow.saleprice2] + valued.cost)
                .set(profitRow.tradeqty, row[profitRow.tradeqty] + valued.quantity);
        }
    }

    std::map<QString, Row>& rows() { return m_groups; }
    const Settings* settings() const { return m_settings; }

private:
    const Reader& m_reader;
    const Settings* m_settings;
    std::map<QString, Decimal> m_costs;
    std::map<QString, Row> m_groups;
};

// Both ends belong to the range. It compares in memory, because the salesperson stands on the slip
// and not on the line that the query selects by.
bool within(const Range<QString>& range, const QString& code)
{
    return code >= range.xbeginno && code <= range.xendno;
}

/// The groups with their percentages, by profit or by margin, highest first; equal ones in order of their
/// keys.
Listed ranked(Groups& groups, ProfitRanking ranking)
{
    const int decimals = Lines::amountDecimals(groups.settings());
    std::vector<Row> rows;
    Decimal sales, cost, profit;
    // The totals have to be complete before the next loop, which divides by them. A row is read
    // before it is moved away, and the vector takes over the map's order, which the stable sorts
    // below keep between equals.
    for (auto& [key, row] : groups.rows()) {
        sales += row[profitRow.saleprice].rounded(decimals);
        cost += row[profitRow.saleprice2].rounded(decimals);
        profit += (row[profitRow.saleprice] - row[profitRow.saleprice2]).rounded(decimals);
        rows.push_back(std::move(row));
    }
    for (Row& row : rows) {
        const Decimal gain = row[profitRow.saleprice] - row[profitRow.saleprice2];
        // Rows with sales 1000 and cost 800, and with sales 500 and cost 200, give a total cost of
        // 1000 and a total profit of 500. The first gets 20, 20 and 40, the second 60, 30 and 60.
        row.set(profitRow.pqty1, profitPercent(gain, row[profitRow.saleprice]))
            .set(profitRow.pqty2, profitPercent(gain, cost))
            .set(profitRow.pqty4, profitPercent(gain, profit));
    }
    if (ranking == ProfitRanking::ByMargin)
        std::ranges::stable_sort(rows, std::greater{}, [](const Row& row) { return row[profitRow.pqty1]; });
    else
        std::ranges::stable_sort(rows, std::greater{}, [](const Row& row) {
            return row[profitRow.saleprice] - row[profitRow.saleprice2];
        });
    RowSet listed(profitRow);
    for (Row& row : rows)
        listed.append(std::move(row));
    return {std::move(listed), {{"nTotamo", sales}, {"nTotcost", cost}, {"nTotprof", profit}}};
}

template <class Criteria>
NamedVariables<Criteria> rankedVariables(const char* first, const char* last)
{
    return {{first, [](const Criteria& criteria) { return Value(criteria.parties.xbeginno); }},
            {last, [](const Criteria& criteria) { return Value(criteria.parties.xendno); }},
            {"xbeginno", [](const Criteria& criteria) { return Value(criteria.period.xbeginno); }},
            {"xendno", [](const Criteria& criteria) { return Value(criteria.period.xendno); }},
            {"lnOpkey", [](const Criteria& criteria) { return Value(Decimal(criteria.ranking.chosen)); }}};
}

} // namespace

Decimal profitPercent(const Decimal& profit, const Decimal& base)
{
    // A 0 on either side gives 0, which also avoids a division by 0.
    if (profit.isZero() || base.isZero())
        return 0;
    const Decimal size = (profit.abs() * 100).dividedBy(base.abs(), 3);
    // The sign is set apart from the size, so that a loss on negative sales does not turn
    // positive: -50 on -200 gives -25, as does -50 on 200.
    return profit.isNegative() || base.isNegative() ? -size : size;
}

NamedVariables<PartProfitCriteria> PartProfitCriteria::variables()
{
    using C = PartProfitCriteria;
    return {{"xBgoodno", &C::parts, &Range<QString>::xbeginno},
            {"xEgoodno", &C::parts, &Range<QString>::xendno},
            {"xbeginno", &C::period, &Range<Date>::xbeginno},
            {"xendno", &C::period, &Range<Date>::xendno}};
}

Listed partProfit(const Reader& reader, const PartProfitCriteria& criteria)
{
    const Valuation valuation{.returnCost = Valuation::ReturnCost::OwnElsePresent};
    Groups groups(reader, criteria.settings);
    const Lines sales(reader, criteria.settings, Kind::Sale,
                      criteria.parts.covers(opitem.goodno) && criteria.period.covers(opitem.tradedate));
    const Lines returns(reader, criteria.settings, Kind::Return,
                        criteria.parts.covers(obitem.goodno) && criteria.period.covers(obitem.tradedate));
    for (const Lines* lines : {&sales, &returns})
        groups.add(*lines, valuation, [lines](const Row& line) { return lines->goodnoOf(line); });

    RowSet listed(profitRow);
    for (auto& [goodno, row] : groups.rows()) {
        const Decimal quantity = row[profitRow.tradeqty];
        // Ten sold at a cost of 1000, less two returned at 200, leave 800 over 8, so 100 each.
        // Where the quantities cancel out, dividing by 1 keeps the remaining cost.
        row.set(profitRow.cost, row[profitRow.saleprice2].dividedBy(quantity.isZero() ? Decimal(1) : quantity,
                                                                    Lines::priceDecimals(criteria.settings)));
        listed.append(std::move(row));
    }
    return listed;
}

NamedVariables<CustomerProfitCriteria> CustomerProfitCriteria::variables()
{
    return rankedVariables<CustomerProfitCriteria>("xBctmno", "xEctmno");
}

NamedVariables<SalespersonProfitCriteria> SalespersonProfitCriteria::variables()
{
    using C = SalespersonProfitCriteria;
    NamedVariables<C> named = rankedVariables<C>("xBsalesno", "xEsalesno");
    named.push_back({"lnrptype", [](const C& criteria) { return Value(Decimal(criteria.costs.chosen)); }});
    named.push_back(
        {"nOBmark", [](const C& criteria) { return Value(Decimal(criteria.withReturns ? 1 : 0)); }});
    return named;
}

Listed customerProfit(const Reader& reader, const CustomerProfitCriteria& criteria)
{
    // A return's own cost is rounded to the price decimals here, unlike in partProfit(). Tax comes
    // out of the sales of a tax-included slip, while its cost stays as it is.
    const Valuation valuation{.returnCost = Valuation::ReturnCost::OwnRoundedElsePresent};
    Groups groups(reader, criteria.settings);
    const Lines sales(reader, criteria.settings, Kind::Sale,
                      criteria.period.covers(opitem.tradedate) && criteria.parties.covers(opitem.ctmno));
    const Lines returns(reader, criteria.settings, Kind::Return,
                        criteria.period.covers(obitem.tradedate) && criteria.parties.covers(obitem.ctmno));
    for (const Lines* lines : {&sales, &returns})
        groups.add(*lines, valuation, [lines](const Row& line) { return lines->ctmnoOf(line); });
    return ranked(groups, criteria.ranking.value());
}

Listed salespersonProfit(const Reader& reader, const SalespersonProfitCriteria& criteria)
{
    const bool withTax = criteria.settings && (*criteria.settings)[option::profitWithTax];
    // The two flags are opposites: tax is either added where it comes on top, or taken out of
    // sales and cost where it is included. Without settings it is taken out.
    const Valuation valuation{
        .returnCost = Valuation::ReturnCost::Present, .costWithoutTax = !withTax, .withTax = withTax};
    Groups groups(reader, criteria.settings);
    const auto add = [&](const Lines& lines) {
        // The salesperson is the slip's, so a line without its slip has none and never counts.
        groups.add(
            lines, valuation, [&](const Row& line) { return lines.salesnoOf(line); },
            [&](const Row& line) {
                // slipOf() is asked first, as a missing slip gives an empty salesno, which a range
                // that begins with an empty code would let in.
                return lines.slipOf(line) && within(criteria.parties, lines.salesnoOf(line));
            });
    };
    add(Lines(reader, criteria.settings, Kind::Sale, criteria.period.covers(opitem.tradedate)));
    if (criteria.withReturns)
        add(Lines(reader, criteria.settings, Kind::Return, criteria.period.covers(obitem.tradedate)));
    return ranked(groups, criteria.ranking.value());
}

} // namespace workshop

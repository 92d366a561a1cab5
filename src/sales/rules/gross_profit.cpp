#include "sales/rules/gross_profit.h"

#include "common/options/general.h"
#include "common/options/slips.h"
#include "common/options/trade.h"
#include "sales/rules/sales_unit.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {

const ProfitRow profitRow{"profit"};

namespace {

using st::obitem;
using st::opitem;
using st::outback;
using st::outp;

const Decimal taxFactor = 1.05_d;

enum class Kind { Sale, Return };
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

class Lines {
public:
    Lines(const Reader& reader, const Settings* settings) : m_reader(reader), m_settings(settings) {}

    int amountDecimals() const { return m_settings ? (*m_settings)[option::amountDecimals].toInt() : 0; }
    int priceDecimals() const { return m_settings ? (*m_settings)[option::priceDecimals].toInt() : 0; }

    /// The slip of a line, read once for all of its lines.
    const std::optional<Row>& header(Kind kind, const QString& tradeno)
    {
        auto& known = m_headers[kind == Kind::Sale ? 0 : 1];
        auto found = known.find(tradeno);
        if (found == known.end())
            found = known
                        .emplace(tradeno,
                                 m_reader.find(kind == Kind::Sale ? outp.tradeno : outback.tradeno, tradeno))
                        .first;
        return found->second;
    }

    Decimal presentCost(const QString& goodno)
    {
        auto [found, added] = m_costs.try_emplace(goodno);
        if (added)
            found->second = m_reader.lookUp(st::goods.cost, st::goods.goodno, goodno);
        return found->second;
    }

    /// The line as a row of the report, its amounts in the home currency; a return's count against.
    Row valued(Kind kind, const Row& line, const Valuation& valuation)
    {
        const CustomerLine& table = kind == Kind::Sale ? static_cast<const CustomerLine&>(opitem) : obitem;
        const CustomerHeader& slips = kind == Kind::Sale ? static_cast<const CustomerHeader&>(outp) : outback;
        Row row(profitRow);
        row.copyFrom(line);
        const std::optional<Row>& slip = header(kind, line[table.tradeno]);
        const auto taxType = slip ? static_cast<TaxType>((*slip)[slips.taxmark].toInt()) : TaxType::Added;
        if (slip) {
            row.set(profitRow.salesno, (*slip)[slips.salesno]).set(profitRow.taxmark, (*slip)[slips.taxmark]);
            if (kind == Kind::Sale)
                row.set(profitRow.sender, (*slip)[outp.sender]);
        }
        const Decimal rate = line[table.exrate].isZero() ? Decimal(1) : line[table.exrate];
        const int sign = kind == Kind::Sale ? 1 : -1;
        const Decimal quantity = line[table.tradeqty] * sign;

        // The part's present cost is kept in the home currency, a line's own cost in the slip's.
        Decimal unitCost = line[table.cost];
        bool homeCost = false;
        if (kind == Kind::Return) {
            if (valuation.returnCost == Valuation::ReturnCost::OwnRoundedElsePresent)
                unitCost = unitCost.rounded(priceDecimals());
            if (valuation.returnCost == Valuation::ReturnCost::Present || unitCost.isZero()) {
                unitCost = presentCost(line[table.goodno]);
                homeCost = true;
            }
        }
        Decimal sales = charged(kind, line) * sign * rate;
        Decimal cost = quantity * unitCost * (homeCost ? Decimal(1) : rate);
        if (slip && taxType == TaxType::Added && valuation.withTax) {
            sales = sales * taxFactor;
            cost = cost * taxFactor;
        }
        const bool included = taxType == TaxType::Included && !valuation.withTax;
        const auto amount = [&](const Decimal& product, bool untaxed) {
            return untaxed ? product.dividedBy(taxFactor, amountDecimals())
                           : product.rounded(amountDecimals());
        };
        return row.set(profitRow.tradeqty, quantity)
            .set(profitRow.cost, unitCost)
            .set(profitRow.saleprice, amount(sales, included))
            .set(profitRow.saleprice2, amount(cost, included && valuation.costWithoutTax));
    }

    /// What a line charges before its rate: on slips in sales units, the line amount of such a slip; a
    /// line without a sales quantity, and every other line, by its stock-unit figures.
    Decimal charged(Kind kind, const Row& line) const
    {
        const CustomerLine& table = kind == Kind::Sale ? static_cast<const CustomerLine&>(opitem) : obitem;
        if (kind == Kind::Sale && m_settings &&
            (*m_settings)[option::salesSlipForm] == SalesSlipForm::SalesUnits && !line[table.pqty1].isZero())
            return unitLineAmount(*m_settings, line);
        return line[table.tradeqty] * line[table.saleprice];
    }

    RowSet sales(const Condition& wanted) const { return m_reader.rows(from(opitem).where(wanted)); }
    RowSet returns(const Condition& wanted) const { return m_reader.rows(from(obitem).where(wanted)); }

private:
    const Reader& m_reader;
    const Settings* m_settings;
    std::array<std::map<QString, std::optional<Row>>, 2> m_headers;
    std::map<QString, Decimal> m_costs;
};

/// Rows that share a key add up their amounts and quantity; each keeps the first line's other fields.
std::map<QString, Row> grouped(std::vector<Row> rows, const Code& key)
{
    std::map<QString, Row> groups;
    for (Row& row : rows) {
        auto [place, added] = groups.try_emplace(QString(row[key]), row);
        if (!added)
            place->second
                .set(profitRow.saleprice, place->second[profitRow.saleprice] + row[profitRow.saleprice])
                .set(profitRow.saleprice2, place->second[profitRow.saleprice2] + row[profitRow.saleprice2])
                .set(profitRow.tradeqty, place->second[profitRow.tradeqty] + row[profitRow.tradeqty]);
    }
    return groups;
}

bool within(const Range<QString>& range, const QString& code)
{
    return code >= range.xbeginno && code <= range.xendno;
}

Listed ranked(Lines& lines, const RankedProfitCriteria& criteria, const Valuation& valuation,
              bool bySalesperson)
{
    std::vector<Row> rows;
    const Condition period = criteria.period.covers(opitem.tradedate);
    const auto take = [&](Kind kind, const RowSet& found) {
        for (const Row& line : found) {
            Row row = lines.valued(kind, line, valuation);
            // A salesperson is the slip's, so a line without its slip has none.
            if (bySalesperson && (!lines.header(kind, row[profitRow.tradeno]) ||
                                  !within(criteria.parties, row[profitRow.salesno])))
                continue;
            rows.push_back(std::move(row));
        }
    };
    if (bySalesperson) {
        take(Kind::Sale, lines.sales(period));
        if (criteria.withReturns)
            take(Kind::Return, lines.returns(criteria.period.covers(obitem.tradedate)));
    } else {
        take(Kind::Sale, lines.sales(period && criteria.parties.covers(opitem.ctmno)));
        take(Kind::Return, lines.returns(criteria.period.covers(obitem.tradedate) &&
                                         criteria.parties.covers(obitem.ctmno)));
    }

    const int decimals = lines.amountDecimals();
    std::vector<Row> groups;
    Decimal sales, cost, profit;
    for (auto& [key, row] : grouped(std::move(rows), bySalesperson ? profitRow.salesno : profitRow.ctmno)) {
        sales += row[profitRow.saleprice].rounded(decimals);
        cost += row[profitRow.saleprice2].rounded(decimals);
        profit += (row[profitRow.saleprice] - row[profitRow.saleprice2]).rounded(decimals);
        groups.push_back(std::move(row));
    }
    for (Row& row : groups) {
        const Decimal gain = row[profitRow.saleprice] - row[profitRow.saleprice2];
        row.set(profitRow.pqty1, profitPercent(gain, row[profitRow.saleprice]))
            .set(profitRow.pqty2, profitPercent(gain, cost))
            .set(profitRow.pqty4, profitPercent(gain, profit));
    }
    // Equal keys keep the order of the codes.
    if (criteria.ranking == ProfitRanking::ByMargin)
        std::ranges::stable_sort(groups, std::greater{}, [](const Row& row) { return row[profitRow.pqty1]; });
    else
        std::ranges::stable_sort(groups, std::greater{}, [](const Row& row) {
            return row[profitRow.saleprice] - row[profitRow.saleprice2];
        });
    RowSet listed(profitRow);
    for (Row& row : groups)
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
    if (profit.isZero() || base.isZero())
        return 0;
    const Decimal size = (profit.abs() * 100).dividedBy(base.abs(), 3);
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
    Lines lines(reader, criteria.settings);
    const Valuation valuation{.returnCost = Valuation::ReturnCost::OwnElsePresent};
    std::vector<Row> rows;
    for (const Row& line :
         lines.sales(criteria.parts.covers(opitem.goodno) && criteria.period.covers(opitem.tradedate)))
        rows.push_back(lines.valued(Kind::Sale, line, valuation));
    for (const Row& line :
         lines.returns(criteria.parts.covers(obitem.goodno) && criteria.period.covers(obitem.tradedate)))
        rows.push_back(lines.valued(Kind::Return, line, valuation));

    RowSet listed(profitRow);
    for (auto& [goodno, row] : grouped(std::move(rows), profitRow.goodno)) {
        const Decimal quantity = row[profitRow.tradeqty];
        row.set(profitRow.cost, row[profitRow.saleprice2].dividedBy(quantity.isZero() ? Decimal(1) : quantity,
                                                                    lines.priceDecimals()));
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
    Lines lines(reader, criteria.settings);
    return ranked(lines, criteria, {.returnCost = Valuation::ReturnCost::OwnRoundedElsePresent}, false);
}

Listed salespersonProfit(const Reader& reader, const SalespersonProfitCriteria& criteria)
{
    Lines lines(reader, criteria.settings);
    const bool withTax = criteria.settings && (*criteria.settings)[option::profitWithTax];
    return ranked(
        lines, criteria,
        {.returnCost = Valuation::ReturnCost::Present, .costWithoutTax = !withTax, .withTax = withTax}, true);
}

} // namespace workshop

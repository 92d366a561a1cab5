// The gross profit of sales over a period, per part, per customer and per salesperson, with returns netted.
#pragma once

#include "common/criteria.h"
#include "common/settings.h"
#include "schema/shapes/lines.h"

namespace workshop {

/// A group's sums in the columns of a sales line: `saleprice` the sales amount, `saleprice2` the cost amount,
/// `tradeqty` the net quantity, `cost` the average unit cost, `pqty1` the margin, `pqty2` the profit against
/// the total cost and `pqty4` the share of the total profit, in per cent. The other columns hold one of the
/// group's lines.
struct ProfitRow : SaleLine {
    using SaleLine::SaleLine;
    Code salesno{this, "salesno", 10}; ///< the slip's salesperson
    Text sender{this, "sender", 10};   ///< the slip's deliverer
    Number taxmark{this, "taxmark", 1};
};
extern const ProfitRow profitRow;

/// `pprofit`.
struct PartProfitCriteria {
    Range<QString> parts;
    Range<Date> period;
    const Settings* settings = nullptr;

    static NamedVariables<PartProfitCriteria> variables();
};

/// One row per part, in order of the parts. Refuses nothing: an empty list is for the screen to refuse.
Listed partProfit(const Reader& reader, const PartProfitCriteria& criteria);

enum class ProfitRanking { ByProfit = 1, ByMargin };
enum class ProfitCosts { Shown = 1, Hidden };

/// `pctmtotc` and `psaltot1`: a range of customers or of salespeople.
struct RankedProfitCriteria {
    Range<QString> parties;
    Range<Date> period;
    OneOf<ProfitRanking> ranking = ProfitRanking::ByProfit;
    /// Of salespeople alone.
    OneOf<ProfitCosts> costs = ProfitCosts::Shown;
    bool withReturns = false;
    const Settings* settings = nullptr;
};

struct CustomerProfitCriteria : RankedProfitCriteria {
    static NamedVariables<CustomerProfitCriteria> variables();
};
struct SalespersonProfitCriteria : RankedProfitCriteria {
    static NamedVariables<SalespersonProfitCriteria> variables();
};

/// One row per customer of the lines, returns always netted, ranked; with `nTotamo`, `nTotcost`, `nTotprof`.
Listed customerProfit(const Reader& reader, const CustomerProfitCriteria& criteria);
/// One row per salesperson of the slips, returns netted when asked for, ranked; with the same totals.
Listed salespersonProfit(const Reader& reader, const SalespersonProfitCriteria& criteria);

/// |profit / base| x 100, negative when either is, 0 when either is 0; three decimals.
Decimal profitPercent(const Decimal& profit, const Decimal& base);

} // namespace workshop

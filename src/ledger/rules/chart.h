// The chart of accounts: a range of it edited at once, an account added alone, and its print.
#pragma once

#include "common/criteria.h"

namespace workshop::ledger {

/// The accounts of the range, both ends included, in code order. A blank first code loads from the
/// beginning; a blank last code loads nothing.
RowSet chartRange(const Reader& reader, const Range<QString>& codes);

/// Saves the grid of a range: drops rows without a code, refuses a code twice or one that an account outside
/// the range holds ("S科目代號[...]重覆,請修正!!") and openings that would not balance over the whole chart,
/// then changes the accounts in place, adds the new ones and deletes those that were taken out of the grid.
void saveChartRange(Store& store, RowSet& grid);

/// Adds one account with no opening balance. Refuses a blank code and one that the chart holds.
void addAccount(Store& store, const QString& code, const QString& name, const QString& side,
                const QString& kind);

enum class ChartRows { WithBalance = 1, All };

/// `pitems`.
struct ChartListCriteria {
    Range<QString> codes;
    OneOf<ChartRows> rows = ChartRows::WithBalance;
    QString decimals = "2";

    static NamedVariables<ChartListCriteria> variables();
};
/// In code order, with the kind's name as `kind.kindname`.
Listed chartList(const Reader& reader, const ChartListCriteria& criteria);

} // namespace workshop::ledger

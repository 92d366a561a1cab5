// Rows turned into the tab-separated text that a chart is drawn from.
#pragma once

#include "store/row.h"

namespace workshop {

class Installation;

/// One row for each type of chart.
struct ChartTable : Table {
    using Table::Table;
    Text kind{this, "kind", 10};
    Memo olegraph{this, "olegraph"}; // the chart's data
};
inline const ChartTable graphxy{"graphxy"};

/// The charts of `graphxy` filled with a heading line and a line for each row of `data`, the series as whole
/// numbers. `chartType` picks one of them, from 1; 0 gives them all.
RowSet Gengraph(const Installation& installation, const RowSet& data, const QString& xTitle,
                const Column& xField, const Columns& series, int chartType);

} // namespace workshop

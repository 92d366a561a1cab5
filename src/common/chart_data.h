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

/// What a chart is drawn from: a title for its categories, and for each category a whole number of each
/// series.
struct ChartData {
    struct Point {
        QString category;
        std::vector<Decimal> values;
        bool operator==(const Point&) const = default;
    };

    QString xTitle;
    std::vector<Point> points;

    /// Adds a category's values, rounded to whole numbers; a category already there adds up with them.
    void add(const QString& category, const std::vector<Decimal>& values);
    /// Keeps the `most` categories whose first value is the greatest in size, in their order, and adds up the
    /// others in one last category of that name.
    void keepLargest(int most, const QString& others);
    int seriesCount() const;
    /// A heading line of a blank, a Tab and the title; then a line for each category, its values after Tabs.
    QString text() const;
    static ChartData fromText(const QString& text);
    bool operator==(const ChartData&) const = default;
};

/// The charts of `graphxy` filled with a heading line and a line for each row of `data`, the series as whole
/// numbers. `chartType` picks one of them, from 1; 0 gives them all.
RowSet Gengraph(const Installation& installation, const RowSet& data, const QString& xTitle,
                const Column& xField, const Columns& series, int chartType);

} // namespace workshop

// A bar chart drawn as rules, fills and texts, so that a PDF keeps it as vectors and its labels as text.
#pragma once

#include "common/chart_data.h"
#include "reports/pages/house_style.h"

namespace workshop {

/// The value axis: it always holds 0 and every value, in steps of 1, 2, 2.5 or 5 times a power of ten.
struct ChartAxis {
    double low = 0;
    double high = 1;
    double step = 1;

    static ChartAxis around(double least, double greatest);
    int tickCount() const { return static_cast<int>(std::lround((high - low) / step)) + 1; }
    double tick(int index) const { return low + index * step; }
};

/// What a chart says besides its numbers, and its type size.
struct ChartLook {
    QString title;
    QStringList legend;
    double size = 8;
};

/// Adds the chart to the strip: `box` is measured from the strip's top, like the strip's other marks.
void addBarChart(Strip& strip, const Typesetter& type, const ChartData& data, const ChartLook& look,
                 const QRectF& box);

} // namespace workshop

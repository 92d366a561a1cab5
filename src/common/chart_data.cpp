/*
 * Gathers figures by category and turns them into lines of tab-separated text, which can be read
 * back into the same structure. A chart can be built up with add and then shortened with
 * keepLargest, while Gengraph uses neither and makes one line straight from each row. Points need
 * not hold the same number of values, so seriesCount goes by the longest.
 */
#include "common/chart_data.h"

#include "common/installation.h"

#include <numeric>

namespace workshop {

void ChartData::add(const QString& category, const std::vector<Decimal>& values)
{
    auto point = std::ranges::find(points, category, &Point::category);
    if (point == points.end())
        point = points.insert(points.end(), {category, std::vector<Decimal>(values.size())});
    // The longer list sets the length: one value followed by three for the same category ends as
    // three.
    point->values.resize(std::max(point->values.size(), values.size()));
    // Each value is rounded before it is added, so 0.4 and 0.4 make 0, not 1.
    for (size_t i = 0; i < values.size(); ++i)
        point->values[i] += values[i].rounded(0);
}

void ChartData::keepLargest(int most, const QString& others)
{
    if (most <= 0 || std::ssize(points) <= most)
        return;
    std::vector<size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    const auto size = [&](size_t index) {
        return points[index].values.empty() ? Decimal() : points[index].values.front().abs();
    };
    // With `most` 2 and first values 5, -9, 3, 7, the places of -9 and 7 come first. They are kept
    // in the order -9, 7, and 5 and 3 add up to 8. The sort is stable, so the earlier of two
    // equals wins.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return size(b) < size(a); });
    std::vector<bool> kept(points.size());
    for (int i = 0; i < most; ++i)
        kept[order[i]] = true;
    ChartData rest;
    std::vector<Point> chosen;
    for (size_t i = 0; i < points.size(); ++i)
        if (kept[i])
            chosen.push_back(std::move(points[i]));
        else
            rest.add(others, points[i].values);
    points = std::move(chosen);
    // The check at the top leaves at least one category out, so `rest` has its single point here.
    points.push_back(std::move(rest.points.front()));
}

int ChartData::seriesCount() const
{
    size_t count = 0;
    for (const Point& point : points)
        count = std::max(count, point.values.size());
    return static_cast<int>(count);
}

QString ChartData::text() const
{
    QString text = " \t" + xTitle + "\r\n";
    for (const Point& point : points) {
        text += point.category;
        for (const Decimal& value : point.values)
            text += '\t' + value.toString(0);
        text += "\r\n";
    }
    return text;
}

ChartData ChartData::fromText(const QString& text)
{
    ChartData data;
    QStringList lines = text.split("\r\n");
    if (!lines.isEmpty())
        data.xTitle = lines.takeFirst().section('\t', 1);
    for (const QString& line : lines) {
        // The line break that ends the last line leaves an empty piece after it.
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split('\t');
        // Appended without a search, so categories that Gengraph wrote twice stay two points.
        Point& point = data.points.emplace_back(Point{fields.front(), {}});
        for (const QString& field : fields.mid(1))
            point.values.push_back(Decimal::leading(field));
    }
    return data;
}

RowSet Gengraph(const Installation& installation, const RowSet& data, const QString& xTitle,
                const Column& xField, const Columns& series, int chartType)
{
    // One line a row, as the charts' data has always been, even where two rows share a category.
    ChartData chart{xTitle, {}};
    for (const Row& row : data) {
        ChartData::Point& point = chart.points.emplace_back(
            ChartData::Point{toText(row.value(xField), installation.dateFormat()), {}});
        for (const Column& column : series)
            point.values.push_back(Decimal::leading(toText(row.value(column))).rounded(0));
    }
    const QString text = chart.text();

    installation.msgbox(installation.wording("C圖表整理中,請稍後", "CChart finishing, please wait.."));
    RowSet charts(graphxy);
    int type = 0;
    // `type` goes up on every turn, whether or not it matches: 2 gives the second kind alone, and
    // 4 gives no rows.
    for (const char* kind : {"直條圖", "折線圖", "圓形圖"})
        if (++type == chartType || chartType == 0)
            charts.append().set(graphxy.kind, kind).set(graphxy.olegraph, text);
    installation.msgbox(installation.wording("C圖表整理完成", "CChart finishing is completed"));
    return charts;
}

} // namespace workshop

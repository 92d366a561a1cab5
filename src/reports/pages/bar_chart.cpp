/*
 * Turns chart data into shapes and texts appended to a strip, measured in millimetres from the
 * strip's top. The title and legend take their lines from the top of the box, and what remains
 * becomes the plot. The axis has to be chosen before the plot is laid out, because its widest
 * label fixes the plot's left edge. Shapes are painted in the order they are added, so grid lines
 * go in first, bars next and the two axis lines last. Where there is no data, or no room for a
 * plot, the title and legend still stand.
 */
#include "reports/pages/bar_chart.h"

namespace workshop {
namespace {

/// Dark, light and middle tones, told apart on a black-and-white printer too.
constexpr QRgb seriesColours[] = {house::accent, 0xffd08a2e, 0xff9fc3c7, 0xff5b4a6e, 0xffb8b1a4};

// Rounding loses nothing here: `around` gives whole ends and a whole step, so a tick is a whole
// number already.
QString tickLabel(double value)
{
    return Decimal(static_cast<qint64>(std::llround(value))).toGrouped(0);
}

class ChartPainter {
public:
    ChartPainter(Strip& strip, const Typesetter& type) : m_strip(strip), m_type(type) {}

    double lineHeight(double size) const { return PageText{.size = size}.lineHeight(); }
    double width(const QString& text, double size, bool bold = false) const
    {
        return m_type.width(text, size, bold);
    }

    /// One line, set smaller where it is wider than its box.
    PageText& text(const QString& words, const QRectF& box, double size, Qt::AlignmentFlag align,
                   QRgb colour = house::ink, bool bold = false)
    {
        // The reference returned below points into the strip's vector of texts; adding another
        // text may invalidate it.
        PageText& text = m_strip.texts.emplace_back(PageText{.box = box,
                                                             .text = words,
                                                             .size = size,
                                                             .bold = bold,
                                                             .align = align,
                                                             .colour = colour,
                                                             .drawing = true});
        // True for a box taller than one and a half lines, as the two-line category names have;
        // otherwise false, as in fitOnOneLine.
        m_type.shrink(text, box.height() > lineHeight(size) * 1.5);
        return text;
    }

    void fill(const QRectF& box, QRgb colour) { m_strip.shapes.push_back({PageShape::Fill, box, colour}); }
    void rule(QPointF from, QPointF to, QRgb colour, double thickness)
    {
        m_strip.shapes.push_back({PageShape::Line, QRectF(from, to), colour, thickness});
    }

private:
    Strip& m_strip;
    const Typesetter& m_type;
};

} // namespace

// Aims at about five steps and rounds both ends outwards to a whole step. For 0 to 1080 the rough
// step is 216 and the power 100: 100 and 200 are too small, 250 is enough, so the axis runs from 0
// to 1250 with six ticks.
ChartAxis ChartAxis::around(double least, double greatest)
{
    const double low = std::min(least, 0.0);
    const double high = std::max(greatest, 0.0);
    const double span = high - low;
    // All values are zero: the default axis from 0 to 1 keeps log10 away from 0 and leaves a
    // height to divide by.
    if (span <= 0)
        return {};
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Stands when 5 times the power is still too small: a rough step of 70 has the power 10 and
    // gets 100.
    double step = 10 * power;
    // 2.5 is skipped below a power of 10, because 2.5 is not a whole step while 25 is.
    for (const double times : {1.0, 2.0, 2.5, 5.0})
        if (times * power >= rough && (times != 2.5 || power >= 10)) {
            step = times * power;
            break;
        }
    step = std::max(step, 1.0); // the values are whole numbers
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

void addBarChart(Strip& strip, const Typesetter& type, const ChartData& data, const ChartLook& look,
                 const QRectF& box)
{
    ChartPainter paint(strip, type);
    const double size = look.size;
    const double small = size * 0.85;
    const double line = paint.lineHeight(size);
    double top = box.top();
    if (!look.title.isEmpty()) {
        paint.text(look.title, {box.left(), top, box.width(), line}, size + 1, Qt::AlignLeft, house::ink,
                   true);
        top += paint.lineHeight(size + 1) + 0.8;
    }

    const int series = data.seriesCount();
    // The legend runs along the top, from the right, a swatch before each name.
    if (series > 1 || !look.legend.isEmpty()) {
        // Entries are placed from the last to the first, so that they read in series order from
        // left to right.
        double right = box.right();
        for (int i = series - 1; i >= 0; --i) {
            const QString name = look.legend.value(i, QString("數列%1").arg(i + 1)).trimmed();
            const double wide = paint.width(name, small);
            paint.text(name, {right - wide, top, wide + 0.1, paint.lineHeight(small)}, small, Qt::AlignLeft);
            const double swatch = paint.lineHeight(small) * 0.6;
            paint.fill(
                {right - wide - swatch - 1, top + (paint.lineHeight(small) - swatch) / 2, swatch, swatch},
                seriesColours[i % std::size(seriesColours)]);
            // The swatch and its 1 mm gap are included, which leaves 3 mm between one entry and
            // the next.
            right -= wide + swatch + 4;
        }
        top += paint.lineHeight(small) + 1;
    }
    // Also guards the division by `series` below.
    if (data.points.empty() || series == 0)
        return;

    double least = 0;
    double greatest = 0;
    for (const ChartData::Point& point : data.points)
        for (const Decimal& value : point.values) {
            least = std::min(least, value.toDouble());
            greatest = std::max(greatest, value.toDouble());
        }
    // A little room beyond the longest bars for their figures.
    constexpr double headroom = 1.08;
    // Room matters when the greatest value falls on a tick: 500 alone would end the axis at 500,
    // but 540 gives steps of 200 and an end at 600. Zero stays zero, so a chart without negative
    // values still starts at its bottom line.
    const ChartAxis axis = ChartAxis::around(least * headroom, greatest * headroom);
    double labels = 0;
    for (int i = 0; i < axis.tickCount(); ++i)
        labels = std::max(labels, paint.width(tickLabel(axis.tick(i)), small));

    const double categoryHeight = 2 * paint.lineHeight(small);
    // Half a line is left above the plot because the top tick's label is centred on its grid line.
    const QRectF plot(QPointF(box.left() + labels + 1.5, top + paint.lineHeight(small) / 2),
                      QPointF(box.right(), box.bottom() - categoryHeight - 1));
    if (plot.width() <= 1 || plot.height() <= 1)
        return;
    // Page coordinates grow downwards, so the low end maps to the plot's bottom. On an axis from 0
    // to 600, 300 lies halfway up.
    const auto yOf = [&](double value) {
        return plot.bottom() - (value - axis.low) / (axis.high - axis.low) * plot.height();
    };

    for (int i = 0; i < axis.tickCount(); ++i) {
        const double y = yOf(axis.tick(i));
        paint.rule({plot.left(), y}, {plot.right(), y}, house::rule, house::hairline);
        paint.text(tickLabel(axis.tick(i)),
                   {box.left(), y - paint.lineHeight(small) / 2, labels, paint.lineHeight(small)}, small,
                   Qt::AlignRight, house::muted);
    }

    const double slot = plot.width() / static_cast<double>(data.points.size());
    // Few categories get bars of a sensible width rather than blocks.
    constexpr double widestBar = 16;
    // With two series, a slot of 60 mm would allow 43.2 but gets 32, two bars of 16; a slot of 20
    // mm gets 14.4, two bars of 7.2.
    const double group = std::min(slot * 0.72, widestBar * series);
    const double bar = group / series;
    const double valueSize = std::min(small, 7.0);
    for (size_t i = 0; i < data.points.size(); ++i) {
        const ChartData::Point& point = data.points[i];
        const double left = plot.left() + static_cast<double>(i) * slot;
        for (size_t j = 0; j < point.values.size(); ++j) {
            const double value = point.values[j].toDouble();
            const double x = left + (slot - group) / 2 + static_cast<double>(j) * bar;
            // Bars run from the zero line to the value; normalizing turns a positive bar, whose
            // second corner is higher, into a box with positive height.
            const QRectF drawn = QRectF(QPointF(x, yOf(0)), QPointF(x + bar, yOf(value))).normalized();
            paint.fill(drawn, seriesColours[j % std::size(seriesColours)]);
            // Its figure stands at its end, where there is room for it.
            const QString figure = point.values[j].toGrouped(0);
            const double high = paint.lineHeight(valueSize);
            // The 0.2 matches the extra width of the figure's box, so a figure that passes is not
            // shrunk.
            if (value != 0 && paint.width(figure, valueSize) <= bar + 0.2) {
                const double y = value > 0 ? drawn.top() - high : drawn.bottom();
                // A figure may rise half a line above the plot, into the room left there, but must
                // not run down into the category names.
                if (y >= plot.top() - high / 2 && y + high <= plot.bottom() + 0.01)
                    paint.text(figure, {x - 0.1, y, bar + 0.2, high}, valueSize, Qt::AlignHCenter,
                               house::muted);
            }
        }
        // Below a few millimetres a name could not be read; a chart of so many bars shows their shape.
        constexpr double narrowestName = 4;
        if (slot >= narrowestName)
            paint.text(point.category, {left + 0.3, plot.bottom() + 1, slot - 0.6, categoryHeight}, small,
                       Qt::AlignHCenter);
    }
    // Added after the bars so that they do not cover it. With negative values it lies inside the
    // plot, not at its bottom.
    paint.rule({plot.left(), yOf(0)}, {plot.right(), yOf(0)}, house::ink, house::firmLine);
    paint.rule({plot.left(), plot.top()}, {plot.left(), plot.bottom()}, house::muted, house::hairline);
}

} // namespace workshop

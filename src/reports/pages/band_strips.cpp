/*
 * Composes one band of a report layout into a strip of texts, pictures, shapes and charts at their
 * final places. Items that are withheld or whose condition fails drop out first. The texts are
 * then set from top to bottom, and those that grow record how far they push down what lies below;
 * other items are placed in a second pass, once these pushes are known. Along the way the strip
 * collects its parts, which tie each printed box to the layout item it came from. Loaded pictures
 * are kept between calls, so a picture that repeats is read once.
 */
#include "reports/pages/band_strips.h"

#include "common/installation.h"
#include "reports/pages/bar_chart.h"
#include "reports/pages/barcode.h"

#include <QImageReader>

namespace workshop {
namespace {

using Item = Layout::Item;

/// How far the texts that grew push down what lies below them.
class Growth {
public:
    // Designed bottoms are in the layout's measure and actual ones in the strip's. A text that
    // ended higher than designed gives a negative distance, which moved() ignores.
    void add(double designedBottom, double actualBottom)
    {
        m_pushes.push_back({designedBottom, actualBottom - designedBottom});
    }

    // The largest push counts, not the sum, because the actual bottom of a lower text already
    // contains the pushes above it. If a text designed to end at 15 ends at 25, the push is 10; a
    // second one designed for 20 to 25 then starts at 30, and if it ends at 40 its push is 15. An
    // item designed at 30 goes to 45. The small tolerance takes in items that start right at a
    // text's bottom.
    double moved(double y) const
    {
        double push = 0;
        for (const auto& [from, distance] : m_pushes)
            if (y >= from - 0.01)
                push = std::max(push, distance);
        return y + push;
    }

private:
    std::vector<std::pair<double, double>> m_pushes;
};

// A shape of 400 by 300 in a box of 40 by 40 becomes 40 by 30, with 5 left free above and below.
QRectF centred(const QSizeF& shape, const QRectF& box)
{
    QRectF fitted({}, shape.scaled(box.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(box.center());
    return fitted;
}

/// Upright, and no finer than its box can print: a list of photographs at their full size would fill the
/// memory.
QImage pictureFor(const QString& path, const QSizeF& box)
{
    constexpr double dotsPerMillimetre = 300 / 25.4;
    // A box whose longer side is 50 mm allows 591 pixels. The lower bound of 1 mm keeps a box
    // without a size from asking for no pixels.
    const int longest = qRound(std::max({box.width(), box.height(), 1.0}) * dotsPerMillimetre);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The limit is a square, so it holds whether or not the photograph is turned upright after
    // scaling. A very thin picture could round to a side of 0, which the lower bound of one pixel
    // prevents. If the reader cannot tell the size, nothing is scaled.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > longest)
        reader.setScaledSize(size.scaled(longest, longest, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

} // namespace

Strip BandStrips::compose(Section section, const Place& place, Strip::Kind kind, double shift)
{
    const Layout::Band& band = bandOf(m_page.layout, section);
    Strip strip{kind};
    // The strip returned here has no height and no parts, so a band that is left out takes no
    // room.
    if ((band.items.empty() && band.height == 0) || !m_page.values.holds(band.when, place))
        return strip;
    std::vector<const Item*> items;
    for (const Item& item : band.items)
        if (!m_page.values.isWithheld(item.text) && m_page.values.holds(item.when, place))
            items.push_back(&item);
    // Texts higher up must be set before those they push down. Items at the same height keep the
    // layout's order.
    std::ranges::stable_sort(items, {}, &Item::y);
    const double left = m_page.area.left() + shift;

    // A part is numbered by the item's place in the layout's band, not in the sorted list, which
    // is why `items` holds pointers into the band.
    const auto mark = [&](const Item* item, const QRectF& box) {
        strip.parts.push_back({{section, static_cast<int>(item - band.items.data())}, box});
    };

    Growth growth;
    for (const Item* item : items) {
        if (item->kind != Item::Kind::Text)
            continue;
        // The reference is good only until the next text is added, as the vector may then move its
        // contents.
        const PageText& made = strip.texts.emplace_back(
            text(*item, {left + item->x, growth.moved(item->y), item->width, item->height}, place));
        mark(item, {made.box.left(), growth.moved(item->y), made.box.width(),
                    std::max(item->height, made.height())});
        // For an item without a height, one line counts as designed. At 10 with lines of 4, a text
        // of three lines ends at 22 instead of 14 and pushes by 8.
        if (item->grow)
            growth.add(item->y + (item->height > 0 ? item->height : made.lineHeight()), made.box.bottom());
        if (band.height == 0)
            strip.height = std::max(strip.height, made.box.bottom());
    }
    // A second pass, because a picture or frame may stand beside or above a text in the sort order
    // and still depend on its growth.
    for (const Item* item : items) {
        QRectF box(left + item->x, growth.moved(item->y), item->width, item->height);
        if (item->kind == Item::Kind::Picture) {
            addPicture(strip, *item, box, place);
        } else if (item->kind == Item::Kind::Barcode) {
            addBarcode(strip, *item, box, place);
        } else if (item->kind == Item::Kind::Chart) {
            addChart(strip, *item, box, place);
        } else if (item->kind != Item::Kind::Text) {
            // Top and bottom move separately, so a frame stretches with the text inside it: from 0
            // to 20 around a text that grew by 10 at 15, it ends at 30. Pictures, barcodes and
            // charts keep their size and only move.
            box.setBottom(growth.moved(item->y + item->height));
            strip.shapes.push_back({item->kind == Item::Kind::Line ? PageShape::Line : PageShape::Frame, box,
                                    item->muted ? house::rule : house::muted,
                                    item->bold ? house::firmLine : house::hairline});
        }
        if (item->kind != Item::Kind::Text)
            mark(item, box);
        if (band.height == 0)
            strip.height = std::max(strip.height, box.bottom());
    }
    // A band of fixed height grows by the push that reaches its lower edge. One of height 0 has
    // taken its height from its lowest item.
    strip.height = std::max(strip.height, growth.moved(band.height));
    // The band itself comes last, as a part without an item number.
    strip.parts.push_back({{section}, {left, 0, bandWidth(m_page.layout, section), strip.height}});
    return strip;
}

PageText BandStrips::text(const Item& item, const QRectF& box, const Place& place) const
{
    const Printed printed = m_page.values.text(item.text, place);
    // An item without a width reaches to the right edge of the print area.
    PageText text =
        m_page.text(printed, box.x(), box.y(), box.width() > 0 ? box.width() : m_page.area.right() - box.x());
    text.size = item.size > 0 ? item.size : text.size;
    text.bold = item.bold;
    text.colour = item.muted ? house::muted : house::ink;
    text.align = alignmentOf(item.align, printed.isNumber());
    // A growing text wraps and takes the height it needs, one with a height is made to fit its
    // box, and one with neither stays on a single line.
    if (item.grow) {
        m_page.type.wrap(text);
    } else if (box.height() > 0) {
        text.box.setHeight(box.height());
        m_page.type.shrink(text, !printed.isNumber());
    } else {
        m_page.fitOnOneLine(text);
    }
    return text;
}

void BandStrips::addPicture(Strip& strip, const Item& item, QRectF box, const Place& place)
{
    const QString stored = m_page.values.text(item.text, place).text.trimmed();
    // The item is part of the key because the picture is loaded to suit that item's box. An empty
    // name or an unreadable file leaves a null image in the cache, so it is not tried again for
    // each row.
    const auto [known, isNew] = m_pictures.try_emplace({&item, stored});
    if (isNew && !stored.isEmpty())
        known->second = pictureFor(m_installation.path(stored), box.size());
    if (const QImage& image = known->second; !image.isNull())
        strip.pictures.push_back({centred(image.size(), box), image});
}

void BandStrips::addBarcode(Strip& strip, const Item& item, QRectF box, const Place& place) const
{
    // A wrong symbology is a mistake in the layout and is reported as such, while content that
    // cannot be encoded depends on the data and is printed in the barcode's place.
    if (!barcodeSymbologies().contains(item.symbology))
        m_page.values.fail(item.symbology, "應為 " + barcodeSymbologies().join("、") + " 之一");
    const QString content = m_page.values.text(item.text, place).text.trimmed();
    if (content.isEmpty())
        return;
    const QImage modules = barcodeModules(item.symbology, content);
    if (modules.isNull()) {
        // One odd code must not stop a whole sheet of labels, nor pass unnoticed.
        m_page.fitOnOneLine(strip.texts.emplace_back(
            m_page.text({"無法編成條碼:" + content}, box.x(), box.y(), box.width())));
        return;
    }
    // A code of a single row of modules is stretched over the whole box, since only the widths of
    // its bars matter. One with several rows keeps its proportions.
    strip.pictures.push_back({modules.height() > 1 ? centred(modules.size(), box) : box, modules, true});
}

/// The chart's data comes from the rows of the document in hand, or of the group of a detail band.
void BandStrips::addChart(Strip& strip, const Item& item, const QRectF& box, const Place& place) const
{
    ChartLook look{.title = m_page.values.text(item.text, place).text.trimmed(),
                   .size = item.size > 0 ? item.size : std::max(m_page.layout.size - 1, 4.0)};
    const QStringList names = item.legend.split(',');
    QStringList series;
    // The counter goes on for withheld series too, so the names stay with their formulas: with the
    // second of three withheld, the first and third names are used. A formula without a name shows
    // itself in the legend.
    for (qsizetype i = 0; const QString& formula : item.series.split(',', Qt::SkipEmptyParts)) {
        // A series that tells what this user may not see is left out with its name.
        if (!m_page.values.isWithheld(formula.trimmed())) {
            series << formula.trimmed();
            look.legend << names.value(i, formula).trimmed();
        }
        ++i;
    }
    ChartData data{look.title, {}};
    // Maps a category to its position in the points, which stay in the order in which the
    // categories first appear.
    std::unordered_map<QString, size_t> places; // a long list may have a category for each row
    for (int row = place.first; row < place.end; ++row) {
        const Place at{row, place.first, place.end, place.page, place.pages};
        std::vector<Decimal> values;
        for (const QString& formula : series) {
            const Value value = m_page.values.value(formula, at);
            // A value that is not a number counts as 0, so the values stay in step with the
            // series.
            const auto* number = std::get_if<Decimal>(&value);
            values.push_back(number ? *number : Decimal());
        }
        const QString category = m_page.values.field(item.category, {}, at).text.trimmed();
        const auto [known, isNew] = places.try_emplace(category, data.points.size());
        if (isNew)
            data.points.push_back({category, std::vector<Decimal>(values.size())});
        ChartData::Point& point = data.points[known->second];
        // Amounts are rounded before they are added, not after: 1.4 and 1.4 make 2, not 3.
        for (size_t i = 0; i < values.size(); ++i)
            point.values[i] += values[i].rounded(0);
    }
    // This waits until the rows are summed, since only the totals tell which categories are
    // largest.
    data.keepLargest(item.limit, "其他");
    addBarChart(strip, m_page.type, data, look, box);
}

} // namespace workshop

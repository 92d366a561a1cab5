// Pages as a worksheet with real numbers and dates.
#include "reports/output/conversions.h"

namespace workshop {
namespace {

using Line = std::vector<const PageText*>;
constexpr double millimetresPerCharacter = 1.65;

/// Pages without a table get even columns.
std::vector<double> edgesOf(const Printout& pages)
{
    std::vector<double> edges = pages.columnEdges;
    if (edges.size() < 2)
        for (double x = 0; x < pages.paper.width() + 20; x += 20)
            edges.push_back(x);
    return edges;
}

void addCell(Sheet& sheet, int row, int column, const PageText& text)
{
    Cell& cell = sheet.at(row, column) = {
        std::holds_alternative<QString>(text.value) ? text.text : text.value,
        {.size = text.size < 11 ? 10 : text.size, .bold = text.bold, .align = text.align}};
    cell.style.wrap = text.lineCount() > 1;
    if (cell.style.wrap)
        sheet.rowHeights[row] = std::clamp(text.lineCount() * 14.0, sheet.rowHeights[row], 409.0);
    if (text.align == Qt::AlignHCenter)
        cell.span = text.span;
    // A number that is printed without separators, such as a year, stays so.
    if (const auto* number = std::get_if<Decimal>(&text.value);
        number && (number->abs() < 1000 || text.text.contains(',')))
        cell.style.decimals = static_cast<int>(text.text.section('.', 1).size());
}

void addTableRow(Sheet& sheet, int row, const Strip& strip, int columns)
{
    for (const PageText& text : strip.texts)
        addCell(sheet, row, text.column, text);
    if (strip.kind == Strip::Row)
        return;
    for (int column = 0; column < columns; ++column) {
        CellStyle& style = sheet.at(row, column).style;
        style.thinEdges = strip.kind == Strip::Captions ? CellStyle::Bottom : CellStyle::Top;
        style.tinted = std::ranges::count(strip.shapes, PageShape::Fill, &PageShape::kind) > 0;
    }
}

/// Each text goes to the column in which it begins or, when it is flush right, ends.
void addFreeLine(Sheet& sheet, int row, const Line& line, const std::vector<double>& edges)
{
    int column = -1;
    for (const PageText* text : line) {
        const double x = text->align == Qt::AlignRight ? text->box.right() - 1 : text->box.left() + 1;
        const auto within = std::upper_bound(edges.begin(), edges.end() - 1, x) - edges.begin() - 1;
        column = std::max(column + 1, static_cast<int>(within));
        addCell(sheet, row, column, *text);
    }
}

/// A row of the sheet that a strip gives: a line of its texts, or pictures that stand beside no text.
struct StripRow {
    double top;
    double bottom;
    const Line* line = nullptr;
    std::vector<const PagePicture*> pictures = {};
};

std::vector<StripRow> rowsOf(const Strip& strip, const std::vector<Line>& lines)
{
    std::vector<StripRow> rows;
    for (const Line& line : lines) {
        StripRow& row =
            rows.emplace_back(StripRow{line.front()->box.top(), line.front()->box.bottom(), &line});
        for (const PageText* text : line) {
            row.top = std::min(row.top, text->box.top());
            row.bottom = std::max(row.bottom, text->box.bottom());
        }
    }
    for (const PagePicture& picture : strip.pictures) {
        const QRectF& box = picture.box;
        auto beside = std::ranges::find_if(
            rows, [&](const StripRow& row) { return row.top < box.bottom() && row.bottom > box.top(); });
        if (beside == rows.end())
            beside = rows.insert(rows.end(), StripRow{box.top(), box.bottom()});
        beside->pictures.push_back(&picture);
    }
    std::ranges::stable_sort(rows, {}, &StripRow::top);
    return rows;
}

/// A barcode is enlarged by whole pixels on each axis, to twice its size on the sheet or more, so that its
/// bars stay sharp where the sheet scales it.
QImage sharpImage(const PagePicture& picture, QSize size)
{
    const QImage& image = picture.image;
    if (!picture.isBarcode || image.isNull())
        return image;
    const auto times = [](int shown, int pixels) { return std::max(1, (2 * shown + pixels - 1) / pixels); };
    return image.scaled(image.width() * times(size.width(), image.width()),
                        image.height() * times(size.height(), image.height()), Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

/// Pictures begin in the row and column in which their top left corner lies. A row grows to fit a picture
/// that reaches into no later row.
void addPictures(Sheet& sheet, int row, const StripRow& strip, double nextTop,
                 const std::vector<double>& edges)
{
    constexpr double pixelsPerMillimetre = 7 / millimetresPerCharacter; // a character of a column is 7 pixels
    constexpr double pointsPerPixel = 0.75;
    constexpr double usualRow = 15;
    constexpr double tallestRow = 409;
    for (const PagePicture* picture : strip.pictures) {
        const QRectF& box = picture->box;
        const auto column = std::max<qsizetype>(
            0, std::upper_bound(edges.begin(), edges.end() - 1, box.left()) - edges.begin() - 1);
        const QSize size = (box.size() * pixelsPerMillimetre).toSize().expandedTo({1, 1});
        const QPointF offset(std::max(0.0, box.left() - edges[column]), std::max(0.0, box.top() - strip.top));
        sheet.pictures.push_back({row, static_cast<int>(column), (offset * pixelsPerMillimetre).toPoint(),
                                  size, sharpImage(*picture, size)});
        if (nextTop >= box.bottom()) {
            const double needed = (offset.y() * pixelsPerMillimetre + size.height()) * pointsPerPixel;
            sheet.rowHeights[row] = std::min(std::max({sheet.rowHeights[row], needed, usualRow}), tallestRow);
        }
    }
}

QStringList headingOf(const Page& page)
{
    QStringList texts;
    for (const Strip& strip : page)
        if (strip.kind == Strip::Heading || strip.kind == Strip::Captions)
            for (const PageText& text : strip.texts)
                texts << text.text;
    return texts;
}

} // namespace

Sheet toSheet(const Printout& pages, const Advance& advance)
{
    Sheet sheet{.gridLines = true, .landscape = pages.paper.width() > pages.paper.height()};
    const std::vector<double> edges = edgesOf(pages);
    const int columns = static_cast<int>(edges.size()) - 1;
    for (int column = 0; column < columns; ++column)
        sheet.columnWidths[column] = (edges[column + 1] - edges[column]) / millimetresPerCharacter;
    int row = 0;
    for (int index = 0; index < pages.count(); ++index) {
        advanceOrCancel(advance, index, pages.count());
        const bool repeats = index > 0 && headingOf(pages.pages[index]) == headingOf(pages.pages[index - 1]);
        for (const Strip& strip : pages.pages[index]) {
            if (strip.kind == Strip::Footer ||
                (repeats && (strip.kind == Strip::Heading || strip.kind == Strip::Captions)))
                continue;
            const std::vector<Line> lines = strip.lines();
            const std::vector<StripRow> rows = rowsOf(strip, lines);
            for (auto at = rows.begin(); at != rows.end(); ++at, ++row) {
                if (at->line)
                    strip.isTable() ? addTableRow(sheet, row, strip, columns)
                                    : addFreeLine(sheet, row, *at->line, edges);
                addPictures(sheet, row, *at, std::next(at) == rows.end() ? strip.height : std::next(at)->top,
                            edges);
            }
        }
    }
    return sheet;
}

} // namespace workshop

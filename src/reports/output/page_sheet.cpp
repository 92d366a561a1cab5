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
            for (const Line& line : strip.lines())
                strip.isTable() ? addTableRow(sheet, row++, strip, columns)
                                : addFreeLine(sheet, row++, line, edges);
        }
    }
    return sheet;
}

} // namespace workshop

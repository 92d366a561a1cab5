/*
 * Writes a report's rows into a Sheet line by line and has it shown. The constructor compiles one
 * formula per column; write() then puts the heading lines, the rows and the end row, running the
 * request's steps in between. `m_place` is the row in hand, and `nRow` is the next line of the
 * sheet, moved on by each line written. A row goes through buildRow(), listdata(), addSums() and
 * nextRecord(). When a group ends, its subtotal has to be written before startGroup() clears the
 * sums.
 */
#include "reports/export/list_export.h"

#include "common/installation.h"
#include "reports/export/office.h"

namespace workshop {
namespace {

constexpr double standardWidth = 8.38;
constexpr double hiddenWidth = 0.01;

bool isChoice(int digit)
{
    return digit >= 1 && digit <= 3;
}

// Splits a two-digit font: 21 gives the second face in regular, 12 the first in bold. A tens digit
// outside 1 to 3 falls back to the first face.
CellStyle typeface(int font, int size)
{
    constexpr std::array faces{"標楷體", "新細明體", "GRAMAN"};
    return {faces[isChoice(font / 10) ? font / 10 - 1 : 0], double(size), font % 10 == 2, font % 10 == 3};
}

CellStyle centred(int font, int size)
{
    CellStyle style = typeface(font, size);
    style.align = Qt::AlignHCenter;
    return style;
}

// A negative type has the edges of its positive one. In type 2 the first cell adds the left edge
// and the last the right one, so together they outline the row. Types not in the table get no
// edges.
int edgesOf(int lineType, bool isFirst, bool isLast)
{
    using enum CellStyle::Edge;
    const std::map<int, int> edges{{1, Left | Right},
                                   {2, Top | Bottom | (isFirst ? Left : 0) | (isLast ? Right : 0)},
                                   {3, Left | Right | Top | Bottom},
                                   {4, Top | Bottom},
                                   {7, Top},
                                   {8, Bottom}};
    return edges.contains(std::abs(lineType)) ? edges.at(std::abs(lineType)) : 0;
}

bool isSummed(const ExportColumn& column)
{
    return column.type == 'S' || column.type == 'T';
}

} // namespace

// "S,2,12,21,10,01,金額,gamount" gives type S, 2 decimals, width 12, font 21 and size 10; the sixth
// field is not used. A formula may contain commas itself, so everything from the eighth field on
// is joined again.
std::optional<ExportColumn> ExportColumn::parse(const QString& description)
{
    const QStringList fields = description.split(',');
    if (fields.size() < 8)
        return std::nullopt;
    return ExportColumn{fields[6],         fields.mid(7).join(','),   fields[2].toDouble(), fields[3].toInt(),
                        fields[4].toInt(), description[0].toLatin1(), fields[1].toInt()};
}

ListWriter::ListWriter(const Installation& installation, const Report& report, ListExport request)
    : m_installation(installation), m_request(std::move(request)), m_source(installation, report),
      m_compiler(m_source), m_place{0, 0, m_source.rowCount()}
{
    // Must come before the formulas are compiled, because `m_formulas`, the sums and
    // `m_request.columns` share one index. Grouping then goes by the first column that is left.
    std::erase_if(m_request.columns, [this](const ExportColumn& column) {
        return m_compiler.mentionsWithheld(column.expression);
    });
    for (const ExportColumn& column : m_request.columns) {
        m_sheet.columnWidths[int(m_formulas.size())] = column.type == 'X' ? hiddenWidth
                                                       : column.width > 0 ? column.width
                                                                          : standardWidth;
        m_formulas.push_back(m_compiler.compile(column.expression));
    }
    m_subtotals = m_totals = std::vector<Decimal>(m_formulas.size());
    m_ends = m_compiler.compile(m_request.cEndstatus);
}

Sheet ListWriter::write()
{
    listtitle();
    writeRecords();
    run(m_request.cEndprg);
    return m_sheet;
}

void ListWriter::writeRecords()
{
    while (hasRecord()) {
        writeRecord();
        if (nextRecord()) {
            run(m_request.cSubtotprg);
            startGroup();
        }
    }
}

bool ListWriter::hasRecord() const
{
    // The range is tested first, so `m_ends` is not evaluated past the last row.
    return m_place.row < m_place.end && !cexitmark && isBlank(m_ends(m_place));
}

// Compares the first column of this row and the next before moving on. With grouping on, the
// values A, A, B return false, true, true; the last is true because the rows have run out, which
// is tested before the formula could read past them.
bool ListWriter::nextRecord()
{
    const Place next{m_place.row + 1, 0, m_place.end};
    const bool grouped = m_request.cSubmark > 0 && !m_formulas.empty();
    m_startsGroup = grouped && (next.row == next.end || m_formulas[0](next) != m_formulas[0](m_place));
    m_place = next;
    return m_startsGroup;
}

void ListWriter::startGroup()
{
    std::ranges::fill(m_subtotals, Decimal());
    nsubcounter = 0;
}

void ListWriter::run(const ListExport::Step& step)
{
    if (step)
        step(*this);
}

// cPlistprg may change `csavedata` before it is written. The sums don't follow such a change, as
// addSums() evaluates the formulas afresh.
void ListWriter::writeRecord()
{
    buildRow();
    run(m_request.cPlistprg);
    listdata(csavedata, m_request.nLinetype);
    run(m_request.cListprg);
    addSums();
}

void ListWriter::buildRow()
{
    ++ncounter;
    ++nsubcounter;
    csavedata.clear();
    for (size_t i = 0; i < m_formulas.size(); ++i) {
        const ExportColumn& column = m_request.columns[i];
        // With cSubmark 2 the first two cells stay empty except in the first row of a group.
        // `m_startsGroup` begins as true, so the very first row shows them.
        const bool repeats = !m_startsGroup && int(i) < m_request.cSubmark;
        csavedata.push_back(
            {repeats ? std::nullopt : std::optional(m_formulas[i](m_place)), column.font, column.size});
    }
}

void ListWriter::addSums()
{
    for (size_t i = 0; i < m_formulas.size(); ++i)
        if (isSummed(m_request.columns[i])) {
            // Each amount is rounded before it is added: with 0 decimals, 1.4 and 1.4 make 2, not
            // 3.
            const Decimal amount =
                Decimal::leading(toText(m_formulas[i](m_place))).rounded(m_request.columns[i].decimals);
            m_subtotals[i] += amount;
            m_totals[i] += amount;
        }
}

void ListWriter::writeLine(int column, const QString& text, const CellStyle& style)
{
    m_sheet.at(nRow++ - 1, column - 1) = {text, style};
}

// A step replaces its standard part, but for the criteria it is the other way round: cHeadprg runs
// when `cHead` is empty.
void ListWriter::listtitle()
{
    m_request.cTitleprg ? run(m_request.cTitleprg) : titleBlock();
    m_request.cFuncprg ? run(m_request.cFuncprg) : functionLine();
    m_request.cHead.isEmpty() ? run(m_request.cHeadprg) : headLines();
    m_request.cContentprg ? run(m_request.cContentprg) : writeCaptions();
}

void ListWriter::titleBlock()
{
    const Settings& company = m_installation.settings;
    writeLine(m_request.nMidcol, company._xTitle.trimmed(), centred(12, 18));
    if (!isBlank(company._xAddress))
        writeLine(m_request.nMidcol,
                  company._xAddress + "     TEL:" + company._xTel + "     FAX:" + company._xFax,
                  centred(11, 9));
    writeLine(
        1,
        QString("列印日期:%1/頁次:%2").arg(m_installation.today.toString(m_source.dateFormat())).arg(npage),
        typeface(11, 10));
}

void ListWriter::functionLine()
{
    writeLine(m_request.nMidcol, m_request.cFunction, centred(12, 14));
}

void ListWriter::headLines()
{
    for (const QString& line : m_request.cHead) {
        CellStyle style = typeface(11, 11);
        style.wrap = line.startsWith('!');
        // `wrap` counts as 1 when set, which cuts off the leading "!".
        writeLine(1, line.mid(style.wrap), style);
    }
}

void ListWriter::writeCaptions()
{
    int index = 0;
    for (const ExportColumn& column : m_request.columns) {
        CellStyle style = typeface(column.font, column.size > 0 ? column.size : 11);
        style.mediumEdges = CellStyle::Top | CellStyle::Bottom;
        style.thinEdges = CellStyle::Left | CellStyle::Right;
        m_sheet.at(nRow - 1, index++) = {column.caption, style};
    }
    ++nRow;
}

// Elements beyond the last column are dropped. A font without a valid face and style digit keeps
// the cell's style. typeface() gives a whole new style, so decimals, wrapping and edges have to be
// set after it.
void ListWriter::listdata(const std::vector<Element>& elements, int lineType)
{
    const int columns = static_cast<int>(m_formulas.size());
    for (int i = 0; i < std::min<int>(columns, std::ssize(elements)); ++i) {
        const Element& element = elements[i];
        Cell& cell = m_sheet.at(nRow - 1, i);
        cell.value = element.value.value_or(QString());
        if (isChoice(element.font / 10) && isChoice(element.font % 10))
            cell.style = typeface(element.font, element.size);
        cell.style.decimals = element.decimals;
        cell.style.wrap = lineType < 0;
        cell.style.thinEdges = edgesOf(lineType, i == 0, i == columns - 1);
        // The blank keeps a long text from running on across the sheet.
        if (i == columns - 1 && lineType != 0 && lineType != -99)
            m_sheet.at(nRow - 1, columns).value = QString(" ");
    }
    ++nRow;
}

// Sums appear only to the right of the label. With the label in column 1, as for subtotals, a
// summed column 0 or 1 shows no sum.
void ListWriter::writeSums(const QString& label, size_t labelColumn, const std::vector<Decimal>& sums,
                           int lineType)
{
    std::vector<Element> elements;
    for (const ExportColumn& column : m_request.columns) {
        const size_t index = elements.size();
        Element& element = elements.emplace_back(Element{std::nullopt, column.font, column.size});
        if (index == labelColumn)
            element.value = label;
        else if (index > labelColumn && isSummed(column))
            element = {sums[index], column.font, column.size, column.decimals};
    }
    listdata(elements, lineType);
}

void ListWriter::eprint_s()
{
    writeSums(m_installation.wording("小計:共%1 筆", "Subtotal:%1 records").arg(nsubcounter, 4), 1,
              m_subtotals, m_request.nLinetype == 0 ? 0 : 2);
}

void ListWriter::eprint_e()
{
    writeSums(m_installation.wording("總計:共%1 筆", "Total:%1 records").arg(ncounter, 4), 0, m_totals, 2);
}

void ListWriter::eprint_l()
{
    // At least two elements, since the name goes into the second; with a single column listdata()
    // drops it.
    std::vector<Element> elements(std::max<size_t>(m_formulas.size(), 2));
    elements[1].value = m_compiler.compile("ctmname")(m_place);
    listdata(elements, 2);
}

void eprint(const Installation& installation, const Report& report, const ListExport& request)
{
    ListWriter writer(installation, report, request);
    installation.msgbox(installation.wording("C MS.Excel資料轉檔中,請稍待...........",
                                             "C MS.Excel please wait for data conversion...."));
    showSheet(installation, writer.write());
}

} // namespace workshop

#include "reports/pages/paginator.h"

#include "reports/layout/layout_file.h"
#include "reports/pages/band_strips.h"
#include "reports/pages/page_furniture.h"
#include "reports/pages/table_strips.h"

namespace workshop {
namespace {

constexpr double tolerance = 0.01;
constexpr int rowsBetweenReports = 64;

double heightOf(const std::vector<Strip>& strips)
{
    double height = 0;
    for (const Strip& strip : strips)
        height += strip.height;
    return height;
}

/// Cuts a strip that no page can hold between two lines, and returns the part below the cut.
Strip cutOff(Strip& strip, double room)
{
    Strip rest{strip.kind};
    std::vector<PageText> kept;
    for (PageText text : strip.texts) {
        const int lines =
            std::clamp(static_cast<int>((room - text.box.top()) / text.lineHeight()), 0, text.lineCount());
        const auto part = [&](int first, int count, double top) {
            PageText cut = text;
            if (count < text.lineCount()) {
                cut.wrapped = text.wrapped.mid(first, count);
                cut.text = cut.wrapped.join('\n');
            }
            cut.box = {text.box.left(), top, text.box.width(), cut.height()};
            return cut;
        };
        if (lines > 0)
            kept.push_back(part(0, lines, text.box.top()));
        if (lines < text.lineCount()) {
            rest.texts.push_back(part(lines, text.lineCount() - lines, std::max(text.box.top() - room, 0.0)));
            rest.height = std::max(rest.height, rest.texts.back().box.bottom() + house::rowPadding);
        }
    }
    strip.texts = kept;
    rest.height = std::max(rest.height, strip.height - room);
    const auto carryOver = [&](auto& from, auto& to) {
        for (auto mark : from)
            if (mark.box.bottom() > room) {
                mark.box.setCoords(mark.box.left(),
                                   std::max(mark.box.top() + rest.height - strip.height, 0.0),
                                   mark.box.right(), mark.box.bottom() + rest.height - strip.height);
                to.push_back(mark);
            }
        std::erase_if(from, [&](const auto& mark) { return mark.box.bottom() > room; });
    };
    carryOver(strip.shapes, rest.shapes);
    carryOver(strip.pictures, rest.pictures);
    strip.height = room;
    return rest;
}

class Paginator {
public:
    Paginator(const Installation& installation, const Report& report, const Layout& layout,
              const Advance& advance)
        : m_layout(layout), m_advance(advance), m_fileName(layoutFileName(installation, report.layout)),
          m_source(installation, report),
          m_values(layout, m_fileName, m_source), m_page{layout, m_values, Typesetter(layout.font),
                                                         QRectF({}, layout.paper.millimetres())
                                                             .adjusted(layout.paper.left, layout.paper.top,
                                                                       -layout.paper.right,
                                                                       -layout.paper.bottom)},
          m_table(m_page, {0, 0, m_source.rowCount()}), m_bands(m_page, installation),
          m_linesPerPage(m_table.isEmpty()         ? 0
                         : report.linesPerPage > 0 ? report.linesPerPage
                                                   : layout.linesPerPage)
    {
    }

    Printout run()
    {
        const Place whole{0, 0, m_source.rowCount()};
        if (whole.end > 0 || m_layout.labels.width == 0)
            forEachRun(m_layout.each, whole, [this](const Place& document) { addDocument(document); });
        return {m_values.text(m_layout.title, whole).text,
                m_layout.paper.millimetres(),
                m_layout.paper.landscape,
                m_layout.font,
                m_table.edges(),
                m_layout.printer,
                std::move(m_pages)};
    }

private:
    /// Visits each run of rows that agree on `key`; without a key or without rows, the whole at once.
    void forEachRun(const QString& key, const Place& rows, const std::function<void(const Place&)>& visit)
    {
        if (key.isEmpty() || rows.first == rows.end)
            return visit(rows);
        const auto keyOf = [&](int row) { return m_values.value(key, {row, rows.first, rows.end}); };
        for (int first = rows.first, end = first; first < rows.end; first = end) {
            for (const Value shared = keyOf(end++); end < rows.end && keyOf(end) == shared;)
                ++end;
            visit({first, first, end});
        }
    }

    void addDocument(const Place& document)
    {
        m_document = document;
        m_row = document.first;
        m_firstPage = m_pages.size();
        m_pageTops.clear();
        startPage();
        if (m_layout.labels.width > 0)
            addLabels();
        else
            addBody();
        finishPages();
    }

    void addBody()
    {
        Place last = m_document;
        last.row = std::max(last.first, last.end - 1);
        std::vector<Strip> ending;
        const bool hasRows = last.end > last.first;
        const bool totalled = m_table.hasTotals() || (m_layout.style == Layout::Style::List && hasRows);
        if (!m_table.isEmpty() && totalled && !m_layout.totalLabel.isEmpty())
            ending.push_back(m_table.total(m_layout.totalLabel, last, true));
        ending.push_back(closingStrip(m_page, last));
        ending.push_back(m_bands.compose(Section::Summary, last));
        const double summary = ending.back().height;
        ending.push_back(signatureStrip(m_page, last));
        chooseRowHeight(heightOf(ending));

        // The last rows keep their totals with them, but a chart may stand on a page of its own.
        const bool charted =
            std::ranges::count(m_layout.summary.items, Layout::Item::Kind::Chart, &Layout::Item::kind) > 0;
        if (hasRows)
            addGroups(0, m_document, heightOf(ending) - (charted ? summary : 0));
        else if (!m_table.isEmpty() && m_layout.style == Layout::Style::List)
            add(m_table.filler("(無資料)", 0));
        if (m_linesPerPage > 0 && hasRows)
            padPage(heightOf(ending));
        for (Strip& strip : ending)
            add(std::move(strip));
    }

    /// A fixed number of lines shares what the heading and the ending leave of a page, within reason.
    void chooseRowHeight(double ending)
    {
        if (m_linesPerPage == 0)
            return;
        const double room = m_bottom - m_y - ending;
        m_rowHeight = std::clamp(room / m_linesPerPage, m_table.naturalRowHeight() * 0.6,
                                 m_table.naturalRowHeight() * 1.45);
    }

    /// Blank rows never push the ending onto a page of its own.
    void padPage(double ending)
    {
        for (QString remark = "***以下空白***"; m_lines < m_linesPerPage && fits(m_rowHeight + ending);
             ++m_lines)
            add(m_table.filler(std::exchange(remark, {}), m_rowHeight));
    }

    /// `totals` is the height of what follows the last of these rows, and stays on its page.
    void addGroups(size_t level, const Place& rows, double totals)
    {
        if (level == m_layout.groups.size())
            return addRows(rows, totals);
        const Layout::Group& group = m_layout.groups[level];
        forEachRun(group.by, rows, [&](Place run) {
            m_row = run.first;
            if (group.newPage && run.first != rows.first)
                startPage();
            if (!group.heading.isEmpty())
                m_waiting.push_back(
                    m_table.groupHeading(m_values.text(group.heading, run).text, static_cast<int>(level)));
            Strip subtotal = !group.subtotal.isEmpty() && m_table.hasTotals()
                                 ? m_table.total(group.subtotal, {run.end - 1, run.first, run.end}, false)
                                 : Strip();
            addGroups(level + 1, run, subtotal.height + (run.end == rows.end ? totals : 0));
            add(std::move(subtotal));
        });
    }

    void addRows(Place place, double totals)
    {
        for (place.row = place.first; place.row < place.end; ++place.row) {
            reach(place.row);
            Strip row = rowStrip(place, place.row == place.first);
            Strip band = m_bands.compose(Section::Detail, place);
            double needed = heightOf(m_waiting) + row.height + band.height;
            if (place.row + 1 == place.end && m_linesPerPage == 0 && needed + totals <= m_bottom - m_bodyTop)
                needed += totals;
            if ((m_linesPerPage > 0 && m_lines == m_linesPerPage) || (!fits(needed) && m_y > m_bodyTop)) {
                startPage();
                row = rowStrip(place, true);
            }
            if (band.height > 0 && row.height > 0) {
                // The band belongs to its row, so the rule goes below both.
                band.shapes.push_back(m_page.ruleAcross(band.height, house::rule, house::hairline));
                row.shapes.clear();
            }
            for (Strip& heading : std::exchange(m_waiting, {}))
                add(std::move(heading));
            add(std::move(row));
            add(std::move(band));
            ++m_lines;
        }
    }

    Strip rowStrip(const Place& place, bool startsRun)
    {
        return m_table.isEmpty() ? Strip() : m_table.row(place, m_rowHeight, startsRun);
    }

    void addLabels()
    {
        const Layout::Labels& labels = m_layout.labels;
        for (Place place = m_document; place.row < place.end;) {
            reach(place.row);
            Strip line{.height = m_layout.detail.height};
            for (int i = 0; i < labels.across && place.row < place.end; ++i, ++place.row) {
                const Strip label =
                    m_bands.compose(Section::Detail, place, Strip::Free, i * (labels.width + labels.gapX));
                std::ranges::copy(label.texts, std::back_inserter(line.texts));
                std::ranges::copy(label.shapes, std::back_inserter(line.shapes));
                std::ranges::copy(label.pictures, std::back_inserter(line.pictures));
                std::ranges::copy(label.parts, std::back_inserter(line.parts));
            }
            add(std::move(line));
            m_y += labels.gapY;
        }
    }

    void reach(int row)
    {
        m_row = row;
        if (row % rowsBetweenReports == 0)
            advanceOrCancel(m_advance, row, m_source.rowCount());
    }

    bool fits(double height) const { return m_y + height <= m_bottom + tolerance; }

    void add(Strip strip)
    {
        if (!fits(strip.height) && m_y > m_bodyTop && strip.height <= m_bottom - m_bodyTop)
            startPage();
        while (!fits(strip.height)) {
            const double whole = strip.height;
            Strip rest = cutOff(strip, std::max(m_bottom - m_y, 0.0));
            if (m_y == m_bodyTop && rest.height >= whole)
                throw LayoutError(m_fileName, "size", "文字比紙張還高");
            put(std::move(strip));
            startPage();
            strip = std::move(rest);
        }
        put(std::move(strip));
    }

    void put(Strip strip)
    {
        if (strip.height == 0)
            return;
        strip.top = m_y;
        m_y += strip.height;
        m_pages.back().push_back(std::move(strip));
    }

    /// What stands above the rows. It is made again when the number of pages is known.
    std::vector<Strip> topOfPage(const Place& place)
    {
        std::vector<Strip> strips{headingStrip(m_page, place),
                                  m_bands.compose(Section::PageHeader, place, Strip::Heading),
                                  headerStrip(m_page, place)};
        if (place.page == 1)
            strips.push_back(m_bands.compose(Section::TitleBand, place));
        strips.push_back(m_table.captions(place));
        return strips;
    }

    std::vector<Strip> footOfPage(const Place& place)
    {
        return {m_bands.compose(Section::PageFooter, place, Strip::Footer), footerStrip(m_page, place)};
    }

    void startPage()
    {
        m_pages.emplace_back();
        Place place = m_document;
        place.row = m_row;
        place.page = place.pages = static_cast<int>(m_pages.size() - m_firstPage);
        m_pageTops.push_back(place);
        // Whether this is the last page is not known yet, so there is room for either case.
        Place continued = place;
        ++continued.pages;
        m_y = m_bodyTop =
            m_page.area.top() + std::max(heightOf(topOfPage(place)), heightOf(topOfPage(continued)));
        m_bottom =
            m_page.area.bottom() - std::max(heightOf(footOfPage(place)), heightOf(footOfPage(continued)));
        m_lines = 0;
        if (m_bottom - m_bodyTop < m_table.naturalRowHeight())
            throw LayoutError(m_fileName, "paper", "紙張容不下表頭與表尾");
    }

    void finishPages()
    {
        for (Place place : m_pageTops) {
            place.pages = static_cast<int>(m_pageTops.size());
            Page& page = m_pages[m_firstPage + place.page - 1];
            std::vector<Strip> top = topOfPage(place);
            std::vector<Strip> foot = footOfPage(place);
            double y = m_page.area.top();
            for (Strip& strip : top)
                strip.top = std::exchange(y, y + strip.height);
            y = m_page.area.bottom();
            for (Strip& strip : foot | std::views::reverse)
                strip.top = y -= strip.height;
            page.insert(page.begin(), top.begin(), top.end());
            page.insert(page.end(), foot.begin(), foot.end());
            std::erase_if(page, [](const Strip& strip) { return strip.height == 0; });
        }
    }

    const Layout& m_layout;
    const Advance& m_advance;
    QString m_fileName;
    ReportSource m_source;
    LayoutValues m_values;
    Composition m_page;
    TableStrips m_table;
    BandStrips m_bands;
    int m_linesPerPage;
    std::vector<Page> m_pages;

    // The document in hand.
    Place m_document;
    size_t m_firstPage = 0;
    std::vector<Place> m_pageTops;
    double m_rowHeight = 0;
    int m_row = 0;
    /// Group headings, which go on the page of their first row.
    std::vector<Strip> m_waiting;

    // The page in hand.
    double m_y = 0;
    double m_bodyTop = 0;
    double m_bottom = 0;
    int m_lines = 0;
};

} // namespace

Printout paginate(const Installation& installation, const Report& report, const Advance& advance)
{
    return paginate(installation, report, loadLayout(installation, report.layout), advance);
}

Printout paginate(const Installation& installation, const Report& report, const Layout& layout,
                  const Advance& advance)
{
    return Paginator(installation, report, layout, advance).run();
}

} // namespace workshop

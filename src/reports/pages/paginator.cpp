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
    Paginator(const Installation& installation, const Report& report, const Layout& layout)
        : m_layout(layout), m_fileName(layoutFileName(installation, report.layout)),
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

    /// The printout without its pages.
    Printout heading()
    {
        const Place whole{0, 0, m_source.rowCount()};
        return {m_values.text(m_layout.title, whole).text,
                m_layout.paper.millimetres(),
                m_layout.paper.landscape,
                m_layout.font,
                m_table.edges(),
                m_layout.printer,
                {}};
    }

    /// One row, one line of labels, or the start or the end of a document or of a group. False at the end.
    bool step(const Advance& advance)
    {
        m_advance = &advance;
        switch (m_stage) {
        case Stage::NextDocument:
            if (const auto document = nextDocument())
                beginDocument(*document);
            else
                m_stage = Stage::Done;
            break;
        case Stage::Labels:
            if (m_labelPlace.row < m_labelPlace.end)
                addLabelLine();
            else
                endDocument();
            break;
        case Stage::Body:
            stepBody();
            break;
        case Stage::Ending:
            if (m_linesPerPage > 0 && m_document.end > m_document.first)
                padPage(heightOf(ending()));
            for (Strip& strip : std::exchange(ending(), {}))
                add(std::move(strip));
            endDocument();
            break;
        case Stage::Done:
            break;
        }
        return m_stage != Stage::Done;
    }

    bool isFinished() const { return m_stage == Stage::Done; }
    int finalPages() const { return static_cast<int>(m_finalPages); }
    /// The pages that nothing more is put on.
    int settledPages() const
    {
        const bool between = m_stage == Stage::NextDocument || m_stage == Stage::Done;
        return static_cast<int>(between ? m_pages.size() : std::max<size_t>(m_pages.size(), 1) - 1);
    }

    /// A settled page of the document in hand, with its heading and footer, whose page count is still open.
    Page provisional(int index)
    {
        Page page = m_pages.at(index);
        Place place = m_pageTops.at(index - m_firstPage);
        place.pages = Place::countOpen;
        furnish(page, place);
        return page;
    }

    const Page& page(int index) const { return m_pages.at(index); }
    std::vector<Page> take() { return std::move(m_pages); }

private:
    enum class Stage { NextDocument, Labels, Body, Ending, Done };

    /// A level of grouping whose runs are being laid out; the last level lays out rows.
    struct Frame {
        size_t level;
        Place rows;
        /// The height of what follows the last of these rows, and stays on its page.
        double totals;
        int next;
        /// The subtotal of the run in hand, which follows its rows.
        Strip subtotal = {};
        bool inRun = false;
        /// Whether these rows end the document, so that its ending follows them too.
        bool lastOfDocument = false;
    };

    /// The run of rows from `first` that agree on `key`; without a key or without rows, all of them.
    Place runFrom(const QString& key, const Place& rows, int first)
    {
        if (key.isEmpty() || rows.first == rows.end)
            return rows;
        const auto keyOf = [&](int row) { return m_values.value(key, {row, rows.first, rows.end}); };
        int end = first;
        for (const Value shared = keyOf(end++); end < rows.end && keyOf(end) == shared;)
            ++end;
        return {first, first, end};
    }

    /// A sheet of labels without rows has no document at all.
    std::optional<Place> nextDocument()
    {
        const Place whole{0, 0, m_source.rowCount()};
        if (!std::exchange(m_begun, true) && whole.end == 0 && m_layout.labels.width > 0)
            return std::nullopt;
        if (m_documents > 0 && m_nextDocument >= whole.end)
            return std::nullopt;
        ++m_documents;
        const Place document = runFrom(m_layout.each, whole, m_nextDocument);
        m_nextDocument = document.end;
        return document;
    }

    void beginDocument(const Place& document)
    {
        m_document = document;
        m_row = document.first;
        m_firstPage = m_pages.size();
        m_pageTops.clear();
        startPage();
        if (m_layout.labels.width > 0) {
            m_labelPlace = m_document;
            m_stage = Stage::Labels;
        } else {
            beginBody();
        }
    }

    void endDocument()
    {
        finishPages();
        m_finalPages = m_pages.size();
        m_stage = Stage::NextDocument;
    }

    void beginBody()
    {
        m_ending.clear();
        m_endingMade = false;
        // Slips share the page out by the height of their ending; a list makes its ending, with the totals
        // over every row, only as its last row comes.
        if (m_linesPerPage > 0)
            chooseRowHeight(heightOf(ending()));
        m_stage = Stage::Ending;
        if (m_document.end > m_document.first) {
            m_frames.push_back({0, m_document, 0, m_document.first, {}, false, true});
            m_stage = Stage::Body;
        } else if (!m_table.isEmpty() && m_layout.style == Layout::Style::List) {
            add(m_table.filler("(無資料)", 0));
        }
    }

    /// What follows the last row: the total, the closing, the summary and the signatures.
    std::vector<Strip>& ending()
    {
        if (std::exchange(m_endingMade, true))
            return m_ending;
        Place last = m_document;
        last.row = std::max(last.first, last.end - 1);
        const bool hasRows = last.end > last.first;
        const bool totalled = m_table.hasTotals() || (m_layout.style == Layout::Style::List && hasRows);
        if (!m_table.isEmpty() && totalled && !m_layout.totalLabel.isEmpty())
            m_ending.push_back(m_table.total(m_layout.totalLabel, last, true));
        m_ending.push_back(closingStrip(m_page, last));
        m_ending.push_back(m_bands.compose(Section::Summary, last));
        const double summary = m_ending.back().height;
        m_ending.push_back(signatureStrip(m_page, last));
        // The last rows keep their totals with them, but a chart may stand on a page of its own.
        const bool charted =
            std::ranges::count(m_layout.summary.items, Layout::Item::Kind::Chart, &Layout::Item::kind) > 0;
        m_endingRoom = heightOf(m_ending) - (charted ? summary : 0);
        return m_ending;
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

    void stepBody()
    {
        Frame& frame = m_frames.back();
        if (frame.level == m_layout.groups.size()) {
            if (const int row = frame.next++; row < frame.rows.end)
                addRow({row, frame.rows.first, frame.rows.end},
                       frame.lastOfDocument && row + 1 == frame.rows.end ? totalsAtTheEnd() : frame.totals);
            else
                m_frames.pop_back();
        } else if (frame.inRun) {
            frame.inRun = false;
            add(std::exchange(frame.subtotal, {}));
        } else if (frame.next < frame.rows.end) {
            const Layout::Group& group = m_layout.groups[frame.level];
            const Place run = runFrom(group.by, frame.rows, frame.next);
            frame.next = run.end;
            m_row = run.first;
            if (group.newPage && run.first != frame.rows.first)
                startPage();
            if (!group.heading.isEmpty())
                m_waiting.push_back(m_table.groupHeading(m_values.text(group.heading, run).text,
                                                         static_cast<int>(frame.level)));
            frame.subtotal = !group.subtotal.isEmpty() && m_table.hasTotals()
                                 ? m_table.total(group.subtotal, {run.end - 1, run.first, run.end}, false)
                                 : Strip();
            frame.inRun = true;
            const double totals = frame.subtotal.height + (run.end == frame.rows.end ? frame.totals : 0);
            const bool last = frame.lastOfDocument && run.end == frame.rows.end;
            m_frames.push_back({frame.level + 1, run, totals, run.first, {}, false, last});
        } else {
            m_frames.pop_back();
        }
        if (m_frames.empty())
            m_stage = Stage::Ending;
    }

    /// Below the last row: the subtotals of the runs that it ends, and the ending.
    double totalsAtTheEnd()
    {
        ending();
        double totals = m_endingRoom;
        for (size_t level = 0; level + 1 < m_frames.size(); ++level)
            totals = m_frames[level].subtotal.height + totals;
        return totals;
    }

    /// `totals` is the height of what follows the last row of the run, and stays on its page.
    void addRow(Place place, double totals)
    {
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

    Strip rowStrip(const Place& place, bool startsRun)
    {
        return m_table.isEmpty() ? Strip() : m_table.row(place, m_rowHeight, startsRun);
    }

    void addLabelLine()
    {
        const Layout::Labels& labels = m_layout.labels;
        Place& place = m_labelPlace;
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

    void reach(int row)
    {
        m_row = row;
        if (row % rowsBetweenReports == 0)
            advanceOrCancel(*m_advance, row, m_source.rowCount());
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
            furnish(m_pages[m_firstPage + place.page - 1], place);
        }
    }

    void furnish(Page& page, const Place& place)
    {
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

    const Layout& m_layout;
    const Advance* m_advance = nullptr;
    QString m_fileName;
    ReportSource m_source;
    LayoutValues m_values;
    Composition m_page;
    TableStrips m_table;
    BandStrips m_bands;
    int m_linesPerPage;
    std::vector<Page> m_pages;

    Stage m_stage = Stage::NextDocument;
    bool m_begun = false;
    int m_documents = 0;
    int m_nextDocument = 0;
    /// The pages of the documents that have ended.
    size_t m_finalPages = 0;

    // The document in hand.
    Place m_document;
    std::vector<Strip> m_ending;
    bool m_endingMade = false;
    /// The height of the ending that stays with the last rows.
    double m_endingRoom = 0;
    std::vector<Frame> m_frames;
    Place m_labelPlace;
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

struct Pagination::Work {
    Work(const Installation& installation, const Report& report, std::unique_ptr<const Layout> layout)
        : installation(installation), layout(std::move(layout)),
          own(report.more ? std::make_unique<Report>(report) : nullptr), report(own ? *own : report),
          paginator(std::make_unique<Paginator>(installation, this->report, *this->layout)),
          heading(paginator->heading())
    {
    }

    /// A long report is laid out first from the rows read so far, until its first page is settled. Those
    /// pages are shown while the rest of the rows are read, and the whole report is then laid out afresh.
    enum class Stage { FirstRows, Reading, Whole };

    bool step(const Advance& advance)
    {
        if (stage == Stage::FirstRows) {
            if (paginator->settledPages() < 1 && paginator->step(advance))
                return true;
            for (int index = 0; index < paginator->settledPages(); ++index)
                early.push_back(pageOf(index));
            paginator.reset();
            stage = Stage::Reading;
            return true;
        }
        if (stage == Stage::Reading) {
            if (own->more(own->rows))
                return true;
            own->more = {};
            paginator = std::make_unique<Paginator>(installation, report, *layout);
            heading = paginator->heading();
            stage = Stage::Whole;
        }
        return paginator->step(advance);
    }

    int settledPages() const
    {
        const int laidOut = paginator ? paginator->settledPages() : 0;
        return std::max(laidOut, static_cast<int>(early.size()));
    }

    int finalPages() const { return stage == Stage::Whole ? paginator->finalPages() : 0; }

    Page pageOf(int index)
    {
        if (!paginator || index >= paginator->settledPages())
            return early.at(index);
        return index < paginator->finalPages() ? paginator->page(index) : paginator->provisional(index);
    }

    const Installation& installation;
    std::unique_ptr<const Layout> layout;
    /// The report whose rows are still being read, kept here as they come.
    std::unique_ptr<Report> own;
    const Report& report;
    std::unique_ptr<Paginator> paginator;
    Printout heading;
    Stage stage = own ? Stage::FirstRows : Stage::Whole;
    std::vector<Page> early;
};

Pagination::Pagination(const Installation& installation, const Report& report)
    : m_work(std::make_unique<Work>(installation, report,
                                    std::make_unique<const Layout>(loadLayout(installation, report.layout))))
{
}

Pagination::Pagination(const Installation& installation, const Report& report, const Layout& layout)
    // A copy: the layout that a caller hands over may not outlive the laying out, which goes on afterwards.
    : m_work(std::make_unique<Work>(installation, report, std::make_unique<const Layout>(layout)))
{
}

Pagination::~Pagination() = default;

bool Pagination::step(const Advance& advance)
{
    return m_work->step(advance);
}

void Pagination::finish(const Advance& advance)
{
    while (step(advance))
        ;
}

bool Pagination::isFinished() const
{
    return m_work->stage == Work::Stage::Whole && m_work->paginator->isFinished();
}

int Pagination::settledPages() const
{
    return m_work->settledPages();
}

int Pagination::finalPages() const
{
    return m_work->finalPages();
}

Page Pagination::page(int index)
{
    return m_work->pageOf(index);
}

const Printout& Pagination::heading() const
{
    return m_work->heading;
}

Printout Pagination::take()
{
    finish();
    Printout whole = m_work->heading;
    whole.pages = m_work->paginator->take();
    return whole;
}

Printout paginate(const Installation& installation, const Report& report, const Advance& advance)
{
    Pagination pagination(installation, report);
    pagination.finish(advance);
    return pagination.take();
}

Printout paginate(const Installation& installation, const Report& report, const Layout& layout,
                  const Advance& advance)
{
    Pagination pagination(installation, report, layout);
    pagination.finish(advance);
    return pagination.take();
}

} // namespace workshop

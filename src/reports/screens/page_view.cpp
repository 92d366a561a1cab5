/*
 * Draws the pages of a printout in one scrolled column and keeps track of the current page, the
 * zoom and the text last found. Positions follow from the scroll bars and from pitch(), the
 * distance from one page's top to the next, so whatever changes the zoom, the page count or the
 * viewport has to call layOut() before it scrolls. Scrolling, jumping and searching end in
 * setPage(), which keeps the page within the printout and calls onMoved.
 */
#include "reports/screens/page_view.h"

#include <QScrollBar>

namespace workshop {
namespace {

constexpr int gutter = 14;
constexpr std::array zoomSteps{25, 50, 75, 100, 125, 150, 200, 300, 400};
constexpr int widestFit = 125;

} // namespace

PageView::PageView()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void PageView::show(Printout printout)
{
    m_printout = std::move(printout);
    m_painter.emplace(m_printout);
    m_sought.clear();
    m_match = {};
    layOut();
    // m_page still holds the place in the former printout; setPage() brings it within the new one.
    setPage(m_page);
}

void PageView::append(Page page)
{
    m_printout.pages.push_back(std::move(page));
    layOut();
    if (m_page == 0)
        setPage(1);
}

void PageView::replace(int index, Page page)
{
    // The number of pages stays the same, so a repaint is enough. at() throws for an index that is
    // not there.
    m_printout.pages.at(index) = std::move(page);
    viewport()->update();
}

int PageView::zoom() const
{
    // At least 1, so that a printout without paper does not divide by zero. Paper 210 mm wide at
    // 96 dpi is about 794 pixels; a viewport of 828 leaves 800 of them, which gives 100 per cent.
    const double trueWidth = std::max(m_printout.paper.width(), 1.0) * logicalDpiX() / 25.4;
    return m_zoom.value_or(
        std::clamp(int((viewport()->width() - 2 * gutter) * 100 / trueWidth), zoomSteps.front(), widestFit));
}

void PageView::setZoom(int percent)
{
    // The place is kept in pages: 2500 at a pitch of 1000 is 2.5, which at a pitch of 500 becomes
    // 1250. layOut() has to come between, or the old range would limit the new value.
    const double place = double(verticalScrollBar()->value()) / pitch();
    m_zoom = std::clamp(percent, zoomSteps.front(), zoomSteps.back());
    layOut();
    verticalScrollBar()->setValue(qRound(place * pitch()));
    setPage(m_page);
}

void PageView::zoomBy(int steps)
{
    // The zoom may lie between two steps. From 110, larger gives 125 and smaller gives 100; from
    // 100 exactly, 125 and 75.
    const auto above = std::ranges::upper_bound(zoomSteps, zoom());
    const auto notBelow = std::ranges::lower_bound(zoomSteps, zoom());
    const auto index = (steps > 0 ? above - 1 : notBelow) - zoomSteps.begin() + steps;
    setZoom(zoomSteps[std::clamp<qsizetype>(index, 0, zoomSteps.size() - 1)]);
}

double PageView::pixelsPerMillimetre() const
{
    return zoom() / 100.0 * logicalDpiX() / 25.4;
}

int PageView::pitch() const
{
    // At least the gutter, so it can be divided by even when there is no paper.
    return qRound(std::max(m_printout.paper.height(), 0.0) * pixelsPerMillimetre()) + gutter;
}

QRectF PageView::paperOf(int page) const
{
    const QSize size = (m_printout.paper * pixelsPerMillimetre()).toSize();
    return QRect({std::max((viewport()->width() - size.width()) / 2, gutter) - horizontalScrollBar()->value(),
                  gutter + (page - 1) * pitch() - verticalScrollBar()->value()},
                 size);
}

void PageView::layOut()
{
    const QSize room = viewport()->size();
    // Each pitch includes the gutter below its page; the extra one lies above the first. Where all
    // fits, the maximum turns negative and Qt leaves 0 as the only value.
    verticalScrollBar()->setRange(0, m_printout.count() * pitch() + gutter - room.height());
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setRange(0, int(paperOf(1).width()) + 2 * gutter - room.width());
    horizontalScrollBar()->setPageStep(room.width());
    viewport()->update();
}

void PageView::setPage(int page)
{
    // The count is applied last, so that an empty printout gives page 0.
    m_page = std::min(std::max(page, 1), m_printout.count());
    if (onMoved)
        onMoved();
}

void PageView::goTo(int page)
{
    // Scrolling sets the page by what is in the middle of the view. Near the end the bar may not
    // get as far as the page asked for, so setPage() follows and decides.
    verticalScrollBar()->setValue((std::min(page, m_printout.count()) - 1) * pitch());
    setPage(page);
}

std::vector<PageView::Match> PageView::matchesOf(const QString& sought) const
{
    std::vector<Match> matches;
    for (int page = 1; page <= m_printout.count(); ++page)
        for (const Strip& strip : m_printout.pages[page - 1])
            for (const PageText& text : strip.texts)
                if (text.text.contains(sought, Qt::CaseInsensitive))
                    matches.push_back({page, text.box.translated(0, strip.top)});
    // Boxes are relative to their strip; adding its top makes them relative to the page.
    return matches;
}

bool PageView::findNext(const QString& sought)
{
    const std::vector<Match> matches = matchesOf(sought);
    // The same text again goes one match on, another text starts at the first. With three matches
    // the fourth search gives 3 % 3 = 0, the first again.
    m_matchNumber = std::exchange(m_sought, sought) == sought ? m_matchNumber + 1 : 0;
    m_match = matches.empty() ? Match() : matches[m_matchNumber % matches.size()];
    viewport()->update();
    if (matches.empty())
        return false;
    // How far into its page the view must scroll to have the match in the middle; the scroll bars
    // limit what goes past their ends.
    const QPoint within =
        (m_match.box.center() * pixelsPerMillimetre()).toPoint() - viewport()->rect().center();
    verticalScrollBar()->setValue((m_match.page - 1) * pitch() + within.y());
    horizontalScrollBar()->setValue(within.x());
    setPage(m_match.page);
    return true;
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x8c, 0x96, 0x98));
    // Starts at the first page in view, so a long report costs no more to paint than a short one.
    for (int page = verticalScrollBar()->value() / pitch() + 1;
         page <= m_printout.count() && paperOf(page).top() < height(); ++page) {
        const QRectF paper = paperOf(page);
        painter.fillRect(paper.translated(2, 2), QColor(0, 0, 0, 50));
        painter.fillRect(paper, Qt::white);
        painter.save();
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        const double scale = pixelsPerMillimetre();
        m_painter->paint(painter, page - 1, scale);
        // Pages count from 1, so the page 0 of an empty match marks nothing. The mark is
        // translucent and goes over the text.
        if (page == m_match.page)
            painter.fillRect(QRectF(m_match.box.topLeft() * scale, m_match.box.size() * scale),
                             QColor(255, 200, 0, 100));
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    // Until a zoom is set it follows the width of the viewport, so the height of the pages may
    // change as well.
    layOut();
    setPage(m_page);
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier && event->angleDelta().y() != 0)
        zoomBy(event->angleDelta().y() > 0 ? 1 : -1);
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    // For End, the count is read after beforeEnd has run, so that pages added by it are included.
    if (event->key() == Qt::Key_Home)
        goTo(1);
    else if (event->key() == Qt::Key_End && (!beforeEnd || beforeEnd()))
        goTo(m_printout.count());
    else if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)
        zoomBy(event->key() == Qt::Key_Plus ? 1 : -1);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    // The current page is the one half a view below the top, or half a pitch where pages are
    // small. With a pitch of 300 and a view of 900, the top of the report gives 150 / 300 + 1 = 1,
    // where half the view would give 2.
    setPage((verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2) / pitch() + 1);
}

} // namespace workshop

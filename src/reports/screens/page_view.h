// The pages of a report, one below the other, to scroll, zoom and search.
#pragma once

#include "reports/pages/page_painter.h"

#include <QAbstractScrollArea>

namespace workshop {

class PageView : public QAbstractScrollArea {
public:
    PageView();

    /// Keeps the zoom, and as far as it can the place.
    void show(Printout printout);
    const Printout& printout() const { return m_printout; }
    /// Adds a page at the end, while the rest of the report is still being laid out.
    void append(Page page);
    /// Puts a page in place of one that is shown (from 0), as when its page count has become known.
    void replace(int index, Page page);

    /// From 1; 0 while there is none.
    int currentPage() const { return m_page; }
    void goTo(int page);
    /// Per cent of the true size. Until it is set, a page is as wide as reads well.
    int zoom() const;
    void setZoom(int percent);
    void zoomBy(int steps);
    /// Marks and shows the next text that holds `sought`, going round to the start. False when none does.
    bool findNext(const QString& sought);

    /// Before the End key goes to the last page: false stays.
    std::function<bool()> beforeEnd;
    /// After the page or the zoom has changed.
    std::function<void()> onMoved;

    QSize sizeHint() const override { return {880, 520}; }

protected:
    double pixelsPerMillimetre() const;
    /// In the viewport.
    QRectF paperOf(int page) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Match {
        int page = 0;
        QRectF box;
    };

    int pitch() const;
    void layOut();
    void setPage(int page);
    std::vector<Match> matchesOf(const QString& sought) const;

    Printout m_printout;
    std::optional<PagePainter> m_painter;
    std::optional<int> m_zoom;
    int m_page = 0;
    QString m_sought;
    size_t m_matchNumber = 0;
    Match m_match;
};

} // namespace workshop

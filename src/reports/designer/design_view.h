// The designer's pages, on which parts are selected, moved and resized by mouse and by the arrow keys.
#pragma once

#include "reports/designer/layout_draft.h"
#include "reports/screens/page_view.h"

namespace workshop {

class DesignView : public PageView {
public:
    /// `changed` is called after the draft or its selection has changed, and shows the new pages.
    DesignView(LayoutDraft& draft, std::function<void()> changed);

    /// In the viewport; empty for a part that these pages do not print.
    QRectF boxOf(LayoutPart part) const;
    void scrollTo(LayoutPart part);
    /// Arrows move the selected part, and with Shift resize it. False for any other key.
    bool takeKey(const QKeyEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// A part by its body, or by the edges that are pulled.
    struct Grip {
        PlacedPart placed;
        Qt::Edges edges = {};
    };
    struct Drag {
        Grip grip;
        QPointF start;
        Layout before;
        /// The column to the right of the one that is resized.
        std::optional<LayoutPart> neighbour;
        std::optional<PlacedPart> target = {};
        bool moved = false;
    };

    /// With their boxes in the viewport.
    std::vector<PlacedPart> placedParts() const;
    std::optional<PlacedPart> partAt(QPointF point) const;
    std::optional<Grip> gripAt(QPointF point) const;
    Qt::Edges edgesOf(LayoutPart part) const;
    std::optional<LayoutPart> columnAfter(const PlacedPart& column) const;

    QRectF pulled(const Layout::Item& item, const QRectF& shown, Qt::Edges edges, QPointF distance) const;
    void dragBy(QPointF distance);
    void resizeColumns(double distance);
    void resizeByKey(QPoint direction);
    void paintSelection(QPainter& painter, const PlacedPart& placed) const;

    LayoutDraft& m_draft;
    std::function<void()> m_changed;
    std::optional<Drag> m_drag;
};

} // namespace workshop

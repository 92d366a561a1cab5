/*
 * Lets parts of a layout be picked, moved and resized on the printed pages, by mouse or arrow
 * keys. placedParts() turns the printout's millimetres into viewport pixels, and hit tests,
 * scrolling and painting start from it. A press picks a Grip and keeps a copy of the layout; moves
 * work out the change from the state at the press and the whole distance so far, and write it to
 * the draft; the release ends the step. After a change m_changed is called, which shows new pages,
 * so boxes must be asked for anew.
 */
#include "reports/designer/design_view.h"

#include "framework/theme.h"

#include <QScrollBar>

namespace workshop {
namespace {

using Item = Layout::Item;

constexpr double reach = 4;           ///< pixels from an edge that still take hold of it
constexpr double narrowestColumn = 4; ///< millimetres
constexpr Qt::Edges everyEdge = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr QColor selectionColour{0xe0, 0x7b, 0x00};

QRectF grown(const QRectF& box, double by)
{
    return box.adjusted(-by, -by, by, by);
}

/// A thin box keeps a middle to be moved by, and a line is pulled by its ends alone.
Qt::Edges edgesNear(const QRectF& box, QPointF point)
{
    if (!grown(box, reach).contains(point))
        return {};
    const auto side = [](double at, double low, double high, Qt::Edge lowEdge, Qt::Edge highEdge) {
        // A box 8 pixels wide gives 2 to either edge and keeps 4 to be moved by; where low and
        // high meet, as in the height of a flat line, there is no edge to pull.
        const double inward = std::min(reach, (high - low) / 4);
        return high == low           ? Qt::Edges()
               : at >= high - inward ? Qt::Edges(highEdge)
               : at <= low + inward  ? Qt::Edges(lowEdge)
                                     : Qt::Edges();
    };
    return side(point.x(), box.left(), box.right(), Qt::LeftEdge, Qt::RightEdge) |
           side(point.y(), box.top(), box.bottom(), Qt::TopEdge, Qt::BottomEdge);
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool across = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool down = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (across && down)
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                           : Qt::SizeBDiagCursor;
    return across ? Qt::SizeHorCursor : down ? Qt::SizeVerCursor : Qt::OpenHandCursor;
}

double toHalves(double length)
{
    // 2.3 becomes 4.6, rounds to 5 and comes back as 2.5.
    return std::round(length * 2) / 2;
}

QPoint directionOf(int key)
{
    return {(key == Qt::Key_Right) - (key == Qt::Key_Left), (key == Qt::Key_Down) - (key == Qt::Key_Up)};
}

} // namespace

DesignView::DesignView(LayoutDraft& draft, std::function<void()> changed)
    : m_draft(draft), m_changed(std::move(changed))
{
    // Without tracking, moves come just while a button is held, and the cursor could not show what
    // lies under it.
    viewport()->setMouseTracking(true);
}

std::vector<PlacedPart> DesignView::placedParts() const
{
    const double scale = pixelsPerMillimetre();
    std::vector<PlacedPart> parts;
    for (int number = 1; number <= printout().count(); ++number) {
        const Page& page = printout().pages[number - 1];
        // The bottom of the page's last table strip. A column's box is stretched down to it, so
        // that the column can be taken hold of along the whole table.
        double tableEnd = 0;
        for (const Strip& strip : page)
            if (strip.isTable())
                tableEnd = strip.top + strip.height;
        for (const Strip& strip : page) {
            for (auto [part, box] : strip.parts) {
                box.translate(0, strip.top);
                if (part.section == Section::Columns)
                    box.setBottom(tableEnd);
                parts.push_back(
                    {part, {paperOf(number).topLeft() + box.topLeft() * scale, box.size() * scale}});
            }
        }
    }
    return parts;
}

QRectF DesignView::boxOf(LayoutPart part) const
{
    const auto parts = placedParts();
    const auto found = std::ranges::find(parts, part, &PlacedPart::part);
    // The half pixel on each side keeps a flat line from giving an empty box, since an empty box
    // means that the part is not on these pages.
    return found == parts.end() ? QRectF() : grown(found->box, 0.5);
}

void DesignView::scrollTo(LayoutPart part)
{
    const QRectF box = boxOf(part);
    // Scrolling during a drag would move the pages away under the pointer.
    if (m_drag || box.isEmpty())
        return;
    // A part at 900 in a viewport 600 high scrolls by 900 - 200, and so lands a third of the way
    // down.
    if (box.bottom() < 0 || box.top() > viewport()->height() - 20)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + int(box.top()) -
                                      viewport()->height() / 3);
    if (box.right() < 0 || box.left() > viewport()->width() - 20)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(box.left()) - 20);
}

/// Of parts that lie on one another, an item before a column and the smaller before the larger.
std::optional<PlacedPart> DesignView::partAt(QPointF point) const
{
    const auto rank = [](const PlacedPart& placed) {
        // Tuples compare from the left, and false comes before true: parts without an index lose
        // to those with one, then columns lose to the rest, and the area decides last.
        return std::tuple(placed.part.index < 0, placed.part.section == Section::Columns,
                          placed.box.width() * placed.box.height());
    };
    std::optional<PlacedPart> best;
    for (const PlacedPart& placed : placedParts()) {
        // A line has no area to hit, so it is given 4 pixels around it.
        const bool isLine = placed.box.width() == 0 || placed.box.height() == 0;
        if (grown(placed.box, isLine ? reach : 0).contains(point) && (!best || rank(placed) < rank(*best)))
            best = placed;
    }
    return best;
}

Qt::Edges DesignView::edgesOf(LayoutPart part) const
{
    if (!isBand(part.section))
        return part.section == Section::Columns ? Qt::RightEdge : Qt::Edges();
    return part.index < 0 ? Qt::BottomEdge : everyEdge;
}

std::optional<LayoutPart> DesignView::columnAfter(const PlacedPart& column) const
{
    // A greater index is enough, so columns that are not printed are passed over. Without a later
    // column there is nothing to share width with, and gripAt() offers no edge.
    for (const PlacedPart& placed : placedParts())
        if (placed.part.section == Section::Columns && placed.part.index > column.part.index)
            return placed.part;
    return std::nullopt;
}

// Edges come before bodies. A column's edge can be pulled without selecting the column first,
// unless an item lies under the pointer; other parts give their edges once they are selected, so
// the first click on them picks the body.
std::optional<DesignView::Grip> DesignView::gripAt(QPointF point) const
{
    const auto body = partAt(point);
    const bool onItem = body && isBand(body->part.section) && body->part.index >= 0;
    for (const PlacedPart& placed : placedParts()) {
        const Qt::Edges edges = edgesNear(placed.box, point) & edgesOf(placed.part);
        if (edges && (placed.part.section == Section::Columns ? !onItem && columnAfter(placed)
                                                              : placed.part == m_draft.selected()))
            return Grip{placed, edges};
    }
    return body ? std::optional(Grip{*body}) : std::nullopt;
}

void DesignView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto grip = gripAt(event->position());
    m_draft.select(grip ? grip->placed.part : LayoutPart());
    m_draft.endStep();
    // The copy taken here lets later moves be worked out from the start, so that rounding does not
    // add up. The neighbour is needed for pulling a column's edge, and gripAt() gives such an edge
    // just where there is one.
    if (grip)
        m_drag = Drag{*grip, event->position(), m_draft.layout(), columnAfter(grip->placed)};
    m_changed();
}

void DesignView::mouseMoveEvent(QMouseEvent* event)
{
    // A drag is also dropped when the button is up or the selection has gone elsewhere; what is
    // left is a plain move, which sets the cursor.
    if (!m_drag || !(event->buttons() & Qt::LeftButton) || m_drag->grip.placed.part != m_draft.selected()) {
        m_drag.reset();
        const auto grip = gripAt(event->position());
        const bool isHeld = grip && (grip->edges || grip->placed.part.index >= 0);
        return viewport()->setCursor(isHeld ? cursorFor(grip->edges) : Qt::ArrowCursor);
    }
    const QPointF distance = event->position() - m_drag->start;
    // Once the pointer has gone 4 pixels, across and down added up, moved stays set, so the part
    // can also be brought back to where it was.
    if (!(m_drag->moved |= distance.manhattanLength() >= reach))
        return;
    dragBy(distance / pixelsPerMillimetre());
    m_changed();
}

void DesignView::mouseReleaseEvent(QMouseEvent*)
{
    const auto drag = std::exchange(m_drag, std::nullopt);
    // Dropping part 1 on part 4 moves it by 3 places, and on itself by 0.
    if (drag && drag->target && drag->grip.placed.part == m_draft.selected())
        m_draft.moveBy(drag->target->part.index - m_draft.selected().index);
    m_draft.endStep();
    m_changed();
}

void DesignView::dragBy(QPointF distance)
{
    const auto& [placed, edges] = m_drag->grip;
    const LayoutPart part = placed.part;
    const QPointF snapped(toHalves(distance.x()), toHalves(distance.y()));
    // item() looks at the selection, and indexing into the copy works because mouseMoveEvent() has
    // checked that the selection is still the gripped part.
    if (m_draft.item()) {
        const Item& item = bandOf(m_drag->before, part.section).items[part.index];
        m_draft.place(pulled(item, placed.box, edges, snapped), "drag");
    } else if (edges & Qt::BottomEdge) {
        const double height = toHalves(placed.box.height() / pixelsPerMillimetre() + distance.y());
        m_draft.change([&](Layout& layout) { bandOf(layout, part.section).height = std::max(height, 1.0); },
                       "drag");
    } else if (edges) {
        resizeColumns(distance.x());
    } else if (part.index >= 0) {
        const QPointF pointer = m_drag->start + distance * pixelsPerMillimetre();
        // Cleared first, so that a release away from the other parts moves nothing.
        m_drag->target.reset();
        for (const PlacedPart& other : placedParts())
            if (other.part.section == part.section && other.part.index >= 0 && other.box.contains(pointer))
                m_drag->target = other;
    }
}

/// A text without a width or a height of its own starts from the size that it is shown in.
QRectF DesignView::pulled(const Item& item, const QRectF& shown, Qt::Edges edges, QPointF distance) const
{
    QRectF box(item.x, item.y, item.width, item.height);
    if (!edges)
        return box.translated(distance);
    const double least = item.kind == Item::Kind::Line ? 0 : 1;
    // Filled in just for a direction that is really pulled; the other one keeps its 0, and so has
    // no size of its own.
    if (edges & (Qt::LeftEdge | Qt::RightEdge) && distance.x() != 0 && item.width == 0)
        box.setWidth(toHalves(shown.width() / pixelsPerMillimetre()));
    if (edges & (Qt::TopEdge | Qt::BottomEdge) && distance.y() != 0 && item.height == 0)
        box.setHeight(toHalves(shown.height() / pixelsPerMillimetre()));
    // The opposite side stays put: where least is 1, a box from 10 to 30 whose left is pulled by
    // 25 stops at 29, and by -15 at 0.
    if (edges & Qt::LeftEdge && distance.x() != 0)
        box.setLeft(std::max(std::min(box.left() + distance.x(), box.right() - least), 0.0));
    if (edges & Qt::TopEdge && distance.y() != 0)
        box.setTop(std::max(std::min(box.top() + distance.y(), box.bottom() - least), 0.0));
    if (edges & Qt::RightEdge && distance.x() != 0)
        box.setWidth(std::max(box.width() + distance.x(), least));
    if (edges & Qt::BottomEdge && distance.y() != 0)
        box.setHeight(std::max(box.height() + distance.y(), least));
    return box;
}

/// What one column gains its neighbour gives, so that the other columns stay where they are.
void DesignView::resizeColumns(double distance)
{
    const int left = m_drag->grip.placed.part.index;
    const int right = m_drag->neighbour->index;
    const double weight = m_drag->before.columns[left].width;
    const double both = weight + m_drag->before.columns[right].width;
    // Widths are shares, not millimetres. With 2 and 3, and the left one shown 40 millimetres
    // wide, a millimetre is 0.05: pulling by 10 gives 2.5 and 2.5.
    const double perMillimetre = weight * pixelsPerMillimetre() / m_drag->grip.placed.box.width();
    // Half of both caps the least width, or std::clamp would get a lower bound above its upper one
    // when the two columns are very narrow.
    const double least = std::min(narrowestColumn * perMillimetre, both / 2);
    const double wanted = std::clamp(weight + distance * perMillimetre, least, both - least);
    const auto tenths = [](double width) { return std::max(std::round(width * 10), 1.0) / 10; };
    m_draft.change(
        [&](Layout& layout) {
            layout.columns[left].width = tenths(wanted);
            // Taken from the rounded left width, so that the sum holds: 2.25 of 4.5 gives 2.3 and
            // 2.2, not 2.3 twice.
            layout.columns[right].width = tenths(both - tenths(wanted));
        },
        "drag");
}

bool DesignView::takeKey(const QKeyEvent& event)
{
    const QPoint direction = directionOf(event.key());
    // False hands the key back, and the pages' control then offers it to the shared keys. An arrow
    // with Ctrl does not get that far, being taken here.
    if (direction.isNull() || event.modifiers() & Qt::AltModifier)
        return false;
    const bool resizes = event.modifiers() & Qt::ShiftModifier;
    if (const Item* item = m_draft.item()) {
        const QPointF distance = QPointF(direction) * (event.modifiers() & Qt::ControlModifier ? 0.1 : 1);
        const Qt::Edges edges = resizes ? Qt::RightEdge | Qt::BottomEdge : Qt::Edges();
        m_draft.place(pulled(*item, boxOf(m_draft.selected()), edges, distance), "keys");
    } else if (resizes) {
        resizeByKey(direction);
    } else {
        m_draft.moveBy(direction.x() + direction.y(), "keys");
    }
    m_changed();
    return true;
}

void DesignView::resizeByKey(QPoint direction)
{
    const LayoutPart part = m_draft.selected();
    const double height = std::round(boxOf(part).height() / pixelsPerMillimetre());
    const auto resize = [&](Layout& layout) {
        if (m_draft.column()) {
            double& width = layout.columns[part.index].width;
            // A step that would bring the width to 0 or below is not taken: 1 stays 1, while 1.5
            // becomes 0.5.
            width += width + direction.x() > 0 ? direction.x() : 0;
        } else if (part.section == Section::Header && part.index >= 0) {
            int& span = layout.header[part.index].span;
            span = std::max(std::min(span + direction.x(), layout.headerAcross), 1);
        } else if (isBand(part.section) && direction.y() != 0) {
            double& own = bandOf(layout, part.section).height;
            // A band without a height of its own grows from the height at which it is shown.
            own = std::max((own > 0 ? own : height) + direction.y(), 1.0);
        }
    };
    m_draft.change(resize, "keys");
}

void DesignView::paintEvent(QPaintEvent* event)
{
    PageView::paintEvent(event);
    QPainter painter(viewport());
    const auto parts = placedParts();
    painter.setPen(QPen(QColor(0x9d, 0xb8, 0xbb), 1, Qt::DotLine));
    for (const PlacedPart& placed : parts)
        if (isBand(placed.part.section) || placed.part.section == Section::Columns)
            painter.drawRect(placed.box.toRect());
    for (const PlacedPart& placed : parts)
        if (placed.part == m_draft.selected())
            paintSelection(painter, placed);
    if (m_drag && m_drag->target) {
        QColor tint = accentColour;
        tint.setAlpha(50);
        painter.fillRect(m_drag->target->box, tint);
    }
}

void DesignView::paintSelection(QPainter& painter, const PlacedPart& placed) const
{
    const QRectF box = placed.box.toRect();
    QColor tint = selectionColour;
    tint.setAlpha(22);
    painter.setPen(selectionColour);
    painter.setBrush(tint);
    painter.drawRect(box);
    painter.setBrush(hasFocus() ? selectionColour : QColor(Qt::white));
    const Qt::Edges edges = edgesOf(placed.part);
    QList<QPointF> handles;
    // The corners come first, because everyEdge contains the bottom edge too. The last column gets
    // no handle, having no neighbour to trade width with.
    if (edges == everyEdge)
        handles = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    else if (edges & Qt::BottomEdge)
        handles = {{box.center().x(), box.bottom()}};
    else if (edges && columnAfter(placed))
        handles = {{box.right(), box.top() + 12}};
    for (const QPointF& handle : handles)
        painter.drawRect(QRectF(handle - QPointF(3, 3), QSizeF(6, 6)));
}

} // namespace workshop

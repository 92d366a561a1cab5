/*
 * Paints a rounded button with an icon and a caption in one of six looks, and handles its keys.
 * paintEvent() scales the painter so that layouts are written in units of scale 1, takes the
 * palette for the look and state from colours(), and hands the body to one of three layout
 * methods. These draw through paintIcon() and paintText(), which leave the scaled units and work
 * in widget pixels. Arrow keys move the focus to the nearest tile on that side, judged by the
 * tiles' places on the display.
 */
#include "shell/tile.h"

#include "framework/theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace workshop {
namespace {

/// The accent colour, thinned with white.
QColor tint(double strength)
{
    // Strength 0 gives white and 1 the accent itself: a channel of 55 at 0.07 becomes 255 - 200 *
    // 0.07 = 241.
    const auto mix = [=](int channel) { return qRound(255 + (channel - 255) * strength); };
    return {mix(accentColour.red()), mix(accentColour.green()), mix(accentColour.blue())};
}

QColor white(int alpha)
{
    return {255, 255, 255, alpha};
}

} // namespace

Tile::Tile(Look look, const QString& iconName, const QString& caption) : m_look(look), m_iconName(iconName)
{
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves; colours() depends on underMouse() and
    // would otherwise show a stale face.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The scale must stay above zero, since paintEvent() divides by it.
void Tile::setScale(double scale)
{
    m_scale = scale;
    update();
}

Tile::Colours Tile::colours() const
{
    // 0 at rest or disabled, 1 under the pointer, 2 pressed. Pressed is tested first, because a
    // pressed tile is usually under the pointer too.
    const int stress = !isEnabled() ? 0 : isDown() ? 2 : underMouse() ? 1 : 0;
    // The face is clear at rest, then has alpha 30 or 60. Hint and badge stay unset, as
    // paintStacked() uses neither.
    if (m_look == Quick)
        return {white(30 * stress), white(isEnabled() ? 255 : 105), {}, {}, white(isEnabled() ? 255 : 105)};
    if (!isEnabled()) {
        const QColor grey(0xA3, 0xA9, 0xAB);
        return {QColor(0xF7, 0xF7, 0xF5), grey, grey, QColor(0xEC, 0xED, 0xEB), grey};
    }
    if (m_look == MainStep || m_look == Banner)
        return {accentColour.darker(100 + 12 * stress), Qt::white, white(215), white(40), Qt::white};
    return {tint(0.07 + 0.07 * stress), inkColour, hintColour, tint(0.17 + 0.07 * stress), accentColour};
}

void Tile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is measured at scale 1.
    const QRectF area(0, 0, width() / m_scale, height() / m_scale);
    painter.scale(m_scale, m_scale);

    const Colours look = colours();
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.face);
    painter.drawRoundedRect(area, 10, 10);
    if (m_look == Step || m_look == MainStep)
        paintStep(painter, area, look);
    else if (m_look == Banner)
        paintBanner(painter, area, look);
    else
        paintStacked(painter, area, look);
    if (!m_hotKey.isEmpty())
        paintHotKey(painter, area, look);

    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const double inset = m_look == MainStep ? 4 : 1;
        painter.setPen(QPen(look.icon, 2));
        painter.setBrush(Qt::NoBrush);
        // Taking the inset off the radius keeps the ring's corners parallel to the tile's.
        painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), 10 - inset, 10 - inset);
    }
}

void Tile::paintStep(QPainter& painter, const QRectF& area, const Colours& colours) const
{
    const double top = area.center().y() - 60;
    const QRectF badge(20, top, 56, 56);
    // The pen is still the NoPen of paintEvent(), so the badge gets no outline.
    painter.setBrush(colours.badge);
    painter.drawRoundedRect(badge, 14, 14);
    paintIcon(painter, badge.center(), 34, colours.icon);
    painter.setPen(colours.text);
    paintText(painter, {20, top + 66, area.width() - 28, 32}, Qt::AlignLeft, text(), 22, true);
    painter.setPen(colours.hint);
    paintText(painter, {20, top + 100, area.width() - 28, 22}, Qt::AlignLeft, m_hint, 14);
}

void Tile::paintStacked(QPainter& painter, const QRectF& area, const Colours& colours) const
{
    const double iconSize = m_look == Plain ? 36 : 26;
    const double gap = m_look == Plain ? 12 : 5;
    // A Plain tile needs 36 + 12 + 20 = 68 units, so its icon starts 34 above the middle.
    const double top = area.center().y() - (iconSize + gap + 20) / 2;
    paintIcon(painter, {area.center().x(), top + iconSize / 2}, iconSize, colours.icon);
    painter.setPen(colours.text);
    paintText(painter, {2, top + iconSize + gap, area.width() - 4, 22}, Qt::AlignHCenter, text(),
              m_look == Plain ? 16 : 14);
}

void Tile::paintBanner(QPainter& painter, const QRectF& area, const Colours& colours) const
{
    paintIcon(painter, {22, area.center().y()}, 20, colours.icon);
    painter.setPen(colours.text);
    paintText(painter, area.adjusted(42, 0, -10, 0), Qt::AlignLeft, text(), 16, true);
}

void Tile::paintHotKey(QPainter& painter, const QRectF& area, const Colours& colours) const
{
    // Wide enough for "Alt+Q" as well as for "F4", in the unscaled units of the tile.
    QFont face = font();
    face.setPixelSize(14);
    // The extra 12 leaves 6 units free on both sides, so that rounding the font size does not make
    // paintText() elide the key.
    const double width = std::max(30.0, QFontMetricsF(face).horizontalAdvance(m_hotKey) + 12);
    const QRectF cap(area.right() - 9 - width, 9, width, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.badge);
    painter.drawRoundedRect(cap, 5, 5);
    painter.setPen(colours.icon);
    paintText(painter, cap, Qt::AlignHCenter, m_hotKey, 14);
}

void Tile::paintIcon(QPainter& painter, const QPointF& centre, double size, const QColor& colour) const
{
    // Unscaled and on whole pixels, so that the lines stay sharp.
    QRect place(QPoint(), QSize(1, 1) * qRound(size * m_scale));
    place.moveCenter((centre * m_scale).toPoint());
    painter.save();
    painter.resetTransform();
    // Carries the colour's alpha over to the icon: the 105 of a disabled Quick tile gives about
    // 0.41.
    painter.setOpacity(colour.alphaF());
    // Qualified, because the inherited QAbstractButton::icon() would be found first.
    workshop::icon(m_iconName, colour).paint(&painter, place);
    painter.restore();
}

void Tile::paintText(QPainter& painter, const QRectF& area, int alignment, const QString& text, int size,
                     bool bold) const
{
    QFont face = font();
    face.setPixelSize(qRound(size * m_scale));
    face.setBold(bold);
    // Must come before resetTransform(), while the painter still maps tile units to pixels. The
    // caller's pen stays in force and colours the text.
    const QRectF place = painter.transform().mapRect(area);
    painter.save();
    painter.resetTransform();
    painter.setFont(face);
    painter.drawText(place, alignment | Qt::AlignVCenter | Qt::TextDontClip,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, qRound(place.width())));
    painter.restore();
}

void Tile::keyPressEvent(QKeyEvent* event)
{
    // Arrows are taken here because QAbstractButton moves the focus with them in its own way. Keys
    // that it ignores go on to the parent, which can treat them as hot keys.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return click();
    case Qt::Key_Left:
        return focusNeighbour({-1, 0});
    case Qt::Key_Right:
        return focusNeighbour({1, 0});
    case Qt::Key_Up:
        return focusNeighbour({0, -1});
    case Qt::Key_Down:
        return focusNeighbour({0, 1});
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void Tile::focusNeighbour(QPoint direction)
{
    const auto placeOf = [](const QWidget* tile) { return QRect(tile->mapToGlobal(QPoint()), tile->size()); };
    const QRect here = placeOf(this);
    const QPoint sideways(direction.y(), direction.x());
    QWidget* nearest = this;
    int least = INT_MAX;
    // The focus chain is a ring through the window, so the walk ends back at this tile. If no tile
    // fits, the focus stays here.
    for (QWidget* other = nextInFocusChain(); other != this; other = other->nextInFocusChain()) {
        if (!dynamic_cast<Tile*>(other) || !other->isVisible() || !other->isEnabled())
            continue;
        const QRect there = placeOf(other);
        const QPoint way = there.center() - here.center();
        const QPoint reach((here.width() + there.width()) / 2, (here.height() + there.height()) / 2);
        const auto along = [](QPoint a, QPoint b) { return QPoint::dotProduct(a, b); };
        // The space between the facing edges. It is negative for a tile on the wrong side; -1 is
        // let through for what integer halving loses.
        const int gap = along(way, direction) - std::abs(along(reach, direction));
        const int aside = std::abs(along(way, sideways));
        // How far the tiles miss each other sideways. Going right from a 100 x 100 tile at (0, 0),
        // one of that size at (110, 110) scores 4 * 10 + 110 + 40 * 10 = 550 and one at (220, 0)
        // scores 4 * 120 = 480, so the farther one in the row wins.
        const int outOfLine = std::max(0, aside - std::abs(along(reach, sideways)));
        // A tile in the same row or column wins over a nearer one beside it.
        const int distance = 4 * gap + aside + 40 * outOfLine;
        if (gap >= -1 && distance < least) {
            least = distance;
            nearest = other;
        }
    }
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    nearest->setFocus(Qt::TabFocusReason);
    // Setting the focus on the tile that already has it repaints nothing, so the ring is asked for
    // here.
    update();
}

} // namespace workshop

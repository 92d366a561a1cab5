/*
 * Draws laid-out pages with a QPainter, converting millimetres into the painter's units and adding
 * each strip's top to the positions inside it. A page is painted in two rounds: shapes and
 * pictures of all strips, then all texts, so no fill can cover a text. Both `picture` and
 * `paintAll` go through `paint` and differ only in the scale and the surface they supply.
 */
#include "reports/pages/page_painter.h"

#include "core/error.h"

#include <QPagedPaintDevice>
#include <QPainterPath>

namespace workshop {
namespace {

/// The painter's unit is a tenth of a point.
constexpr double unitsPerMillimetre = 10 / millimetresPerPoint;
/// Below the top of a line, in type sizes: it centres Chinese characters on the line.
constexpr double baseline = 1.03;

QRectF inUnits(const QRectF& box, double top)
{
    return {QPointF(box.x(), box.y() + top) * unitsPerMillimetre, box.size() * unitsPerMillimetre};
}

void paintShape(QPainter& painter, const PageShape& shape, double top)
{
    const QRectF box = inUnits(shape.box, top);
    if (shape.kind == PageShape::Fill)
        return painter.fillRect(box, QColor(shape.colour));
    // Flat caps end a line exactly at its end points, however thick it is.
    const QPen pen(QColor(shape.colour), shape.thickness * unitsPerMillimetre, Qt::SolidLine, Qt::FlatCap,
                   Qt::MiterJoin);
    if (painter.pen() != pen)
        painter.setPen(pen);
    if (shape.kind == PageShape::Line)
        painter.drawLine(box.topLeft(), box.bottomRight());
    else
        painter.drawRect(box);
}

// A barcode is drawn as filled rectangles instead of a scaled image, which keeps its edges sharp
// at any resolution. Neighbouring black modules in a row become one rectangle, so no seam shows
// between them.
void paintPicture(QPainter& painter, const PagePicture& picture, double top)
{
    const QRectF box = inUnits(picture.box, top);
    const QImage& image = picture.image;
    if (!picture.isBarcode)
        return painter.drawImage(box, image);
    const QSizeF module(box.width() / image.width(), box.height() / image.height());
    QPainterPath bars;
    bars.setFillRule(Qt::WindingFill);
    // x runs one past the last column, so that a bar touching the right edge is closed too. With
    // black at 0 to 2 and white at 3, the bar is added at x = 3, three modules wide, and `start`
    // becomes 4.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0, start = 0; x <= image.width(); ++x) {
            if (x < image.width() && qGray(image.pixel(x, y)) == 0)
                continue;
            if (x > start)
                bars.addRect(box.x() + start * module.width(), box.y() + y * module.height(),
                             (x - start) * module.width(), module.height());
            start = x + 1;
        }
    painter.fillPath(bars, Qt::black);
}

} // namespace

void PagePainter::paint(QPainter& painter, int index, double dotsPerMillimetre) const
{
    const Page& page = m_pages.pages.at(index);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(dotsPerMillimetre / unitsPerMillimetre, dotsPerMillimetre / unitsPerMillimetre);
    for (const Strip& strip : page) {
        for (const PageShape& shape : strip.shapes)
            paintShape(painter, shape, strip.top);
        for (const PagePicture& picture : strip.pictures)
            paintPicture(painter, picture, strip.top);
    }
    // Font and pen are set only when they differ from the previous text's. This holds because
    // nothing else touches the painter during this round; the first text sets both, as the shapes
    // may have left another pen.
    const PageText* previous = nullptr;
    for (const Strip& strip : page)
        for (const PageText& text : strip.texts) {
            if (!previous || previous->size != text.size || previous->bold != text.bold)
                painter.setFont(m_type.font(text.size, text.bold));
            if (!previous || previous->colour != text.colour)
                painter.setPen(QColor(text.colour));
            paintText(painter, text, strip.top);
            previous = &text;
        }
    painter.restore();
}

// Uses the font and pen that `paint` has set.
void PagePainter::paintText(QPainter& painter, const PageText& text, double top) const
{
    for (int i = 0; i < text.lineCount(); ++i) {
        const QString& line = text.line(i);
        double x = text.box.left();
        // A line of 20 mm in a box of 30 moves by 10 when aligned right and by 5 when centred.
        if (text.align != Qt::AlignLeft)
            x += (text.box.width() - m_type.width(line, text.size, text.bold)) /
                 (text.align == Qt::AlignRight ? 1 : 2);
        // drawText takes the baseline, not the top of the line: at size 10 it lies 10.3 points
        // below the top.
        const double y =
            top + text.box.top() + i * text.lineHeight() + baseline * text.size * millimetresPerPoint;
        painter.drawText(QPointF(x, y) * unitsPerMillimetre, line);
    }
}

QImage PagePainter::picture(int index, int dotsPerInch) const
{
    const double scale = dotsPerInch / 25.4;
    // At 300 dots per inch, paper 210 mm wide becomes 2480 pixels.
    QImage image((m_pages.paper * scale).toSize(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so the paper must be filled first.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, index, scale);
    painter.end();
    // Stores the resolution with the image, so that its size on paper can be recovered.
    image.setDotsPerMeterX(qRound(scale * 1000));
    image.setDotsPerMeterY(qRound(scale * 1000));
    return image;
}

// The painter must already be active on `device`.
void PagePainter::paintAll(QPainter& painter, QPagedPaintDevice& device, const Advance& advance) const
{
    for (int index = 0; index < m_pages.count(); ++index) {
        advanceOrCancel(advance, index, m_pages.count());
        // The device starts with its first page open, so a new one is needed only from the second
        // on.
        if (index > 0 && !device.newPage())
            throw Error("無法輸出下一頁");
        paint(painter, index, device.logicalDpiX() / 25.4);
    }
}

} // namespace workshop

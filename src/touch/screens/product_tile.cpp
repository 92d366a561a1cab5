/*
 * Draws a product as a touch tile and reports a touch on it. The owner sets product and switches
 * and then calls refreshFace, which works out what the tile shows and asks for a repaint.
 * paintEvent draws from that stored face, so a change of product without refreshFace can leave the
 * two out of step. A left-button release inside the tile calls touched.
 */
#include "touch/screens/product_tile.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace workshop::touch {

ProductTile::ProductTile(TileLook look, int priceDecimals, QWidget* parent)
    : QWidget(parent), m_look(look), m_priceDecimals(priceDecimals)
{
    setMinimumSize(150, 110);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void ProductTile::refreshFace()
{
    // The qualified name is needed, because the member function hides the free one. The previous
    // face is passed in and replaced by the result.
    m_face = touch::refreshFace(m_look, product, switches, m_face,
                                [](const QString& path) { return QFileInfo::exists(path); });
    setAccessibleName(product.pgoodname.trimmed());
    update();
}

void ProductTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the 2-pixel outline inside the widget. At the minimum of 150 × 110 the area
    // is 144 × 104, and the price row takes 31.2 of its height.
    const QRectF area = QRectF(rect()).adjusted(3, 3, -3, -3);
    const bool blank = product.pgoodno.trimmed().isEmpty();
    painter.setPen(QPen(QColor(blank ? 0xc8c8c8 : 0x2f5d8a), 2));
    const QColor backdrop = m_look == TileLook::Coloured ? QColor(184, 225, 245) : QColor(0xeaf2fb);
    painter.setBrush(blank ? QColor(0xf2f2f2) : backdrop);
    painter.drawRoundedRect(area, 8, 8);

    const qreal priceHeight = area.height() * 0.3;
    QRectF body = area.adjusted(6, 6, -6, -6);
    // A figure alone reserves no row; it is drawn only beside a price or its backdrop.
    const bool priceRow = m_face.priceBackdrop || m_face.price;
    if (priceRow)
        body.setBottom(body.bottom() - priceHeight);

    if (m_face.image) {
        QRectF picture = body;
        if (m_face.nameBox)
            picture.setBottom(picture.bottom() - 30);
        // A picture that cannot be loaded gives a null pixmap, and the backdrop stays visible.
        if (const QPixmap pixmap(m_face.picture); !pixmap.isNull())
            painter.drawPixmap(picture, pixmap, QRectF());
    }
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setPen(QColor(0x1a1a1a));
    if (m_face.label) {
        painter.setFont(font);
        painter.drawText(body, Qt::AlignCenter | Qt::TextWordWrap, product.pgoodname.trimmed());
    }
    if (m_face.nameBox) {
        const QRectF name(body.left(), body.bottom() - 30, body.width(), 30);
        if (m_face.nameBackdrop)
            painter.fillRect(name, QColor(255, 255, 255, 210));
        font.setPixelSize(18);
        painter.setFont(font);
        painter.drawText(name, Qt::AlignCenter, product.pgoodname.trimmed());
    }
    if (priceRow) {
        const QRectF price(area.left() + 6, area.bottom() - priceHeight - 3, area.width() - 12, priceHeight);
        if (m_face.priceBackdrop) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xfff3c4));
            painter.drawRoundedRect(price, 5, 5);
        }
        font.setPixelSize(20);
        painter.setFont(font);
        // A figure of zero is left out together with its unit.
        if (m_face.figure && !product.figure.isZero()) {
            painter.setPen(QColor(0x2f5d8a));
            painter.drawText(price.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             product.figure.rounded(product.figureDecimals).toString(product.figureDecimals) +
                                 " " + product.figureUnit);
        }
        // The figures look leaves a price of 0 empty.
        if (m_face.price && !(m_look == TileLook::Figures && product.pprice.isZero())) {
            painter.setPen(QColor(0xa0340f));
            painter.drawText(price.adjusted(4, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                             product.pprice.toString(m_priceDecimals));
        }
    }
}

void ProductTile::mouseReleaseEvent(QMouseEvent* event)
{
    // Sliding off the tile before letting go cancels the touch. The last test allows for a tile
    // without a handler.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && touched)
        touched();
}

} // namespace workshop::touch

#include "shell/board.h"

#include "framework/theme.h"

#include <QPainter>

namespace workshop {
namespace {

/// What a maximised window leaves for the board on a 1366 x 768 display.
constexpr QSizeF designSize(1366, 690);

} // namespace

Board::Board()
{
    auto* page = new QVBoxLayout;
    page->addLayout(m_heading);
    page->addLayout(m_rows, 1);
    page->addLayout(m_commands);
    page->addLayout(m_foot);

    auto* whole = new QHBoxLayout(this);
    whole->setSizeConstraint(QLayout::SetNoConstraint);
    whole->addLayout(m_rail);
    whole->addLayout(page, 1);
    setMinimumSize(900, 500);

    space(whole, {}, 0);
    space(m_rail, {8, 14, 8, 12}, 4);
    space(page, {28, 16, 28, 10}, 12);
    space(m_heading, {2, 0, 2, 2}, 16);
    space(m_rows, {}, 14);
    space(m_commands, {}, 10);
    space(m_foot, {2, 0, 2, 0}, 22);
}

void Board::addQuick(Tile* tile)
{
    m_rail->addWidget(tile);
    adopt(tile);
    onScale([tile](double scale) { tile->setFixedSize(QSize(72, 68) * scale); });
}

void Board::addQuickGap()
{
    m_rail->addStretch();
}

void Board::addRow(int weight)
{
    m_lastRow = new QHBoxLayout;
    m_rows->addLayout(m_lastRow, weight);
    space(m_lastRow, {}, 14);
}

void Board::addCard(const QString& title, const std::vector<Tile*>& tiles, bool isFlow)
{
    auto* card = new QVBoxLayout;
    auto* line = new QHBoxLayout;
    m_lastRow->addLayout(card, 6 * static_cast<int>(tiles.size()) + 1); // the 1 is for the margins
    card->addWidget(label(title, 16, inkColour, true));
    card->addLayout(line, 1);
    space(card, {18, 12, 18, 16}, 9);
    space(line, {}, isFlow ? 34 : 10);
    m_cards.push_back(card);

    Tile* previous = nullptr;
    for (Tile* tile : tiles) {
        line->addWidget(tile, 1);
        adopt(tile);
        if (isFlow && previous)
            m_arrows.emplace_back(previous, tile);
        previous = tile;
    }
}

void Board::pin(QWidget* widget, QPoint place)
{
    m_commands->removeWidget(widget);
    widget->raise();
    onScale([=](double scale) { widget->setGeometry({place * scale, widget->sizeHint()}); });
}

QLabel* Board::label(const QString& text, int size, const QColor& colour, bool bold)
{
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QPalette colours;
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    onScale([=](double scale) {
        QFont face = label->font();
        face.setPixelSize(qRound(size * scale));
        face.setBold(bold);
        label->setFont(face);
    });
    return label;
}

void Board::onScale(std::function<void(double)> apply)
{
    if (m_scale > 0)
        apply(m_scale);
    m_scaled.push_back(std::move(apply));
}

void Board::space(QBoxLayout* layout, QMargins margins, int spacing)
{
    onScale([=](double scale) {
        layout->setContentsMargins(margins * scale);
        layout->setSpacing(qRound(spacing * scale));
    });
}

void Board::adopt(Tile* tile)
{
    onScale([tile](double scale) { tile->setScale(scale); });
}

void Board::resizeEvent(QResizeEvent*)
{
    // In steps, so that dragging the window's edge does not load a font for every pixel.
    const double fit = std::min(width() / designSize.width(), height() / designSize.height());
    const double scale = std::round(fit * 20) / 20;
    if (scale == std::exchange(m_scale, scale))
        return;
    for (const auto& apply : m_scaled)
        apply(scale);
    layout()->activate();
}

void Board::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 0, m_rail->geometry().right() + 1, height(), accentColour.darker(135));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0, 0, 0, 22));
    painter.setBrush(Qt::white);
    for (const QLayout* card : m_cards)
        painter.drawRoundedRect(QRectF(card->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 14 * m_scale,
                                14 * m_scale);

    QRect arrow(QPoint(), QSize(22, 22) * m_scale);
    painter.setOpacity(0.6);
    for (const auto& [from, to] : m_arrows) {
        arrow.moveCenter((from->geometry().topRight() + to->geometry().bottomLeft()) / 2);
        icon("next", accentColour).paint(&painter, arrow);
    }
}

} // namespace workshop

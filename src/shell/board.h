// The frame of a desktop: a rail of quick buttons, a heading, rows of cards that hold tiles, and a foot.
// Everything on it grows and shrinks with the window.
#pragma once

#include "shell/tile.h"

#include <QBoxLayout>
#include <QLabel>
#include <functional>

namespace workshop {

class Board : public QWidget {
public:
    Board();

    void addQuick(Tile* tile);
    /// The quick buttons that follow stand at the foot of the rail.
    void addQuickGap();
    /// Rows share the height by their weights.
    void addRow(int weight);
    /// A card in the last row, as wide as its share of the row's tiles. `isFlow` puts arrows between them.
    void addCard(const QString& title, const std::vector<Tile*>& tiles, bool isFlow = false);

    /// Lines for the desktop's own widgets: above the cards, and two below them.
    QHBoxLayout& heading() { return *m_heading; }
    QHBoxLayout& commands() { return *m_commands; }
    QHBoxLayout& foot() { return *m_foot; }

    /// Takes a widget out of the line of commands and keeps it at a place of the board, given at scale 1.
    void pin(QWidget* widget, QPoint place);
    /// A label whose text is `size` pixels high at scale 1.
    QLabel* label(const QString& text, int size, const QColor& colour, bool bold = false);
    /// Called with the scale once that is known, and whenever it changes.
    void onScale(std::function<void(double scale)> apply);

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void space(QBoxLayout* layout, QMargins margins, int spacing);
    void adopt(Tile* tile);

    std::vector<std::function<void(double)>> m_scaled;
    double m_scale = 0;
    QVBoxLayout* m_rail = new QVBoxLayout;
    QHBoxLayout* m_heading = new QHBoxLayout;
    QVBoxLayout* m_rows = new QVBoxLayout;
    QHBoxLayout* m_commands = new QHBoxLayout;
    QHBoxLayout* m_foot = new QHBoxLayout;
    QHBoxLayout* m_lastRow = nullptr;
    std::vector<QLayout*> m_cards;
    std::vector<std::pair<Tile*, Tile*>> m_arrows;
};

} // namespace workshop

// A product tile of the touch ordering screen: a picture or a name, and the price, in a large touch area.
// The screen fills its product and its display switches and refreshes it; a touch calls back.
#pragma once

#include "touch/rules/tile_face.h"

#include <QWidget>
#include <functional>

namespace workshop::touch {

class ProductTile : public QWidget {
public:
    ProductTile(TileLook look, int priceDecimals, QWidget* parent = nullptr);

    TileProduct product;
    TileSwitches switches;
    std::function<void()> touched;

    void refreshFace();
    const TileFace& face() const { return m_face; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TileLook m_look;
    int m_priceDecimals;
    TileFace m_face;
};

} // namespace workshop::touch

// `gsobj`: a tile that puts its goods into the screen's ten-place cart; a right-click opens the goods'
// parts master, for a user who may open it.
#pragma once

#include "touch/rules/cart.h"

#include <QWidget>

class QLabel;

namespace workshop {

class Screen;

namespace touch {

/// The screen that keeps the cart.
class CartHost {
public:
    virtual ~CartHost() = default;
    virtual Cart& cart() = 0;
    /// Shows the cart anew after a tile changed it.
    virtual void cartChanged() = 0;
};

class gsobj : public QWidget {
public:
    gsobj(Screen& screen, CartHost& host, int priceDecimals, QWidget* parent = nullptr);

    QString pgoodno, pgoodname, ppath;
    Decimal pprice;
    /// The variant code of the program: "001" keeps the tile's right in another place of the menu.
    QString softverno;

    void refresh();
    /// False when the cart is full.
    bool touch();
    void openPartsMaster();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Screen& m_screen;
    CartHost& m_host;
    int m_priceDecimals;
    QLabel *m_price, *m_picture, *m_number, *m_name;
};

} // namespace touch
} // namespace workshop

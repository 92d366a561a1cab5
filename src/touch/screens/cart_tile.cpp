/*
 * Shows one goods item as a tile with price, picture, number and name, and turns mouse clicks into
 * actions on the screen. The owner sets the public fields and then calls refresh(), since setting
 * them alone changes nothing on the face. A left click adds to the host's cart, and a right click
 * goes through the rights check to the parts master. The tile keeps references to the screen and
 * the host, so both must outlive it.
 */
#include "touch/screens/cart_tile.h"

#include "common/installation.h"
#include "framework/screen.h"
#include "framework/workspace.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace workshop::touch {

namespace {

/// The parts master's own place in the menu.
constexpr RightsKey partsMaster{2, 2};

QLabel* label(const QString& name, int pixels, QWidget* parent)
{
    auto* made = new QLabel(parent);
    made->setObjectName(name);
    made->setWordWrap(false);
    QFont font = made->font();
    font.setPixelSize(pixels);
    font.setBold(true);
    made->setFont(font);
    return made;
}

} // namespace

gsobj::gsobj(Screen& screen, CartHost& host, int priceDecimals, QWidget* parent)
    : QWidget(parent), m_screen(screen), m_host(host), m_priceDecimals(priceDecimals)
{
    setMinimumSize(160, 150);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    m_price = label("slabel3", 20, this);
    m_price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_picture = new QLabel(this);
    m_picture->setObjectName("image1");
    // The picture is stretched to the label's size without keeping its proportions.
    m_picture->setScaledContents(true);
    m_picture->setMinimumHeight(60);
    m_number = label("slabel1", 16, this);
    m_name = label("slabel2", 20, this);
    layout->addWidget(m_price);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_number);
    layout->addWidget(m_name);
}

void gsobj::refresh()
{
    m_number->setText(pgoodno);
    m_name->setText(pgoodname);
    // A zero price leaves the label blank rather than showing "$0".
    m_price->setText(pprice.isZero() ? QString() : "$" + pprice.toString(m_priceDecimals));
    const QString path = ppath.trimmed();
    // A blank path or a file that is not there hides the picture label; clearing it as well drops
    // the picture of the goods shown before.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        m_picture->setPixmap(QPixmap(path));
        m_picture->show();
    } else {
        m_picture->clear();
        m_picture->hide();
    }
}

// The host redraws the cart only after goods went in; a full cart gives the message and leaves the
// display alone.
bool gsobj::touch()
{
    if (!addToCart(m_host.cart(), {pgoodno, pgoodname, ppath, 1})) {
        m_screen.msgbox(cartFull);
        return false;
    }
    m_host.cartChanged();
    return true;
}

void gsobj::openPartsMaster()
{
    // The tile's own place in the menu and the parts master's both have to allow it, and the master opens
    // with the rights of its own place.
    const RightsKey tile = softverno == "001" ? RightsKey{12, 7} : RightsKey{11, 7};
    Workspace& workspace = m_screen.workspace();
    // Both rights are needed, so lacking either one refuses before anything opens.
    if (!workspace.mayOpen("goods", tile) || !workspace.mayOpen("goods", partsMaster)) {
        m_screen.msgbox("S 使用權限不足,不可使用此功能");
        return;
    }
    m_screen.open("goods", pgoodno.trimmed(), partsMaster);
}

void gsobj::mouseReleaseEvent(QMouseEvent* event)
{
    // Acting on release lets the user cancel: Qt sends the release to the tile that was pressed
    // even when the pointer has left it, and such a release does nothing.
    if (!rect().contains(event->position().toPoint()))
        return;
    if (event->button() == Qt::LeftButton)
        m_screen.guard([this] { touch(); });
    else if (event->button() == Qt::RightButton)
        m_screen.guard([this] { openPartsMaster(); });
}

} // namespace workshop::touch

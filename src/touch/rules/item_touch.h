// The two-level screen: a menu button lists the menu's items, and a touch on an item adds it to the sale
// with its set-meal components, a flavour set chosen in a window, the customer's price, a dated offer, a
// weight read from the scale and a pairing promotion.
#pragma once

#include "touch/rules/button_array.h"
#include "touch/rules/touch_host.h"

namespace workshop::touch {

/// An item as its button shows it.
struct ItemButton {
    QString tsmno;
    int pkno = 0;
    QString goodname;
    Decimal price;
    bool pimgmk = false; ///< a picture button; with the setting, the touch asks for the quantity
};

/// The items of a menu, as the menu button and the goods pager list them.
ListDescriptor itemsOf(const QString& tsmno, bool onServer, const QString& programCode);
/// The menus listed on the menu page.
ListDescriptor listedMenus(bool onServer, const QString& programCode);

/// False when it stopped early: the quantity refused, or a server that failed. A server that fails leaves
/// the sale as it was.
bool touchItem(TouchContext& context, const ItemButton& button);

} // namespace workshop::touch

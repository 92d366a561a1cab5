// A touch on a goods button of the ordering screen: one menu entry of a category becomes a sale line, with
// its size, flavours, set-meal components, customer discount and promotions, and the customer sees it.
#pragma once

#include "store/row.h"
#include "touch/rules/touch_host.h"

#include <QDateTime>

namespace workshop::touch {

/// False when the touch stopped early: a blank choice, a goods whose sale is stopped or refused by a
/// promotion, or a server that failed. A server that fails leaves the sale as it was before the touch.
bool touchGoods(TouchContext& context, const GoodsButton& button);

/// The price that a goods button of the entry carries: the goods' list price, or the entry's own where that
/// is 0. Every page of goods follows the same rule.
Decimal entryPrice(TouchSource& source, const Row& entry);

/// The 30-character key of a choice: the group code in 20 characters and the item's key in 10.
QString choiceKey(const QString& gtstno, int pkno);
/// The quantity that the choice string gives the key: nothing when the key is not chosen; 1 when its
/// quantity is blank or 0.
std::optional<Decimal> chosenQuantity(const QString& choice, const QString& key);

/// What the promotions see of the touch.
struct PromotionTouch {
    EntryKey entry;
    QString sizeText;
    int group = 0;
    QDateTime now; ///< the computer's clock: promotions follow it, not the sale's date
};

/// The promotions tried on the sale's line at `main`, which the touch has just added. Empty, or the message
/// that refuses the goods; add-on lines are appended to the sale.
QString applyPromotions(TouchContext& context, int main, const PromotionTouch& touch);

/// The quantity of an entry ordered so far that a promotion may count.
Decimal countedQuantity(const Sale& sale, const EntryKey& entry, int quantityDecimals);

/// Writes the customer display for the sale's current line, as the goods button does.
void showGoodsLine(TouchContext& context, const Totals& totals);

} // namespace workshop::touch

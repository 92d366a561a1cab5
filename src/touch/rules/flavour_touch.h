// The flavour buttons: on the ordering screen they change the flavours of the current sale line; in a
// flavour-choosing window they keep the window's choice within its flavour set's limits.
#pragma once

#include "touch/rules/touch_host.h"

namespace workshop::touch {

/// One flavour as its button shows it.
struct FlavourButton {
    QString tasteno;
    QString name;
    Decimal addprice;
    bool selected = false;
};

/// The surcharge text: empty for 0, "+5" or "-5" with the price decimals.
QString surchargeText(const Decimal& price, int priceDecimals);
/// Whether a code list holds the flavour code, as ten characters after a comma.
bool listHolds(const QString& codes, const QString& tasteno);

/// A touch on the flavour button `touched` of the page `page` of the ordering screen. False when the server
/// failed; the line is then as it was.
bool touchFlavour(TouchContext& context, std::vector<FlavourButton>& page, int touched);

/// The pole display and the second screen after a touch of the flavour buttons or of the two-level screen's
/// items: the line current now, and the order's total. The item list is written anew, or only the rows of
/// the lines given.
void showItemDisplays(TouchContext& context, const Totals& totals, const std::vector<int>* newKeys = nullptr);

/// The flavour-choosing window's choice.
struct FlavourWindow {
    QString pmemo;     ///< the code list
    QString prem;      ///< the names
    Decimal paddprice; ///< the surcharge
    QString pnowthno;  ///< the flavour set whose limits hold
    std::vector<FlavourButton> buttons;
};

/// A touch on a button of the window; false when the set's limits refuse it.
bool touchWindowFlavour(TouchContext& context, FlavourWindow& window, int touched);

} // namespace workshop::touch

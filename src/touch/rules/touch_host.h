// What the touch components need of the ordering screen that places them: the sale, the boxes they read and
// fill, the dialogs they open and the one call that hands the focus back to the line grid. The screen
// implements it; the rules never see a widget.
#pragma once

#include "touch/rules/sale.h"

#include <vector>

namespace workshop {

class Installation;

namespace touch {

class CustomerDisplay;
class TouchSource;

/// A menu entry of a category, as a goods button shows it.
struct EntryKey {
    QString tsmno;
    int kpkno = 0; ///< category
    int pkno = 0;  ///< entry
};

struct GoodsButton {
    EntryKey entry;
    QString goodno;
    QString goodname;
    Decimal price; ///< above 0 it takes the place of the goods' list price
};

/// What the size-and-flavour dialog hands back.
struct SizeFlavourAnswer {
    bool confirmed = false;
    Decimal sizePrice, flavourPrice, mealPrice;
    QString sizeCodes, sizeText, flavourCodes, flavourText;
};

/// What the set-meal dialog hands back: the choice string (a 30-character item key and a 5-place quantity
/// for each item), its text and the surcharge.
struct MealAnswer {
    QString choice;
    QString text;
    Decimal price;
};

/// The add-on that a quantity promotion offers.
struct AddOnOffer {
    QString goodname; ///< of the touched entry
    QString addOnGoodno, addOnName;
    Decimal addOnCost, addOnListPrice;
    Decimal promprice, promdis;
    Decimal required, offered, counted;
    Decimal maxqty; ///< how many the counted quantity earns
};
struct AddOnAnswer {
    Decimal quantity = 1;
    bool confirmed = false;
};

/// A partner goods of a combination promotion, offered for choosing.
struct CombinationChoice {
    QString goodno, goodname2, mkdname;
    Decimal saleprice, promprice;
    Decimal selqty;
    bool chosen = false;
};

/// What the screen's boxes and the sale's tax depend on.
struct HostBoxes {
    QString customer;    ///< the customer key box
    QString invoiceKind; ///< 三聯 asks for the tax to be worked out
    Decimal typedTax;    ///< the tax box
};

class TouchHost {
public:
    virtual ~TouchHost() = default;

    virtual Sale& sale() = 0;
    virtual HostBoxes boxes() const = 0;
    /// The totals, the number of lines and the total quantity, into their boxes.
    virtual void showTotals(const Totals& totals) = 0;
    /// The name and quantity of the line just touched.
    virtual void showTouched(const QString& name, const Decimal& quantity) = 0;
    /// Refreshes the line grid on the current line and gives it the focus.
    virtual void handFocusBack() = 0;
    /// The quantity keypad, on the current line.
    virtual void openKeypad() = 0;

    virtual SizeFlavourAnswer chooseSizeAndFlavours(const EntryKey& entry, bool categoryFlavours) = 0;
    virtual MealAnswer chooseMeal(const EntryKey& entry) = 0;
    virtual AddOnAnswer chooseAddOn(const AddOnOffer& offer) = 0;
    virtual void chooseCombination(std::vector<CombinationChoice>& choices) = 0;

    // The two-level screen's items ask these; a screen without them orders without.
    /// The quantity typed on the keypad; 0 or nothing adds nothing.
    virtual std::optional<Decimal> typeQuantity() { return std::nullopt; }
    /// The flavours of an item's flavour set, chosen in a window: codes, names and surcharge. Nothing when
    /// the person leaves without choosing.
    virtual std::optional<SizeFlavourAnswer> chooseFlavourSet(const EntryKey&, const QString& /*fsetno*/,
                                                              const QString& /*itemName*/)
    {
        return std::nullopt;
    }
    /// The number of the pairing promotion chosen among the candidates; empty for none.
    virtual QString choosePairing(const std::vector<QString>& /*promonos*/) { return {}; }
    /// The scale of the screen, when it has one.
    virtual class Scale* scale() { return nullptr; }
    /// The program code that some lists are ordered by.
    virtual QString programCode() const { return {}; }
};

/// The program code under which the server lists menus and items by their display order first.
inline const QString indexedMenusProgram = "MORANDEL42";

/// Whatever one touch works with.
struct TouchContext {
    Installation& installation;
    TouchSource& source;
    TouchHost& host;
    CustomerDisplay& display;
};

Decimals decimalsOf(const Installation& installation);

} // namespace touch
} // namespace workshop

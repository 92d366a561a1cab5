// The options of touch ordering, by meaning.
#pragma once

#include "common/option.h"

namespace workshop::option {

/// The currency text of price captions is the code at 92-94 when 95 holds "!"; otherwise "NT".
inline constexpr Flag ownCurrencyCaption{Sysmark::Zero, 95, '!'};
inline constexpr TextOption currencyCaption{Sysmark::Zero, 92, 3};

/// Buttons take their caption colours and fonts (136 and 138) and back colours (136 and 137) from their rows.
inline constexpr FlagUnless touchRowFores{Sysmark::Eight, 136};
inline constexpr FlagUnless touchRowFonts{Sysmark::Eight, 138};
inline constexpr FlagUnless touchRowBacks{Sysmark::Eight, 137};

/// The goods button's cost is the standard cost when this is "0".
inline constexpr FlagUnless touchMovingCost{Sysmark::Main, 328};
/// The goods button reads the no-discount mark of the menu entry.
inline constexpr Flag touchEntryNoDiscount{Sysmark::Three, 381};
/// The goods button applies the customer's discount.
inline constexpr Flag touchCustomerDiscount{Sysmark::Eight, 317};
/// The tax rate is the sale's own; otherwise a fixed 5 %.
inline constexpr Flag touchSaleTaxRate{Sysmark::Four, 235, '!'};

/// The five promotions of the goods button.
inline constexpr Flag promotionTimedSale{Sysmark::Eight, 362};
inline constexpr Flag promotionTimed{Sysmark::Eight, 363};
inline constexpr Flag promotionQuantity{Sysmark::Eight, 364};
inline constexpr Flag promotionAmount{Sysmark::Eight, 365};
inline constexpr Flag promotionCombination{Sysmark::Eight, 366};

/// What the goods button shows the customer: "1" the pole display, "2" the second screen.
enum class TouchDisplay { None = 0, Pole = 1, SecondScreen = 2 };
inline constexpr Choice<TouchDisplay> touchDisplay{Sysmark::Three, 91};
/// The second screen also keeps the list of items.
inline constexpr Flag secondScreenItems{Sysmark::Eight, 390};
/// The pole display's kind and layout.
enum class PoleKind { Text = 0, PriceAndTotal = 1, EightDigit = 2 };
inline constexpr Choice<PoleKind> touchPoleKind{Sysmark::Eight, 396};
enum class PoleLayoutChoice { TwoLine = 0, FullWidth = 1, DoubleWidth = 2 };
inline constexpr Choice<PoleLayoutChoice> touchPoleLayout{Sysmark::Seven, 367};
/// The pole display's width in bytes; 0 is 30.
inline constexpr NumberOption touchPoleWidth{Sysmark::Eight, 397, 2};
/// The eight-digit display shows the unit price when this is "0", else the total.
inline constexpr FlagUnless eightDigitShowsTotal{Sysmark::Zero, 171};
/// The flavour buttons' pole display and its kind ("0" full-width, "1" price and total, "2" eight-digit).
inline constexpr Flag flavourPole{Sysmark::Main, 300};
inline constexpr Choice<PoleKind> flavourPoleKind{Sysmark::Main, 387};
/// The flavour buttons' second screen: on at 199, with its item list while 200 holds "0".
inline constexpr Flag flavourSecondScreen{Sysmark::Main, 199};
inline constexpr Flag flavourSecondScreenList{Sysmark::Main, 200, '0'};

/// The table plan.
inline constexpr NumberOption tableServiceCharge{Sysmark::Seven, 258, 5};
inline constexpr Flag tableShowsAmount{Sysmark::Seven, 340};
inline constexpr NumberOption tableFirstWarning{Sysmark::Eight, 358, 2};
inline constexpr NumberOption tableSecondWarning{Sysmark::Eight, 360, 2};
/// "0": the person who orders is verified on a screen; otherwise the login's salesperson.
inline constexpr FlagUnless tableLoginOrders{Sysmark::Eight, 369};
/// The verification screen of the person who orders: "0" the first, otherwise the second.
inline constexpr FlagUnless verifyOnOtherScreen{Sysmark::Seven, 323};
/// "!": a station is known by its machine name; otherwise by this run's key.
inline constexpr Flag stationByMachine{Sysmark::Zero, 96, '!'};
/// "0": a split draws the compact face.
inline constexpr FlagUnless splitFullFace{Sysmark::Seven, 350};

/// The two-level screen's items.
inline constexpr Flag itemAsksQuantity{Sysmark::Two, 392};
inline constexpr Flag itemFlavourSets{Sysmark::Five, 373};
inline constexpr Flag itemFlavourSetsHere{Sysmark::Five, 376, '0'};
inline constexpr Flag touchScaleOn{Sysmark::Zero, 172};
inline constexpr Flag touchScaleHere{Sysmark::Zero, 173, '0'};
inline constexpr NumberOption touchScaleSetting{Sysmark::Zero, 174, 2};
inline constexpr NumberOption touchScaleTries{Sysmark::Zero, 177, 2};
/// "1" the customer's discount, "2" the member price; only on the server.
enum class ItemCustomerPrice { None = 0, Discount = 1, MemberPrice = 2 };
inline constexpr Choice<ItemCustomerPrice> itemCustomerPrice{Sysmark::Two, 353};
inline constexpr Flag itemPairing{Sysmark::Nine, 305};
inline constexpr Flag pairingDiscountShowsAmount{Sysmark::Two, 394};

} // namespace workshop::option

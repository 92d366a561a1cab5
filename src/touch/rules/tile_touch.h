// A touch on a product tile: one sequence of steps that every class of tile runs, each class told by a
// profile row that says which steps run, where its switches lie and how it prices, weighs and stores.
#pragma once

#include "common/option.h"
#include "store/row.h"
#include "touch/rules/scale.h"
#include "touch/rules/touch_host.h"

#include <QDateTime>
#include <functional>

namespace workshop {

class Settings;

namespace touch {

/// Where a class reads one of its switches: a parameter string, a position and a length.
struct Place {
    Sysmark string = Sysmark::Main;
    int position = 0;
    int length = 1;
};

/// The parameter strings as the tiles read them. A host that keeps its own strings gives its own source.
class TileParameters {
public:
    virtual ~TileParameters() = default;
    /// The characters at the place; blank or short where the string ends first.
    virtual QString at(const Place& place) const = 0;

    /// One character; "0" where the string holds a blank or nothing.
    QChar flag(const Place& place) const;
    bool on(const Place& place, QChar value = '1') const { return flag(place) == value; }
    /// The digits at the place as a number; 0 when they are no number.
    int number(const Place& place) const;
};

/// The installation's own parameter strings.
class SettingsParameters : public TileParameters {
public:
    explicit SettingsParameters(const Settings& settings) : m_settings(settings) {}
    QString at(const Place& place) const override;

private:
    const Settings& m_settings;
};

/// The parameters that the host sets in the process rather than in the strings.
struct TileHostValues {
    QString softverno; ///< the code of the program variant: "001" has assemblies exploded under a switch
    int foreignPriceDecimals = 2;  ///< of unit prices in the sale's currency
    int foreignAmountDecimals = 2; ///< of amounts in the sale's currency
};

enum class TileStore { Local, Server, ByHost };
/// Which price rules a class knows: the six of the base tile, the first four, the first two, or none.
enum class PriceRules { Six, Four, Two, ListPrice };

struct TileTouch;
/// A step that a class adds to the common ones, run after the step whose number it names.
struct ExtraStep {
    int after = 0;
    std::function<void(TileTouch&)> run;
};

/// What a reading of the scale sells: the quantity, and the weight text of the line's remark.
struct WeightReading {
    Decimal quantity;
    QString weightText;
};

struct TileProfile {
    QString className;
    TileStore store = TileStore::Local;

    bool combinationBarcode = false;
    PriceRules rules = PriceRules::Six;
    int dealerLevels = 9; ///< 9, or 5: a higher level is priced at the list price
    Place priceRule;      ///< the rule's digit
    Place presetAllowed;  ///< "0" clears the preset-price priority; none when the position is 0
    Place movingCost{Sysmark::Main, 328}; ///< at `standardCostValue`: the standard cost
    QChar standardCostValue = '0';
    Place dealerPrices{Sysmark::Main, 274}; ///< "0": every customer at level 0; none when the position is 0
    bool stopSale = true;

    bool accumulates = true;
    Place accumulation; ///< "1": a touch adds to the goods' line
    bool weighs = true;
    bool tareOnGoods = false; ///< the tare is the goods' gross weight rather than the touch field
    bool textWeight = false;  ///< the scale always answers in text
    bool stockWarning = true;
    bool lineHook = true;
    bool explodes = true;       ///< an assembly brings its components from the bill of materials
    bool bomNeedsSwitch = true; ///< otherwise an assembly explodes whenever it has a bill of materials
    bool keepsAmount = false;   ///< every line carries its amount in gamount
    bool documentDatePromotions = false; ///< promotions compare the sale's date rather than the clock's
    bool priceFloor = true;              ///< the goods' lowest price holds against the price steps
    bool breaksNeedRow = false;          ///< goods without bands keep their price under quantity breaks
    bool saleTaxRate = true;             ///< the tax by goods uses the sale's rate; otherwise 5 %
    /// Whether the pole display or the price display is written.
    std::function<bool(const TileParameters&)> poleShown;

    Place quantityBreaks;
    Place timePromotion;
    Place quantityPromotion;
    Place taxByGoods;
    QChar taxByGoodsValue = '!';
    Place poleOn;
    Place poleWidth;
    Place poleLayout;
    Place poleMode;
    Place closingHook;
    Place closingHookToo; ///< a second switch that also runs the closing hook
    /// The pole display's layout at one switch: full width at 30, price and total at 20, or the price
    /// display.
    bool compactPole = false;
    std::vector<ExtraStep> extras;

    // What the classes that depart further from the base touch change.
    bool readsCustomer = true;               ///< the customer's terms: dealer level and rate
    bool speaksEnglish = false;              ///< its messages follow the English switch
    bool barcodeLookup = true;               ///< otherwise the tile code is the goods number and nothing else
    bool writesTaxAmounts = true;            ///< the header's taxable and zero-rate amounts
    Place compactLayout{Sysmark::Main, 387}; ///< the one-switch pole layout: "0", "1" or "2"
    Place compactPriceOrTotal{Sysmark::Zero, 171}; ///< "0": the price display shows the line's price
    bool compactOthersPriceTotal = false;          ///< every layout but "0" is the price-and-total one
    bool compactFitted =
        false;            ///< the price-and-total lines are cut or padded to the width, not sent as built
    QString marksFailure; ///< the message of a failed read of the lines' tax marks; empty for the usual one
    bool priceDisplayLineAmount = false; ///< the price display shows the line amount, not the unit price
    /// The quantity that a line counts with in the totals and on the pole; the line's tradeqty by default.
    std::function<Decimal(const SaleLine&)> lineQuantity;
    /// Sells in place of the common line write and its steps; true when it did.
    std::function<bool(TileTouch&)> sellsInstead;
    /// Writes a new line in place of the common line write, which then ends the sale of the goods; true when
    /// it did. The line key is the touch's to raise.
    std::function<bool(TileTouch&)> writesInstead;
    Place stockWarningAt{Sysmark::Nine, 397}; ///< "1": a line that leaves too little stock is warned of
    /// When set, a text answer of the scale gives the weight text only with this switch "1" or on the server.
    Place textAnswer;
    bool showsLastLine = false; ///< the line display shows the last line, not the touched one
    /// On the server the compact pole display's full-width lines go to the price display's port.
    bool serverFullWidthOnPriceDisplay = false;
    bool plainTaxAtSaleRate = false; ///< a three-part invoice is taxed at the sale's rate
    /// Turns a reading into what it sells; by default the reading less the tare, with the text's weight.
    std::function<WeightReading(const TileTouch&, const ScaleAnswer&, const Decimal& tare)> reading;
};

/// The profile of a class of tile by its name; null for a name that no class has.
const TileProfile* tileProfile(QStringView className);
const std::vector<TileProfile>& tileProfiles();

/// One unit in which goods are sold: the goods itself or a goods that holds `pqty` of it.
struct TileUnit {
    QString goodno, goodname, unit;
    QString pgoodno; ///< the base goods
    Decimal pqty;    ///< base units in one of these; never 0
    QString ounit;   ///< the unit of the goods touched
};

/// What the screen offers a tile beyond the goods button's host.
struct ProcessSelection;
struct AssemblyRequest;

class TileHost {
public:
    virtual ~TileHost() = default;
    /// The screen's line hook, on the sale's current line.
    virtual void lineHook() {}
    /// The screen's closing hook.
    virtual void closingHook() {}
    /// Whether the screen reads from the server; for the classes that follow the host.
    virtual bool serverMode() const { return false; }

    // The windows that some classes open.
    /// The process steps of a process product, chosen with their quantity and price; false when cancelled.
    virtual bool chooseProcessSteps(ProcessSelection& /*selection*/) { return false; }
    /// The contents of an assembled product, their quantities changed as the person chose; false when
    /// cancelled.
    virtual bool chooseAssembly(AssemblyRequest& /*request*/) { return false; }
    /// The number of people that a line is for; 0 for none.
    virtual int countPeople() { return 0; }
    /// The total in the sale's currency, and its text.
    virtual void showForeignTotal(const Decimal& /*total*/, const QString& /*text*/) {}
    /// The goods number of the unit that the person chooses among the goods' units; the number offered
    /// when the person leaves without choosing.
    virtual QString chooseUnit(const QString& goodno, const std::vector<TileUnit>& /*units*/)
    {
        return goodno;
    }
};

struct TileContext {
    TouchContext& touch;
    TileParameters& parameters;
    TileHost& tileHost;
    TouchSource* server = nullptr; ///< the server's twins, for the classes that read them
    TileHostValues values = {};
};

/// The working values of one touch, which extra steps read and change.
struct TileTouch {
    TileContext& context;
    const TileProfile& profile;
    QString code;     ///< the tile's product code, trimmed
    QString customer; ///< the customer number
    QString goodno;
    std::optional<Row> goods, added;
    Decimal barcodePrice;
    bool barcodeCut = false;
    QString barcodeRemark;
    int dealerLevel = 0;
    Decimal customerRate = 1, goodsRate = 1;
    Decimal linePrice, basePrice;
    bool preset = false;
    int touched = 0; ///< the line key, 0 for none
    bool accumulated = false;
    Decimal quantity = 1;
    QString weightText;
    bool timeLimited = false;
    QDateTime now;

    TouchSource* source = nullptr; ///< where this touch reads its goods
    bool onServer = false;         ///< the source is the server's
    bool stopped = false;          ///< an extra step ended the touch; nothing more runs
    bool noClosingHook = false;    ///< an extra step keeps the closing hook from running
    bool readsGoods = true;        ///< cleared by a step: the goods are not read and so not found
    Decimals decimals;
    Totals totals; ///< what the totals step shows; the steps after it may change them
};

/// Sells the tile's product. False when the touch stopped before it changed the sale or when a server
/// failed; a failed server leaves the sale as it was before the touch.
bool touchTile(TileContext& context, const TileProfile& profile, const QString& code);

/// Whether a promotion's dates and daily window hold: both dates and both times included, times compared
/// to the minute. With `openStart` a row without a first day has no lower bound.
bool promotionWindowHolds(const Date& first, const Date& last, const QString& from, const QString& to,
                          const Date& day, const QString& minute, bool openStart = false);
/// "HH:MM" of an hour and a minute.
QString minuteText(const Decimal& hour, const Decimal& minute);

/// The price of a quantity from ten bands of upper bound and price; the list price where no band applies.
Decimal bandPrice(const std::vector<std::pair<Decimal, Decimal>>& bands, const Decimal& quantity,
                  const Decimal& listprice);

} // namespace touch
} // namespace workshop

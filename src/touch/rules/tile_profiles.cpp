// The classes of product tile, one row each: which steps of the touch run and where each reads its switches.
#include "touch/rules/tile_touch.h"

#include "common/installation.h"
#include "touch/rules/tile_assembly.h"
#include "touch/rules/tile_compact.h"
#include "touch/rules/tile_points.h"
#include "touch/rules/tile_process.h"
#include "touch/rules/tile_promotion.h"
#include "touch/rules/tile_rental.h"
#include "touch/rules/tile_tax.h"
#include "touch/rules/tile_timed.h"
#include "touch/rules/tile_units.h"

namespace workshop::touch {

namespace {

TileProfile baseTile()
{
    TileProfile tile;
    tile.className = "thobj";
    tile.combinationBarcode = true;
    tile.priceRule = {Sysmark::Three, 133};
    tile.presetAllowed = {Sysmark::A, 241};
    tile.accumulation = {Sysmark::Nine, 393};
    tile.quantityBreaks = {Sysmark::Nine, 392};
    tile.timePromotion = {Sysmark::Nine, 299};
    tile.quantityPromotion = {Sysmark::Nine, 300};
    tile.taxByGoods = {Sysmark::Five, 394};
    tile.poleShown = [](const TileParameters& parameters) {
        return parameters.on({Sysmark::Six, 208}, '0') && parameters.flag({Sysmark::Three, 91}) >= '1';
    };
    tile.poleWidth = {Sysmark::Six, 382, 2};
    tile.poleLayout = {Sysmark::Six, 381};
    tile.poleMode = {Sysmark::Six, 380};
    tile.closingHook = {Sysmark::Seven, 255};
    return tile;
}

TileProfile serverTile()
{
    TileProfile tile;
    tile.className = "thobjs";
    tile.store = TileStore::Server;
    tile.dealerLevels = 5;
    tile.priceRule = {Sysmark::Four, 79};
    tile.presetAllowed = {Sysmark::A, 113};
    tile.accumulates = false;
    tile.weighs = false;
    tile.stockWarning = false;
    tile.lineHook = false;
    tile.bomNeedsSwitch = false;
    tile.keepsAmount = true;
    tile.documentDatePromotions = true;
    tile.priceFloor = false;
    tile.breaksNeedRow = true;
    tile.saleTaxRate = false;
    tile.quantityBreaks = {Sysmark::Nine, 338};
    tile.timePromotion = {Sysmark::A, 111};
    tile.quantityPromotion = {Sysmark::A, 112};
    tile.taxByGoods = {Sysmark::Three, 386};
    tile.poleShown = [](const TileParameters& parameters) { return parameters.on({Sysmark::Four, 80}); };
    tile.poleWidth = {Sysmark::Six, 378, 2};
    tile.poleLayout = {Sysmark::Six, 377};
    tile.poleMode = {Sysmark::Six, 376};
    tile.closingHook = {Sysmark::Four, 81};
    return tile;
}

/// On the local tables, or on the server's when the screen reads from it.
TileProfile eitherTile()
{
    TileProfile tile;
    tile.className = "thobjps";
    tile.store = TileStore::ByHost;
    tile.stopSale = false;
    tile.rules = PriceRules::Four;
    tile.dealerLevels = 5;
    tile.priceRule = {Sysmark::Six, 32};
    tile.movingCost = {Sysmark::Six, 40};
    tile.standardCostValue = '1';
    tile.dealerPrices = {};
    tile.accumulation = {Sysmark::Six, 34};
    tile.tareOnGoods = true;
    tile.textWeight = true;
    tile.stockWarning = false;
    tile.lineHook = false;
    tile.explodes = false;
    tile.priceFloor = false;
    tile.keepsAmount = true;
    tile.saleTaxRate = false;
    tile.taxByGoods = {Sysmark::Six, 41};
    tile.taxByGoodsValue = '1';
    tile.poleShown = [](const TileParameters& parameters) { return parameters.on({Sysmark::Main, 300}); };
    tile.compactPole = true;
    tile.closingHook = {Sysmark::Six, 33};
    tile.closingHookToo = {Sysmark::Zero, 181};
    tile.speaksEnglish = true;
    // The contents window of an assembled product, and the number of people.
    tile.writesInstead = assemblyWindow;
    tile.extras.push_back({20, peopleCount});
    return tile;
}

// The unit, promotion, timed-service and compact weighing tiles.

/// The local-or-server tile that offers the goods' other units and keeps the base quantity of its lines.
TileProfile unitTile()
{
    TileProfile tile = eitherTile();
    tile.className = "thobjp";
    tile.textAnswer = {Sysmark::Zero, 184};
    tile.showsLastLine = true;
    tile.closingHookToo = {};
    // Besides the steps of the local-or-server tile.
    tile.extras.insert(tile.extras.end(),
                       {unitChoice({Sysmark::Seven, 66}, {Sysmark::Six, 348}, false), goodsPromotionPrice(),
                        baseUnits(), commissionShares({Sysmark::Five, 293}, {Sysmark::Five, 400})});
    return tile;
}

/// The local-or-server tile with the unit choice, a stock warning and the pairing promotion.
TileProfile promotionTile()
{
    TileProfile tile = eitherTile();
    tile.className = "thobjpst";
    tile.textWeight = false;
    tile.textAnswer = {Sysmark::Zero, 184};
    tile.stockWarning = true;
    tile.stockWarningAt = {Sysmark::Seven, 310};
    tile.serverFullWidthOnPriceDisplay = true;
    tile.closingHookToo = {};
    tile.extras.insert(tile.extras.end(),
                       {unitChoice({Sysmark::Seven, 66}, {Sysmark::Seven, 66}, true), baseUnits(),
                        commissionShares({Sysmark::Five, 293}, {Sysmark::Five, 400}), pairingPromotion()});
    return tile;
}

/// Services sold by time: one new line of one unit a touch, and the sale's total minutes.
TileProfile timedTile()
{
    TileProfile tile;
    tile.className = "thobjmt";
    tile.store = TileStore::ByHost;
    tile.stopSale = false;
    tile.barcodeLookup = false;
    tile.rules = PriceRules::Four;
    tile.dealerLevels = 5;
    tile.priceRule = {Sysmark::Four, 385};
    tile.movingCost = {Sysmark::Two, 267};
    tile.standardCostValue = '1';
    tile.dealerPrices = {};
    tile.accumulates = false;
    tile.weighs = false;
    tile.stockWarning = false;
    tile.lineHook = false;
    tile.explodes = false;
    tile.priceFloor = false;
    tile.saleTaxRate = false;
    tile.plainTaxAtSaleRate = true;
    tile.writesTaxAmounts = false;
    tile.poleShown = [](const TileParameters& parameters) { return parameters.on({Sysmark::Four, 67}); };
    tile.compactPole = true;
    tile.compactLayout = {Sysmark::Four, 70};
    tile.extras = {stoppedGoods(), unitTime(), totalTime(),
                   secondScreenSummary({Sysmark::Five, 178}, {Sysmark::Five, 179}, false)};
    return tile;
}

/// The compact screen's tile: list prices from the local tables, weighed goods in catties and taels.
TileProfile compactTile()
{
    TileProfile tile;
    tile.className = "mnobjps";
    tile.speaksEnglish = true;
    tile.stopSale = false;
    tile.rules = PriceRules::ListPrice;
    tile.dealerPrices = {};
    tile.movingCost = {};
    tile.standardCostValue = QChar(); // always the cost
    tile.accumulates = false;
    tile.tareOnGoods = true;
    tile.stockWarning = false;
    tile.lineHook = false;
    tile.explodes = false;
    tile.priceFloor = false;
    tile.reading = [](const TileTouch& t, const ScaleAnswer& answer, const Decimal& tare) {
        return compactReading(answer, tare, t.context.parameters.on(compactGrams),
                              decimalsOf(t.context.touch.installation).quantity);
    };
    tile.extras = {localGoodsOnly(), baseUnits(), taxByMark(), compactPriceDisplay(),
                   secondScreenSummary({Sysmark::Five, 2}, {Sysmark::Five, 3}, true)};
    return tile;
}

} // namespace

const std::vector<TileProfile>& tileProfiles()
{
    static const std::vector<TileProfile> profiles = [] {
        std::vector<TileProfile> all{baseTile(), serverTile(), eitherTile()};
        // The unit, promotion, timed-service and compact weighing tiles; the tax, process, rental and points
        // tiles.
        for (TileProfile tile : {unitTile(), promotionTile(), timedTile(), compactTile(), taxTile(),
                                 processTile(), rentalTile(), pointsTile()})
            all.push_back(std::move(tile));
        return all;
    }();
    return profiles;
}

const TileProfile* tileProfile(QStringView className)
{
    for (const TileProfile& profile : tileProfiles())
        if (profile.className == className)
            return &profile;
    return nullptr;
}

} // namespace workshop::touch

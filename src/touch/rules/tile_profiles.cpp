// The classes of product tile, one row each: which steps of the touch run and where each reads its switches.
#include "touch/rules/tile_touch.h"

#include "touch/rules/tile_assembly.h"
#include "touch/rules/tile_points.h"
#include "touch/rules/tile_process.h"
#include "touch/rules/tile_rental.h"
#include "touch/rules/tile_tax.h"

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

} // namespace

const std::vector<TileProfile>& tileProfiles()
{
    static const std::vector<TileProfile> profiles = [] {
        std::vector<TileProfile> all{baseTile(), serverTile(), eitherTile()};
        // The tax, process, rental and points tiles.
        for (TileProfile tile : {taxTile(), processTile(), rentalTile(), pointsTile()})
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

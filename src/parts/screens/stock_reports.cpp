// The lists of what is in stock: in all, by warehouse, at its value, and below the safety stock.
#include "framework/registry.h"

#include "common/options/general.h"
#include "parts/rules/stock_lists.h"
#include "parts/screens/part_report.h"
#include "reports/screens/range_report.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::dgoods;
using st::goods;

// Shared by the two reports that print quantities by pack size, so both offer the levels in the
// same order.
Input levelBox(OneOf<UnitLevel>& level)
{
    return field(level, "單位種類").options({"大單位", "中單位", "單 位"});
}

// Gives criteria whose range of parts comes from the store, while every other field keeps its
// default. It fits any default-constructible type with a `parts` range, and serves directly as a
// report's `start`.
template <class Criteria>
Criteria allParts(const Installation& installation)
{
    Criteria criteria;
    criteria.parts = Range<QString>::of(installation.store, goods.goodno);
    return criteria;
}

// The supplier relation joins through the part's main supplier. `nTotcost` is added to the shared
// cost fields because this list also carries a total, which has to be treated as a cost like the
// rest.
const RangeReport<StockListCriteria> pgqty{
    .name = "pgqty",
    .caption = "貨品庫存報表列印",
    .rightsKey = RightsKey{9, 1},
    .start = allParts<StockListCriteria>,
    .boxes = [](StockListCriteria& criteria, const Installation&) -> Element {
        return Group{
            "列印條件",
            partRange(criteria.parts),
            kindBox(criteria.kindno),
            levelBox(criteria.level),
            yesOrNo(criteria.printsZero, "庫存為零是否列印"),
            yesOrNo(criteria.printsStopped, "停產是否列印"),
        };
    },
    .rows = stockList,
    .layouts = {"rpgqty"},
    .relations = {{st::sup.supno, goods.supno}},
    .costs = partCostFields() << "nTotcost",
};

// Here chosenLayout returns a place in `layouts`: 1, the weight layout `rpdgqtyw`, when weights
// are to be printed, and otherwise 0. Reordering the layouts means changing that function as well.
const RangeReport<WarehouseStockCriteria> pdgqty{
    .name = "pdgqty",
    .caption = "貨品分倉庫存列印",
    .rightsKey = RightsKey{9, 2},
    .start =
        [](const Installation& installation) {
            // Begins with the shared range of parts and adds the warehouses, which the other
            // reports here don't ask for.
            auto criteria = allParts<WarehouseStockCriteria>(installation);
            criteria.warehouses = Range<QString>::of(installation.store, st::stock.stno);
            return criteria;
        },
    .boxes = [](WarehouseStockCriteria& criteria, const Installation&) -> Element {
        return Group{
            "列印條件",
            partRange(criteria.parts),
            range(criteria.warehouses, "庫別代號 從", "seekstock", st::stock.stno),
            kindBox(criteria.kindno),
            levelBox(criteria.level),
            field(criteria.omits, "列印方式").options({"庫存為零不印", "停產不印"}),
            field(criteria.printsWeight, "列印重量"),
        };
    },
    .rows = warehouseStockList,
    .layouts = {"rpdgqty", "rpdgqtyw"},
    .chosenLayout = [](const WarehouseStockCriteria& criteria) { return criteria.printsWeight ? 1 : 0; },
    .relations = {{st::stock.stno, dgoods.stno}},
};

// The user chooses what is listed and how it is laid out, but not how the stock is valued: that
// comes from the settings, so the boxes don't offer it.
const RangeReport<StockValueCriteria> pdgtot{
    .name = "pdgtot",
    .caption = "庫存總值明細表",
    .rightsKey = RightsKey{9, 4},
    .start = allParts<StockValueCriteria>,
    .fromSettings =
        [](StockValueCriteria& criteria, const Settings& settings) {
            // The source of the cost and its decimals are filled in apart from `start`, which sees
            // only the installation and sets the range of parts.
            criteria.valuedBy = settings[option::costSource];
            criteria.costDecimals = settings[option::amountDecimals];
        },
    .boxes = [](StockValueCriteria& criteria, const Installation&) -> Element {
        return Group{
            "列印條件",
            partRange(criteria.parts, "貸品代號 從"),
            yesOrNo(criteria.printsZero, "庫存為零列印"),
            field(criteria.format, "列印格式").options({"貨品名稱", "貨品名稱+規格"}),
        };
    },
    .empty = "W無資料",
    .rows = stockValues,
    .layouts = {"rpdgtot", "rpdgtot1"},
    .chosenLayout =
        [](const StockValueCriteria& criteria) {
            // Again a place in `layouts`: the name alone prints with `rpdgtot`, and any other
            // format with `rpdgtot1`.
            return criteria.format == StockValueCriteria::Name ? 0 : 1;
        },
    .costs = partCostFields(),
    .modeless = true,
};

// It has one layout and so needs no chosenLayout, and it declares no cost fields.
const RangeReport<ShortPartsCriteria> pgsaftqty{
    .name = "pgsaftqty",
    .caption = "貨品安全庫存明細表列印",
    .rightsKey = RightsKey{9, 5},
    .start = allParts<ShortPartsCriteria>,
    .boxes = [](ShortPartsCriteria& criteria, const Installation&) -> Element {
        // The margin takes its format from the safety stock column, as both are quantities. The
        // suffix tells the user that 0 lists every part whose stock is below its safety stock.
        return Group{
            "列印條件",
            partRange(criteria.parts),
            field(criteria.margin, "過慮條件:庫存數小於安全存量數")
                .like(goods.safeqty)
                .quantity()
                .suffix("(0表庫存數小於安全庫存數所有貨品)"),
        };
    },
    .rows = shortParts,
    .layouts = {"rpgsaftqty"},
    .modeless = true,
};

} // namespace

WORKSHOP_SCREENS(parts_stock_reports)
{
    // The reports are constants local to this file, so declaring them here is what makes them
    // reachable, under the names they carry.
    registry.declare(pgqty, pdgqty, pdgtot, pgsaftqty);
}

} // namespace workshop

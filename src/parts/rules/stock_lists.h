// The rows of the lists of what is in stock now. All come in the order of the part numbers.
#pragma once

#include "common/criteria.h"
#include "common/options/documents.h"
#include "common/settings.h"

namespace workshop {

enum class UnitLevel { LargePack = 1, MiddlePack, BaseUnit };

/// `cUnit`
QString levelName(UnitLevel level);
/// The parts of that kind; every part for a blank.
Condition isOfKind(const QString& kindno);

// In these two `quantity` counts packs of the level (none where the part has no such pack), and `gwunit` is
// their name.
/// Rows of `goods`, with the supplier's name.
RowSet stockList(const Reader& reader, const Condition& parts, UnitLevel level);
/// Rows of `dgoods`, with the part's names, kind and packs. `gw` is the weight of one pack.
RowSet warehouseStockList(const Reader& reader, const Condition& stock, UnitLevel level);

/// The answer of a yes-or-no option group.
enum class YesOrNo { Yes = 1, No };

/// `pgqty`: the stock of each part.
struct StockListCriteria {
    Range<QString> parts;
    QString kindno; ///< blank: every kind
    OneOf<UnitLevel> level = UnitLevel::BaseUnit;
    OneOf<YesOrNo> printsZero = YesOrNo::Yes;
    OneOf<YesOrNo> printsStopped = YesOrNo::Yes;

    static NamedVariables<StockListCriteria> variables();
};
/// `nTotcost` and `nTotprice` add up every part found, also those left out.
Listed stockList(const Reader& reader, const StockListCriteria& criteria);

/// `pdgqty`: the stock of each part in each warehouse.
struct WarehouseStockCriteria {
    enum Omits { ZeroStock = 1, Discontinued };

    Range<QString> parts;
    Range<QString> warehouses;
    QString kindno;
    OneOf<UnitLevel> level = UnitLevel::BaseUnit;
    OneOf<Omits> omits = Discontinued;
    bool printsWeight = false;

    static NamedVariables<WarehouseStockCriteria> variables();
};
Listed warehouseStockList(const Reader& reader, const WarehouseStockCriteria& criteria);

/// `pdgtot`: the value of the stock.
struct StockValueCriteria {
    enum Format { Name = 1, NameAndSpec };

    Range<QString> parts;
    OneOf<YesOrNo> printsZero = YesOrNo::Yes;
    OneOf<Format> format = Name;
    /// From the installation: the cost that values the stock, and the decimals of the amounts.
    CostSource valuedBy = CostSource::MovingAverage;
    Decimal costDecimals;

    static NamedVariables<StockValueCriteria> variables();
};
/// `cost` is the standard cost where the installation values by that, and otherwise the average.
Listed stockValues(const Reader& reader, const StockValueCriteria& criteria);

/// `pgsaftqty`: the parts whose stock is below their safety stock by `margin` or more.
struct ShortPartsCriteria {
    Range<QString> parts;
    Decimal margin;

    static NamedVariables<ShortPartsCriteria> variables();
};
Listed shortParts(const Reader& reader, const ShortPartsCriteria& criteria);

} // namespace workshop

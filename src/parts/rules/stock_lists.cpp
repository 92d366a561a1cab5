#include "parts/rules/stock_lists.h"

#include "common/options/documents.h"
#include "schema/trade/parts.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::dgoods;
using st::goods;

/// Returns the number of base units in one pack.
Decimal countInPacks(Row& row, const Number& quantity, UnitLevel level)
{
    const bool large = level == UnitLevel::LargePack;
    const bool base = level == UnitLevel::BaseUnit;
    const Decimal size = base ? 1 : row[large ? goods.pquan1 : goods.pquan2];
    row.set(quantity, size.isZero() ? 0 : row[quantity].dividedBy(size, quantity.decimals()));
    row.set(goods.gwunit, row[base ? goods.unit : large ? goods.punit1 : goods.punit2]);
    return size;
}

Query byNumber(const Condition& parts)
{
    return from(goods).where(parts).orderBy({goods.goodno});
}

} // namespace

QString levelName(UnitLevel level)
{
    return level == UnitLevel::LargePack ? "大單位" : level == UnitLevel::MiddlePack ? "中單位" : "單位";
}

Condition isOfKind(const QString& kindno)
{
    return isBlank(kindno) ? Condition() : goods.kindno == kindno;
}

RowSet stockList(const Reader& reader, const Condition& parts, UnitLevel level)
{
    Columns wanted = goods.columns();
    wanted.push_back(st::sup.supname);
    RowSet rows = reader.rows(byNumber(parts).lookUp(st::sup.supno, goods.supno).select(wanted));
    for (Row& row : rows)
        countInPacks(row, goods.quantity, level);
    return rows;
}

RowSet warehouseStockList(const Reader& reader, const Condition& stock, UnitLevel level)
{
    RowSet rows = reader.rows(from(dgoods)
                                  .lookUp(goods.goodno, dgoods.goodno)
                                  .select({dgoods.stno, dgoods.goodno, dgoods.quantity, goods.goodname,
                                           goods.kindno, goods.unit, goods.gwunit, goods.punit1, goods.gw,
                                           goods.punit2, goods.pquan1, goods.pquan2, goods.stopmark})
                                  .where(stock)
                                  .orderBy({dgoods.goodno, dgoods.stno}));
    for (Row& row : rows) {
        const Decimal size = countInPacks(row, dgoods.quantity, level);
        row.set(goods.gw, row[goods.gw] * size);
    }
    return rows;
}

RowSet stockValues(const Reader& reader, const Settings& settings, const Condition& parts)
{
    RowSet rows = reader.rows(byNumber(parts).select(
        {goods.goodname, goods.unit, goods.quantity, goods.cost, goods.goodno, goods.spec, goods.scost}));
    if (settings[option::costSource] == CostSource::Standard)
        for (Row& row : rows)
            row.set(goods.cost, row[goods.scost]);
    return rows;
}

RowSet shortParts(const Reader& reader, const Condition& parts, const Decimal& margin)
{
    RowSet rows = reader.rows(
        byNumber(parts).select({goods.goodno, goods.goodname, goods.spec, goods.quantity, goods.safeqty}));
    rows.removeIf([&](const Row& row) { return row[goods.safeqty] - row[goods.quantity] < margin; });
    return rows;
}

} // namespace workshop

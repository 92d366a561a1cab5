/*
 * Reads parts and their stock from the store and shapes them into the rows of four lists. Each
 * list takes a criteria struct whose ranges become conditions of the query, while variables()
 * offers the same criteria under the names of variables. The two stock lists first go through an
 * overload that takes a plain condition and recounts the stock in packs of the chosen level. Only
 * then do they drop the rows that the person does not want, so zero stock there means a zero count
 * of packs.
 */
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
    // A base unit has the size 1, so the same division and the same return value serve every
    // level.
    const Decimal size = base ? 1 : row[large ? goods.pquan1 : goods.pquan2];
    // With 30 in stock and 12 to the pack the count is 2.5, to as many decimals as the quantity
    // column has. A size of zero stands for a part without such a pack and gives 0 instead of a
    // division by zero.
    row.set(quantity, size.isZero() ? 0 : row[quantity].dividedBy(size, quantity.decimals()));
    // Replaces the gwunit that was read, so that the row names the unit in which its quantity is
    // now counted.
    row.set(goods.gwunit, row[base ? goods.unit : large ? goods.punit1 : goods.punit2]);
    return size;
}

// The callers add their look-ups and columns to this query; the order by part number is fixed here
// for all of them.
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
    // An empty Condition can be joined with && to the other conditions without narrowing them.
    return isBlank(kindno) ? Condition() : goods.kindno == kindno;
}

RowSet stockList(const Reader& reader, const Condition& parts, UnitLevel level)
{
    Columns wanted = goods.columns();
    // The columns of goods hold only the supplier's code, so the name is asked for separately and
    // comes through the look-up.
    wanted.push_back(st::sup.supname);
    RowSet rows = reader.rows(byNumber(parts).lookUp(st::sup.supno, goods.supno).select(wanted));
    for (Row& row : rows)
        countInPacks(row, goods.quantity, level);
    return rows;
}

RowSet warehouseStockList(const Reader& reader, const Condition& stock, UnitLevel level)
{
    // countInPacks() reads unit, punit1, punit2, pquan1 and pquan2 from these rows and sets
    // gwunit, so those columns must stay in the selection even if a list does not show them.
    RowSet rows = reader.rows(from(dgoods)
                                  .lookUp(goods.goodno, dgoods.goodno)
                                  .select({dgoods.stno, dgoods.goodno, dgoods.quantity, goods.goodname,
                                           goods.kindno, goods.unit, goods.gwunit, goods.punit1, goods.gw,
                                           goods.punit2, goods.pquan1, goods.pquan2, goods.stopmark})
                                  .where(stock)
                                  .orderBy({dgoods.goodno, dgoods.stno}));
    for (Row& row : rows) {
        const Decimal size = countInPacks(row, dgoods.quantity, level);
        // Takes the stored gw as the weight of one base unit: 0.5 with 12 to the pack becomes 6. A
        // part without such a pack gets 0, as its size is zero.
        row.set(goods.gw, row[goods.gw] * size);
    }
    return rows;
}

NamedVariables<StockListCriteria> StockListCriteria::variables()
{
    using C = StockListCriteria;
    // The unit's name is computed by a function, while the entries with two member pointers step
    // through a range to one of its ends.
    return {{"cUnit", [](const C& criteria) { return Value(levelName(criteria.level.value())); }},
            {"cKindno", &C::kindno},
            {"xBeginno", &C::parts, &Range<QString>::xbeginno},
            {"xEndno", &C::parts, &Range<QString>::xendno}};
}

Listed stockList(const Reader& reader, const StockListCriteria& criteria)
{
    Listed listed(stockList(reader, criteria.parts.covers(goods.goodno) && isOfKind(criteria.kindno),
                            criteria.level.value()));
    RowSet& rows = listed.rows;
    // Must come before removeIf(), or the parts dropped below would be missing from the totals.
    listed.variables = {{"nTotcost", rows.sum(goods.cost)}, {"nTotprice", rows.sum(goods.listprice)}};
    // The quantity is already a count of packs here. A part with 30 in stock but no large pack
    // counts as 0 at that level, and goes when zero stock is not printed.
    rows.removeIf([&](const Row& row) {
        return (criteria.printsZero == YesOrNo::No && row[goods.quantity].isZero()) ||
               (criteria.printsStopped == YesOrNo::No && row[goods.stopmark] == 1);
    });
    return listed;
}

NamedVariables<WarehouseStockCriteria> WarehouseStockCriteria::variables()
{
    using C = WarehouseStockCriteria;
    return {
        {"cUnit", [](const C& criteria) { return Value(levelName(criteria.level.value())); }},
        {"cKindno", &C::kindno},
        {"xBeginno", &C::parts, &Range<QString>::xbeginno},
        {"xEndno", &C::parts, &Range<QString>::xendno},
        {"cK", [](const C& criteria) { return Value(isBlank(criteria.kindno) ? "全部" : criteria.kindno); }},
        {"xBstno", &C::warehouses, &Range<QString>::xbeginno},
        {"xEstno", &C::warehouses, &Range<QString>::xendno},
        {"nOptype", &C::omits},
        {"llchkbox", &C::printsWeight}};
}

Listed warehouseStockList(const Reader& reader, const WarehouseStockCriteria& criteria)
{
    RowSet rows = warehouseStockList(reader,
                                     criteria.parts.covers(dgoods.goodno) &&
                                         criteria.warehouses.covers(dgoods.stno) && isOfKind(criteria.kindno),
                                     criteria.level.value());
    rows.removeIf([&](const Row& row) {
        // Only one of the two tests applies: leaving out zero stock keeps the discontinued parts,
        // and leaving out those keeps the rows of zero stock.
        return criteria.omits == WarehouseStockCriteria::ZeroStock ? row[dgoods.quantity].isZero()
                                                                   : row[goods.stopmark] == 1;
    });
    return rows;
}

NamedVariables<StockValueCriteria> StockValueCriteria::variables()
{
    using C = StockValueCriteria;
    return {{"cCosdec", &C::costDecimals},
            {"xBeginno", &C::parts, &Range<QString>::xbeginno},
            {"xEndno", &C::parts, &Range<QString>::xendno}};
}

Listed stockValues(const Reader& reader, const StockValueCriteria& criteria)
{
    // Tested by the query on the stored quantity, since this list does not recount in packs.
    const Condition held = criteria.printsZero == YesOrNo::No ? goods.quantity != 0 : Condition();
    RowSet rows = reader.rows(byNumber(criteria.parts.covers(goods.goodno) && held)
                                  .select({goods.goodname, goods.unit, goods.quantity, goods.cost,
                                           goods.goodno, goods.spec, goods.scost}));
    // Puts the standard cost into the cost column, so that whoever uses the rows finds the valuing
    // cost in one place under either setting.
    if (criteria.valuedBy == CostSource::Standard)
        for (Row& row : rows)
            row.set(goods.cost, row[goods.scost]);
    return rows;
}

NamedVariables<ShortPartsCriteria> ShortPartsCriteria::variables()
{
    using C = ShortPartsCriteria;
    return {{"xBeginno", &C::parts, &Range<QString>::xbeginno},
            {"xEndno", &C::parts, &Range<QString>::xendno},
            {"nMargin", &C::margin}};
}

Listed shortParts(const Reader& reader, const ShortPartsCriteria& criteria)
{
    RowSet rows =
        reader.rows(byNumber(criteria.parts.covers(goods.goodno))
                        .select({goods.goodno, goods.goodname, goods.spec, goods.quantity, goods.safeqty}));
    // With a safety stock of 10 and 7 in stock the shortage is 3: the part stays for a margin of 3
    // and goes for 4. A margin of 0 also keeps a part that stands exactly at its safety stock.
    rows.removeIf([&](const Row& row) { return row[goods.safeqty] - row[goods.quantity] < criteria.margin; });
    return rows;
}

} // namespace workshop

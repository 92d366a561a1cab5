/*
 * Edits part of the chart while keeping the whole chart consistent. chartRange hands out the rows
 * between two codes, and saveChartRange takes the edited grid back, checking its codes and opening
 * totals against the accounts outside it before writing. addAccount needs no balance check,
 * because it sets no opening amounts.
 */
#include "ledger/rules/chart.h"

#include "schema/ledger/accounts.h"

#include <set>

namespace workshop::ledger {

using ga::items;

RowSet chartRange(const Reader& reader, const Range<QString>& codes)
{
    if (codes.xendno.trimmed().isEmpty())
        return RowSet(items);
    return reader.rows(from(items)
                           .where(items.itemno >= codes.xbeginno && items.itemno <= codes.xendno)
                           .orderBy({items.itemno}));
}

void saveChartRange(Store& store, RowSet& grid)
{
    grid.removeIf([](const Row& row) { return row[items.itemno].trimmed().isEmpty(); });
    // The copy is sorted so that the lowest repeated code is the one named; the grid keeps its own
    // order.
    RowSet sorted = grid;
    sorted.sortBy({items.itemno});
    std::set<QString> codes;
    std::vector<qint64> ids;
    for (const Row& row : sorted) {
        if (!codes.insert(row[items.itemno]).second)
            throw Refusal("S科目代號[" + row[items.itemno].leftJustified(8) + "]重覆,請修正!!");
        if (!row.isNew())
            ids.push_back(row.id());
    }
    // The stored versions of edited and removed rows must stay out of the query below. An account
    // stored with 500 debit and edited to 700 would otherwise count as 1200, and its own code as a
    // duplicate.
    for (const Row& row : grid.removed())
        ids.push_back(row.id());

    Transaction tx(store);
    // Every other account as it is stored now, to which the grid's rows are added.
    Decimal debit = grid.sum(items.remaina);
    Decimal credit = grid.sum(items.remainb);
    for (const Row& other : tx.rows(from(items).where(!hasId(items, ids)).orderBy({items.itemno}))) {
        if (codes.contains(other[items.itemno]))
            throw Refusal("S科目代號[" + other[items.itemno].leftJustified(8) + "]重覆,請修正!!");
        debit += other[items.remaina];
        credit += other[items.remainb];
    }
    // A grid with 700 debit and 0 credit passes only if the other accounts hold 700 more credit
    // than debit. The check comes before the write, so a refusal leaves the store as it was.
    if (debit != credit)
        throw Refusal("W期初餘額借貸不平衡,無法存檔,請修正!!");
    tx.write(grid);
    tx.commit();
}

void addAccount(Store& store, const QString& code, const QString& name, const QString& side,
                const QString& kind)
{
    if (code.trimmed().isEmpty() || code.trimmed() == "-")
        throw Refusal("S科目代號不可空白,請修正!");
    Transaction tx(store);
    if (tx.exists(from(items).where(items.itemno == code)))
        throw Refusal("S此科目代號已存在無法新增,請修正!");
    tx.insert(Row(items)
                  .set(items.itemno, code)
                  .set(items.itemname, name)
                  .set(items.short_, side)
                  .set(items.kindno, kind));
    tx.commit();
}

NamedVariables<ChartListCriteria> ChartListCriteria::variables()
{
    using C = ChartListCriteria;
    return {
        {"cBitemno", &C::codes, &Range<QString>::xbeginno},
        {"cEitemno", &C::codes, &Range<QString>::xendno},
        {"cPtype", [](const C& c) { return Value(QString(c.rows == ChartRows::All ? "全部" : "有餘額")); }},
        {"cPridec", &C::decimals}};
}

Listed chartList(const Reader& reader, const ChartListCriteria& criteria)
{
    Condition condition = criteria.codes.covers(items.itemno);
    // Equal sides cancel, so an account with 300 on both sides is left out just like one with 0
    // and 0.
    if (criteria.rows == ChartRows::WithBalance)
        condition = condition && Condition(items.remaina, Condition::Test::NotEqual, items.remainb);
    return reader.rows(
        from(items).lookUp(ga::kind.kindno, items.kindno).where(condition).orderBy({items.itemno}));
}

} // namespace workshop::ledger

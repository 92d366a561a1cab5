#include "admin/rules/recount.h"

#include "documents/rules/settlement.h"
#include "parts/rules/stock_movements.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/settlements.h"

#include <map>
#include <set>

namespace workshop {
namespace {

Condition inRange(const Field<QString>& number, const NumberRange& range)
{
    return number >= trimmedRight(range.first) && number <= trimmedRight(range.last);
}

struct Allocated {
    Decimal paid, allowed;
};

/// Each document of the range gets what its allocations settled; the documents that changed.
int recountFromAllocations(Transaction& tx, const BilledHeader& documents, const AllocationLine& allocations,
                           const NumberRange& range)
{
    std::map<QString, Allocated> totals;
    tx.forEach(from(allocations)
                   .select({allocations.tradeno, allocations.tpay, allocations.tdis})
                   .where(inRange(allocations.tradeno, range)),
               [&](const Row& line) {
                   Allocated& total = totals[line[allocations.tradeno]];
                   total.allowed += line[allocations.tdis];
                   total.paid += line[allocations.tpay] - line[allocations.tdis];
               });
    int changed = 0;
    RowSet headers = tx.rows(from(documents)
                                 .select({documents.tradeno, documents.moneypay, documents.discount})
                                 .where(inRange(documents.tradeno, range)));
    for (Row& header : headers) {
        const Allocated total = totals[header[documents.tradeno]];
        header.set(documents.moneypay, total.paid).set(documents.discount, total.allowed);
        if (!header.isChanged())
            continue;
        tx.write(header);
        restateSettlement(tx, documents, header[documents.tradeno]);
        ++changed;
    }
    return changed;
}

} // namespace

int recountStock(Store& store)
{
    Transaction tx(store);
    std::map<std::pair<QString, QString>, Decimal> byWarehouse; // (stno, goodno)
    std::map<QString, Decimal> byPart;
    forEachMovement(tx, {}, [&](const StockMovement& movement) {
        byWarehouse[{movement.stno, movement.goodno}] += movement.quantity;
        byPart[movement.goodno] += movement.quantity;
    });

    int changed = 0;
    const auto& dgoods = st::dgoods;
    RowSet stock = tx.rows(from(dgoods).select({dgoods.stno, dgoods.goodno, dgoods.quantity}));
    std::set<std::pair<QString, QString>> kept;
    for (Row& row : stock) {
        const std::pair key{row[dgoods.stno], row[dgoods.goodno]};
        const auto total = byWarehouse.find(key);
        // One row for each pair that moved; another row of the same pair, or one of a pair without movements,
        // goes.
        if (total == byWarehouse.end() || !kept.insert(key).second) {
            tx.remove(row);
            ++changed;
            continue;
        }
        row.set(dgoods.quantity, total->second);
        if (row.isChanged()) {
            tx.write(row);
            ++changed;
        }
    }
    for (const auto& [key, total] : byWarehouse) {
        if (kept.contains(key))
            continue;
        Row row(dgoods);
        row.set(dgoods.stno, key.first).set(dgoods.goodno, key.second).set(dgoods.quantity, total);
        tx.insert(row);
        ++changed;
    }

    const auto& goods = st::goods;
    RowSet parts = tx.rows(from(goods).select({goods.goodno, goods.quantity}));
    for (Row& part : parts) {
        const auto total = byPart.find(part[goods.goodno]);
        part.set(goods.quantity, total == byPart.end() ? Decimal() : total->second);
        if (part.isChanged()) {
            tx.write(part);
            ++changed;
        }
    }
    tx.commit();
    return changed;
}

int recountReceivables(Store& store, const NumberRange& orders)
{
    Transaction tx(store);
    const int changed = recountFromAllocations(tx, rv::outrv, rv::cashvtra, orders);
    tx.commit();
    return changed;
}

PayablesRecounted recountPayables(Store& store, const NumberRange& purchases, const NumberRange& returns)
{
    Transaction tx(store);
    PayablesRecounted recounted;
    recounted.purchases = recountFromAllocations(tx, st::inp, st::cashotra, purchases);

    const auto& offsets = st::cashotrb;
    std::set<QString> settled;
    tx.forEach(from(offsets)
                   .select({offsets.tradeno})
                   .where(inRange(offsets.tradeno, returns) && offsets.cashmark == true),
               [&](const Row& row) { settled.insert(row[offsets.tradeno]); });
    RowSet backs = tx.rows(from(st::inpback)
                               .select({st::inpback.tradeno, st::inpback.paymark})
                               .where(inRange(st::inpback.tradeno, returns)));
    for (Row& back : backs) {
        back.set(st::inpback.paymark, settled.contains(back[st::inpback.tradeno]) ? 2 : 1);
        if (back.isChanged()) {
            tx.write(back);
            ++recounted.returns;
        }
    }
    tx.commit();
    return recounted;
}

} // namespace workshop

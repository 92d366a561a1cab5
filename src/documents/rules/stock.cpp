#include "documents/rules/stock.h"

#include "schema/trade/parts.h"

namespace workshop {

using st::dgoods;
using st::goods;

void moveWarehouseStock(Transaction& tx, const QString& stno, const QString& goodno, const Decimal& change,
                        MissingStock missing)
{
    const int rows = tx.increase(dgoods.quantity, change, dgoods.stno == stno && dgoods.goodno == goodno);
    if (rows == 0 && missing == MissingStock::Create)
        tx.insert(Row(dgoods).set(dgoods.stno, stno).set(dgoods.goodno, goodno).set(dgoods.quantity, change));
}

void moveStock(Transaction& tx, const QString& stno, const QString& goodno, const Decimal& change,
               Direction direction)
{
    tx.increase(goods.quantity, directed(change, direction), goods.goodno == goodno);
    moveWarehouseStock(tx, stno, goodno, directed(change, direction),
                       direction == Direction::Apply ? MissingStock::Create : MissingStock::Skip);
}

void takeFromStock(Transaction& tx, const QString& stno, const QString& goodno, const Decimal& quantity,
                   const Date& date, Direction direction)
{
    moveStock(tx, stno, goodno, -quantity, direction);
    if (direction == Direction::Apply)
        tx.update({{goods.lastout, date}}, goods.goodno == goodno && goods.lastout < date);
}

} // namespace workshop

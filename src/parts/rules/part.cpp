#include "parts/rules/part.h"

#include "common/options/documents.h"
#include "common/options/parts.h"
#include "documents/rules/totals.h"
#include "schema/trade/counters.h"

namespace workshop {

using st::goods;

const Numbering partNumbers{option::partNumbering, option::partLetter, goods.goodno, st::stseqno.goodseqno};

void addPart(Store& store, const Row& part)
{
    if (isBlank(part[goods.goodno]))
        throw Refusal("S 零件代號無法為空白,故不可存檔");
    Transaction tx(store);
    if (tx.has(goods.goodno, part[goods.goodno]))
        throw Refusal("W此編號已存在檔內");
    tx.insert(part);
    tx.commit();
}

void copyPartFields(const Reader& reader, const QString& source, Row& part, const Columns& further)
{
    const auto stored = reader.find(goods.goodno, source);
    if (!stored)
        throw Refusal("W此資料不在檔內");
    const Columns common{goods.goodname, goods.spec,     goods.kindno, goods.unit,  goods.listprice,
                         goods.safeqty,  goods.stocks,   goods.cost,   goods.desc2, goods.gbarcode,
                         goods.sgoodno,  goods.carbrand, goods.yearno, goods.carrem};
    for (const Columns& columns : {common, further})
        for (const Column& column : columns)
            part.setValue(column, stored->value(column));
}

Query stockByWarehouse(const QString& goodno)
{
    return from(st::dgoods).where(st::dgoods.goodno == goodno).orderBy({st::dgoods.stno});
}

QStringList partCostFields()
{
    return {"cost", "scost", "inprice", "lastcost", "artcost", "mancost", "manucost", "oemcost", "totcost"};
}

Decimal baseCost(const Reader& reader, const Settings& settings, const QString& goodno)
{
    const bool standard = settings[option::costSource] == CostSource::Standard;
    return reader.lookUp(standard ? goods.scost : goods.cost, goods.goodno, goodno);
}

Decimal priceAtRate(const Settings& settings, const Decimal& base, const Decimal& rate)
{
    const Decimal price = roundedPrice(settings, base.percent(rate));
    if (!goods.listprice.holds(price))
        throw Refusal("W金額超出欄位的位數");
    return price;
}

} // namespace workshop

/*
 * Resolves a tile's code to goods and gathers what a weighing entry screen shows for them. The
 * code becomes a goods number, the goods row and an optional goodsadd row fill the item, and the
 * weight comes last because the scale is of use only once the goods are known.
 */
#include "touch/rules/weighed_item.h"

#include "common/installation.h"
#include "schema/trade/parts.h"
#include "touch/rules/scale.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_source.h"

namespace workshop::touch {

std::optional<WeighedItem> weighItem(Installation& installation, TouchSource& source,
                                     const TileParameters& parameters, Scale* scale, const QString& code)
{
    const QString tileCode = code.trimmed();
    if (tileCode.isEmpty())
        return std::nullopt;
    QString goodno = tileCode;
    // The goods number wins over the barcode, so a code that matches both finds the goods by
    // number. When neither matches, goodno stays the tile code and the lookup below ends in
    // nothing.
    if (!source.first({&st::goods, {is(st::goods.goodno, tileCode)}}))
        if (const std::optional<Row> byBarcode =
                source.first({&st::goods, {is(st::goods.gbarcode, tileCode)}}))
            goodno = (*byBarcode)[st::goods.goodno].trimmed();
    const std::optional<Row> goods = source.first({&st::goods, {is(st::goods.goodno, goodno)}});
    if (!goods)
        return std::nullopt;
    const std::optional<Row> added = source.first({&ts::goodsadd, {is(ts::goodsadd.goodno, goodno)}});
    WeighedItem item;
    item.goodno = goodno;
    item.goodname = (*goods)[st::goods.goodname].trimmed();
    item.spec = (*goods)[st::goods.spec].trimmed();
    item.unit = (*goods)[st::goods.unit].trimmed();
    if (added) {
        item.wunit = (*added)[ts::goodsadd.wunit].trimmed();
        item.wgprice = (*added)[ts::goodsadd.wgprice];
    }
    item.weight = 1;
    if (parameters.on(weighedItemScale)) {
        // A missing scale counts as a failed reading: the operator gets the message and the item
        // still goes back, with weight 0.
        const std::optional<Decimal> weight = scale ? weigh(*scale, parameters.number(weighedItemScaleCode),
                                                            parameters.number(weighedItemReadings))
                                                    : std::nullopt;
        item.weight = weight.value_or(Decimal());
        if (!weight)
            installation.msgbox("S 讀取重量為0,請重試!");
    }
    return item;
}

} // namespace workshop::touch

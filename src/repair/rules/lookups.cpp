/*
 * Answers what a repair screen asks beside the document itself: owner texts, line captions,
 * earlier prices, last check items and the display of costs. The functions share no state, and
 * bringLastCheckItems() alone changes what it is given.
 */
#include "repair/rules/lookups.h"

#include "common/options/repair.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

namespace workshop {

using rv::outrv;

QString getctmname(const Reader& reader, const QString& carno, const QString& ctmno, const TextField& field)
{
    if (!isBlank(ctmno))
        return reader.lookUp(field, st::ctm.ctmno, ctmno);
    // `field` belongs to `ctm`, so its namesake in `ctmr` is searched for by name; where there is
    // none the result is empty.
    const Column* vehicleField = rv::ctmr.findColumn(QString(field.name()));
    return vehicleField ? toText(reader.lookUpValue(*vehicleField, rv::ctmr.carno, carno)) : QString();
}

QString nameAndRemark(const Reader& reader, const RepairLine& item, const Row& line)
{
    const QString name = reader.lookUp(st::goods.goodname, st::goods.goodno, line[item.goodno]);
    // The outer trim takes away the two blanks when the name or the remark is missing.
    return (name.trimmed() + "  " + line[item.rem].trimmed()).trimmed();
}

Query priceHistory(const RepairKind& kind, const QString& goodno, const QString& ctmno)
{
    const RepairLine& item = kind.line;
    return from(item)
        .lookUp(st::ctm.ctmno, item.ctmno)
        .select({item.tradeno, item.tradedate, item.ctmno, st::ctm.ctmname, item.saleprice})
        .where(item.goodno == goodno && (isBlank(ctmno) ? Condition() : item.ctmno == ctmno))
        .orderBy({descending(item.tradedate)});
}

bool bringLastCheckItems(const Installation& installation, Row& order)
{
    // A new order is filled even when it has check items already.
    if (!installation.settings[option::showLastCheckItems] || isBlank(order[outrv.carno]) ||
        !(order.isNew() || isBlank(order[outrv.rvchk])))
        return false;
    // If the latest order has none, earlier ones are not searched. Of two orders on one day the
    // higher number counts as the later.
    const auto lastVisit =
        installation.store.first(from(outrv)
                                     .select({outrv.rvchk})
                                     .where(outrv.carno == order[outrv.carno])
                                     .orderBy({descending(outrv.tradedate), descending(outrv.tradeno)}));
    if (!lastVisit || isBlank((*lastVisit)[outrv.rvchk]))
        return false;
    order.set(outrv.rvchk, (*lastVisit)[outrv.rvchk]);
    return true;
}

CostColumn costColumn(const Installation& installation)
{
    // Without the right to see costs, the settings make no difference.
    if (!installation.maySeeCosts() || !installation.settings[option::showLineCost])
        return CostColumn::Hidden;
    return installation.settings[option::costAsSymbols] ? CostColumn::Symbols : CostColumn::Plain;
}

} // namespace workshop

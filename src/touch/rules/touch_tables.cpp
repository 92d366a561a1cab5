#include "touch/rules/touch_tables.h"

#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"
#include "store/store.h"
#include "touch/rules/tile_tables.h"

#include <map>

namespace workshop::ts {

const Menu tsmenu{"tsmenu"};
const MenuItem tsmenui{"tsmenui"};
const MealComponent tststg{"tststg"};
const Category tsmmk{"tsmmk"};
const Entry tsmmg{"tsmmg"};
const Size tsmmgs{"tsmmgs"};
const GroupOfEntry tsmmgp{"tsmmgp"};
const GroupOfEntry tsmmgt{"tsmmgt"};
const GroupOfEntry tsmmkt{"tsmmkt"};
const ChoiceGroup tstst{"tstst"};
const ChoiceGroup tststgg{"tststgg"};
const ChoiceItem tststm{"tststm"};
const ChoiceItem tststgi{"tststgi"};
const Taste taste{"taste"};
const FlavourSet flavor{"flavor"};
const Promotion promotion1{"promotion1"};
const Promotion promotion2{"promotion2"};
const Promotion promotion3{"promotion3"};
const Promotion promotion4{"promotion4"};
const Promotion promotion5{"promotion5"};
const Pairing promo{"promo"};
const FlavourOfItem tsfset{"tsfset"};
const Holiday holitem{"holitem"};
const DiningTable tstable{"tstable"};
const Area tsarea{"tsarea"};
const TableOrder toutp{"toutp"};
const TouchUser psusermark{"psusermark"};

const std::vector<const Table*>& touchTables()
{
    static const std::vector<const Table*> tables{
        &tsmenu,     &tsmenui,    &tststg,     &tsmmk,      &tsmmg,    &tsmmgs, &tsmmgp,  &tsmmgt,
        &tsmmkt,     &tstst,      &tststgg,    &tststm,     &tststgi,  &taste,  &flavor,  &promotion1,
        &promotion2, &promotion3, &promotion4, &promotion5, &promo,    &tsfset, &holitem, &tstable,
        &tsarea,     &toutp,      &psusermark, &goodsadd,   &endsales, &cgitem, &bom,     &bitem};
    return tables;
}

QString twinName(const Table& table)
{
    static const std::map<const Table*, QString> others{{&holitem, "sa_holitem"},
                                                        {&tstable, "st_tstable"},
                                                        {&tsarea, "st_tsarea"},
                                                        {&toutp, "st_toutp"},
                                                        {&psusermark, "ts_usermark"},
                                                        {&st::goods, "st_goods"},
                                                        {&st::ctm, "st_ctm"},
                                                        {&goodsadd, "st_goods2"},
                                                        {&endsales, "st_endsales"},
                                                        {&cgitem, "st_cgitem"},
                                                        {&bom, "st_bom"},
                                                        {&bitem, "st_bitem"},
                                                        {&st::opitem, "st_opitem"}};
    if (const auto found = others.find(&table); found != others.end())
        return found->second;
    return QString("ts_") + table.tableName();
}

} // namespace workshop::ts

namespace workshop {

void ensureTouchTables(Store& store)
{
    const std::vector<const Table*> missing = store.outdated(ts::touchTables());
    if (missing.empty())
        return;
    Transaction tx(store);
    for (const Table* table : missing) {
        if (store.hasTable(*table))
            tx.complete(*table);
        else
            tx.create(*table);
    }
    tx.commit();
}

} // namespace workshop

/*
 * Creates the shared objects that describe the touch tables, names their twins on the server and
 * brings the local store up to date with them. Queries refer to a table by the address of its
 * object, and twinName finds the special server names by that address too, so these objects must
 * be used themselves, not copies. ensureTouchTables works from the list that touchTables returns,
 * so a table left out of that list is not created here.
 */
#include "touch/rules/touch_tables.h"

#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"
#include "store/store.h"
#include "touch/rules/tile_process.h"
#include "touch/rules/tile_tables.h"

#include "core/error.h"

#include <map>
#include <string>

namespace workshop::ts {

namespace {

/// "ttime7": the column names of the slots, made from the numbers 1 to 25 alone and kept for the program's
/// life, as the fields keep only a pointer to their name.
const char* slotColumnName(const char* stem, int number)
{
    // Pointers into these strings are handed out, so they must not move. Map entries stay in place
    // as others are added, and each stem's vector is filled completely before its first pointer
    // leaves and never grows again.
    static std::map<std::string, std::vector<std::string>> names;
    std::vector<std::string>& ofStem = names[stem];
    if (ofStem.empty())
        for (int n = 1; n <= AreaSlots::slotCount; ++n)
            ofStem.push_back(stem + std::to_string(n));
    // A number outside the range throws std::out_of_range instead of giving a wrong name.
    return ofStem.at(size_t(number - 1)).c_str();
}

} // namespace

// Every column of a slot carries the slot's number: slot 3 has tabno3, ttime3, tmqty3, tamo3,
// btrem3, tabcolor3 and opuser3.
TableSlot::TableSlot(Table* table, int number)
    : tabno(table, slotColumnName("tabno", number), 20), ttime(table, slotColumnName("ttime", number), 5),
      tmqty(table, slotColumnName("tmqty", number), 5), tamo(table, slotColumnName("tamo", number), 14, 4),
      btrem(table, slotColumnName("btrem", number), 20), tabcolor(table, slotColumnName("tabcolor", number)),
      opuser(table, slotColumnName("opuser", number), 40)
{
}

AreaSlots::AreaSlots(const char* name) : Table(name)
{
    // Slots are added in number order, which slot() relies on to find number n at index n - 1.
    for (int n = 1; n <= slotCount; ++n)
        m_slots.emplace_back(this, n);
}

const TableSlot& AreaSlots::slot(int number) const
{
    // Numbers start at 1, so 0 is refused as well as anything above slotCount, before the index is
    // worked out.
    if (number < 1 || number > slotCount)
        throw Error(QString("沒有第 %1 桌位").arg(number));
    return m_slots[size_t(number - 1)];
}

const Menu tsmenu{"tsmenu"};
const MenuItem tsmenui{"tsmenui"};
const MealComponent tststg{"tststg"};
const Category tsmmk{"tsmmk"};
const Entry tsmmg{"tsmmg"};
const Size tsmmgs{"tsmmgs"};
// One class serves several tables with the same columns; only the name given here sets them apart.
// The choice groups and promotions below do the same.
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
const AreaSlots tsslot{"tsslot"};
const TableOrder toutp{"toutp"};
const TouchUser psusermark{"psusermark"};

// The list is built on the first call and then kept, so the returned reference stays valid.
const std::vector<const Table*>& touchTables()
{
    static const std::vector<const Table*> tables{
        &tsmenu,   &tsmenui,    &tststg,     &tsmmk,      &tsmmg,      &tsmmgs,     &tsmmgp,
        &tsmmgt,   &tsmmkt,     &tstst,      &tststgg,    &tststm,     &tststgi,    &taste,
        &flavor,   &promotion1, &promotion2, &promotion3, &promotion4, &promotion5, &promo,
        &tsfset,   &holitem,    &tstable,    &tsarea,     &tsslot,     &toutp,      &psusermark,
        &goodsadd, &endsales,   &cgitem,     &bom,        &bitem};
    // The process tile's steps.
    static const std::vector<const Table*> withSteps = [] {
        // Starts from a copy of the list above, which must therefore be initialised first, and
        // adds the two step tables at the end.
        std::vector<const Table*> all = tables;
        all.insert(all.end(), {&prbitem, &makei});
        return all;
    }();
    return withSteps;
}

QString twinName(const Table& table)
{
    // Holds the names that do not follow the "ts_" rule. Note that tstable becomes st_tstable,
    // while ts_tstable belongs to tsslot; swapping them would send requests to the wrong table.
    static const std::map<const Table*, QString> others{
        {&holitem, "sa_holitem"},   {&tstable, "st_tstable"},  {&tsarea, "st_tsarea"},
        {&tsslot, "ts_tstable"},    {&toutp, "st_toutp"},      {&psusermark, "ts_usermark"},
        {&st::goods, "st_goods"},   {&st::ctm, "st_ctm"},      {&goodsadd, "st_goods2"},
        {&endsales, "st_endsales"}, {&cgitem, "st_cgitem"},    {&bom, "st_bom"},
        {&bitem, "st_bitem"},       {&st::opitem, "st_opitem"}};
    if (const auto found = others.find(&table); found != others.end())
        return found->second;
    // Tables not listed above just get the prefix, so tsmenu becomes ts_tsmenu.
    return QString("ts_") + table.tableName();
}

} // namespace workshop::ts

namespace workshop {

void ensureTouchTables(Store& store)
{
    // The result covers tables that are absent and tables that exist but are out of date; when
    // there are none, no transaction is opened.
    const std::vector<const Table*> missing = store.outdated(ts::touchTables());
    if (missing.empty())
        return;
    // One transaction spans all tables, so a failure halfway does not commit only some of them.
    Transaction tx(store);
    for (const Table* table : missing) {
        // An existing table is completed rather than created anew.
        if (store.hasTable(*table))
            tx.complete(*table);
        else
            tx.create(*table);
    }
    tx.commit();
}

} // namespace workshop

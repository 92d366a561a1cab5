// The touch menu of the sample: a lunch menu and drinks, and the tables of a hall and of private rooms.
#include "sample/generator/world.h"
#include "touch/rules/touch_options.h"
#include "touch/rules/touch_tables.h"

namespace workshop::sample {

// Fills an installation's touch screen tables with a small fixed menu, its prices, choices and
// promotions, and two areas of tables. Rows go in through World::add(), which inserts them in the
// world's transaction, while the options are set on the installation's settings; the function
// itself neither commits nor saves, so both are left to its caller. The rows find one another only
// by repeated literal keys, such as menu M1, category 2, entry 1 or group ICE, so a code or number
// changed in one step must be changed in the later steps that name it.
void addTouchMenu(World& world)
{
    // Runs ahead of the first insert, since the rows below need their tables to be there.
    ensureTouchTables(world.installation.store);
    using namespace ts;
    Settings& settings = world.installation.settings;
    world.add(tsmenu,
              {{tsmenu.tsmno, "M1"}, {tsmenu.tsmname, "午餐"}, {tsmenu.showmk, 1}, {tsmenu.tindex, 1}});
    world.add(tsmenu,
              {{tsmenu.tsmno, "M2"}, {tsmenu.tsmname, "飲品"}, {tsmenu.showmk, 1}, {tsmenu.tindex, 2}});
    // Numbers start again at 1 in each menu, so a category is known by menu and pkno together:
    // M1/1 and M2/1 are different ones. The same number also sets its line_no.
    const auto category = [&](const char* menu, int pkno, const char* name) {
        world.add(tsmmk,
                  {{tsmmk.tsmno, menu}, {tsmmk.pkno, pkno}, {tsmmk.line_no, pkno}, {tsmmk.mkdname, name}});
    };
    category("M1", 1, "主餐");
    category("M1", 2, "套餐");
    category("M2", 1, "茶飲");
    // Here kpkno is the category's number within the menu, and pkno the entry's number within that
    // category. The goodno joins all three, so M1, 2, 1 gives M121. That keeps codes distinct
    // while the numbers have one digit: category 1 with entry 11 and category 11 with entry 1
    // would both give M1111.
    const auto entry = [&](const char* menu, int kpkno, int pkno, const char* name, int price,
                           const std::vector<Assignment>& more = {}) {
        std::vector<Assignment> values{{tsmmg.tsmno, menu},
                                       {tsmmg.kpkno, kpkno},
                                       {tsmmg.pkno, pkno},
                                       {tsmmg.line_no, pkno},
                                       {tsmmg.goodname2, name},
                                       {tsmmg.listprice, price},
                                       {tsmmg.goodno, QString("%1%2%3").arg(menu).arg(kpkno).arg(pkno)}};
        // World::add() sets the values in order, so an extra that repeats a common column is
        // applied after it.
        values.insert(values.end(), more.begin(), more.end());
        world.add(tsmmg, values);
    };
    entry("M1", 1, 1, "牛肉麵", 120);
    entry("M1", 1, 2, "排骨飯", 100);
    entry("M1", 1, 3, "滷味拼盤", 80);
    // The pakqty of 2 is as many as the groups, MAIN and DRINK, that are inserted for each set
    // meal below.
    entry("M1", 2, 1, "雞腿套餐", 180, {{tsmmg.pakmark, 1}, {tsmmg.pakqty, 2}});
    entry("M1", 2, 2, "排骨套餐", 160, {{tsmmg.pakmark, 1}, {tsmmg.pakqty, 2}});
    // Both counts go with the rows added next: two sizes and two flavour groups for each tea.
    entry("M2", 1, 1, "紅茶", 30, {{tsmmg.sizeqty, 2}, {tsmmg.tstqty, 2}});
    entry("M2", 1, 2, "綠茶", 30, {{tsmmg.sizeqty, 2}, {tsmmg.tstqty, 2}});

    // The loop value is the pkno of the tea entries in M2/1 and goes into gpkno, so a third tea
    // needs its number here too.
    for (int tea : {1, 2}) {
        // Only the first element names its type: the list's type is deduced from it, and the later
        // braces are converted to it.
        for (const auto& [pkno, name, price] : {std::tuple{1, "中杯", 30}, {2, "大杯", 40}})
            world.add(tsmmgs, {{tsmmgs.tsmno, "M2"},
                               {tsmmgs.kpkno, 1},
                               {tsmmgs.gpkno, tea},
                               {tsmmgs.pkno, pkno},
                               {tsmmgs.line_no, pkno},
                               {tsmmgs.sizename, name},
                               {tsmmgs.listprice, price}});
        for (const auto& [group, name] : {std::pair{"ICE", "冰塊"}, {"SWEET", "甜度"}})
            world.add(tsmmgt, {{tsmmgt.tsmno, "M2"},
                               {tsmmgt.kpkno, 1},
                               {tsmmgt.gpkno, tea},
                               {tsmmgt.gtstno, group},
                               {tsmmgt.pkname, name}});
    }
    // One lambda serves both tables of choices, because tststm and tststgi are both passed as
    // ChoiceItem. A row names its group but no menu or entry, so the two teas share one list for
    // ICE and one for SWEET.
    const auto item = [&](const ChoiceItem& table, const char* group, int pkno, const char* name, int price,
                          int one) {
        world.add(table, {{table.gtstno, group},
                          {table.pkno, pkno},
                          {table.line_no, pkno},
                          {table.pkgoodname, name},
                          {table.addprice, price},
                          {table.oneflag, one}});
    };
    item(tststm, "ICE", 1, "正常冰", 0, 1);
    item(tststm, "ICE", 2, "少冰", 0, 1);
    item(tststm, "ICE", 3, "去冰", 0, 1);
    item(tststm, "SWEET", 1, "全糖", 0, 1);
    item(tststm, "SWEET", 2, "半糖", 0, 1);
    item(tststm, "SWEET", 3, "加蜂蜜", 10, 1);

    // Here kpkno 2 is the set meal category of M1, and meal is the pkno of its two entries. Both
    // meals get the same group codes and so share the choices below.
    for (int meal : {1, 2})
        for (const auto& [group, name] : {std::pair{"MAIN", "主菜"}, {"DRINK", "飲料"}})
            world.add(tsmmgp, {{tsmmgp.tsmno, "M1"},
                               {tsmmgp.kpkno, 2},
                               {tsmmgp.gpkno, meal},
                               {tsmmgp.gtstno, group},
                               {tsmmgp.pkname, name}});
    item(tststgi, "MAIN", 1, "雞腿", 0, 1);
    item(tststgi, "MAIN", 2, "排骨", 10, 1);
    item(tststgi, "DRINK", 1, "紅茶", 0, 1);
    item(tststgi, "DRINK", 2, "綠茶", 5, 1);

    for (const auto& [code, name, price] :
         {std::tuple{"01", "加辣", 0}, {"02", "加蛋", 10}, {"03", "不要蔥", 0}, {"04", "加麵", 20}})
        world.add(taste, {{taste.tasteno, code}, {taste.taname, name}, {taste.taprice, price}});

    // Lunch boxes of the two-level screen: items with their own prices.
    world.add(tsmenu,
              {{tsmenu.tsmno, "M3"}, {tsmenu.tsmname, "便當"}, {tsmenu.showmk, 1}, {tsmenu.tindex, 3}});
    // The three items differ in type: 2 goes with the parts listed for item 1, 1 with the flavour
    // set tied to item 3, and 0 with neither.
    const auto boxItem = [&](int pkno, const char* name, int price, int type) {
        world.add(tsmenui, {{tsmenui.tsmno, "M3"},
                            {tsmenui.pkno, pkno},
                            {tsmenui.goodname, name},
                            {tsmenui.saleprice, price},
                            {tsmenui.goodtype, type},
                            {tsmenui.tiindex, pkno}});
    };
    boxItem(1, "雞排便當", 110, 2);
    boxItem(2, "冬瓜茶", 25, 0);
    boxItem(3, "特調奶茶", 60, 1);
    // The parts belong to item 1 through pkno and have prices of their own: three at 20 make 60,
    // beside the box's 110.
    for (const char* part : {"白飯", "三樣菜", "例湯"})
        world.add(tststg,
                  {{tststg.tsmno, "M3"}, {tststg.pkno, 1}, {tststg.goodname, part}, {tststg.saleprice, 20}});
    // Item 3 reaches its limits, at least 1 and at most 2, only through the code F1, which both
    // rows must share.
    world.add(tsfset, {{tsfset.tsmno, "M3"}, {tsfset.pkno, 3}, {tsfset.fsetno, "F1"}});
    world.add(flavor, {{flavor.fsetno, "F1"}, {flavor.maxqty, 2}, {flavor.minqty, 1}});
    settings.set(option::itemFlavourSets, true);
    settings.set(option::itemFlavourSetsHere, true);

    // Pork rice is cheaper at lunch time; the platter is sold in the evening only.
    const Date first(world.installation.today.year(), 1, 1), last(world.installation.today.year(), 12, 31);
    // The dates span the whole year of the working date, so the offer covers that date whenever
    // the sample is made. Entry 2 is the pork rice at 100, and the hours run from 11 to 13:59.
    world.add(promotion1, {{promotion1.tsmno, "M1"},
                           {promotion1.gpkno, 2},
                           {promotion1.begdate, first},
                           {promotion1.enddate, last},
                           {promotion1.beghour, 11},
                           {promotion1.endhour, 13},
                           {promotion1.endmin, 59},
                           {promotion1.promdis, 90}});
    world.add(promotion3, {{promotion3.tsmno, "M1"},
                           {promotion3.gpkno, 3},
                           {promotion3.begdate, first},
                           {promotion3.enddate, last},
                           {promotion3.beghour, 17},
                           {promotion3.endhour, 21}});
    settings.set(option::promotionTimedSale, true);
    settings.set(option::promotionTimed, true);

    // The table count drives three things that must agree: the area's imaxno, its tstable rows and
    // its filled slots.
    for (const auto& [area, name, tables] : {std::tuple{"A", "大廳", 6}, {"B", "包廂", 3}}) {
        world.add(tsarea, {{tsarea.areano, area}, {tsarea.areaname, name}, {tsarea.imaxno, tables}});
        // Tables are laid out three to a row. Number 5 gets left 20 + 1 * 160 = 180 and top 20 + 1
        // * 140 = 160, which leaves gaps of 20 across and 30 down between tables of 140 by 110.
        for (int pkno = 1; pkno <= tables; ++pkno)
            world.add(tstable, {{tstable.areano, area},
                                {tstable.pkno, pkno},
                                {tstable.line_no, pkno},
                                {tstable.tableno, QString("%1%2").arg(area).arg(pkno)},
                                {tstable.usetime, 90},
                                {tstable.tbleft, 20 + (pkno - 1) % 3 * 160},
                                {tstable.tbtop, 20 + (pkno - 1) / 3 * 140},
                                {tstable.tbwidth, 140},
                                {tstable.tbHeight, 110}});
        // The same tables kept as the area's row of numbered slots.
        std::vector<Assignment> slots{{tsslot.areano, area}, {tsslot.usetime, 90}};
        // Slots count from 1 and must give the same names as tableno above. Area B fills only
        // slots 1 to 3.
        for (int n = 1; n <= tables; ++n)
            slots.push_back({tsslot.slot(n).tabno, QString("%1%2").arg(area).arg(n)});
        world.add(tsslot, slots);
    }
}

} // namespace workshop::sample

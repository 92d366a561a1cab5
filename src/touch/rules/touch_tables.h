// The tables of touch ordering: menus, their entries, set meals, sizes, flavours, promotions and the table
// plan. They are a group of their own in the data file; the trade tables (goods, customers) are only read.
// On a database server each has a twin under another name (twinName()), with the same columns.
#pragma once

#include "store/table.h"

#include <deque>
#include <vector>

namespace workshop::ts {

/// A menu of the two-level screen: menus hold items with their own prices.
struct Menu : Table {
    using Table::Table;
    Code tsmno{this, "tsmno", 10};
    Text tsmname{this, "tsmname", 40};
    Number showmk{this, "showmk", 1}; ///< 1: listed on the menu page
    Number tindex{this, "tindex", 5}; ///< display order
    Int tsmcolor{this, "tsmcolor"};
    Text tsmfont{this, "tsmfont", 40};
    Int tsmbcolor{this, "tsmbcolor"};
    Tag byMenu{this, "tsmenun", {tsmno}};
};
extern const Menu tsmenu;

/// An item of a menu of the two-level screen.
struct MenuItem : Table {
    using Table::Table;
    Code tsmno{this, "tsmno", 10};
    Number pkno{this, "pkno", 5};
    Text goodname{this, "goodname", 40};
    Number saleprice{this, "saleprice", 14, 4};
    Number tiindex{this, "tiindex", 5};
    Number goodtype{this, "goodtype", 1}; ///< 0 plain, 1 with flavour combinations, 2 set meal
    Number cost{this, "cost", 14, 4};
    Day probdate{this, "probdate"};
    Day proedate{this, "proedate"};
    Number proprice{this, "proprice", 14, 4};
    Number nodismk{this, "nodismk", 1};
    Code goodno{this, "goodno", 20};
    Number mebprice{this, "mebprice", 14, 4};
    Number weightmk{this, "weightmk", 1};
    Int tsgcolor{this, "tsgcolor"};
    Text tsgfont{this, "tsgfont", 40};
    Int tsgbcolor{this, "tsgbcolor"};
    Tag byItem{this, "tsmenuin", {tsmno, pkno}};
};
extern const MenuItem tsmenui;

/// The fixed components of a set-meal item of the two-level screen.
struct MealComponent : Table {
    using Table::Table;
    Code tsmno{this, "tsmno", 10};
    Number pkno{this, "pkno", 5};
    Text goodname{this, "goodname", 40};
    Number saleprice{this, "saleprice", 14, 4};
    Code gtsmno{this, "gtsmno", 10};
    Number igpkno{this, "igpkno", 5};
    Tag byItem{this, "tststgn", {tsmno, pkno}};
};
extern const MealComponent tststg;

/// A category of a menu with categories.
struct Category : Table {
    using Table::Table;
    Code tsmno{this, "tsmno", 10};
    Number pkno{this, "pkno", 5};
    Number line_no{this, "line_no", 5, 1};
    Text mkdname{this, "mkdname", 40};
    Number tstqty{this, "tstqty", 3}; ///< flavour rows, for entries that have none of their own
    Int tskcolor{this, "tskcolor"};
    Text tskfont{this, "tskfont", 40};
    Int tskbcolor{this, "tskbcolor"};
    Tag byCategory{this, "tsmmkn", {tsmno, pkno}};
};
extern const Category tsmmk;

/// A goods entry of a category.
struct Entry : Table {
    using Table::Table;
    Code tsmno{this, "tsmno", 10};
    Number kpkno{this, "kpkno", 5}; ///< the category
    Number pkno{this, "pkno", 5};
    Number line_no{this, "line_no", 5, 1};
    Code goodno{this, "goodno", 20};
    Text goodname2{this, "goodname2", 40};
    Number listprice{this, "listprice", 14, 4};
    Number cost{this, "cost", 14, 4};
    Text mkdname{this, "mkdname", 40};
    Number pakmark{this, "pakmark", 1}; ///< 1: a set meal
    Number tstqty{this, "tstqty", 3};
    Number sizeqty{this, "sizeqty", 3};
    Number pakqty{this, "pakqty", 3};
    Number stopmark{this, "stopmark", 1};
    Number kbmark{this, "kbmark", 1}; ///< 1: the quantity keypad after the touch
    Number nosmark{this, "nosmark", 1};
    Number notdis{this, "notdis", 1};
    Int tsgcolor{this, "tsgcolor"};
    Text tsgfont{this, "tsgfont", 40};
    Int tsgbcolor{this, "tsgbcolor"};
    Tag byEntry{this, "tsmmgn", {tsmno, kpkno, pkno}};
    Tag byMenuEntry{this, "tsmmgp", {tsmno, pkno}};
};
extern const Entry tsmmg;

/// The sizes of a goods entry.
struct Size : Table {
    using Table::Table;
    Code tsmno{this, "tsmno", 10};
    Number kpkno{this, "kpkno", 5};
    Number gpkno{this, "gpkno", 5};
    Number pkno{this, "pkno", 10};
    Number line_no{this, "line_no", 5, 1};
    Text sizename{this, "sizename", 20};
    Number listprice{this, "listprice", 14, 4};
    Tag byEntry{this, "tsmmgsn", {tsmno, kpkno, gpkno}};
};
extern const Size tsmmgs;

/// A choice group (of flavour items, or of set-meal items) as it belongs to an entry or a category.
struct GroupOfEntry : Table {
    using Table::Table;
    Code tsmno{this, "tsmno", 10};
    Number kpkno{this, "kpkno", 5};
    Number gpkno{this, "gpkno", 5}; ///< 0 where a category holds the group
    Code gtstno{this, "gtstno", 20};
    Text pkname{this, "pkname", 60};
    Tag byEntry{this, "byentry", {tsmno, kpkno, gpkno}};
};
extern const GroupOfEntry tsmmgp; ///< set-meal groups of an entry
extern const GroupOfEntry tsmmgt; ///< flavour groups of an entry
extern const GroupOfEntry tsmmkt; ///< flavour groups of a category

/// A group of choices: its name and, for set meals, how it adds to the price.
struct ChoiceGroup : Table {
    using Table::Table;
    Code gtstno{this, "gtstno", 20};
    Text tstname{this, "tstname", 40};
    Number addmark{this, "addmark", 1};     ///< 1: the added price counts per unit
    Number taddpri{this, "taddpri", 14, 4}; ///< a fixed added price of the set meal
    Tag byGroup{this, "bygroup", {gtstno}};
};
extern const ChoiceGroup tstst;   ///< flavour groups
extern const ChoiceGroup tststgg; ///< set-meal groups

/// An item of a choice group: a flavour item or a set-meal item.
struct ChoiceItem : Table {
    using Table::Table;
    Code gtstno{this, "gtstno", 20};
    Number pkno{this, "pkno", 10};
    Number line_no{this, "line_no", 5, 1};
    Text pkgoodname{this, "pkgoodname", 60};
    Number addprice{this, "addprice", 14, 4};
    Number dflag{this, "dflag", 1};
    Code goodno{this, "goodno", 20};
    Number oneflag{this, "oneflag", 1};
    Number maxflag{this, "maxflag", 3};
    Number qtyflag{this, "qtyflag", 1};
    Tag byGroup{this, "byitem", {gtstno, pkno}};
};
extern const ChoiceItem tststm;  ///< flavour items
extern const ChoiceItem tststgi; ///< set-meal items

/// A flavour of the flavour buttons.
struct Taste : Table {
    using Table::Table;
    Code tasteno{this, "tasteno", 10};
    Text taname{this, "taname", 20};
    Number taprice{this, "taprice", 14, 4};
    Int tstcolor{this, "tstcolor"};
    Text tstfont{this, "tstfont", 40};
    Int tstbcolor{this, "tstbcolor"};
    Tag byTaste{this, "tasten", {tasteno}};
};
extern const Taste taste;

/// A flavour set with its limits, which apply only when both are given.
struct FlavourSet : Table {
    using Table::Table;
    Code fsetno{this, "fsetno", 10};
    Number maxqty{this, "maxqty", 3};
    Number minqty{this, "minqty", 3};
    Tag bySet{this, "flavorn", {fsetno}};
};
extern const FlavourSet flavor;

/// What all promotions have: the menu entry (or the goods) they are for, their window and their price.
struct Promotion : Table {
    using Table::Table;
    Code tsmno{this, "tsmno", 10};
    Number gpkno{this, "gpkno", 5};
    Code goodno{this, "goodno", 20};   ///< for promotions kept by goods rather than by menu entry
    Code goodno2{this, "goodno2", 20}; ///< the add-on goods of a quantity promotion kept by goods
    Day begdate{this, "begdate"};
    Day enddate{this, "enddate"};
    Number beghour{this, "beghour", 2};
    Number begmin{this, "begmin", 2};
    Number endhour{this, "endhour", 2};
    Number endmin{this, "endmin", 2};
    Number promprice{this, "promprice", 14, 4};
    Number promdis{this, "promdis", 10, 4}; ///< per cent of the price
    Number day1{this, "day1", 1};
    Number day2{this, "day2", 1};
    Number day3{this, "day3", 1};
    Number day4{this, "day4", 1};
    Number day5{this, "day5", 1};
    Number day6{this, "day6", 1};
    Number day7{this, "day7", 1};
    Number day8{this, "day8", 1}; ///< not valid on a holiday
    Text gsize{this, "gsize", 20};
    Number day9{this, "day9", 1};   ///< a holiday is a valid day
    Number day10{this, "day10", 1}; ///< refuse the goods on a day that is not valid
    Code tsmno2{this, "tsmno2", 10};
    Number gpkno2{this, "gpkno2", 5};
    Number tradeqty{this, "tradeqty", 13, 3};
    Number tradeqty2{this, "tradeqty2", 13, 3};
    Number dstype{this, "dstype", 1};
    Number setamo{this, "setamo", 14, 4};
    Code promno{this, "promno", 10};
    Number line_no{this, "line_no", 5, 1};
    Text goodname2{this, "goodname2", 40};
    Text mkdname{this, "mkdname", 40};
    Number saleprice{this, "saleprice", 14, 4};
    Tag byEntry{this, "byentry", {tsmno, gpkno}};
    Tag byGoods{this, "bygoods", {goodno}};
};
extern const Promotion promotion1; ///< time-limited promotion
extern const Promotion promotion2; ///< quantity promotion
extern const Promotion promotion3; ///< time-limited sale
extern const Promotion promotion4; ///< amount threshold
extern const Promotion promotion5; ///< combination

/// A pairing promotion: with the item sold, another item at a special price or less a discount.
struct Pairing : Table {
    using Table::Table;
    Code promono{this, "promono", 10};
    Code goodno{this, "goodno", 20};
    Code goodno2{this, "goodno2", 20};
    Code tsmno{this, "tsmno", 10};
    Number pkno{this, "pkno", 5};
    Code mtsmno{this, "mtsmno", 10};
    Number mpkno{this, "mpkno", 5};
    Number forhere{this, "forhere", 1};
    Number togo{this, "togo", 1};
    Number delivery{this, "delivery", 1};
    Number promtype{this, "promtype", 1};
    Day pbdate{this, "pbdate"};
    Day pedate{this, "pedate"};
    Code pbtime{this, "pbtime", 5};
    Code petime{this, "petime", 5};
    Number promt2{this, "promt2", 1};
    Number mprice{this, "mprice", 14, 4};
    Number mdis{this, "mdis", 14, 4};
    Tag byItem{this, "promoi", {tsmno, pkno}};
};
extern const Pairing promo;

struct FlavourOfItem : Table {
    using Table::Table;
    Code tsmno{this, "tsmno", 10};
    Number pkno{this, "pkno", 5};
    Code fsetno{this, "fsetno", 10};
    Tag byItem{this, "tsfsetn", {tsmno, pkno}};
};
extern const FlavourOfItem tsfset;

struct Holiday : Table {
    using Table::Table;
    Day holdate{this, "holdate"};
    Tag byDay{this, "holdaten", {holdate}};
};
extern const Holiday holitem;

/// One restaurant table of an area.
struct DiningTable : Table {
    using Table::Table;
    Code areano{this, "areano", 10};
    Number pkno{this, "pkno", 5};
    Number line_no{this, "line_no", 5, 1};
    Code tableno{this, "tableno", 20};
    Text tablename{this, "tablename", 20};
    Number tbtype{this, "tbtype", 2};
    Number tbpamt{this, "tbpamt", 5};
    Int tbcolor{this, "tbcolor"};
    Text tbfont{this, "tbfont", 40};
    Number tbtop{this, "tbtop", 10, 4};
    Number tbleft{this, "tbleft", 10, 4};
    Number tbwidth{this, "tbwidth", 10, 4};
    Number tbHeight{this, "tbHeight", 10, 4};
    Number acttop{this, "acttop", 10, 4};
    Number actleft{this, "actleft", 10, 4};
    Number actWidth{this, "actWidth", 10, 4};
    Number actheight{this, "actheight", 10, 4};
    Number usetime{this, "usetime", 5};
    Text nowcond{this, "nowcond", 10};
    Code intime{this, "intime", 5};
    Number inpeople{this, "inpeople", 5};
    Number tamount{this, "tamount", 14, 4};
    Number prncond{this, "prncond", 1};
    Number savemark{this, "savemark", 1};
    Code btableno{this, "btableno", 20};
    Number tablebind{this, "tablebind", 1};
    Number vxmark{this, "vxmark", 1};
    Number sonmark{this, "sonmark", 1};
    Number mpkno{this, "mpkno", 5};
    Code mtableno{this, "mtableno", 20};
    Number opmark{this, "opmark", 1};
    Text opuser{this, "opuser", 40};
    Number paylock{this, "paylock", 1};
    Tag byArea{this, "tstablea", {areano, pkno}};
    Tag byNumber{this, "tstablen", {tableno}};
};
extern const DiningTable tstable;

struct Area : Table {
    using Table::Table;
    Code areano{this, "areano", 10};
    Text areaname{this, "areaname", 20};
    Number imaxno{this, "imaxno", 5}; ///< the highest table key handed out in the area
    Tag byArea{this, "tsarean", {areano}};
};
extern const Area tsarea;

/// The columns of one numbered table slot of an area's row, each named with the slot's number after it.
struct TableSlot {
    TableSlot(Table* table, int number);
    TableSlot(const TableSlot&) = delete;
    Code tabno;   ///< the table's number
    Code ttime;   ///< "HH:MM" the guests sat down; blank while the table is free
    Number tmqty; ///< guests
    Number tamo;  ///< amount ordered so far
    Code btrem;   ///< the main table of a merged table; blank otherwise
    Int tabcolor; ///< colour of the free table; 0 or less: the plan's colour
    Text opuser;  ///< the station that has the table open; only the server's rows use it
};

/// The table plan kept as one row per area, with 25 numbered table slots.
struct AreaSlots : Table {
    static constexpr int slotCount = 25;
    explicit AreaSlots(const char* name);
    Code areano{this, "areano", 10};
    Number usetime{this, "usetime", 5}; ///< planned dining time in minutes; 0: no time bar
    Tag byArea{this, "tsslota", {areano}};
    /// Slot 1 to 25; any other number names no column and throws Error.
    const TableSlot& slot(int number) const;

private:
    std::deque<TableSlot> m_slots;
};
extern const AreaSlots tsslot;

/// The open orders of the tables.
struct TableOrder : Table {
    using Table::Table;
    Code tradeno{this, "tradeno", 20};
    Code deskno{this, "deskno", 20};
    Tag byDesk{this, "toutpd", {deskno}};
    Tag byTrade{this, "toutpt", {tradeno}};
};
extern const TableOrder toutp;

struct TouchUser : Table {
    using Table::Table;
    Code logno{this, "logno", 10};
    Code salesno{this, "salesno", 10};
    Tag byLogin{this, "psusermarkn", {logno}};
};
extern const TouchUser psusermark;

/// Every table of the group.
const std::vector<const Table*>& touchTables();
/// The name of the table's twin on a database server.
QString twinName(const Table& table);

} // namespace workshop::ts

namespace workshop {
class Store;
/// Makes the touch tables that the file lacks, and gives older ones the fields they lack. No row changes.
void ensureTouchTables(Store& store);
} // namespace workshop

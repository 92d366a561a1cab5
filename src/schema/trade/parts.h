// Parts, with their kinds and units, and where they are in stock.
#pragma once

#include "store/view.h"

namespace workshop::st {

/// A part, consumable or labour item.
struct Part : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};
    Text goodname{this, "goodname", 40};
    Text spec{this, "spec", 40};
    Number quantity{this, "quantity", 13, 3};
    Number safeqty{this, "safeqty", 13, 3};
    Text stocks{this, "stocks", 15};
    Number listprice{this, "listprice", 14, 4};
    Code cur_c{this, "cur_c", 3};
    Number cost{this, "cost", 14, 4};
    Code cur_s{this, "cur_s", 3};
    Text unit{this, "unit", 4};
    Text unitf{this, "unitf", 4};
    Code supno{this, "supno", 10};
    Text kindno{this, "kindno", 10};
    Number initqty{this, "initqty", 13, 3};
    Number pquan{this, "pquan", 10, 4};
    Number pquan1{this, "pquan1", 10, 4};
    Text punit1{this, "punit1", 4};
    Number pquan2{this, "pquan2", 10, 4};
    Text punit2{this, "punit2", 4};
    Memo desc1{this, "desc1"};
    Memo desc2{this, "desc2"};
    Day lastout{this, "lastout"};
    Day lastin{this, "lastin"};
    Memo rem{this, "rem"};
    Number nw{this, "nw", 8, 3};
    Number gw{this, "gw", 8, 3};
    Text gwunit{this, "gwunit", 4};
    Number gweight{this, "gweight", 8, 3};
    Number meas{this, "meas", 8, 3};
    Text photopath{this, "photopath", 1024};
    Number discrate{this, "discrate", 10, 4};
    Number listprice1{this, "listprice1", 14, 4};
    Number listprice2{this, "listprice2", 14, 4};
    Number listprice3{this, "listprice3", 14, 4};
    Number listprice4{this, "listprice4", 14, 4};
    Number listprice5{this, "listprice5", 14, 4};
    Code sgoodno{this, "sgoodno", 30};
    Code gbarcode{this, "gbarcode", 25};
    Number poday{this, "poday", 10};
    Number poqty{this, "poqty", 13, 3};
    Number lowqty{this, "lowqty", 13, 3};
    Number upqty{this, "upqty", 13, 3};
    Number lastpri{this, "lastpri", 14, 4};
    Number lastcost{this, "lastcost", 14, 4};
    Number artcost{this, "artcost", 14, 4};
    Number mancost{this, "mancost", 14, 4};
    Number manucost{this, "manucost", 14, 4};
    Number oemcost{this, "oemcost", 14, 4};
    Number levelman{this, "levelman", 14, 4};
    Number levelmau{this, "levelmau", 14, 4};
    Number leveloem{this, "leveloem", 14, 4};
    Text model{this, "model", 10};
    Text size1{this, "size1", 10};
    Text mark1{this, "mark1", 10};
    Code cur_li{this, "cur_li", 3};
    Code cur_lc{this, "cur_lc", 3};
    Number totcost{this, "totcost", 14, 4};
    Number totlevel{this, "totlevel", 14, 4};
    Number grate{this, "grate", 10, 4};
    Text packing{this, "packing", 40};
    Code dts{this, "dts", 12};
    Day datadate{this, "datadate"};
    Number measunit{this, "measunit", 10, 4};
    Number scost{this, "scost", 14, 4};
    Number pkqty{this, "pkqty", 13, 4};
    Number stopmark{this, "stopmark", 1};
    Memo desc11{this, "desc11"};
    Memo desc12{this, "desc12"};
    Text packing2{this, "packing2", 40};
    Text udcname1{this, "udcname1", 20};
    Text udcname2{this, "udcname2", 20};
    Text udcname3{this, "udcname3", 20};
    Text udcname4{this, "udcname4", 20};
    Text udcname5{this, "udcname5", 20};
    Text rvdeptname{this, "rvdeptname", 20};
    Text carbrand{this, "carbrand", 25};
    Code yearno{this, "yearno", 10};
    Memo carrem{this, "carrem"};
    Text sstname{this, "sstname", 20};
    Text rvkindno{this, "rvkindno", 20};
    Number riskprice{this, "riskprice", 14, 4};
    Number unitpay{this, "unitpay", 14, 4};
    Number supdays{this, "supdays", 10};
    Number inprice{this, "inprice", 14, 4};

    Tag goodn{this, "goodn", {goodno}};
    Tag goodna{this, "goodna", {goodname}};
    Tag goodbc{this, "goodbc", {gbarcode}};
};
extern const Part goods;

/// A class of parts.
struct PartKind : Table {
    using Table::Table;
    Text kindno{this, "kindno", 10};
    Code line_no{this, "line_no", 2};
};
extern const PartKind gkind;

/// A warehouse.
struct Warehouse : Table {
    using Table::Table;
    Code stno{this, "stno", 10};
    Text stname{this, "stname", 20};

    Tag stockn{this, "stockn", {stno}};
};
extern const Warehouse stock;

/// How much of one part one warehouse holds.
struct WarehouseStock : Table {
    using Table::Table;
    Code stno{this, "stno", 10};
    Code goodno{this, "goodno", 20};
    Number quantity{this, "quantity", 13, 3};

    Tag dgoodsg{this, "dgoodsg", {stno, goodno}};
    Tag dgoodsn{this, "dgoodsn", {goodno}};
};
extern const WarehouseStock dgoods;

/// A shelf or bin.
struct StorageLocation : Table {
    using Table::Table;
    Code sstno{this, "sstno", 10};
    Text sstname{this, "sstname", 20};

    Tag sstockn{this, "sstockn", {sstno}};
};
extern const StorageLocation sstock;

/// A unit of measure.
struct Unit : Table {
    using Table::Table;
    Number line_no{this, "line_no", 5, 1};
    Text unit{this, "unit", 4};

    Tag gunitn{this, "gunitn", {line_no}};
    Tag gunitu{this, "gunitu", {unit}};
};
extern const Unit gunit;

/// How one unit converts to another.
struct UnitConversion : Table {
    using Table::Table;
    Number line_no{this, "line_no", 5, 1};
    Text punit1{this, "punit1", 4};
    Text unit{this, "unit", 4};
    Number pquan1{this, "pquan1", 10, 4};
    Number pquan2{this, "pquan2", 10, 4};

    Tag unitcp{this, "unitcp", {punit1}};
    Tag unitcn{this, "unitcn", {line_no}};
};
extern const UnitConversion unitchg;

extern const View goods_sv;
extern const View goods_uv;
extern const View gkind_v;
extern const View stock_v;
extern const View stock_sv;
extern const View sstock_v;
extern const View sstock_sv;
extern const View gunit_v;
extern const View gunit_sv; ///< unit
extern const View unitchg_v;

} // namespace workshop::st

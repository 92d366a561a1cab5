// Parts, with their kinds and units, and where they are in stock.
#pragma once

#include "store/view.h"

namespace workshop::st {

/// A part, consumable or labour item.
struct Part : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};              ///< part number
    Text goodname{this, "goodname", 40};          ///< name
    Text spec{this, "spec", 40};                  ///< specification
    Number quantity{this, "quantity", 13, 3};     ///< stock in all warehouses; can be negative
    Number safeqty{this, "safeqty", 13, 3};       ///< stock to keep at least
    Text stocks{this, "stocks", 15};              ///< where it lies, in words
    Number listprice{this, "listprice", 14, 4};   ///< standard price
    Code cur_c{this, "cur_c", 3};                 ///< unused
    Number cost{this, "cost", 14, 4};             ///< moving average cost
    Code cur_s{this, "cur_s", 3};                 ///< unused
    Text unit{this, "unit", 4};                   ///< base unit, of all quantities and prices
    Text unitf{this, "unitf", 4};                 ///< the same in English
    Code supno{this, "supno", 10};                ///< usual supplier
    Text kindno{this, "kindno", 10};              ///< kind (gkind)
    Number initqty{this, "initqty", 13, 3};       ///< unused
    Number pquan{this, "pquan", 10, 4};           ///< pieces to a package
    Number pquan1{this, "pquan1", 10, 4};         ///< base units in punit1; 0 without one
    Text punit1{this, "punit1", 4};               ///< large pack
    Number pquan2{this, "pquan2", 10, 4};         ///< base units in punit2; 0 without one
    Text punit2{this, "punit2", 4};               ///< middle pack
    Memo desc1{this, "desc1"};                    ///< English description
    Memo desc2{this, "desc2"};                    ///< description
    Day lastout{this, "lastout"};                 ///< last sold or fitted
    Day lastin{this, "lastin"};                   ///< last bought
    Memo rem{this, "rem"};                        ///< remarks
    Number nw{this, "nw", 8, 3};                  ///< net weight
    Number gw{this, "gw", 8, 3};                  ///< gross weight
    Text gwunit{this, "gwunit", 4};               ///< unit of both weights
    Number gweight{this, "gweight", 8, 3};        ///< unused
    Number meas{this, "meas", 8, 3};              ///< volume
    Text photopath{this, "photopath", 1024};      ///< picture file
    Number discrate{this, "discrate", 10, 4};     ///< discount percent, for information
    Number listprice1{this, "listprice1", 14, 4}; ///< price at level 1
    Number listprice2{this, "listprice2", 14, 4}; ///< price at level 2
    Number listprice3{this, "listprice3", 14, 4}; ///< price at level 3
    Number listprice4{this, "listprice4", 14, 4}; ///< price at level 4
    Number listprice5{this, "listprice5", 14, 4}; ///< price at level 5
    Code sgoodno{this, "sgoodno", 30};            ///< the maker's number
    Code gbarcode{this, "gbarcode", 25};          ///< barcode
    Number poday{this, "poday", 10};              ///< unused
    Number poqty{this, "poqty", 13, 3};           ///< unused
    Number lowqty{this, "lowqty", 13, 3};         ///< unused
    Number upqty{this, "upqty", 13, 3};           ///< unused
    Number lastpri{this, "lastpri", 14, 4};       ///< unused
    Number lastcost{this, "lastcost", 14, 4};     ///< unused
    Number artcost{this, "artcost", 14, 4};       ///< unused
    Number mancost{this, "mancost", 14, 4};       ///< unused
    Number manucost{this, "manucost", 14, 4};     ///< unused
    Number oemcost{this, "oemcost", 14, 4};       ///< unused
    Number levelman{this, "levelman", 14, 4};     ///< unused
    Number levelmau{this, "levelmau", 14, 4};     ///< unused
    Number leveloem{this, "leveloem", 14, 4};     ///< unused
    Text model{this, "model", 10};                ///< brand
    Text size1{this, "size1", 10};                ///< type
    Text mark1{this, "mark1", 10};                ///< trademark
    Code cur_li{this, "cur_li", 3};               ///< unused
    Code cur_lc{this, "cur_lc", 3};               ///< unused
    Number totcost{this, "totcost", 14, 4};       ///< unused
    Number totlevel{this, "totlevel", 14, 4};     ///< unused
    Number grate{this, "grate", 10, 4};           ///< customs duty, percent
    Text packing{this, "packing", 40};            ///< how it is packed
    Code dts{this, "dts", 12};                    ///< where the row came from
    Day datadate{this, "datadate"};               ///< day entered
    Number measunit{this, "measunit", 10, 4};     ///< cubic metres each
    Number scost{this, "scost", 14, 4};           ///< standard cost, typed in
    Number pkqty{this, "pkqty", 13, 4};           ///< unused
    Number stopmark{this, "stopmark", 1};         ///< 1 discontinued
    Memo desc11{this, "desc11"};                  ///< specification at length
    Memo desc12{this, "desc12"};                  ///< unused
    Text packing2{this, "packing2", 40};          ///< unused
    Text udcname1{this, "udcname1", 20};          ///< the workshop's own field 1
    Text udcname2{this, "udcname2", 20};          ///< the workshop's own field 2
    Text udcname3{this, "udcname3", 20};          ///< the workshop's own field 3
    Text udcname4{this, "udcname4", 20};          ///< the workshop's own field 4
    Text udcname5{this, "udcname5", 20};          ///< the workshop's own field 5
    Text rvdeptname{this, "rvdeptname", 20};      ///< department that fits it
    Text carbrand{this, "carbrand", 25};          ///< make it fits
    Code yearno{this, "yearno", 10};              ///< year it fits
    Memo carrem{this, "carrem"};                  ///< models it fits, each ended by a comma
    Text sstname{this, "sstname", 20};            ///< unused
    Text rvkindno{this, "rvkindno", 20};          ///< kind of work
    Number riskprice{this, "riskprice", 14, 4};   ///< price to insurers
    Number unitpay{this, "unitpay", 14, 4};       ///< labour for each unit fitted
    Number supdays{this, "supdays", 10};          ///< days of supplier's warranty
    Number inprice{this, "inprice", 14, 4};       ///< last price paid, in that purchase's currency

    Tag goodn{this, "goodn", {goodno}};
    Tag goodna{this, "goodna", {goodname}};
    Tag goodbc{this, "goodbc", {gbarcode}};
    Tag bySpecification{this, "bySpecification", {spec}};
    Tag bySupplier{this, "bySupplier", {supno}};
    Tag byMakersNumber{this, "byMakersNumber", {sgoodno}};
};
extern const Part goods;

/// A class of parts.
struct PartKind : Table {
    using Table::Table;
    Text kindno{this, "kindno", 10};  ///< name, which parts store
    Code line_no{this, "line_no", 2}; ///< place in the list, ordered as text
};
extern const PartKind gkind;

/// A warehouse.
struct Warehouse : Table {
    using Table::Table;
    Code stno{this, "stno", 10};     ///< code
    Text stname{this, "stname", 20}; ///< name

    Tag stockn{this, "stockn", {stno}};
};
extern const Warehouse stock;

/// How much of one part one warehouse holds.
struct WarehouseStock : Table {
    using Table::Table;
    Code stno{this, "stno", 10};              ///< warehouse
    Code goodno{this, "goodno", 20};          ///< part
    Number quantity{this, "quantity", 13, 3}; ///< base units; can be negative

    Tag dgoodsg{this, "dgoodsg", {stno, goodno}};
    Tag dgoodsn{this, "dgoodsn", {goodno}};
};
extern const WarehouseStock dgoods;

/// A shelf or bin.
struct StorageLocation : Table {
    using Table::Table;
    Code sstno{this, "sstno", 10};     ///< code
    Text sstname{this, "sstname", 20}; ///< name

    Tag sstockn{this, "sstockn", {sstno}};
};
extern const StorageLocation sstock;

/// A unit of measure.
struct Unit : Table {
    using Table::Table;
    Number line_no{this, "line_no", 5, 1}; ///< place in the list
    Text unit{this, "unit", 4};            ///< name

    Tag gunitn{this, "gunitn", {line_no}};
    Tag gunitu{this, "gunitu", {unit}};
};
extern const Unit gunit;

/// How one unit converts to another.
struct UnitConversion : Table {
    using Table::Table;
    Number line_no{this, "line_no", 5, 1}; ///< place in the list
    Text punit1{this, "punit1", 4};        ///< unit sold in
    Text unit{this, "unit", 4};            ///< unit stocked in
    Number pquan1{this, "pquan1", 10, 4};  ///< so many stock units...
    Number pquan2{this, "pquan2", 10, 4};  ///< ...make so many sales units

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

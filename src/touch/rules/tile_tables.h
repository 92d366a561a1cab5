// What the product tiles read beyond the trade tables: the goods' touch-selling fields, stop-sale periods,
// customer price lists and bills of materials. They belong to the touch group of the data file.
#pragma once

#include "store/table.h"

namespace workshop::ts {

/// The goods' fields that only touch selling uses, one row per goods number.
struct TileGoods : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};
    Number listprice6{this, "listprice6", 14, 4};
    Number listprice7{this, "listprice7", 14, 4};
    Number listprice8{this, "listprice8", 14, 4};
    Number listprice9{this, "listprice9", 14, 4};
    Number weightmk{this, "weightmk", 1}; ///< 1: sold by weight
    Number wgw{this, "wgw", 8, 3};        ///< tare
    Number limitprice{this, "limitprice", 14, 4};
    Number pgmark{this, "pgmark", 1}; ///< 1: the screen's line hook runs after the line write
    Number cobmk{this, "cobmk", 1};   ///< 1: assembled from its bill of materials
    Number notaxmk{this, "notaxmk", 1};
    Number staxmk{this, "staxmk", 1};
    Number stax{this, "stax", 14, 4}; ///< special tax per unit
    Number shmark{this, "shmark", 1};
    Number zmark{this, "zmark", 1};
    Text wunit{this, "wunit", 4};           ///< the unit that the goods are weighed in
    Number wgprice{this, "wgprice", 14, 4}; ///< the price of one weighing unit
    Number maxqty1{this, "maxqty1", 13, 3};
    Number mprice1{this, "mprice1", 14, 4};
    Number maxqty2{this, "maxqty2", 13, 3};
    Number mprice2{this, "mprice2", 14, 4};
    Number maxqty3{this, "maxqty3", 13, 3};
    Number mprice3{this, "mprice3", 14, 4};
    Number maxqty4{this, "maxqty4", 13, 3};
    Number mprice4{this, "mprice4", 14, 4};
    Number maxqty5{this, "maxqty5", 13, 3};
    Number mprice5{this, "mprice5", 14, 4};
    Number maxqty6{this, "maxqty6", 13, 3};
    Number mprice6{this, "mprice6", 14, 4};
    Number maxqty7{this, "maxqty7", 13, 3};
    Number mprice7{this, "mprice7", 14, 4};
    Number maxqty8{this, "maxqty8", 13, 3};
    Number mprice8{this, "mprice8", 14, 4};
    Number maxqty9{this, "maxqty9", 13, 3};
    Number mprice9{this, "mprice9", 14, 4};
    Number maxqty10{this, "maxqty10", 13, 3};
    Number mprice10{this, "mprice10", 14, 4};
    // Of the tax, process, rental, points and loan tiles.
    Number prmark{this, "prmark", 1};       ///< not 0: made to order through chosen process steps
    Text unitp{this, "unitp", 6};           ///< the unit that a rental price counts
    Number pointtype{this, "pointtype", 1}; ///< 1 no points, 2 points earned, 3 points paid
    Number pointqty{this, "pointqty", 10, 2};
    Number repeat{this, "repeat", 1};     ///< 1: a customer buys it once a day
    Code ctmno{this, "ctmno", 10};        ///< the member who has the lent item
    Code btradeno{this, "btradeno", 14};  ///< the loan
    Day bedate{this, "bedate"};           ///< the day the lent item is due back
    Number bommark{this, "bommark", 1};   ///< 1: assembled from contents that a window chooses
    Number peoplemk{this, "peoplemk", 1}; ///< 1: a sale asks for the number of people
    // Units, promotion periods and service times.
    Code pgoodno{this, "pgoodno", 20}; ///< the base goods of which these goods are a unit
    Number pqty{this, "pqty", 13, 3};  ///< base units in one of these; 0 counts as 1
    Day bpdate{this, "bpdate"};        ///< the first day of the goods' promotion
    Day epdate{this, "epdate"};        ///< its last day
    Number promprice{this, "promprice", 14, 4};
    Number tunitqty{this, "tunitqty", 13, 3}; ///< minutes of service in one unit
    Number gdrate1{this, "gdrate1", 6, 2};    ///< the five commission shares of a sale
    Number gdrate2{this, "gdrate2", 6, 2};
    Number gdrate3{this, "gdrate3", 6, 2};
    Number gdrate4{this, "gdrate4", 6, 2};
    Number gdrate5{this, "gdrate5", 6, 2};
    Tag byBase{this, "goodsaddp", {pgoodno}};
    Tag byGoods{this, "goodsaddn", {goodno}};

    const Number& maxqty(int band) const;
    const Number& mprice(int band) const;
};
extern const TileGoods goodsadd;

/// A period in which a tile code may not be sold.
struct StopSale : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};
    Number gmark{this, "gmark", 1}; ///< not 0: the sale has resumed
    Day besdate{this, "besdate"};
    Day eesdate{this, "eesdate"};
};
extern const StopSale endsales;

/// A customer's own price of a goods.
struct CustomerPrice : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};
    Code ctmno{this, "ctmno", 10};
    Number saleprice{this, "saleprice", 14, 4};
    Day edate{this, "edate"}; ///< the last valid day; empty: no end
};
extern const CustomerPrice cgitem;

struct Assembly : Table {
    using Table::Table;
    Code prodno{this, "prodno", 20};
    Tag byProduct{this, "bomn", {prodno}};
};
extern const Assembly bom;

struct AssemblyItem : Table {
    using Table::Table;
    Code prodno{this, "prodno", 20};
    Number line_no{this, "line_no", 5, 1};
    Code goodno{this, "goodno", 20};
    Number bomqty{this, "bomqty", 13, 3};
};
extern const AssemblyItem bitem;

} // namespace workshop::ts

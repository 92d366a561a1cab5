/*
 * Defines the shared table objects and turns a band number into its field, so that callers can
 * loop over price bands that are stored as separate fields.
 */
#include "touch/rules/tile_tables.h"

namespace workshop::ts {

const TileGoods goodsadd{"goodsadd"};
const StopSale endsales{"endsales"};
const CustomerPrice cgitem{"cgitem"};
const Assembly bom{"bom"};
const AssemblyItem bitem{"bitem"};

const Number& TileGoods::maxqty(int band) const
{
    // The band must be 1 to 10; band 3 reads bands[2].
    const Number* bands[] = {&maxqty1, &maxqty2, &maxqty3, &maxqty4, &maxqty5,
                             &maxqty6, &maxqty7, &maxqty8, &maxqty9, &maxqty10};
    return *bands[band - 1];
}

const Number& TileGoods::mprice(int band) const
{
    const Number* bands[] = {&mprice1, &mprice2, &mprice3, &mprice4, &mprice5,
                             &mprice6, &mprice7, &mprice8, &mprice9, &mprice10};
    return *bands[band - 1];
}

} // namespace workshop::ts

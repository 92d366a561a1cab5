// What a product tile shows: which of its parts are visible, worked out from its product and the screen's
// two display switches. The widget only draws what this says.
#pragma once

#include "core/decimal.h"

#include <QString>
#include <functional>

namespace workshop::touch {

/// How a class of tile refreshes.
enum class TileLook {
    Plain,      ///< the blank test comes last and hides everything
    BlankFirst, ///< the blank test comes first; the steps after it may show parts of a blank tile again
    Points      ///< the name, the points and the price, without picture or switches; a blank tile shows none
};

struct TileProduct {
    QString pgoodno, pgoodname, ppath;
    Decimal pprice;
    Decimal ppoint; ///< the points that the points tile shows
};

/// The screen's switches: pictures rather than names, and prices.
struct TileSwitches {
    bool pshowpic = false;
    bool pshowpri = false;
};

struct TileFace {
    bool image = false, label = false;        ///< the picture, or the name in text mode
    bool priceBackdrop = false, price = true; ///< the price box shows until a refresh hides it
    bool nameBackdrop = false, nameBox = false;
    QString picture;     ///< the file the picture shows; empty for none
    bool points = false; ///< the points box, on the points tile
};

/// The face after a refresh. `previous` is the face before it: with prices shown, a price of 0 leaves the
/// price box as it was. `fileExists` tells whether a picture file is there.
TileFace refreshFace(TileLook look, const TileProduct& product, const TileSwitches& switches,
                     const TileFace& previous, const std::function<bool(const QString&)>& fileExists);

/// The price mask of a price box: 14 characters of "9", with a point before the last `decimals` of them.
QString priceMask(int decimals);

} // namespace workshop::touch

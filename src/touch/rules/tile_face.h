// What a product tile shows: which of its parts are visible, worked out from its product and the screen's
// two display switches. The widget only draws what this says.
#pragma once

#include "core/decimal.h"

#include <QString>
#include <functional>

namespace workshop::touch {

/// How a class of tile refreshes.
enum class TileLook {
    Plain,        ///< the blank test comes last and hides everything
    BlankFirst,   ///< the blank test comes first; the steps after it may show parts of a blank tile again
    Coloured,     ///< a coloured backdrop, no picture: the name, and the price and name boxes
    FixedPicture, ///< one picture for every product, under the name and the price
    /// The name, a figure of the product (a service's minutes, the points of a points tile) and the price; no
    /// picture, no switches, and nothing on a blank tile.
    Figures
};

/// The picture of the fixed-picture look, beside the program's folder.
inline const QString fixedTilePicture = "../jpg/objps.png";

/// The look of a class of tile.
TileLook lookOf(QStringView className);

struct TileProduct {
    QString pgoodno, pgoodname, ppath;
    Decimal pprice;
    Decimal figure;     ///< what the figures look shows besides the price
    QString figureUnit; ///< its unit: "分" for minutes, "點" for points
    int figureDecimals = 0;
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
    bool figure = false; ///< the figures look's box of the product's figure
    QString picture;     ///< the file the picture shows; empty for none
};

/// The face after a refresh. `previous` is the face before it: with prices shown, a price of 0 leaves the
/// price box as it was. `fileExists` tells whether a picture file is there.
TileFace refreshFace(TileLook look, const TileProduct& product, const TileSwitches& switches,
                     const TileFace& previous, const std::function<bool(const QString&)>& fileExists);

/// The price mask of a price box: 14 characters of "9", with a point before the last `decimals` of them.
QString priceMask(int decimals);

} // namespace workshop::touch

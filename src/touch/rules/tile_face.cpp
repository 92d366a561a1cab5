#include "touch/rules/tile_face.h"

namespace workshop::touch {

TileLook lookOf(QStringView className)
{
    if (className == u"thobj")
        return TileLook::Plain;
    if (className == u"thobjpst")
        return TileLook::Coloured;
    if (className == u"mnobjps")
        return TileLook::FixedPicture;
    if (className == u"thobjmt" || className == u"thobjmp")
        return TileLook::Figures;
    return TileLook::BlankFirst;
}

namespace {

/// The looks without a picture step: the blank test first, then the price and the name alone.
TileFace refreshOwnLook(TileLook look, const TileProduct& product, const TileSwitches& switches,
                        TileFace face)
{
    const bool shown = !product.pgoodno.trimmed().isEmpty();
    face.picture.clear();
    face.image = false;
    face.nameBackdrop = false;
    face.figure = false;
    switch (look) {
    case TileLook::Figures:
        // No host switch: everything shows unless the tile is blank.
        face.label = face.priceBackdrop = face.price = face.figure = shown;
        face.nameBox = false;
        return face;
    case TileLook::FixedPicture:
        face.image = true;
        face.picture = fixedTilePicture;
        face.label = face.price = shown;
        face.priceBackdrop = face.nameBox = false;
        break;
    default: // Coloured: its backdrop always shows
        face.label = face.price = face.nameBox = shown;
        face.priceBackdrop = true;
        face.nameBox = switches.pshowpic;
        break;
    }
    if (!switches.pshowpri)
        face.price = false;
    else if (!product.pprice.isZero())
        face.price = true;
    return face;
}

} // namespace

TileFace refreshFace(TileLook look, const TileProduct& product, const TileSwitches& switches,
                     const TileFace& previous, const std::function<bool(const QString&)>& fileExists)
{
    if (look != TileLook::Plain && look != TileLook::BlankFirst)
        return refreshOwnLook(look, product, switches, previous);
    TileFace face = previous;
    const bool blank = product.pgoodno.trimmed().isEmpty();
    if (look == TileLook::BlankFirst) {
        const bool shown = !blank;
        face.image = face.label = face.priceBackdrop = face.price = face.nameBackdrop = face.nameBox = shown;
    }
    // The picture, or the name in text mode.
    const QString path = product.ppath.trimmed();
    if (switches.pshowpic) {
        face.label = false;
        face.image = !path.isEmpty() && fileExists(path);
    } else {
        face.label = true;
        face.image = false;
    }
    face.picture = face.image ? path : QString();
    // The price: a price of 0 leaves its box as it was.
    face.priceBackdrop = switches.pshowpri;
    if (!switches.pshowpri)
        face.price = false;
    else if (!product.pprice.isZero())
        face.price = true;
    // The name box goes with the picture.
    face.nameBackdrop = face.nameBox = switches.pshowpic;
    if (look == TileLook::Plain && blank)
        face.image = face.label = face.priceBackdrop = face.price = face.nameBackdrop = face.nameBox = false;
    if (!face.image)
        face.picture.clear();
    return face;
}

QString priceMask(int decimals)
{
    if (decimals <= 0)
        return QString(14, '9');
    return QString(13 - decimals, '9') + "." + QString(decimals, '9');
}

} // namespace workshop::touch

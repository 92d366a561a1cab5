#include "touch/rules/tile_face.h"

namespace workshop::touch {

TileFace refreshFace(TileLook look, const TileProduct& product, const TileSwitches& switches,
                     const TileFace& previous, const std::function<bool(const QString&)>& fileExists)
{
    TileFace face = previous;
    const bool blank = product.pgoodno.trimmed().isEmpty();
    if (look == TileLook::Points) {
        // The boxes show on every tile that is not blank; a number of 0 leaves its box empty.
        TileFace points;
        points.label = points.points = points.priceBackdrop = !blank;
        points.price = !blank && !product.pprice.isZero();
        return points;
    }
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

// The two windows that the tiles on local or server tables open: the contents of an assembled product, which
// take the place of the line write, and the number of people that a line is for.
#pragma once

#include "touch/rules/tile_touch.h"

namespace workshop::touch {

/// A part of an assembled product, as the window offers it.
struct AssemblyPart {
    QString goodno, goodname;
    Decimal bomqty;   ///< for one product
    Decimal quantity; ///< for the quantity sold; the person may change it
    Decimal cost;
};

/// What the contents window works with: the touch's values and the product's bill of materials.
struct AssemblyRequest {
    QString goodno, goodname;
    Decimal quantity, linePrice, cost, stax;
    QString weightText;
    Decimal lineNumber; ///< the next line number
    int key = 0;        ///< the new line key, already given out
    std::vector<AssemblyPart> parts;
};

/// Opens the contents window for an assembled product (main string position 399 "!", local tables only) and
/// appends the product line and its parts when the person confirms. Raises the line key either way.
bool assemblyWindow(TileTouch& t);
/// Asks for the number of people when the goods need it (parameter string 5, position 123, server mode) and
/// writes it on the touched line.
void peopleCount(TileTouch& t);

/// The parts of a product in the order of its bill of materials, for a quantity of the product.
std::vector<AssemblyPart> assemblyParts(TouchSource& source, const QString& goodno, const Decimal& quantity,
                                        int quantityDecimals);
/// The product's line under the request's key, then a component line for each part with a quantity.
void appendAssembly(Sale& sale, const AssemblyRequest& request, int amountDecimals);

} // namespace workshop::touch

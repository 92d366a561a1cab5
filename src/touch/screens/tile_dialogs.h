// The windows that the product tiles open on the ordering screen: the process steps of a made-to-order
// product, the contents of an assembled product and the number of people. Everything is touched, with large
// targets; the keyboard variant of the process window also takes what is typed on how each step is made, and
// prices.
#pragma once

#include "touch/rules/tile_assembly.h"
#include "touch/rules/tile_process.h"

class QWidget;

namespace workshop::touch {

/// The steps chosen, how each is to be made, the quantity and the price; false when cancelled.
bool askProcessSteps(ProcessSelection& selection, int priceDecimals, QWidget* parent);
/// The quantities of the parts; false when cancelled.
bool askAssembly(AssemblyRequest& request, QWidget* parent);
/// The number of people; 0 when cancelled.
int askPeople(QWidget* parent);

} // namespace workshop::touch

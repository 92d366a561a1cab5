// Sends barcode labels to another firm's label printer or label program.
#pragma once

#include "common/installation.h"

namespace workshop {

/// `labels` are finished rows of `barcodeLabel`. They go where the installation's options say, which must not
/// be the program's own layout. Refuses when the library, object or program is missing or fails.
void sendLabels(Installation& installation, const RowSet& labels);

} // namespace workshop

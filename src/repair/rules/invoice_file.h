// The file `outpimport.csv`, from which a separate program prints an order's electronic invoice.
#pragma once

#include "common/installation.h"

namespace workshop {

/// Replaces the file by the order as one summary line, in Big5. Refuses while the summary part or the folder
/// is not set, and when the file cannot be written.
void writeInvoiceFile(const Installation& installation, const Row& order);

} // namespace workshop

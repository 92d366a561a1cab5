// Recomputes what the documents imply and compares it with what is stored. It calls none of the rules that it
// checks: what each kind of document does it reads from the catalogue's data.
#pragma once

#include "common/installation.h"
#include "documents/rules/catalogue.h"

namespace workshop {

/// One line for each difference; none when the data is sound. Covers the file itself, unique numbers and line
/// keys, lines without a header, each order's total and its paid and open amounts, credit in use, and the
/// stock of each part and warehouse. Nobody else may be writing meanwhile.
QStringList audit(const Installation& installation);
/// The same, with the credit, the balances and the stock that the kinds of `catalogue` imply.
QStringList audit(const Installation& installation, const Catalogue& catalogue);

} // namespace workshop

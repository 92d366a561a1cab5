// Recomputes what the documents imply and compares it with what is stored. It calls none of the rules that it
// checks.
#pragma once

#include "common/installation.h"

namespace workshop {

/// One line for each difference; none when the data is sound. Covers the file itself, unique numbers and line
/// keys, lines without a header, each order's total and its paid and open amounts, credit in use, and the
/// stock of each part and warehouse. Nobody else may be writing meanwhile.
QStringList audit(const Installation& installation);

} // namespace workshop

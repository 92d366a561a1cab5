// The parameter screen of the general ledger and of the posting of documents.
#pragma once

#include "common/options/parameter.h"

namespace workshop::ledger {

extern const ParameterSheet setgamark;

} // namespace workshop::ledger

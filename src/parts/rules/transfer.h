// Storing a stock transfer: each line moves its quantity from the header's warehouse to its own. The parts'
// totals do not change.
#pragma once

#include "documents/rules/catalogue.h"
#include "documents/rules/lines.h"
#include "schema/trade/transfers.h"

namespace workshop {

inline const DocumentKind& stockTransfers = catalogue::stockTransfer;
inline const LineKeys transferKeys{st::tran.imaxno, st::tritem.pkno};

/// Drops the lines without a part, a quantity or a warehouse to go to, and returns the number under which the
/// transfer is stored. See saveDocument() for the refusals.
QString saveTransfer(Installation& installation, Record transfer);
/// False when it was gone already.
bool deleteTransfer(Installation& installation, const Row& header);

} // namespace workshop

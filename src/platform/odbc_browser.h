// Asks an ODBC driver which servers it can see. Qt has no call for that.
#pragma once

#include <QString>

namespace workshop {

/// The driver's answer to a browse request, with the servers between braces; empty when the driver, or ODBC
/// itself, is missing or has no choices to offer.
QString browseOdbc(const QString& request);

} // namespace workshop

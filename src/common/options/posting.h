// The options of posting trade documents to the ledger.
#pragma once

#include "common/option.h"

namespace workshop::option {

/// Vouchers from documents one by one take the document's date, not the day of posting.
inline constexpr FlagUnless postingByDocumentDate{Sysmark::Four, 241, '0'};
/// Documents in another currency are posted at their rate.
inline constexpr Flag postingConverts{Sysmark::Four, 247};
/// Purchases take their input tax from the lines of one goods code.
inline constexpr Flag inputTaxFromGoods{Sysmark::Four, 366};
inline constexpr TextOption inputTaxGoods{Sysmark::Four, 368, 10};
/// Sales take their output tax from the lines of one goods code.
inline constexpr Flag outputTaxFromGoods{Sysmark::Four, 367};
inline constexpr TextOption outputTaxGoods{Sysmark::Four, 378, 10};

} // namespace workshop::option

// What a line takes from the parts master: the part that a typed code means, its cost and its price.
#pragma once

#include "common/installation.h"

namespace workshop {

/// The number of the part that a typed code stands for; by barcode first where the installation says so.
std::optional<QString> partNumberFor(const Installation& installation, const QString& typed);

/// The part's row; a blank one when it is not on file.
Row partOrBlank(const Reader& reader, const QString& goodno);

/// The standard, average or last purchase cost, as the installation chooses, rounded as a price.
Decimal defaultCost(const Settings& settings, const Row& part);

/// The part's price at the customer's price level; 0 when it has none there.
Decimal levelPrice(const Reader& reader, const Row& part, const QString& ctmno);

/// A cost written in the workshop's own symbols, which a customer looking on cannot read; nothing for 0.
QString sscost(const Settings& settings, const Decimal& cost);

} // namespace workshop

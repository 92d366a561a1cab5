// Filling the slip that is being entered from a quotation or an earlier slip. Nothing is stored, and the
// source is left as it was.
#pragma once

#include "common/installation.h"
#include "store/record.h"

namespace workshop {

enum class SlipSource { Quotation, EarlierSlip };

/// The customer's quotations in date order, with the customer's name.
Query quotationsOf(const QString& ctmno);
/// Whether replacing the slip's lines would lose a part: any line that names one.
bool hasPartLine(const Record& slip);

/// Replaces the slip's lines by the source's, numbered 1, 2, 3 …, and sums them. A slip without a customer
/// takes the source's customer, currency, rate and terms, and from an earlier slip also its date, invoice,
/// warehouse, salesperson and the like; a slip with one takes only the source's currency and rate, where
/// they differ from its own. Refuses a source that is not on file, and then changes nothing.
void copyIntoSlip(const Installation& installation, SlipSource source, const QString& number, Record& slip);

} // namespace workshop

// The month in whose statement a document is listed.
#pragma once

#include "common/installation.h"
#include "schema/shapes/headers.h"

namespace workshop {

/// The billing month of `date` for a partner whose books close on `closingDay`: the next month once that day
/// has passed. 0 is no closing day; 31 counts as 30, and in February 28 is the latest. YYMM in the Republic's
/// years, or YYYYMM in the years of the date format.
QString getdebtm(const Settings& settings, int closingDay, const Date& date);

/// Gives a document its billing month unless it has one. An undated document counts as of the working date.
void fillBillingMonth(const Installation& installation, const BilledHeader& fields, Row& header,
                      int closingDay);

} // namespace workshop

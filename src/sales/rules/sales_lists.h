// What the lists of sales slips show, and the search by customer and date.
#pragma once

#include "store/query.h"

namespace workshop {

/// Every slip with its customer's and salesperson's names and, once posted, its voucher's dates and memo.
Query salesBrowseList();

struct SalesSearch {
    /// Both included.
    Date first, last;
    /// A blank one does not narrow the search.
    QString ctmno;

    /// By date and number, with the customer's name. A slip without a customer is listed with an empty
    /// name; one whose customer is not on file is not.
    Query among() const;
};

} // namespace workshop

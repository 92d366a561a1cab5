// Taking the money for a stored sales slip at the counter: a receipt of cash with one allocation to the slip,
// stored together with what it settles on the slip.
#pragma once

#include "common/installation.h"

namespace workshop {

/// What the person is shown before the cash is counted.
struct CheckoutDue {
    Decimal tamount;
    /// tamount - moneypay - discount
    Decimal open;
};

/// Refuses while receipts are not numbered serially, and a slip on which nothing is open.
CheckoutDue startCheckout(const Installation& installation, const QString& tradeno);

/// The change when `cash` is more than what is open; else 0.
Decimal changeFor(const Decimal& cash, const Decimal& open);

struct CheckedOut {
    QString cashino;
    Decimal paid;
    Decimal change;
    /// What is still open on the slip afterwards.
    Decimal open;
};

/// Pays at most what is open on the slip as it is stored now, and stores a receipt of that amount with one
/// allocation: the slip's paid amount, open amount and settled mark follow, the customer's credit in use
/// falls by it, and a change given is noted in the slip's remark. The receipt's number is taken for good
/// first.
CheckedOut checkOutSlip(Installation& installation, const QString& tradeno, const Decimal& cash);

} // namespace workshop

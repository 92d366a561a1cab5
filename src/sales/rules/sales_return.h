// Sales returns: goods that a customer brings back, which go back into stock.
#pragma once

#include "documents/rules/goods_entry.h"
#include "store/query.h"

namespace workshop {

extern const GoodsEntryKind salesReturnEntry;

/// A new return's tax type, not yet offset, and the home currency at rate 1.
void startSalesReturn(const Installation& installation, Row& header);
/// After the customer was entered: a blank pick-up address and billing month are filled from the customer.
void salesReturnCustomerEntered(const Installation& installation, Row& header);

/// The customer's sales slips, by date, from which a return copies one.
Query salesOf(const QString& ctmno);
/// Whether any line of the return names a part.
bool hasReturnedPart(const Record& salesReturn);
/// Replaces the lines by those of the sales slip `tradeno`, followed by the installation's blank lines, all
/// numbered anew. Without a customer, the slip's customer, address, currency and rate come too; with one, the
/// slip's currency and rate where they differ. False when there is no such slip.
bool copySaleInto(const Installation& installation, const QString& tradeno, Record& salesReturn);

/// The returns of a period, and of a customer where one is given, by date, with the customer's name. One
/// without a customer is listed with an empty name; one whose customer is not on file is not.
struct SalesReturnSearch {
    /// Both included.
    Date first, last;
    QString ctmno;

    Query among() const;
};
/// Every return with its customer's and salesperson's names and, once posted, its voucher's dates and memo.
Query salesReturnBrowseList();

/// Lines with a part and a quantity are kept, numbered by their place where they have no number.
QString saveSalesReturn(Installation& installation, Record salesReturn);
bool deleteSalesReturn(Installation& installation, const Row& header);

} // namespace workshop

// What is owed to each supplier, as of one billing month: before it, in it, after it, and in all.
#pragma once

#include "common/criteria.h"

namespace workshop {

struct PayablesRow : Table {
    using Table::Table;
    Code supno{this, "supno", 10};
    Number punpay{this, "punpay", 14, 3};     ///< still open on documents of earlier months
    Number nowamo{this, "nowamo", 14, 3};     ///< purchases of the month
    Number nowback{this, "nowback", 14, 3};   ///< open returns of the month
    Number nowpay{this, "nowpay", 14, 3};     ///< paid and allowed on purchases of the month
    Number nextamo{this, "nextamo", 14, 3};   ///< purchases of later months
    Number nextback{this, "nextback", 14, 3}; ///< open returns of later months
    Number nextpay{this, "nextpay", 14, 3};   ///< paid and allowed on purchases of later months
    Number nowunpay{this, "nowunpay", 14, 3}; ///< open on the month and before
    Number subtot{this, "subtot", 14, 3};     ///< open on everything
};
extern const PayablesRow payablesRow;

/// `ptsupde`.
struct PayablesCriteria {
    QString month;
    Range<QString> suppliers;
    /// Of amounts, from the settings.
    int decimals = 0;

    static NamedVariables<PayablesCriteria> variables();
};

/// A row for each supplier of the range that is owed anything, in the order of the codes. Each amount is
/// taken into the home currency and rounded before it is added. A blank month takes every document as the
/// month's.
Listed payablesSummary(const Reader& reader, const PayablesCriteria& criteria);

/// The same of what each customer owes on sales: the row has `ctmno` in place of `supno`.
struct ReceivablesRow : Table {
    using Table::Table;
    Code ctmno{this, "ctmno", 10};
    Number punpay{this, "punpay", 14, 3};
    Number nowamo{this, "nowamo", 14, 3};
    Number nowback{this, "nowback", 14, 3};
    Number nowpay{this, "nowpay", 14, 3};
    Number nextamo{this, "nextamo", 14, 3};
    Number nextback{this, "nextback", 14, 3};
    Number nextpay{this, "nextpay", 14, 3};
    Number nowunpay{this, "nowunpay", 14, 3};
    Number subtot{this, "subtot", 14, 3};
};
extern const ReceivablesRow receivablesRow;

/// `ptctmde`.
struct ReceivablesCriteria {
    QString month;
    Range<QString> customers;
    int decimals = 0;

    static NamedVariables<ReceivablesCriteria> variables();
};

/// As payablesSummary(). Customers with a document but nothing owed count as found, and print no row.
Listed receivablesSummary(const Reader& reader, const ReceivablesCriteria& criteria);

} // namespace workshop

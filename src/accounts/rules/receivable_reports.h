// The receipts against sales of a period, for the report `pdayci`.
#pragma once

#include "common/criteria.h"

namespace workshop {

enum class ReceiptReportKind { General = 1, Cheques };

struct ReceiptReportCriteria {
    Range<Date> period;
    Range<QString> customers;
    OneOf<ReceiptReportKind> kind = ReceiptReportKind::General;

    static NamedVariables<ReceiptReportCriteria> variables();
};

/// Every receipt of the period and the customers, with `ctm.ctmname` (blank for a customer not on file), by
/// date and then number.
Listed receiptsOfPeriod(const Reader& reader, const ReceiptReportCriteria& criteria);

/// `ptctmde1`: the sales and returns of a range of billing months.
struct ReceivablesOfMonthsCriteria {
    QString firstMonth, lastMonth;
    Range<QString> customers;
    /// The statement setting: settled documents are listed too.
    bool listsSettled = false;

    bool isOneCustomer() const { return customers.xbeginno == customers.xendno; }
    static NamedVariables<ReceivablesOfMonthsCriteria> variables();
};

/// The open sales and returns of the months, or all when settled ones are listed, as rows of `outp`: on a
/// return `amount`, `tax`, `moneypay` and `discount` are negative and `recpno` tells whether it is offset.
/// By month and customer, or by month and date for one customer; then by kind of document and number. With
/// one customer, `lcCtmname` is that customer's name.
Listed receivablesOfMonths(const Reader& reader, const ReceivablesOfMonthsCriteria& criteria);

enum class SettledState { Settled = 1, Open, All };
enum class ReceivablesOrder { CustomerAndDate = 1, CustomerAndMonth, DateAndNumber };

/// `ptctmde2`: the sales and returns of a period of sales dates.
struct ReceivablesOfPeriodCriteria {
    Range<QString> customers;
    Range<Date> period;
    /// Blank: every warehouse.
    QString warehouse;
    OneOf<SettledState> state = SettledState::Settled;
    OneOf<ReceivablesOrder> order = ReceivablesOrder::CustomerAndDate;
    bool subtotals = false;

    /// Ordered by date, there is nothing to subtotal.
    bool hasSubtotals() const { return subtotals && order != ReceivablesOrder::DateAndNumber; }
    static NamedVariables<ReceivablesOfPeriodCriteria> variables();
};

/// The sales and returns of the period as receivablesOfMonths() gives them, settled (a sale with exactly
/// nothing open), open or all, of the warehouse if one is chosen, in the chosen order.
Listed receivablesOfPeriod(const Reader& reader, const ReceivablesOfPeriodCriteria& criteria);

enum class RepairReceivablesBasis { Months = 1, Period };

/// `ptctmderv`: the repair orders of a range of billing months or of entry dates.
struct RepairReceivablesCriteria {
    QString firstMonth, lastMonth;
    Range<QString> customers;
    Range<Date> period;
    OneOf<RepairReceivablesBasis> basis = RepairReceivablesBasis::Months;
    bool listsSettled = false;

    static NamedVariables<RepairReceivablesCriteria> variables();
};

/// The orders of the customers and the months (a blank end sets no bound) or the period, without the settled
/// ones unless they are asked for; by month or date, then customer. With one customer, `lcCtmname` is that
/// customer's name.
Listed repairReceivables(const Reader& reader, const RepairReceivablesCriteria& criteria);

/// `pdaycic`: the receipts against repair orders of a period.
struct RepairReceiptCriteria {
    Range<Date> period;
    Range<QString> customers;

    static NamedVariables<RepairReceiptCriteria> variables();
};

/// Every receipt of the period and the customers, with `ctm.ctmname`, by date and then number.
Listed repairReceiptsOfPeriod(const Reader& reader, const RepairReceiptCriteria& criteria);

} // namespace workshop

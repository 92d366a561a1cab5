// The payments of a period, for the report `pdaysis`.
#pragma once

#include "common/criteria.h"

namespace workshop {

enum class PaymentReportKind { ByDay = 1, BySupplier, General, Cheques };

struct PaymentReportCriteria {
    Range<Date> period;
    Range<QString> suppliers;
    OneOf<PaymentReportKind> kind = PaymentReportKind::ByDay;

    static NamedVariables<PaymentReportCriteria> variables();
};

/// Every payment of the period and the suppliers, with `sup.supname`, by date; by date and supplier where the
/// kind groups by supplier or lists them all.
Listed paymentsOfPeriod(const Reader& reader, const PaymentReportCriteria& criteria);

} // namespace workshop

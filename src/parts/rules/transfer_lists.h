// The rows of the transfer slip and of the list of the transfers of a period.
#pragma once

#include "common/criteria.h"

namespace workshop {

/// The remark that was typed on the screen, where the short one is blank.
QString remarkOf(const Row& transfer);

/// `ptran`: one transfer, by its number.
struct TransferSlipCriteria {
    QString tradeno;

    static NamedVariables<TransferSlipCriteria> variables();
};
/// Lines of `tritem_v`, with the transfer's header and the names of its warehouse and its clerk.
Listed transferSlip(const Reader& reader, const TransferSlipCriteria& criteria);

/// `pdstno`
struct TransferListCriteria {
    enum Order { ByPart = 1, ByDate };

    Range<QString> from; ///< the warehouses that parts left
    Range<QString> to;   ///< the warehouses that they went to
    Range<Date> period;
    QString description; ///< the whole `desc2`; blank for any
    OneOf<Order> order = ByPart;

    static NamedVariables<TransferListCriteria> variables();
};
/// Lines of `tritem`.
Listed transferList(const Reader& reader, const TransferListCriteria& criteria);

} // namespace workshop

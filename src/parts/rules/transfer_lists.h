// The rows of the list of the transfers of a period.
#pragma once

#include "common/criteria.h"

namespace workshop {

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

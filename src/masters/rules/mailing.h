// Mailing labels: which customers get one, and the labels themselves.
#pragma once

#include "store/store.h"

namespace workshop {

/// Somebody to write to; once the list is reviewed, one label.
struct MailingLabel : Table {
    using Table::Table;
    Code ctmno{this, "ctmno", 10};
    Text ctmname{this, "ctmname", 50};
    Text attention{this, "attention", 30};
    Text addressc{this, "addressc", 60}; ///< whichever address was chosen
    Code areano{this, "areano", 10};     ///< postcode
    Number credit{this, "credit", 4};    ///< labels to print
};
inline const MailingLabel mailingLabel{"label"};

struct MailingSelection {
    QString firstCode, lastCode;
    /// What the company address contains, whichever address is printed.
    QString addressText;
    /// A blank one leaves that side open.
    QString firstPostcode, lastPostcode;
    /// Only the customers of the repair orders from the first to the second day.
    std::optional<std::pair<Date, Date>> ordered;
};

/// One row for each customer, at the `address` of its row in `ctm`, in the order of the codes.
RowSet addressees(const Reader& reader, const MailingSelection& selection, const TextField& address);

/// Each addressee that has a code, as many times as its count says.
RowSet labelsFor(const RowSet& addressees, const Column& order);

} // namespace workshop

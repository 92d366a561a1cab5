// The account envelopes: one for each customer who bought in a billing month, so that the month's statements
// can be posted.
#pragma once

#include "common/criteria.h"

namespace workshop {

/// An envelope, as the person may still correct it before it prints.
struct Envelope : Table {
    using Table::Table;
    Code ctmno{this, "ctmno", 10};
    Text ctmname{this, "ctmname", 50};
    Text attention{this, "attention", 20}; ///< recipient
    Text addressc{this, "addressc", 60};   ///< the customer's company address
    Code areano{this, "areano", 10};       ///< postcode
};
extern const Envelope envelope;

/// One envelope for each customer of the range with a sale whose billing month is the first four characters
/// of `month`, settled or not, in the order of the customers, to "會計部". A customer not on file gets a
/// blank name and address. A blank month gives none.
RowSet envelopesFor(const Reader& reader, const QString& month, const Range<QString>& customers);

/// What prints of the envelopes that the person has reviewed: those with a customer number.
RowSet envelopesToPrint(RowSet reviewed);

} // namespace workshop

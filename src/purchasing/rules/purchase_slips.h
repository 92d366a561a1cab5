// The rows of the papers of purchasing: the slips of a purchase and of a return, the print of a request, and
// the list of the requested lines of a period.
#pragma once

#include "common/criteria.h"
#include "common/options/slips.h"
#include "common/settings.h"

namespace workshop {

/// `pinput` and `pinpback`: one document, by its number, in the form that the installation prints.
struct PurchaseSlipCriteria {
    QString tradeno;
    OneOf<SlipForm> form = SlipForm::Standard;

    /// Everything that they print comes from the document.
    static NamedVariables<PurchaseSlipCriteria> variables() { return {}; }
};

/// The lines in their order, with the header, the supplier and the total in capital numerals. Throws Refusal
/// when the document is not on file.
Listed purchaseSlip(const Reader& reader, const PurchaseSlipCriteria& criteria);
Listed purchaseReturnSlip(const Reader& reader, const PurchaseSlipCriteria& criteria);

/// `pprepo`: one request, by its number.
struct RequestSlipCriteria {
    QString prepono;

    static NamedVariables<RequestSlipCriteria> variables() { return {}; }
};
/// The lines in the order of the part numbers, with the header and the supplier. A request that is not on
/// file prints empty.
Listed requestSlip(const Reader& reader, const RequestSlipCriteria& criteria);

/// `pdayprepo`: the lines requested of some parts from some suppliers in a period.
struct RequestedLinesCriteria {
    Range<QString> parts;
    Range<QString> suppliers;
    Range<Date> period;

    static NamedVariables<RequestedLinesCriteria> variables()
    {
        using C = RequestedLinesCriteria;
        return {{"cBgoodno", &C::parts, &Range<QString>::xbeginno},
                {"cEgoodno", &C::parts, &Range<QString>::xendno},
                {"cBsupno", &C::suppliers, &Range<QString>::xbeginno},
                {"cEsupno", &C::suppliers, &Range<QString>::xendno},
                {"dBdate", &C::period, &Range<Date>::xbeginno},
                {"dEdate", &C::period, &Range<Date>::xendno}};
    }
};
/// By request, and within a request by the date of the line.
Listed requestedLines(const Reader& reader, const RequestedLinesCriteria& criteria);

} // namespace workshop

// The rows of the customer list and the supplier list.
#pragma once

#include "common/criteria.h"

namespace workshop {

enum class PartnerLayout { General = 1, Address };

/// The layout names of the ends of the range of codes.
struct CustomerNames {
    static constexpr char first[] = "cBctmno", last[] = "cEctmno";
};
struct SupplierNames {
    static constexpr char first[] = "cBsupno", last[] = "cEsupno";
};

/// `pctm` and `psup`.
template <class Names>
struct PartnerListCriteria {
    Range<QString> codes;
    QString address; ///< a part of the company address; blank for any
    OneOf<PartnerLayout> layout = PartnerLayout::General;

    static NamedVariables<PartnerListCriteria> variables()
    {
        using C = PartnerListCriteria;
        return {{Names::first, &C::codes, &Range<QString>::xbeginno},
                {Names::last, &C::codes, &Range<QString>::xendno},
                {"cAddrno", [](const C& criteria) { return Value(criteria.address.trimmed()); }},
                {"lnOpkey", &C::layout}};
    }
};
using CustomerListCriteria = PartnerListCriteria<CustomerNames>;
using SupplierListCriteria = PartnerListCriteria<SupplierNames>;

/// In the order of their codes.
Listed customerList(const Reader& reader, const CustomerListCriteria& criteria);
Listed supplierList(const Reader& reader, const SupplierListCriteria& criteria);

} // namespace workshop

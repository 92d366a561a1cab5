/*
 * Checks the rules behind the customer and supplier lists without a screen: which rows a set of
 * criteria selects, and which named variables it passes on. Four customers with similar codes and
 * addresses serve all cases; the supplier list gets one row of its own and a shorter check.
 */
#include "masters/rules/partner_lists.h"

#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::ctm;

struct PartnerLists : InstallationTest {
    PartnerLists()
    {
        add(ctm, {{ctm.ctmno, "C2"}, {ctm.addressc, "台北市100%路"}});
        add(ctm, {{ctm.ctmno, "C1"}, {ctm.addressc, "台中市"}});
        add(ctm, {{ctm.ctmno, "C3"}, {ctm.addresss, "台北市"}});
        add(ctm, {{ctm.ctmno, "C10"}, {ctm.addressc, "台北市_路"}});
    }
};

TEST_F(PartnerLists, TheCustomerListTakesTheRangeAndAPartOfTheCompanyAddressAsTyped)
{
    const Range<QString> all{"C1", "C3"};
    // Codes compare as text, so C10 falls between C1 and C2, and a range from C3 to C1 is empty.
    // Blanks around the address part are ignored, while % and _ match only themselves. C3 is
    // missing for 台北 because the text is in addresss, not in the company address.
    const std::pair<CustomerListCriteria, const char*> cases[] = {
        {{.codes = all}, "C1 C10 C2 C3"},
        {{.codes = {"C2", "C3"}}, "C2 C3"},
        {{.codes = {"C3", "C1"}}, ""},
        {{.codes = {"C1", "C1"}}, "C1"},
        {{.codes = all, .address = "台北"}, "C10 C2"},
        {{.codes = all, .address = " 台北 "}, "C10 C2"},
        {{.codes = all, .address = "%"}, "C2"},
        {{.codes = all, .address = "_"}, "C10"},
        {{.codes = all, .address = "高雄"}, ""},
    };
    for (const auto& [criteria, codes] : cases) {
        SCOPED_TRACE(codes);
        EXPECT_EQ(fieldsOf(customerList(store, criteria).rows, {ctm.ctmno}).replace(" | ", " "), codes);
    }

    using Variables = std::map<QString, Value>;
    // The address is passed on without its blanks, and the layout as a number: 2 for Address, 1
    // when none is chosen, as for the suppliers below.
    EXPECT_EQ(variablesOf(CustomerListCriteria::variables(),
                          {.codes = {"C1", "C3"}, .address = " 台北 ", .layout = PartnerLayout::Address}),
              (Variables{{"cBctmno", "C1"}, {"cEctmno", "C3"}, {"cAddrno", "台北"}, {"lnOpkey", 2_d}}));
    add(st::sup, {{st::sup.supno, "S1"}, {st::sup.addressc, "台北市"}});
    const SupplierListCriteria suppliers{.codes = {"S1", "S1"}, .address = "台北"};
    EXPECT_EQ(fieldsOf(supplierList(store, suppliers).rows, {st::sup.supno}), "S1");
    EXPECT_EQ(variablesOf(SupplierListCriteria::variables(), suppliers),
              (Variables{{"cBsupno", "S1"}, {"cEsupno", "S1"}, {"cAddrno", "台北"}, {"lnOpkey", 1_d}}));
}

} // namespace
} // namespace workshop

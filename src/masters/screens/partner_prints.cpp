// The customer list and the supplier list.
#include "framework/registry.h"

#include "common/options/reports.h"
#include "masters/rules/partner_lists.h"
#include "reports/screens/range_report.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

/// What the two lists share: a range of codes, a part of the company address, and one of two layouts.
template <class Names>
RangeReport<PartnerListCriteria<Names>> partnerList(RangeReport<PartnerListCriteria<Names>> report,
                                                    const QString& codeCaption, const QString& pickList,
                                                    const Code& code, const Text& address)
{
    using Criteria = PartnerListCriteria<Names>;
    // The report keeps these functions after partnerList has returned. Captions and list names are
    // therefore copied into them, while the columns are held by reference and must be lasting
    // schema objects.
    report.start = [&code](const Installation& installation) {
        return Criteria{.codes = Range<QString>::of(installation.store, code)};
    };
    report.boxes = [codeCaption, pickList, &code, &address](Criteria& criteria,
                                                            const Installation&) -> Element {
        // The boxes write straight into the criteria, which start, boxes and chosenLayout all
        // share. The codes arrive already filled by start from the store.
        return Group{
            "列印條件",
            range(criteria.codes, codeCaption, pickList, code),
            field(criteria.address, "地        址").like(address).chinese(),
            field(criteria.layout, "列印方式").options({"一 般", "地 址"}),
        };
    };
    report.empty = "";
    // Returns an index into the report's layouts, so their order matters: for customers General
    // gives 0 and prints rpctm, and the other choice gives 1 and prints rpctm1.
    report.chosenLayout = [](const Criteria& criteria) {
        return criteria.layout == PartnerLayout::General ? 0 : 1;
    };
    report.layoutVariable = "lcPtype";
    return report;
}

// Takes only the heading and the line type from its arguments; the rows are not touched here. The
// first code is padded to a width of 10, so A01 is followed by seven blanks before 至.
ListExport customerSheet(const CustomerListCriteria& criteria, const Settings& settings)
{
    // The middle entry of a column is text: a field name or, in the last one, an expression that
    // gives N where outside is 2 and a blank otherwise. Renaming a field in the schema does not
    // change these.
    return {
        .cFunction = "客 戶 基 本 資 料",
        .nMidcol = 5,
        .cHead = {"客戶代號:從" + big5::padRight(criteria.codes.xbeginno, 10) + "至" + criteria.codes.xendno},
        .nLinetype = settings[option::exportLineType].toInt(),
        .columns = {{" 客戶代號  ", "ctmno", 12},
                    {" 客戶名稱 ", "ctmname", 12},
                    {" 電        話  ", "tel1", 12},
                    {" 傳         真  ", "fax1", 12},
                    {" 統一編號  ", "idno", 12},
                    {" 聯  絡  人  ", "attention", 12},
                    {" 地         址  ", "addressc", 35},
                    {" *  ", "outside == 2 ? 'N' : ' '", 4}},
        .cSubtotprg = &ListWriter::eprint_s,
        .cEndprg = &ListWriter::eprint_e};
}

// CustomerNames has to be written out, because a braced report gives the compiler no type to
// deduce it from. What is set in the braces is kept, and partnerList adds the rest.
const RangeReport<CustomerListCriteria> pctm =
    partnerList<CustomerNames>({.name = "pctm",
                                .caption = "客戶基本資料列印",
                                .rows = customerList,
                                .layouts = {"rpctm", "rpctm1"},
                                .listExport = customerSheet},
                               "客戶代號 從", "seekctm", st::ctm.ctmno, st::ctm.addressc);

// Sets no listExport, so unlike the customer list it brings no sheet of its own.
const RangeReport<SupplierListCriteria> psup = partnerList<SupplierNames>(
    {.name = "psup", .caption = "廠商基本資料列印", .rows = supplierList, .layouts = {"rpsup", "rpsup1"}},
    "廠商代號 從", "seeksup", st::sup.supno, st::sup.addressc);

} // namespace

WORKSHOP_SCREENS(masters_partner_prints)
{
    registry.declare(pctm, psup);
}

} // namespace workshop

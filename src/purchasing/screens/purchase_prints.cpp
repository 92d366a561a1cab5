// The slips of purchases and purchase returns, the print of a request, and the requested lines of a period.
#include "framework/range.h"
#include "framework/registry.h"
#include "parts/screens/part_report.h"
#include "purchasing/rules/purchase_slips.h"
#include "reports/screens/range_report.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

/// Opened with the document's number; without one, it prints the last document. Both slips go by the
/// request print's name in their scripts, and adjust no script.
RangeReport<PurchaseSlipCriteria> slipPrint(const QString& name, const QString& caption,
                                            const QString& numberCaption, const TradeHeader& header,
                                            const GoodsLine& line,
                                            Listed (*rows)(const Reader&, const PurchaseSlipCriteria&),
                                            Choice<SlipForm> form, const QStringList& layouts)
{
    // The functions below keep a reference to this field and run long after slipPrint has
    // returned, so `header` must be a table that lives as long as the report, as st::inp and
    // st::inpback do.
    const TextField& number = header.tradeno;
    // `layouts` needs three entries, in the order of the forms: form 0 takes the first, 1 the
    // second, and 2 or anything higher the third, because of the `min`. `mid(1)` passes the second
    // and third on as the other layouts.
    return {
        .name = name,
        .caption = caption,
        .start =
            [&number](const Installation& installation) {
                // The highest number on file is the starting value; `opened` names the member that
                // takes the number the print is opened with.
                return PurchaseSlipCriteria{.tradeno = toText(installation.store.highest(number))};
            },
        .fromSettings = [form](PurchaseSlipCriteria& criteria,
                               const Settings& settings) { criteria.form = settings[form]; },
        .opened = &PurchaseSlipCriteria::tradeno,
        .boxes = [&number, numberCaption](PurchaseSlipCriteria& criteria, const Installation&) -> Element {
            // Read-only, so the number can be seen here but not changed to that of another
            // document.
            return Group{"", field(criteria.tradeno, numberCaption).like(number).readOnly()};
        },
        .empty = "",
        .rows = rows,
        .layouts = layouts,
        .chosenLayout =
            [](const PurchaseSlipCriteria& criteria) { return std::min(criteria.form.chosen, 2); },
        .relations = {{st::goods.goodno, line.goodno}},
        .costs = {"cost", "scost"},
        .options = {.name = "pprepo", .otherLayouts = layouts.mid(1), .adjusts = false},
    };
}

// The form comes from the settings: with purchaseForm at 1, rpinpfmta5 is printed.
const RangeReport<PurchaseSlipCriteria> pinput =
    slipPrint("pinput", "進貨單列印", "進貨單號", st::inp, st::ipitem, purchaseSlip, option::purchaseForm,
              {"rpinpfmt2", "rpinpfmta5", "rpinpfmt300"});
// Has an option of its own, so returns can be printed in another form than purchases.
const RangeReport<PurchaseSlipCriteria> pinpback =
    slipPrint("pinpback", "進退單列印", "進退單號", st::inpback, st::ibitem, purchaseReturnSlip,
              option::purchaseReturnForm, {"rpibpfmt", "rpibpfmta5", "rpibpfmt300"});

// Written out instead of going through slipPrint, which is tied to PurchaseSlipCriteria and a
// choice of form; a request has one layout, so nothing is taken from the settings.
const RangeReport<RequestSlipCriteria> pprepo{
    .name = "pprepo",
    .caption = "請購單列印",
    .start =
        [](const Installation& installation) {
            return RequestSlipCriteria{.prepono = toText(installation.store.highest(st::prepo.prepono))};
        },
    .opened = &RequestSlipCriteria::prepono,
    .boxes = [](RequestSlipCriteria& criteria, const Installation&) -> Element {
        return Group{"", field(criteria.prepono, "請購單號").like(st::prepo.prepono).readOnly()};
    },
    .empty = "",
    .rows = requestSlip,
    .layouts = {"rpprepo"},
    .relations = {{st::goods.goodno, st::poitem.goodno}},
    .costs = {"cost", "scost"},
    .options = {.adjusts = false},
};

// Has no `opened`, since it belongs to no single document: it starts from ranges that the user can
// narrow.
const RangeReport<RequestedLinesCriteria> pdayprepo{
    .name = "pdayprepo",
    .caption = "期間廠商採購明細列印",
    .start =
        [](const Installation& installation) {
            const Reader& reader = installation.store;
            return RequestedLinesCriteria{.parts = Range<QString>::of(reader, st::goods.goodno),
                                          .suppliers = Range<QString>::of(reader, st::sup.supno),
                                          .period = Range<Date>::of(reader, st::prepo.datadate)};
        },
    .boxes = [](RequestedLinesCriteria& criteria, const Installation&) -> Element {
        // The boxes are bound to the criteria themselves, so what is typed is what requestedLines
        // filters by. Each of its three ranges needs a box here, or it stays as `start` filled it.
        return Group{"列印條件", partRange(criteria.parts),
                     range(criteria.suppliers, "廠商代號 從", "seeksup", st::sup.supno),
                     range(criteria.period, "查詢日期 從")};
    },
    .empty = "",
    .rows = requestedLines,
    .layouts = {"rpdayprepo"},
    .relations = {{st::goods.goodno, st::poitem.goodno}, {st::sup.supno, st::poitem.supno}},
    .costs = {"cost", "scost"},
};

} // namespace

WORKSHOP_SCREENS(purchasing_purchase_prints)
{
    // The purchase screen asks for its print by the name pinput.
    registry.declare(pinput, pinpback, pprepo, pdayprepo);
}

} // namespace workshop

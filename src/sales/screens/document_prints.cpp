// The prints of the sales documents: one window for each, opened with the document's number. What they hand
// the layouts, how many rows a page takes and which layout the settings choose are in the rules.
#include "sales/rules/document_prints.h"
#include "framework/registry.h"
#include "reports/layout/chosen_layouts.h"
#include "reports/screens/range_report.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

/// Opened with the document's number; without one, it prints the last document.
RangeReport<DocumentPrintCriteria> documentPrint(RangeReport<DocumentPrintCriteria> print,
                                                 const TextField& number, const Code& goodno,
                                                 const QString& numberCaption)
{
    // The lambda keeps a reference to `number` and runs after this function has returned, so the
    // field must outlive the print. The calls below pass schema columns, not temporaries.
    print.start = [&number](const Installation& installation) {
        return DocumentPrintCriteria{.number = toText(installation.store.highest(number))};
    };
    print.opened = &DocumentPrintCriteria::number;
    // Only fills a gap: the quotation print leaves this out and gets the plain settings, while the
    // others bring a function that also picks the layout.
    if (!print.fromSettings)
        print.fromSettings = printSettings;
    // The quotation print keeps its own boxes, because it has a second one for the format.
    if (!print.boxes)
        print.boxes = [&number, numberCaption](DocumentPrintCriteria& criteria,
                                               const Installation&) -> Element {
            return Group("", field(criteria.number, numberCaption).like(number).readOnly());
        };
    print.empty = "";
    print.relations = {{st::goods.goodno, goodno}};
    print.costs = {"cost", "scost", "inprice", "profit", "totcost", "totprofit", "prate"};
    return print;
}

/// The layouts that the settings choose, from those that the print may use.
std::function<int(const DocumentPrintCriteria&)> chosenOf(const QStringList& layouts)
{
    // The result is a position in `layouts`, so the list must be the print's own, in the same
    // order. "rpoutfmt8" is 2 in the slip's list; a name that is not found gives -1, which is
    // raised to 0, the first layout. The list is captured by value because some callers pass a
    // temporary.
    return [layouts](const DocumentPrintCriteria& criteria) {
        return std::max(0, static_cast<int>(layouts.indexOf(criteria.layout)));
    };
}

// The choosing function is a template argument, so each use is a plain function with the signature
// that `fromSettings` takes.
template <QString (*choose)(const Settings&)>
void settingsAndLayout(DocumentPrintCriteria& criteria, const Settings& settings)
{
    printSettings(criteria, settings);
    // Set after the general settings, so that this choice of layout is the one that stands.
    criteria.layout = choose(settings);
}

// The first name is the fallback for an unknown layout, and the rest are offered as the other
// layouts, so the order matters. The list must stay above the print that reads it, since objects
// in one source file are initialised in the order of their definitions.
const QStringList slipLayouts{"rpoutfmt7",  "rpoutfmt7s", "rpoutfmt8",  "rpoutfmts300",
                              "rpoutfmta5", "rpoutfmt7w", "rpoutfmth2", "rpoutfmt9"};

const RangeReport<DocumentPrintCriteria> poutput =
    documentPrint({.name = "poutput",
                   .caption = "銷貨單列印選擇",
                   .fromSettings = settingsAndLayout<salesSlipLayout>,
                   .rows = salesSlipPrint,
                   .layouts = slipLayouts,
                   .chosenLayout = chosenOf(slipLayouts),
                   .options = {.otherLayouts = slipLayouts.mid(1)}},
                  st::outp.tradeno, st::opitem.goodno, "銷貨單號");

// Has two layouts only: any other name that the settings yield prints with "rpoutfmt7".
const RangeReport<DocumentPrintCriteria> poutput1 =
    documentPrint({.name = "poutput1",
                   .caption = "銷貨單列印選擇",
                   .fromSettings = settingsAndLayout<salesUnitSlipLayout>,
                   .rows = salesUnitSlipPrint,
                   .layouts = {"rpoutfmt7", "rpoutfmt7s"},
                   .chosenLayout = chosenOf({"rpoutfmt7", "rpoutfmt7s"}),
                   .options = {.otherLayouts = {"rpoutfmt7s"}}},
                  st::outp.tradeno, st::opitem.goodno, "銷貨單號");

// Here the user picks the layout in the window, and the settings have no part in it.
const RangeReport<DocumentPrintCriteria> pquot =
    documentPrint({.name = "pquot",
                   .caption = "報價單列印選擇",
                   .boxes = [](DocumentPrintCriteria& criteria, const Installation&) -> Element {
                       return Group("", field(criteria.number, "報價單號").like(st::quot.quotno).readOnly(),
                                    field(criteria.quotationLayout, "報表格式").options({"一般", "照片"}));
                   },
                   .rows = quotationPrint,
                   .layouts = {"rpquot", "rpquotf"},
                   .chosenLayout =
                       [](const DocumentPrintCriteria& criteria) {
                           // Positions in the list above: 1 is "rpquotf" for photos, 0 is "rpquot"
                           // for everything else.
                           return criteria.quotationLayout.value() == DocumentPrintCriteria::Photos ? 1 : 0;
                       }},
                  st::quot.quotno, st::qitem.goodno, "報價單號");

// The layout names appear three times and have to agree: a chosen "rpoutbackfmt300" is found at 2
// in the second list and used as a position in the first.
const RangeReport<DocumentPrintCriteria> poutpback =
    documentPrint({.name = "poutpback",
                   .caption = "銷退單列印選擇",
                   .fromSettings = settingsAndLayout<salesReturnLayout>,
                   .rows = salesReturnPrint,
                   .layouts = {"rpoutbackfmt", "rpoutbackfmta5", "rpoutbackfmt300"},
                   .chosenLayout = chosenOf({"rpoutbackfmt", "rpoutbackfmta5", "rpoutbackfmt300"}),
                   .options = {.otherLayouts = {"rpoutbackfmta5", "rpoutbackfmt300"}}},
                  st::outback.tradeno, st::obitem.goodno, "退貨單號");

} // namespace

WORKSHOP_SCREENS(sales_document_prints)
{
    // The prints are local to this source file, so this call is what makes them known outside it.
    registry.declare(poutput, poutput1, pquot, poutpback);
}

} // namespace workshop

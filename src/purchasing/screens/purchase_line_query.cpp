// `lookinputall`: the lines of every purchase, by date, part and supplier.
#include "purchasing/rules/purchase_line_query.h"
#include "framework/line_query.h"
#include "framework/registry.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::inp;
using st::ipitem;
using st::sup;

Inputs columns(const std::function<void()>& close)
{
    const auto amount = [](const Row& line) { return line[ipitem.tradeqty] * line[ipitem.saleprice]; };
    return {
        field(ipitem.tradedate, "進貨日期 "),
        field(ipitem.tradeno, "進貨單號").onDoubleClick(close),
        field(ipitem.goodno, "貨品代號").chars(12),
        field(st::goods.goodname, "貨品名稱").chars(18),
        field(ipitem.unit, "單位"),
        field(ipitem.tradeqty, "數量").quantity().chars(7),
        field(ipitem.saleprice, "單價").price().chars(9),
        shown("金額合計", amount).amount().chars(10),
        field(inp.recpno, "發票號碼"),
        field(inp.remark, "備註").chars(20),
    };
}

/// A code shows its supplier's name and closes the name box; the code is let pass when no supplier has it,
/// since lines may still name one who has been deleted.
Elements supplierBoxes(LineSupplier& supplier, Screen& window)
{
    const auto withoutCode = [&supplier] { return isBlank(supplier.supno); };
    const auto reportUnknown = [&supplier, &window] {
        if (!isBlank(supplier.supno) && !window.store().has(sup.supno, supplier.supno))
            window.msgbox("W此資料不在檔內");
    };
    const auto name = [&supplier, &window] {
        supplier.supname = isBlank(supplier.supno)
                               ? QString()
                               : window.store().lookUp(sup.supname, sup.supno, supplier.supno);
    };
    const auto search = [&supplier, &window] {
        supplier.supno = window.open("supssfmt").value_or(supplier.supno);
        window.focus("supplier");
    };
    return {field(supplier.supno, "廠商代號")
                .named("supplier")
                .like(sup.supno)
                .lookup("seeksup")
                .onChange(reportUnknown)
                .onLeave(name)
                .then(button("", search).icon("truck").key('V').tip("按右鍵可查詢廠商資料")),
            field(supplier.supname, "廠商名稱").width(60).chars(24).chinese().enabledWhen(withoutCode)};
}

/// The Opening's value is the supplier of the purchase that opened it.
const LineQuery<LineSupplier> lookinputall{
    .name = "lookinputall",
    .caption = "進貨單綜合查詢",
    .columns = columns,
    .dates = inp.tradedate,
    .parts = st::goods.goodno,
    .datesCaption = "進貨日期 從",
    .partsCaption = "零件代號 從",
    .start = [](const QString& value) { return LineSupplier{.supno = value.trimmed()}; },
    .boxes = supplierBoxes,
    .lines = purchaseLinesOf,
    .lineDate = ipitem.tradedate,
    .linePart = ipitem.goodno,
};

} // namespace

WORKSHOP_SCREENS(purchasing_purchase_line_query)
{
    registry.declare(lookinputall);
}

} // namespace workshop

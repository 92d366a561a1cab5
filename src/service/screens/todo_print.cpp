// `pdwkmsg`: the to-dos of a period.
#include "service/rules/todo_print.h"
#include "common/options/general.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/service/todos.h"
#include "schema/trade/codes.h"

namespace workshop {
namespace {

const auto& sales = st::sales;

const RangeReport<ToDoPrintCriteria> pdwkmsg{
    .name = "pdwkmsg",
    .caption = "期間待辦明細列印",
    .rightsKey = RightsKey{10, 5},
    .start =
        [](const Installation& installation) {
            return ToDoPrintCriteria{.days = {installation.today, installation.today}};
        },
    .fromSettings = [](ToDoPrintCriteria& criteria,
                       const Settings& settings) { criteria.format = settings[option::dateFormat]; },
    .boxes = [](ToDoPrintCriteria& criteria, const Installation& installation) -> Element {
        return Group{"列印條件", range(criteria.days, "待辦期間 從"),
                     field(criteria.salesno, "處理人員")
                         .like(cr::wkmsg.salesno)
                         .lookup("seeksales", sales.salesno)
                         .then(shown("/",
                                     [&criteria, &installation] {
                                         return isBlank(criteria.salesno)
                                                    ? QString()
                                                    : installation.store.lookUp(sales.salesname,
                                                                                sales.salesno,
                                                                                criteria.salesno.trimmed());
                                     })
                                   .chars(10)),
                     field(criteria.subject, "待辦主旨").like(cr::wkmsg.wksub).chars(40)};
    },
    .empty = "S無資料",
    .rows = toDoList,
    .layouts = {"rpdwkmsg"},
    .sample =
        [](const Reader& reader, const ToDoPrintCriteria& criteria) {
            ToDoPrintCriteria all = criteria;
            all.days = Range<Date>::of(reader, cr::wkmsg.tradedate);
            return all;
        },
};

} // namespace

WORKSHOP_SCREENS(service_todo_print)
{
    registry.declare(pdwkmsg);
}

} // namespace workshop

// The print of one message, and the messages of a period.
#include "service/rules/service_event_prints.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/service/messages.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

const auto& message = cr::svevent;
const auto& sales = st::sales;

/// Opened from the message screen with its number.
const RangeReport<MessagePrintCriteria> psvevent{
    .name = "psvevent",
    .caption = "留言記錄列印",
    .start =
        [](const Installation& installation) {
            return MessagePrintCriteria{.number = toText(installation.store.highest(message.tradeno))};
        },
    .opened = &MessagePrintCriteria::number,
    .boxes = [](MessagePrintCriteria& criteria, const Installation&) -> Element {
        return Group{"", field(criteria.number, "留言單號").like(message.tradeno).readOnly()};
    },
    .empty = "",
    .rows = messageOfNumber,
    .layouts = {"rpsvevent"},
};

QString salespersonName(const Installation& installation, const QString& code)
{
    return isBlank(code) ? QString()
                         : installation.store.lookUp(sales.salesname, sales.salesno, code.trimmed());
}

const RangeReport<MessagePeriodCriteria> pdaymsg{
    .name = "pdaymsg",
    .caption = "期間服務明細表",
    .rightsKey = RightsKey{10, 9},
    .start =
        [](const Installation& installation) {
            return MessagePeriodCriteria{.days = Range<Date>::of(installation.store, message.tradedate)};
        },
    .boxes = [](MessagePeriodCriteria& criteria, const Installation& installation) -> Element {
        return Group{
            "列印條件",
            range(criteria.days, "查詢期間 從"),
            field(criteria.ctmno, "客戶代號")
                .like(message.ctmno)
                .lookup("seekctm", st::ctm.ctmno)
                .acceptsUnknownWhen([] { return true; })
                .onLeave([&criteria, &installation] {
                    criteria.ctmname = isBlank(criteria.ctmno)
                                           ? QString()
                                           : installation.store.lookUp(st::ctm.ctmname, st::ctm.ctmno,
                                                                       criteria.ctmno.trimmed());
                })
                .suffix("(空白表全部)"),
            field(criteria.ctmname, "客戶名稱").like(message.ctmname).suffix("(空白表全部)"),
            field(criteria.salesno, "轉交人員")
                .like(message.salesno)
                .lookup("seeksales", sales.salesno)
                .acceptsUnknownWhen([] { return true; })
                .then(shown("", [&criteria,
                                 &installation] { return salespersonName(installation, criteria.salesno); })
                          .chars(10))
                .suffix("(空白表全部)"),
            field(criteria.state, "資料型態").options({"結案", "未結", "全部"}),
        };
    },
    .empty = "S此期間內沒有資料",
    .rows = messagesOfPeriod,
    .layouts = {"rpdaymsg"},
};

} // namespace

WORKSHOP_SCREENS(service_event_prints)
{
    registry.declare(psvevent, pdaymsg);
}

} // namespace workshop

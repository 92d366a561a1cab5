// The five due lists. Each prints its vehicles, and hands their owners, one row each, to the bulk text
// message window.
#include "service/rules/due_lists.h"
#include "common/installation.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/trade/customers.h"
#include "service/rules/due_dates.h"
#include "service/screens/bulk_send.h"

#include <QDir>

namespace workshop {
namespace {

// Each due list is a constant RangeReport that joins its starting criteria, its boxes, a function
// that reads the rows and a print layout. The helpers before them supply the parts they share: the
// owner range, which runs from an empty code to the upper bound that Range::of gives, the order
// box and the 轉簡訊檔 button. Printing and that button use the same row function on the same
// criteria, so both work from the same list. messaging() adds the diversion to a text-message
// file, and the last call declares the lists to the registry.
Range<QString> ownerRange(const Installation& installation)
{
    return {QString(), Range<QString>::of(installation.store, st::ctm.ctmno).xendno};
}

Input owners(Range<QString>& codes)
{
    return range(codes, "客戶代號 從", "seekctm", st::ctm.ctmno);
}

Input dueOrder(OneOf<DueOrder>& order)
{
    return field(order, "排序方式").options({"依日期", "依客戶"});
}

/// The root of the drive that the program works on.
QString driveRoot()
{
    // Takes what stands before the first slash: "D:/work/shop" gives "D:" and so "D:/". Qt writes
    // paths with forward slashes on Windows too. A path that begins with a slash has an empty
    // first section and gives "/".
    return QDir::currentPath().section('/', 0, 0) + "/";
}

/// While a caption script sets `prunmsg`, the print buttons write the text-message file instead.
QString writeMessages(const Installation& installation, const RowSet& due)
{
    const int nameWidth = due::leadingNumber(installation.settings.getNmark("5", 7, 2));
    // The file is written while this text is being put together; the name that comes back ends the
    // message.
    return "S簡訊檔傳輸完成,檔名:" + writeMessageFile(due, nameWidth, installation.today, driveRoot());
}

// Takes the report by value and returns it completed, because the lists below are constants and
// cannot be changed once they are built.
template <class Criteria>
RangeReport<Criteria> messaging(RangeReport<Criteria> report)
{
    report.divertedBy = "prunmsg";
    report.divert = writeMessages;
    return report;
}

/// For the designer's sample: the year from the first day on.
template <class Criteria>
Criteria yearAhead(Criteria criteria)
{
    // Adds 365 days whatever the year: 2023-01-01 leads to 2024-01-01, but the leap year's
    // 2024-01-01 to 2024-12-31. The criteria are a copy, so the caller's stay as they were.
    criteria.days.xendno = criteria.days.xbeginno.addDays(365);
    return criteria;
}

/// "轉簡訊檔": the owners of the list as it would print, to the bulk text message window.
template <class Criteria>
Element handOver(Criteria& criteria, std::function<Listed(const Reader&, const Criteria&)> rows)
{
    // The button is made only when the form is built, since its handler needs the Screen for the
    // commit, the store and the child window. The criteria are captured by reference, so a click
    // uses what the boxes hold by then; they must outlive the screen. The row function is copied.
    return Element([&criteria, rows](Screen& screen) {
        Button button("轉簡訊檔", [&screen, &criteria, rows] {
            // Has to come before the criteria are read; if the commit fails, no list is read and
            // no window opens.
            if (!screen.commit())
                return;
            const RowSet owners = ownersToMessage(rows(screen.store(), criteria).rows);
            // Tests the owners, not the vehicles, since the owners are what the next window
            // receives.
            if (owners.isEmpty())
                throw Refusal("W查無資料");
            BulkSendWindow(screen.child("smsg"), {.caption = "客戶整批簡訊發送", .handed = true}, owners)
                .run();
        });
        return Element(button.named("handOver").key('M')).build(screen);
    });
}

// insuranceDue is named twice, for the button and for `rows`; the two must stay the same, or the
// owners handed over would not match the printed list.
const RangeReport<InsuranceDueCriteria> priskexp = messaging<InsuranceDueCriteria>({
    .name = "priskexp",
    .caption = "保險到期清單",
    .rightsKey = RightsKey{7, 1},
    .start =
        [](const Installation& installation) {
            // Both ends of the range start at today, so an unchanged form lists what falls due
            // today.
            return InsuranceDueCriteria{.days = {installation.today, installation.today},
                                        .owners = ownerRange(installation)};
        },
    .boxes = [](InsuranceDueCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.days, "保險到期 從"), owners(criteria.owners),
                     dueOrder(criteria.order), handOver<InsuranceDueCriteria>(criteria, insuranceDue)};
    },
    .empty = "W查無資料",
    .rows = insuranceDue,
    .layouts = {"rpriskexp"},
});

const RangeReport<InspectionDueCriteria> pverfcar = messaging<InspectionDueCriteria>({
    .name = "pverfcar",
    .caption = "驗車到期明細列印",
    .rightsKey = RightsKey{7, 2},
    .start =
        [](const Installation& installation) {
            // The year for the calculation starts from the platform's clock, while the range of
            // days starts from the installation's date.
            return InspectionDueCriteria{.days = {installation.today, installation.today},
                                         .owners = ownerRange(installation),
                                         .year = QString::number(installation.platform.now().date().year())};
        },
    .boxes = [](InspectionDueCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件",
                     range(criteria.days, "驗車期間 從"),
                     owners(criteria.owners),
                     dueOrder(criteria.order),
                     field(criteria.basis, "驗車依據").options({"依下次驗車日", "依驗車方式"}),
                     field(criteria.year, "計算年度").width(4).suffix("(西元年)").enabledWhen([&criteria] {
                         // The year can be entered only while the computed basis is chosen. The
                         // criteria are captured by reference, so the test follows the current
                         // choice.
                         return criteria.basis == InspectionBasis::Computed;
                     }),
                     handOver<InspectionDueCriteria>(criteria, inspectionDue)};
    },
    .empty = "W查無資料",
    .rows = inspectionDue,
    .layouts = {"rpverfcar"},
    .sample = [](const Reader&, const InspectionDueCriteria& criteria) { return yearAhead(criteria); },
});

const RangeReport<MaintenanceDueCriteria> prexpdate = messaging<MaintenanceDueCriteria>({
    .name = "prexpdate",
    .caption = "保養到期清單",
    .rightsKey = RightsKey{7, 3},
    .start =
        [](const Installation& installation) {
            return MaintenanceDueCriteria{.days = {installation.today, installation.today},
                                          .owners = ownerRange(installation)};
        },
    .boxes = [](MaintenanceDueCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件",
                     range(criteria.days, "保養到期 從"),
                     owners(criteria.owners),
                     dueOrder(criteria.order),
                     field(criteria.base, "到期基礎日").options({"最近保養", "最近進廠"}),
                     field(criteria.cycles, "週期延展").tick().suffix("(1週期=30天)"),
                     handOver<MaintenanceDueCriteria>(criteria, maintenanceDue)};
    },
    .empty = "W查無資料",
    .rows = maintenanceDue,
    .layouts = {"rprexpdate"},
    .sample = [](const Reader&, const MaintenanceDueCriteria& criteria) { return yearAhead(criteria); },
});

// Selects by a number of days and not by dates, so today's date travels inside the criteria: the
// row function is given nothing else but the reader.
const RangeReport<AbsenceCriteria> puncarback = messaging<AbsenceCriteria>({
    .name = "puncarback",
    .caption = "久未回廠清單明細列印",
    .rightsKey = RightsKey{7, 4},
    .start = [](const Installation& installation) { return AbsenceCriteria{.today = installation.today}; },
    .boxes = [](AbsenceCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件",
                     range(criteria.days, "久未回廠天數 從", [](Input& box) { box.between(0, 99999); }),
                     handOver<AbsenceCriteria>(criteria, longAbsent)};
    },
    .empty = "W查無資料",
    .rows = longAbsent,
    .layouts = {"rpuncarback"},
});

// Selects by month alone and sets no `start`, as it needs neither today's date nor an owner range
// from the installation.
const RangeReport<BirthdayCriteria> pctmbrd = messaging<BirthdayCriteria>({
    .name = "pctmbrd",
    .caption = "客戶生日明細列印",
    .rightsKey = RightsKey{7, 5},
    .boxes = [](BirthdayCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.months, "生日月份 從", [](Input& box) { box.width(2); }),
                     handOver<BirthdayCriteria>(criteria, birthdays)};
    },
    .empty = "W查無資料",
    .rows = birthdays,
    .layouts = {"rpctmbrd"},
});

} // namespace

WORKSHOP_SCREENS(service_due_lists)
{
    // A further list has to be added to this call as well as defined above.
    registry.declare(priskexp, pverfcar, prexpdate, puncarback, pctmbrd);
}

} // namespace workshop

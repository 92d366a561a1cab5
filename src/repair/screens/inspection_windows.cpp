/*
 * Two dialogs on a repair order's header: a checklist of inspection points, and one memo of
 * advice. Both stand on a base that binds either the caller's row or a blank row of its own, so
 * what is entered goes straight into the order the caller holds. The checklist's ticks and
 * readings live in the window alone; they reach the order when takeTicked() writes them out as
 * text. The two free functions open the dialogs as children in the opener's mode, while the
 * registry builds them from an Opening alone.
 */
#include "repair/screens/inspection_windows.h"

#include "framework/dialog.h"
#include "framework/registry.h"
#include "reports/adjust/adjustment_window.h"
#include "schema/repair/orders.h"

#include <QFileInfo>

namespace workshop {
namespace {

using rv::outrv;

/// A window on an order's header. Opened by name, it has a blank one of its own.
class OrderWindow : public Dialog {
protected:
    // Both arms of the conditional are lvalues, so m_order refers to the caller's row itself and
    // not to a copy. That row must outlive the window.
    OrderWindow(const Opening& opening, const QString& caption, Mode mode, Row* order)
        : Dialog(opening, caption, mode), m_order(order ? *order : m_blank)
    {
        bindRow(m_order);
    }

    Row m_blank{outrv};
    Row& m_order;
};

class outrvsug : public OrderWindow {
public:
    explicit outrvsug(const Opening& opening, Mode mode = Mode::Edit, Row* order = nullptr)
        : OrderWindow(opening, "維修建議", mode, order)
    {
        setPreferredSize(620, 0);
        setEditor(Group{"", field(outrv.rvsug, "").memo(10).phrases("維修建議").chinese()});
    }
};

struct CheckPoint {
    const char* caption;
    /// Null for a point that is only ticked. Otherwise it has a box for a reading, with this unit behind it.
    const char* unit = nullptr;
};

// clang-format off
constexpr CheckPoint checkPoints[] = {
    {"前   燈"}, {"後   燈"}, {"方向燈"}, {"轉向系統"}, {"煞車燈"},
    {"後緩衝器"}, {"自動潤滑系統"}, {"加油鋼索"}, {"煞車鋼索"}, {"前後煞車"},
    {"前輪胎"}, {"後輪胎"}, {"鏈輪"}, {"傳動系統"}, {"傳動軸"},
    {"煞車油"}, {"冷卻液"}, {"儀表燈"}, {"喇叭"}, {"火星塞"},
    {"啟動系統"}, {"空氣濾清網"}, {"前後胎壓"}, {"安培數"}, {"化油器"},
    {"自訂1"}, {"自訂2"}, {"自訂3"}, {"自訂4"}, {"自訂5"},
    {"自訂6"}, {"自訂7"}, {"自訂8"}, {"自訂9"}, {"自訂10"},
    {"3000rpm", "A"}, {"6000rpm", "A"}, {"排廢氣檢測"},
    {"CO值", ""}, {"HC值", ""}, {"雨刷/雨刷液"},
    {"其它1", ""}, {"其它2", ""}, {"車內燈"},
};
// clang-format on
constexpr int pointCount = std::size(checkPoints);
// Index of "3000rpm", the first point of the second group; the 35 points before it are indexes 0
// to 34. A point added to or taken from that first part must move this number too.
constexpr int firstReading = 35;

/// Its caption script can rename the points, as `ooKey.item26.caption`.
class outrvchk : public OrderWindow {
public:
    explicit outrvchk(const Opening& opening, Mode mode = Mode::Edit, Row* order = nullptr)
        : OrderWindow(opening, "檢查項目視窗", mode, order)
    {
        // 35 points at 7 across give five rows, and the 9 remaining at 3 across give three.
        const Stack form{
            Group("檢查", pointRows(0, firstReading, 7)),
            Group("量測", pointRows(firstReading, pointCount, 3)),
            Group{"", field(outrv.rvchk, "檢查項目").memo(4).phrases("檢查項目").chinese(), attachment()},
        };
        // The first two buttons differ in what takeTicked() starts from: the text already in the
        // order, which is then extended, or nothing, which replaces it.
        setEditor(form,
                  {button("附加取回", [this] { takeTicked(m_order[outrv.rvchk]); })
                       .icon("add")
                       .key('A')
                       .whileEditing(),
                   button("清除取回", [this] { takeTicked({}); }).icon("refresh").key('R').whileEditing(),
                   button("項目調整", [this] { editCaptionScript(*this, scriptName()); })
                       .icon("adjust")
                       .key('O')
                       .whileEditing()
                       .needs(Right::Adjust)},
                  "結束離開");
    }

private:
    // Counts from 1, so index 0 is "item1" and index 25, "自訂1", is "item26". Caption scripts and
    // takeTicked() find the points by these names, so reordering the table shifts them.
    static QString nameOfPoint(int point) { return "item" + QString::number(point + 1); }

    // Covers the points from first up to, but not including, end. The inner std::min lets a last
    // row be shorter than the others instead of running into the next group.
    Elements pointRows(int first, int end, int across)
    {
        Elements rows;
        for (int start = first; start < end; start += across) {
            Elements cells;
            for (int point = start; point < std::min(start + across, end); ++point)
                cells.push_back(pointBox(point));
            rows.push_back(Across(cells));
        }
        return rows;
    }

    Input pointBox(int point)
    {
        const auto& [caption, unit] = checkPoints[point];
        Input tick = field(m_ticked[point], caption).named(nameOfPoint(point));
        // Tests the pointer and not the text: "CO值" has an empty unit and still gets a box for its
        // reading.
        if (unit)
            tick.labelling(field(m_readings[point], "")
                               .named(nameOfPoint(point) + "value")
                               .width(20)
                               .chars(14)
                               .suffix(unit));
        return tick;
    }

    Input attachment()
    {
        return field(outrv.file1, "附　　件")
            .phrases()
            .then(button("選取", [this] { chooseAttachment(); }).icon("folder").key('F').whileEditing())
            .then(button("瀏覽", [this] { openAttachment(); }).icon("preview").key('V'));
    }

    // Puts a comma before each ticked point, the first included, then its caption and its reading
    // without the unit. With "3000rpm" ticked and 12 read, an empty start gives ",3000rpm12". The
    // caption comes from the part on the screen, not from the table, so a renamed point is written
    // under its new name. The reading of an unticked point is left out.
    void takeTicked(const QString& soFar)
    {
        QString items = soFar.trimmed();
        for (int point = 0; point < pointCount; ++point)
            if (m_ticked[point])
                items += ',' + part(nameOfPoint(point))->caption.trimmed() + m_readings[point].trimmed();
        m_order.set(outrv.rvchk, items);
    }

    void chooseAttachment()
    {
        if (const auto path = installation().prompter.fileToOpen({.title = "選取附件"}))
            m_order.set(outrv.file1, *path);
    }

    void openAttachment()
    {
        // The stored text is kept apart from the resolved path, because the test for an empty name
        // and both messages need it as it was entered.
        const QString stored = m_order[outrv.file1].trimmed();
        const QString path = installation().path(stored);
        if (stored.isEmpty() || !QFileInfo(path).isFile())
            throw Refusal("W附件" + stored + "不存在,無法開啟");
        if (!installation().platform.openFile(path))
            throw Refusal("W附件" + stored + "無法開啟");
    }

    // The braces start every tick as false. Nothing is read back from the order's text, so a newly
    // opened window has no ticks.
    std::array<bool, pointCount> m_ticked{};
    std::array<QString, pointCount> m_readings;
};

} // namespace

// The window writes to the caller's row itself, so nothing has to be copied back after run().
void editCheckItems(Screen& opener, Row& order)
{
    outrvchk(opener.child("outrvchk"), opener.mode(), &order).run();
}

void editAdvice(Screen& opener, Row& order)
{
    outrvsug(opener.child("outrvsug"), opener.mode(), &order).run();
}

WORKSHOP_SCREENS(repair_inspection_windows)
{
    registry.add<outrvchk>("outrvchk");
    registry.add<outrvsug>("outrvsug");
}

} // namespace workshop

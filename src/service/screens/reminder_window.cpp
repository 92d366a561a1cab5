// "提醒視窗": whom to call today. Each page reads its list anew when it is chosen, and keeps nothing open.
#include "framework/list_grid.h"
#include "framework/registry.h"
#include "framework/screen.h"
#include "service/rules/reminder.h"

#include <QTabWidget>

namespace workshop {
namespace {

// Shows three lists on tabs: vehicles due for maintenance, vehicles due for inspection, and recent
// exits. The constructor makes the grids, pages() places them in the tab widget when the form is
// built, and showPage() fills the one in front from the reminder rules. Switching tabs leads back
// to showPage(), so a list is read again each time its page is chosen. Choosing a row goes through
// openVehicle() to that vehicle's record.
class hintform : public Screen {
public:
    // Both due pages use the row shape of dueVehicle, so `duedate` is the maintenance date on one
    // and the inspection date on the other. The exits have a shape of their own.
    explicit hintform(const Opening& opening)
        : Screen(opening, "提醒視窗", Mode::Edit),
          m_maintenance(make<ListGrid>(Inputs{{dueVehicle.carno, "車牌號碼"},
                                              {dueVehicle.ctmname, "客戶名稱"},
                                              {dueVehicle.rvlastin, "上次保養日"},
                                              {dueVehicle.duedate, "到期日期"},
                                              {dueVehicle.carbrand, "廠牌"},
                                              {dueVehicle.carsize, "車型"},
                                              {dueVehicle.tel1, "電話"},
                                              {dueVehicle.mobtel, "行動"}})),
          m_inspection(make<ListGrid>(Inputs{{dueVehicle.carno, "車牌號碼"},
                                             {dueVehicle.ctmname, "客戶名稱"},
                                             {dueVehicle.duedate, "驗車到期日"},
                                             {dueVehicle.yearno, "年份"},
                                             {dueVehicle.carbrand, "廠牌"},
                                             {dueVehicle.carsize, "車型"},
                                             {dueVehicle.tel1, "電話"},
                                             {dueVehicle.mobtel, "行動"}})),
          m_exits(make<ListGrid>(Inputs{{recentExit.carno, "車牌號碼"},
                                        {recentExit.ctmname, "客戶名稱"},
                                        {recentExit.foutdate, "出廠日期"},
                                        {recentExit.fouttime, "出廠時間"},
                                        {recentExit.rvdest, "進廠原因"},
                                        {recentExit.tradedate, "入廠日期"},
                                        {recentExit.intime, "入廠時間"},
                                        {recentExit.tradeno, "維修單號"},
                                        Input(recentExit.tamount, "應收總計").amount(),
                                        Input(recentExit.unpay, "目前未收").amount()}))
    {
        setModeless();
        setPlainStart();
        setPreferredSize(900, 480);
        m_maintenance.onChoose = [this] { openVehicle(m_maintenance, dueVehicle.carno); };
        m_inspection.onChoose = [this] { openVehicle(m_inspection, dueVehicle.carno); };
        m_exits.onChoose = [this] { openVehicle(m_exits, recentExit.carno); };
        setForm(
            Stack{Element([this](Screen& screen) { return pages(screen); }),
                  Across{gap(), button("", [this] { close(); }).named("close").icon("close").tip("關閉")}});
        // Reads the first page directly: pages() connects its handler only after the tabs are
        // added, so no signal has done so.
        showPage(0);
    }

    /// The rows of a page as it last read them.
    int rowsOn(int page) const
    {
        // Page numbers are 0 for maintenance, 1 for inspection and 2 for exits. The same order is
        // used in pages() and in the branches of showPage(), and the three must change together.
        const ListGrid* grids[] = {&m_maintenance, &m_inspection, &m_exits};
        return grids[page]->rowCount();
    }
    void showPage(int page)
    {
        // With tab 0 in front, showPage(2) only switches the tab; the signal calls showPage(2)
        // again, and that call, finding the index equal, reads the list. Returning here keeps it
        // from being read twice.
        if (m_tabs && m_tabs->currentIndex() != page) {
            m_tabs->setCurrentIndex(page); // which reads the page
            return;
        }
        // Fetched on each call, so changed settings or a new date take effect the next time a page
        // is chosen.
        const ReminderDays days = ReminderDays::of(settings());
        const Date today = installation().today;
        if (page == 0)
            m_maintenance.show(maintenanceReminders(store(), days, today));
        else if (page == 1)
            m_inspection.show(inspectionReminders(store(), days, today));
        else
            m_exits.show(recentExits(store(), days, today));
        refresh();
    }

private:
    Element::Built pages(Screen& screen)
    {
        m_tabs = new QTabWidget;
        m_tabs->setFocusPolicy(Qt::NoFocus);
        const QString titles[] = {"保養到期", "驗車到期", "最近出廠"};
        ListGrid* grids[] = {&m_maintenance, &m_inspection, &m_exits};
        for (int page = 0; page < 3; ++page)
            m_tabs->addTab(Element(*grids[page]).build(screen).widget, titles[page]);
        // Connected after the tabs are added, because the first tab added to an empty QTabWidget
        // already moves the current index from -1 to 0 and would set off a read in the middle of
        // building. With m_tabs as context, the connection ends with the widget.
        QObject::connect(m_tabs, &QTabWidget::currentChanged, m_tabs,
                         [this](int page) { guard([this, page] { showPage(page); }); });
        return {.widget = m_tabs, .growsAcross = true, .growsDown = true};
    }

    // The plate's column is passed in because the due lists and the exits each have their own.
    // Without a current row nothing happens.
    void openVehicle(const ListGrid& grid, const Code& plate)
    {
        const std::optional<Row> row = grid.current();
        if (!row)
            return;
        const RightsKey vehicles{2, 1};
        if (installation().isgetright(vehicles))
            throw Refusal("S 使用權限不足,不可使用此功能");
        open("ctmr", (*row)[plate], vehicles);
    }

    ListGrid& m_maintenance;
    ListGrid& m_inspection;
    ListGrid& m_exits;
    // Null until pages() has run; showPage() checks for that before it asks for the current tab.
    QTabWidget* m_tabs = nullptr;
};

} // namespace

WORKSHOP_SCREENS(service_reminder_window)
{
    registry.add<hintform>("hintform", RightsKey{10, 23});
}

} // namespace workshop

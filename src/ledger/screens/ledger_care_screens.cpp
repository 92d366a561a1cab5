// The inventory values, the closing of a period and the import of another ledger.
#include "framework/code_list.h"
#include "framework/registry.h"
#include "framework/screen.h"

#include "common/options/ledger.h"
#include "ledger/rules/closing.h"
#include "ledger/rules/ledger_core.h"
#include "schema/ledger/accounts.h"

#include <QDir>

namespace workshop {
namespace {

using ga::totst;

/// Holds the list's declaration, which its own rows are checked by, before the list is built on it.
struct InventoryValueList {
    CodeList declared;
};

/// `totst`: the inventory value of each day typed, one value a day.
class totst_ : private InventoryValueList, public CodeListScreen {
public:
    explicit totst_(const Opening& opening)
        : InventoryValueList{declaration()}, CodeListScreen(opening, InventoryValueList::declared)
    {
        setForm(grid);
    }

private:
    CodeList declaration()
    {
        return {
            .name = "totst",
            .caption = "庫存總值建立處理",
            .view = ga::totst_v,
            .columns = {field(totst.datadate, "庫存日期").check([this](Row& row) { refuseTakenDay(row); }),
                        field(totst.stvalue, "庫 存 總 值").amount()},
            .required = {totst.datadate},
            .unique = &totst.datadate};
    }

    void refuseTakenDay(const Row& row) const
    {
        const Date day = row[totst.datadate];
        if (day.isEmpty())
            return;
        for (const Row& other : rows)
            if (&other != &row && Date(other[totst.datadate]) == day)
                throw Refusal("W此日期已建立存貨");
    }
};

/// `trans`: closes the vouchers up to a day and opens the next period.
class trans : public Screen {
public:
    explicit trans(const Opening& opening) : Screen(opening, "期末結轉開帳處理", Mode::Edit)
    {
        const ledger::ClosingPeriod period = ledger::closingPeriod(store());
        m_start = period.start;
        m_end = period.last;
        // Under the periodic method, the values that the closing will take, as far as they are recorded.
        const bool periodic = settings()[option::periodicInventory];
        const auto valueBox = [this, periodic](const QString& caption, std::function<Date()> day) {
            return shown(caption,
                         [this, day] { return ledger::inventoryValue(store(), day()).value_or(Decimal()); })
                .amount()
                .shownWhen([this, periodic, day] {
                    return periodic && !day().isEmpty() && ledger::inventoryValue(store(), day()).has_value();
                });
        };
        setForm(Group{
            "", Across{field(m_start, "期末結轉期間: 從").readOnly(), field(m_end, "至")},
            Across{valueBox("期初存貨", [this] { return m_start.isEmpty() ? Date() : m_start.addDays(-1); }),
                   valueBox("期末存貨", [this] { return m_end; })},
            note("說明:確定會計資料已經拷備留底,執行結轉開帳後,"), note("結轉期間傳票資料自動清除"),
            note("(結轉前自動備份資料至 bak 目錄)")});
        setFooter({}, {button("確定", [this] { run(); }).icon("ok").primary(),
                       button("結束", [this] { reject(); }).icon("close").unchecked()});
    }

private:
    void run()
    {
        ledger::closeLedger(installation(), m_end);
        msgbox("S結轉開帳作業完成");
        const ledger::ClosingPeriod period = ledger::closingPeriod(store());
        m_start = period.start;
        refresh();
    }

    Date m_start, m_end;
};

/// `accin`: replaces this ledger by another folder's.
class accin : public Screen {
public:
    explicit accin(const Opening& opening) : Screen(opening, "澄岳會計總帳匯入系統", Mode::Edit)
    {
        setForm(Group{"", field(m_folder, "匯入檔案路徑")
                              .width(120)
                              .chars(48)
                              .then(button("瀏覽", [this] { browse(); }).named("browse").icon("folder"))});
        setFooter({}, {button("匯入", [this] { run(); }).icon("ok").primary(),
                       button("結束", [this] { reject(); }).icon("close").unchecked()});
    }

private:
    void browse()
    {
        const auto chosen = installation().prompter.folder(
            {.title = "開啟",
             .start = m_folder.trimmed().isEmpty() ? installation().path(".") : m_folder,
             .button = "請選擇欲匯入之資料檔"});
        // Cancelled, the folder stays as it was.
        if (chosen)
            m_folder = QDir::toNativeSeparators(*chosen + "/");
        refresh();
    }

    void run()
    {
        ledger::importLedger(installation(), m_folder);
        msgbox("S匯入存檔成功,請重新進入系統!");
        accept();
    }

    /// Where a separate ledger installation keeps its data.
    QString m_folder = "c:\\vxsys\\duzir_ga\\data\\";
};

} // namespace

WORKSHOP_SCREENS(ledger_care_screens)
{
    registry.add<totst_>("totst", RightsKey{12, 11});
    registry.add<trans>("trans", RightsKey{12, 12});
    registry.add<accin>("accin", RightsKey{12, 16});
}

} // namespace workshop

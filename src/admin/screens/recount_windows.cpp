// `chkqty`, `chkall` with `chkcashin` and `chkcashout`, and `chgtradeno`: stock and settlements counted
// again, and the counters of numbering adjusted.
#include "admin/rules/recount.h"
#include "admin/rules/recount_counters.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "framework/screen.h"
#include "schema/repair/orders.h"
#include "schema/trade/purchases.h"

namespace workshop {
namespace {

class chkqty : public Screen {
public:
    explicit chkqty(const Opening& opening) : Screen(opening, "系統資料檢核處理")
    {
        setForm(buttonColumn(
            {button("庫存數量檢核", [this] { recount(); }).icon("box"),
             button("會計總帳匯入", [this] { open("accin"); }).opens("accin").icon("import"),
             button("車牌號碼更新處理", [this] { open("chgcarno"); }).opens("chgcarno").icon("car"),
             button("結束", [this] { reject(); }).icon("close").unchecked()}));
    }

private:
    void recount()
    {
        installation().msgbox("C重新計算庫存,請耐心等待..");
        try {
            recountStock(store());
        } catch (const StoreError&) {
            throw Refusal("S存檔不成功,請重存!");
        }
        msgbox("S 更新完成");
    }
};

class chkall : public Screen {
public:
    explicit chkall(const Opening& opening) : Screen(opening, "資料檢核處理")
    {
        setForm(buttonColumn(
            {button("應收沖帳檢核", [this] { open("chkcashin"); }).opens("chkcashin").icon("cash"),
             button("應付沖帳檢核", [this] { open("chkcashout"); }).opens("chkcashout").icon("coins"),
             button("結束", [this] { reject(); }).icon("close").unchecked()}));
    }
};

class chkcashin : public Screen {
public:
    explicit chkcashin(const Opening& opening)
        : Screen(opening, "客戶應收沖帳檢核", Mode::Edit),
          m_orders(Range<QString>::of(store(), rv::outrv.tradeno))
    {
        setForm(Group{"", range(m_orders, "進廠單號 從", "seekoutrv", rv::outrv.tradeno)});
        setFooter({}, {button("確定", [this] { confirm(); }).icon("ok").primary(),
                       button("結束", [this] { reject(); }).icon("close").unchecked()});
    }

private:
    void confirm()
    {
        try {
            recountReceivables(store(), {m_orders.xbeginno, m_orders.xendno});
        } catch (const StoreError&) {
            throw Refusal("S存檔不成功!請重存!");
        }
        installation().msgbox("C進廠維修單檢核完畢");
        msgbox("S存檔完畢!");
    }

    Range<QString> m_orders;
};

class chkcashout : public Screen {
public:
    explicit chkcashout(const Opening& opening)
        : Screen(opening, "廠商應付沖帳檢核", Mode::Edit),
          m_purchases(Range<QString>::of(store(), st::inp.tradeno)),
          m_returns(Range<QString>::of(store(), st::inpback.tradeno))
    {
        const auto like = [](const Column& column) {
            return [&column](Input& box) { box.like(column).bare(); };
        };
        setForm(Group{"", range(m_purchases, "進貨單號 從", like(st::inp.tradeno)),
                      range(m_returns, "進退單號 從", like(st::inpback.tradeno))});
        setFooter({}, {button("確定", [this] { confirm(); }).icon("ok").primary(),
                       button("結束", [this] { reject(); }).icon("close").unchecked()});
    }

private:
    void confirm()
    {
        try {
            recountPayables(store(), {m_purchases.xbeginno, m_purchases.xendno},
                            {m_returns.xbeginno, m_returns.xendno});
        } catch (const StoreError&) {
            // Both are written in one transaction, so neither was.
            throw Refusal("S存檔不成功!請重存!(00)");
        }
        installation().msgbox("C進貨單檢核完畢");
        msgbox("S存檔完畢!");
    }

    Range<QString> m_purchases, m_returns;
};

class chgtradeno : public Screen {
public:
    explicit chgtradeno(const Opening& opening) : Screen(opening, "單據目前編號調整處理", Mode::Edit)
    {
        const char* captions[] = {"進廠維修", "進貨單號", "進退單號"};
        Elements counters;
        for (int at = 0; at < 3; ++at)
            counters.push_back(field(m_values[at], captions[at]).width(10).then(field(m_ticked[at], "更新")));
        Elements rows{field(m_period, "年月或年月日").width(10),
                      field(m_length, "單號編碼方式").options({"年月", "年月日"}, 0),
                      note("輸入格式例:年月->9101(四碼) 年月日->00910101(八碼)")};
        rows.insert(rows.end(), counters.begin(), counters.end());
        setForm(Group("", rows));
        setFooter({button("搜尋資料", [this] { search(); }).icon("search")},
                  {button("確定", [this] { confirm(); }).icon("ok").primary(),
                   button("結束", [this] { reject(); }).icon("close").unchecked()});
    }

private:
    int periodLength() const { return m_length == 0 ? 4 : 8; }

    void search()
    {
        for (QString& value : m_values)
            value.clear();
        const auto counters = adjustableCounters();
        for (size_t at = 0; at < counters.size(); ++at)
            m_values[at] = lastNumberOf(store(), *counters[at], m_period, periodLength());
    }

    void confirm()
    {
        const auto counters = adjustableCounters();
        for (size_t at = 0; at < counters.size(); ++at)
            if (m_ticked[at] && !isBlank(m_values[at]))
                periodOf(m_values[at]); // every value is checked before any is written
        for (size_t at = 0; at < counters.size(); ++at) {
            if (!m_ticked[at] || isBlank(m_values[at]))
                continue;
            if (!hasPeriod(store(), *counters[at], m_values[at]) &&
                !installation().confirms("Y 無此日期資料,是否新增"))
                continue;
            setCounter(store(), *counters[at], m_values[at]);
        }
        msgbox("S 更新完成");
        accept();
    }

    QString m_period;
    int m_length = 0;
    std::array<QString, 3> m_values;
    std::array<bool, 3> m_ticked{};
};

} // namespace

WORKSHOP_SCREENS(admin_recount_windows)
{
    registry.add<chkqty>("chkqty", RightsKey{11, 6});
    registry.add<chkall>("chkall", RightsKey{11, 12});
    registry.add<chkcashin>("chkcashin");
    registry.add<chkcashout>("chkcashout");
    registry.add<chgtradeno>("chgtradeno", RightsKey{11, 7});
}

} // namespace workshop

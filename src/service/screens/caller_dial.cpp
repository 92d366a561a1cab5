// Dialling through the telephone program: the dialling window with its keypad and party search, and the
// window of one party's numbers that the customer and supplier screens open.
#include "framework/dialog.h"
#include "framework/registry.h"
#include "masters/rules/partner.h"
#include "masters/screens/contact_windows.h"
#include "masters/screens/partner_lists.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "service/rules/party_search.h"

namespace workshop {
namespace {

/// The most numbers of one party that the windows list.
constexpr int groupSize = 8;
using NumberSlots = std::array<QString, groupSize>;

/// Asks the telephone program to dial from this workstation's extension.
void dialFrom(const Installation& installation, const QString& number)
{
    dial(exchangeFolder(installation.settings), installation._xTelidno, number, QDateTime::currentDateTime());
}

/// A row for each number: the number, and its dial button.
Elements groupRows(Screen& screen, NumberSlots& numbers, const std::function<int()>& count)
{
    Elements rows;
    for (int place = 0; place < groupSize; ++place) {
        const auto shown = [count, place] { return place < count(); };
        rows.push_back(Across{
            field(numbers[place], "電話").named(QString("電話%1").arg(place + 1)).chars(20).shownWhen(shown),
            button("撥號", [&screen, &numbers, place] { dialFrom(screen.installation(), numbers[place]); })
                .named(QString("撥號%1").arg(place + 1))
                .enabledWhen(shown)});
    }
    return rows;
}

NumberSlots groupOf(const QStringList& numbers)
{
    NumberSlots group;
    for (int place = 0; place < std::min<int>(numbers.size(), groupSize); ++place)
        group[place] = numbers[place];
    return group;
}

/// `callout`
class callout : public Dialog {
public:
    explicit callout(const Opening& opening) : Dialog(opening, "電話撥號群組視窗")
    {
        const QStringList numbers = dialWindow.argumentsIn(opening).numbers;
        m_count = std::min<int>(numbers.size(), groupSize);
        m_numbers = groupOf(numbers);
        setEditor(Stack(groupRows(*this, m_numbers, [this] { return m_count; })));
    }

private:
    NumberSlots m_numbers;
    int m_count = 0;
};

/// `phonecall`
class phonecall : public Dialog {
public:
    explicit phonecall(const Opening& opening) : Dialog(opening, "電話撥號視窗")
    {
        Elements keypad;
        for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*", "#"})
            keypad.push_back(button(key, [this, key] { press(key); }).named(QString("鍵") + key));
        setPreferredSize(640, 0);
        setEditor(
            Across{Stack{Group{"撥號", field(m_number, "撥出號碼").chars(20).named("撥出號碼"),
                               Across(Elements(keypad.begin(), keypad.begin() + 6)),
                               Across(Elements(keypad.begin() + 6, keypad.end())),
                               button("撥號", [this] { dialNumber(); }).key('D').named("撥號")},
                         Group{"查詢", field(m_search.code, "代號").chars(10),
                               field(m_search.name, "名稱").chars(30), field(m_search.tel, "電話").chars(20),
                               field(m_search.address, "公司地址").chars(30),
                               Across{button("查客戶", [this] { search(PartyKind::Customer); }).key('C'),
                                      button("查廠商", [this] { search(PartyKind::Supplier); }).key('S'),
                                      button("清除", [this] { clear(); }).key('L')}}},
                   Group("電話群組", groupRows(*this, m_group, [this] { return m_count; }))});
    }

private:
    void press(const QString& key)
    {
        m_number = m_number.trimmed() + key;
        focus("撥出號碼");
    }

    void dialNumber()
    {
        if (!isBlank(m_number))
            dialFrom(installation(), m_number);
    }

    void clear()
    {
        m_search = {};
        m_group = {};
        m_count = 0;
        m_number.clear();
    }

    void search(PartyKind kind)
    {
        if (m_search.isBlank() || !store().exists(partiesFound(kind, m_search))) {
            msgbox("S查無資料");
            return;
        }
        const bool customer = kind == PartyKind::Customer;
        const auto chosen = (customer ? lookctm : looksup).pick(*this, partiesFound(kind, m_search));
        if (!chosen || isBlank(*chosen) || *chosen == "NOSHOW")
            return;
        if (customer)
            take(st::ctm, st::ctm.ctmno, st::ctm.tellist, *chosen);
        else
            take(st::sup, st::sup.supno, st::sup.tellist, *chosen);
    }

    template <class Partners>
    void take(const Partners& table, const Code& key, const Memo& tellist, const QString& code)
    {
        const std::optional<Row> party = store().first(from(table).where(key == code));
        if (!party)
            return;
        m_number = (*party)[table.mobtel];
        // A party without any number leaves the group as it was.
        if (const QStringList numbers = dialList(*party, table, tellist); !numbers.isEmpty()) {
            m_group = groupOf(numbers);
            m_count = std::min<int>(numbers.size(), groupSize);
        }
    }

    QString m_number;
    PartySearch m_search;
    NumberSlots m_group;
    int m_count = 0;
};

} // namespace

WORKSHOP_SCREENS(service_caller_dial)
{
    registry.add<callout>("callout");
    registry.add<phonecall>("phonecall");
}

} // namespace workshop

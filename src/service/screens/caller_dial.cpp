// Dialling through the telephone program: the dialling window with its keypad and party search, and the
// window of one party's numbers that the customer and supplier screens open.
#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/registry.h"
#include "masters/rules/partner.h"
#include "masters/screens/contact_windows.h"
#include "masters/screens/partner_lists.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "service/rules/party_search.h"

namespace workshop {
namespace {

/// A party's numbers, one a row, as both windows list them.
struct PhoneGroupRow : Table {
    using Table::Table;
    Code tel{this, "tel", 30}; ///< the number
    Text rem{this, "rem", 30};
};
const PhoneGroupRow phoneGroup{"phonegroup"};

/// Asks the telephone program to dial from this workstation's extension.
void dialFrom(const Installation& installation, const QString& number)
{
    dial(exchangeFolder(installation.settings), installation._xTelidno, number, QDateTime::currentDateTime());
}

void fillGroup(RowSet& group, const QStringList& numbers)
{
    group.clear();
    for (const QString& number : numbers)
        group.append().set(phoneGroup.tel, number);
}

/// The list with a dial cell on each row: a double-click, F2 or the button beside the list dials the row.
Element groupList(Screen& screen, RowSet& group, bool typed)
{
    const auto dialRow = [&screen](const Row& row) { dialFrom(screen.installation(), row[phoneGroup.tel]); };
    Input number = field(phoneGroup.tel, "電話").chars(20);
    if (!typed)
        number.readOnly();
    auto& list =
        screen.make<LineGrid>(group,
                              Inputs{number, shown("撥號", [](const Row&) { return QString("☎ 撥號"); })
                                                 .named("群組撥號")
                                                 .chars(6)
                                                 .onDoubleClick(Hook([dialRow](Row& row) { dialRow(row); }))},
                              typed ? LineGrid::Extending : LineGrid::Fixed);
    list.setVisibleRows(8);
    list.addButton(Button("",
                          [&list, dialRow] {
                              if (const Row* row = list.current())
                                  dialRow(*row);
                          })
                       .named("撥號一行")
                       .icon("phone")
                       .tip("撥此號碼"));
    return Element(list).stretch(1);
}

/// `callout`
class callout : public Dialog {
public:
    explicit callout(const Opening& opening) : Dialog(opening, "電話撥號群組視窗")
    {
        fillGroup(m_group, dialWindow.argumentsIn(opening).numbers);
        setEditor(groupList(*this, m_group, false));
    }

private:
    RowSet m_group{phoneGroup};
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
                               Stack{Across(Elements(keypad.begin(), keypad.begin() + 6)),
                                     Across(Elements(keypad.begin() + 6, keypad.end()))},
                               button("撥號", [this] { dialNumber(); }).key('D').named("撥號")},
                         Group{"查詢", field(m_search.code, "代號").chars(10),
                               field(m_search.name, "名稱").chars(30), field(m_search.tel, "電話").chars(20),
                               field(m_search.address, "公司地址").chars(30),
                               Across{button("查客戶", [this] { search(PartyKind::Customer); }).key('C'),
                                      button("查廠商", [this] { search(PartyKind::Supplier); }).key('S'),
                                      button("清除", [this] { clear(); }).key('L')}}},
                   Group("電話群組", groupList(*this, m_group, true)).stretch(1)});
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
        m_group.clear();
        m_number.clear();
        refresh();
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
        if (const QStringList numbers = dialList(*party, table, tellist); !numbers.isEmpty())
            fillGroup(m_group, numbers);
        refresh();
    }

    QString m_number;
    PartySearch m_search;
    RowSet m_group{phoneGroup};
};

} // namespace

WORKSHOP_SCREENS(service_caller_dial)
{
    registry.add<callout>("callout");
    registry.add<phonecall>("phonecall");
}

} // namespace workshop

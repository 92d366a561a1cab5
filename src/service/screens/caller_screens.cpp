// Caller identification on the desktop: the poll of the exchange table, answering a call, and the window for
// a caller whom nobody knows.
#include "common/options/modules.h"
#include "framework/dialog.h"
#include "framework/registry.h"
#include "masters/screens/partner_lists.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "service/rules/message.h"
#include "service/rules/party_search.h"

#include <QScopedValueRollback>

namespace workshop {
namespace {

constexpr RightsKey customerRights{2, 4};
constexpr RightsKey supplierRights{2, 3};
constexpr auto noRight = "S 使用權限不足,不可使用此功能";

bool mayOpenCaller(Workspace& workspace, const Caller& caller)
{
    if (caller.kind == PartyKind::Customer)
        return workspace.mayOpen("ctm", customerRights);
    if (caller.kind == PartyKind::Supplier)
        return workspace.mayOpen("sup", supplierRights);
    return workspace.mayOpen("tunknow");
}

/// The caller's screen, or the window for an unknown caller.
void answer(Workspace& workspace, const Caller& caller, const QString& number)
{
    if (caller.kind == PartyKind::Customer)
        workspace.open("ctm", caller.code, customerRights);
    else if (caller.kind == PartyKind::Supplier)
        workspace.open("sup", caller.code, supplierRights);
    else
        workspace.open("tunknow", number);
}

/// One tick of the desktop's timer.
void callerpoll(Workspace& workspace, const QString&)
{
    if (workspace._xTelstatus) // a caller's window is open: the poll goes on once it has closed
        return;
    Installation& installation = workspace.installation;
    std::optional<QString> number;
    try {
        number = waitingCall(exchangeFolder(installation.settings), installation._xTelidno);
    } catch (const Error&) {
        return; // the telephone program may be writing it: read again at the next tick
    }
    if (!number || number->isEmpty()) {
        if (workspace.showCall)
            workspace.showCall({}, {});
        return;
    }
    if (workspace.mainWindow && !workspace.mainWindow->isMaximized())
        workspace.mainWindow->showMaximized();
    const Caller caller = identify(installation.store, *number);
    if (workspace.showCall)
        workspace.showCall(*number, caller.name);
    if (installation.settings[option::answerCalls] && mayOpenCaller(workspace, caller))
        answer(workspace, caller, *number);
}

/// A click on the desktop's call notice.
void callerscreen(Workspace& workspace, const QString& number)
{
    if (number.trimmed().isEmpty())
        return;
    const Caller caller = identify(workspace.installation.store, number.trimmed());
    if (!mayOpenCaller(workspace, caller)) {
        workspace.installation.msgbox(noRight);
        return;
    }
    answer(workspace, caller, number.trimmed());
}

/// `tunknow`: a call from a number that no customer or supplier has.
class tunknow : public Dialog {
public:
    explicit tunknow(const Opening& opening)
        : Dialog(opening, "未知來電通知視窗"), m_number(opening.value.trimmed())
    {
        setPreferredSize(640, 0);
        setEditor(Stack{
            Group{
                "來電", field(m_number, "來電號碼").readOnly().chars(20),
                Across{field(m_search.code, "代號").chars(10), field(m_search.name, "名稱").chars(30)},
                Across{field(m_search.tel, "電話").chars(20), field(m_search.address, "公司地址").chars(40)},
                Across{button("查客戶", [this] { search(PartyKind::Customer); }).key('C'),
                       button("查廠商", [this] { search(PartyKind::Supplier); }).key('S'),
                       button("清除", [this] { m_search = {}; }).key('L')},
                Across{button("加入電話群組", [this] { addToGroup(); }).key('G'),
                       button("新增客戶", [this] { create(PartyKind::Customer); }).key('A'),
                       button("新增廠商", [this] { create(PartyKind::Supplier); }).key('B')}},
            Group{"留言",
                  Across{field(m_salesno, "轉交業務")
                             .lookup("seeksales", st::sales.salesno)
                             .then(shown("", [this] { return salespersonName(); }).chars(10)),
                         field(m_replyBy, "預計回覆日期")},
                  field(m_text, "留言").memo(4).phrases("留言"),
                  button("留言", [this] { leave(); }).key('M')}});
    }

private:
    QString salespersonName() const
    {
        return isBlank(m_salesno) ? QString()
                                  : store().lookUp(st::sales.salesname, st::sales.salesno, m_salesno);
    }

    void search(PartyKind kind)
    {
        m_kind = kind;
        if (m_search.isBlank() || !store().exists(partiesFound(kind, m_search))) {
            msgbox("S查無資料");
            return;
        }
        const bool customer = kind == PartyKind::Customer;
        const auto chosen = (customer ? lookctm : looksup).pick(*this, partiesFound(kind, m_search));
        if (!chosen || isBlank(*chosen) || *chosen == "NOSHOW")
            return;
        if (customer)
            fill(st::ctm, st::ctm.ctmno, st::ctm.ctmname, *chosen);
        else
            fill(st::sup, st::sup.supno, st::sup.supname, *chosen);
    }

    template <class Partners>
    void fill(const Partners& table, const Code& key, const Text& name, const QString& code)
    {
        const std::optional<Row> party = store().first(from(table).where(key == code));
        if (!party)
            return;
        m_search = {(*party)[key], (*party)[name], (*party)[table.tel1], (*party)[table.addressc]};
    }

    /// The right to open the master's screen and to do that there.
    void requireRight(PartyKind kind, Right right) const
    {
        const RightsKey key = kind == PartyKind::Customer ? customerRights : supplierRights;
        if (!installation().rights(key).allows(Right::Open) || !installation().rights(key).allows(right))
            throw Refusal(noRight);
    }

    void addToGroup()
    {
        if (isBlank(m_number))
            return;
        if (m_kind == PartyKind::Customer)
            addTo(st::ctm, st::ctm.ctmno, st::ctm.tellist, "ctm", customerRights,
                  "S 找不到任何客戶可以加入電話群組");
        else if (m_kind == PartyKind::Supplier)
            addTo(st::sup, st::sup.supno, st::sup.tellist, "sup", supplierRights,
                  "S 找不到任何廠商可以加入電話群組");
        else
            msgbox("S 未輸入客戶或廠商資料,故無法加入電話群組");
    }

    template <class Partners>
    void addTo(const Partners& table, const Code& key, const Memo& tellist, const QString& screen,
               RightsKey rightsKey, const QString& notFound)
    {
        const QString code = m_search.code.trimmed();
        std::optional<Row> party;
        if (!code.isEmpty())
            party = store().first(from(table).where(key == code));
        if (!party) {
            msgbox(notFound);
            msgbox("S 未輸入客戶或廠商資料,故無法加入電話群組");
            return;
        }
        requireRight(m_kind, Right::Edit);
        Transaction tx(store());
        party->set(tellist, withNumberAdded((*party)[tellist], m_number));
        tx.write(*party);
        tx.commit();
        workspace().open(screen, code, rightsKey);
        accept();
    }

    void create(PartyKind kind)
    {
        requireRight(kind, Right::New);
        const QString code = m_search.code.trimmed();
        if (code.isEmpty())
            throw Refusal("S 代號未輸入,無法新增");
        if (kind == PartyKind::Customer)
            add(st::ctm, st::ctm.ctmno, st::ctm.ctmname, code, "S 此客戶已存在,請改點加入電話群組", "ctm",
                customerRights);
        else
            add(st::sup, st::sup.supno, st::sup.supname, code, "S 此廠商已存在,請改點加入電話群組", "sup",
                supplierRights);
    }

    template <class Partners>
    void add(const Partners& table, const Code& key, const Text& name, const QString& code,
             const QString& exists, const QString& screen, RightsKey rightsKey)
    {
        if (store().has(key, code))
            throw Refusal(exists);
        Row party(table);
        party.set(key, code)
            .set(name, m_search.name.trimmed())
            .set(table.tel1, m_search.tel.trimmed())
            .set(table.addressc, m_search.address.trimmed());
        Transaction tx(store());
        tx.write(party);
        tx.commit();
        msgbox("S 新增完成");
        workspace().open(screen, code, rightsKey);
        accept();
    }

    void leave()
    {
        MessageDraft draft{.kind = m_kind,
                           .code = m_search.code.trimmed(),
                           .name = m_search.name.trimmed(),
                           .salesno = m_salesno,
                           .replyBy = m_replyBy,
                           .text = m_text,
                           .address = m_search.address.trimmed(),
                           .callingNumber = m_number};
        // A code that no party of that kind has leaves a message from nobody in particular.
        const bool known = (m_kind == PartyKind::Customer && store().has(st::ctm.ctmno, draft.code)) ||
                           (m_kind == PartyKind::Supplier && store().has(st::sup.supno, draft.code));
        if (!known || draft.code.isEmpty()) {
            draft.kind = PartyKind::None;
            draft.code.clear();
        }
        leaveMessage(store(), settings(), draft, QDateTime::currentDateTime());
        msgbox("S 留言完成!");
        accept();
    }

    QScopedValueRollback<bool> m_holdsCalls{workspace()._xTelstatus, true};
    QString m_number;
    PartySearch m_search;
    PartyKind m_kind = PartyKind::None;
    QString m_salesno, m_text;
    Date m_replyBy;
};

} // namespace

WORKSHOP_SCREENS(service_caller_screens)
{
    registry.add<tunknow>("tunknow");
    registry.addProcedure("callerpoll", callerpoll);
    registry.addProcedure("callerscreen", callerscreen);
}

} // namespace workshop

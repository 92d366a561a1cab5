// `addmsg`: a telephone message left for a member of staff from a customer's or supplier's screen.
#include "framework/dialog.h"
#include "framework/registry.h"
#include "masters/screens/contact_windows.h"
#include "schema/service/messages.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "service/rules/message.h"
#include "service/screens/service_lists.h"

namespace workshop {
namespace {

// Takes down a telephone message for a member of staff and stores it through leaveMessage(). The
// customer or supplier arrives with the opening and is kept in m_party. kind() turns its type text
// into a PartyKind, which decides the column that history() searches and the table from which
// text() takes the mobile number. The mail and text windows are given the party's details as they
// stand when the button is pressed.
class addmsg : public Dialog {
public:
    explicit addmsg(const Opening& opening)
        : Dialog(opening, "留言記錄視窗"), m_party(phoneMessageWindow.argumentsIn(opening))
    {
        setPreferredSize(600, 0);
        setEditor(Stack{Group{"對象",
                              Across{field(m_party.cTno, "代號").readOnly().chars(10),
                                     field(m_party.cTtype, "類別").readOnly().chars(4)},
                              field(m_party.cTname, "名稱").chars(40)},
                        Group{"留言",
                              Across{field(m_salesno, "轉交業務")
                                         .lookup("seeksales", st::sales.salesno)
                                         .then(shown("", [this] { return salespersonName(); }).chars(10)),
                                     field(m_replyBy, "預計回覆日期")},
                              field(m_text, "留言").memo(5).phrases("留言")}},
                  {button("留言", [this] { leave(); }).key('M'),
                   button("歷史", [this] { history(); }).key('H'),
                   button("傳郵件", [this] { mail(); }).key('N').opens(mailWindow.name),
                   button("傳簡訊", [this] { text(); }).key('G').opens(textMessageWindow.name)});
    }

private:
    PartyKind kind() const
    {
        // Compares the exact texts. Anything else, an empty type included, gives None: history()
        // then searches by customer number, and text() passes an empty mobile number.
        return m_party.cTtype == "客戶"   ? PartyKind::Customer
               : m_party.cTtype == "廠商" ? PartyKind::Supplier
                                          : PartyKind::None;
    }

    QString salespersonName() const
    {
        return isBlank(m_salesno) ? QString()
                                  : store().lookUp(st::sales.salesname, st::sales.salesno, m_salesno);
    }

    void leave()
    {
        // Comes before the clearing below, so if it throws, the entry is still there.
        leaveMessage(store(), settings(),
                     {.kind = kind(),
                      .code = m_party.cTno,
                      .name = m_party.cTname,
                      .salesno = m_salesno,
                      .replyBy = m_replyBy,
                      .text = m_text},
                     QDateTime::currentDateTime());
        msgbox("S 留言完成!");
        // The code and type stay, so 歷史 and 傳簡訊 still work for the same party after a message is
        // left. The next message starts with an empty name.
        m_party.cTname.clear();
        m_salesno.clear();
        m_replyBy = {};
        m_text.clear();
    }

    void history()
    {
        const auto& message = cr::svevent;
        const Code& key = kind() == PartyKind::Supplier ? message.supno : message.ctmno;
        // Matches the code exactly and puts the newest first, unlike the history in newsvevent,
        // which goes by the beginning of the name.
        const Query earlier =
            from(message).where(key == m_party.cTno).orderBy({descending(message.tradedate)});
        if (!store().exists(earlier)) {
            msgbox(kind() == PartyKind::Supplier ? "S 無此廠商留言記錄" : "S 無此客戶留言記錄");
            return;
        }
        looksvev1.pick(*this, earlier);
    }

    void mail() { mailWindow.open(workspace(), {m_party.cTtype, m_party.cTno, m_party.cTname, {}}); }

    void text()
    {
        // Stays empty when the party is neither customer nor supplier; the window is opened all
        // the same.
        QString mobile;
        if (kind() == PartyKind::Customer)
            mobile = store().lookUp(st::ctm.mobtel, st::ctm.ctmno, m_party.cTno);
        else if (kind() == PartyKind::Supplier)
            mobile = store().lookUp(st::sup.mobtel, st::sup.supno, m_party.cTno);
        textMessageWindow.open(workspace(), {mobile});
    }

    Party m_party;
    QString m_salesno, m_text;
    Date m_replyBy;
};

} // namespace

WORKSHOP_SCREENS(service_message_screens)
{
    registry.add<addmsg>("addmsg");
}

} // namespace workshop

#include "service/screens/bulk_send.h"

#include "common/installation.h"
#include "common/mail.h"
#include "core/big5.h"
#include "framework/line_grid.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "service/rules/due_dates.h"
#include "service/rules/sms.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace workshop {
namespace {

const Code& codeColumn(PartyKind party)
{
    return party == PartyKind::Customer ? st::ctm.ctmno : st::sup.supno;
}

QString pickerOf(PartyKind party)
{
    return party == PartyKind::Customer ? "seekctm" : "seeksup";
}

QString partyWord(PartyKind party)
{
    return party == PartyKind::Customer ? "客戶" : "廠商";
}

/// Where the program works, without its drive.
QString workingFolder()
{
    QString path = QDir::toNativeSeparators(QDir::currentPath());
    if (path.size() > 1 && path[1] == ':')
        path = path.mid(2);
    return path;
}

} // namespace

BulkSendWindow::BulkSendWindow(const Opening& opening, const BulkSendKind& kind, RowSet handed)
    : Dialog(opening, kind.caption), m_kind(kind), m_list(std::move(handed))
{
    for (Row& row : m_list)
        row.set(sendList.sendmark, 0);
    if (!kind.handed) {
        Range<QString> codes = Range<QString>::of(store(), codeColumn(kind.party));
        m_selection.firstCode = codes.xbeginno;
        m_selection.lastCode = codes.xendno;
    }
    Elements message;
    if (kind.channel == Channel::Mail)
        message.push_back(field(m_subject, "主旨").width(150).chars(60).phrases());
    message.push_back(field(m_text, "發送內容").memo(4).phrases());
    const QString sendCaption = kind.channel == Channel::Sms ? "發送簡訊" : "E-Mail";
    Elements form;
    if (!kind.handed)
        form.push_back(selection());
    form.push_back(grid());
    form.push_back(Group("", message));
    setPreferredSize(900, 600);
    setEditor(Stack(form), {button(sendCaption, [this] { send(); }).named("send").key('S')}, "結束作業");
}

Element BulkSendWindow::selection()
{
    const Code& code = codeColumn(m_kind.party);
    Elements rows{field(m_selection.firstCode, partyWord(m_kind.party) + "代號 從")
                      .like(code)
                      .lookup(pickerOf(m_kind.party), code)
                      .bare()
                      .then(field(m_selection.lastCode, "至")
                                .named(partyWord(m_kind.party) + "代號 從至")
                                .like(code)
                                .lookup(pickerOf(m_kind.party), code)
                                .bare()
                                .onRightClick([this] { m_selection.lastCode = m_selection.firstCode; }))};
    if (m_kind.party == PartyKind::Customer)
        rows.push_back(field(m_selection.salesno, "業務代號")
                           .like(st::sales.salesno)
                           .choices(st::sales.salesno, st::sales.salesname)
                           .suffix("(空白表全部)"));
    rows.push_back(field(m_selection.areano, "郵遞區號").like(st::ctm.areano).suffix("(空白表全部)"));
    rows.push_back(Across{field(m_selection.address, "地        址 從").like(st::ctm.addressc).chinese(),
                          button("查詢資料", [this] { query(); }).named("query").key('Q')});
    return Group("", rows);
}

Element BulkSendWindow::grid()
{
    const Code& code = codeColumn(m_kind.party);
    const QString word = partyWord(m_kind.party);
    const bool sms = m_kind.channel == Channel::Sms;
    Inputs columns{
        field(sendList.ctmno, word + "代號")
            .like(code)
            .lookup(pickerOf(m_kind.party), code)
            .onLeave([this](Row& row) { fillFromParty(store(), m_kind.party, row); }),
        field(sendList.ctmname, word + "名稱").readOnly(),
        field(sendList.tel1, "電話").readOnly(),
        field(sendList.fax1, "傳真").readOnly().shownIf(!m_kind.handed),
        field(sendList.addressc, "公司地址").readOnly().shownIf(!m_kind.handed),
        sms ? field(sendList.mobtel, "行動電話") : field(sendList.email, "E-MAIL"),
        field(sendList.sendmark, m_kind.tickCaption).tick(),
    };
    auto& lines = make<LineGrid>(m_list, columns, LineGrid::Appending);
    lines.onAdd = Hook([](Row& row) { row.set(sendList.sendmark, 0); });
    lines.addButton(Button("全選", [this] { toggleAll(m_list); }).named("toggle").tip("全選/全不選"));
    return Element(lines).stretch(1);
}

void BulkSendWindow::query()
{
    RowSet found = selectParties(store(), m_kind.party, m_selection);
    m_list.clear();
    for (const Row& row : found)
        m_list.append(row);
    refresh();
    if (m_list.isEmpty()) {
        msgbox("W無此期間資料");
        focus("結束作業");
    }
}

void BulkSendWindow::send()
{
    keepSendable(m_list, m_kind.channel);
    refresh();
    if (m_list.isEmpty())
        throw Refusal("W傳送資料未建立!");
    if (m_kind.channel == Channel::Sms)
        sendTexts();
    else
        sendMails();
}

void BulkSendWindow::sendTexts()
{
    if (m_text.trimmed().isEmpty())
        throw Refusal("S 簡訊內容未輸入");
    if (const std::optional<QString> refusal = smsLengthRefusal(m_text))
        throw Refusal(*refusal);
    const int wait = m_kind.handed ? 0 : due::leadingNumber(settings()[TextOption{Sysmark::Seven, 112, 2}]);
    const SmsClient client(installation());
    int sent = 0;
    for (const Row& row : m_list) {
        const QString mobile = row[sendList.mobtel].trimmed();
        if (wait > 0)
            waitBefore(mobile, wait);
        if (client.send(mobile, m_text) == SmsClient::Outcome::Sent)
            ++sent;
        else
            msgbox("S " + mobile + "傳送有誤,請檢查!");
    }
    if (sent > 0)
        msgbox("S簡訊傳送完成!" + workingFolder());
    if (m_kind.handed)
        accept();
}

void BulkSendWindow::waitBefore(const QString& mobile, int seconds)
{
    // A key or a click ends the wait early, as it cancels the note.
    const auto note = installation().prompter.progress("發送閒訊至" + mobile);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < seconds * 1000 && note->report(int(waited.elapsed()), seconds * 1000))
        QThread::msleep(50);
}

void BulkSendWindow::sendMails()
{
    const QString subject = m_subject.trimmed();
    if (subject.contains('\n') || subject.contains('\r'))
        throw Refusal("W主旨不可換行");
    for (const Row& row : m_list)
        if (const QString address = row[sendList.email]; address.contains('\n') || address.contains('\r'))
            throw Refusal("W電子郵件地址不可換行: " + address.trimmed());
    const int total = m_list.size();
    const QString sender = isBlank(settings()._xMail) ? settings().smtpAccount : settings()._xMail;
    QString body = m_text;
    body.replace("\r\n", "\n").replace('\n', "\r\n");
    for (int n = 0; n < m_list.size(); ++n) {
        installation().prompter.note(QString("傳送郵件中,共%1筆/目前第%2筆").arg(total, 5).arg(n + 1, 5),
                                     false);
        const std::optional<MailFailure> failure = sendMail(
            installation(),
            {.from = sender, .to = m_list[n][sendList.email].trimmed(), .subject = subject, .body = body});
        if (failure) {
            // Those already sent are no longer ticked, so that sending again reaches only the others.
            for (int done = 0; done < n; ++done)
                m_list[done].set(sendList.sendmark, 0);
            refresh();
            installation().prompter.ask({failure->text, "訊息視窗", Message::Stop});
            return;
        }
    }
    msgbox("S通知郵件傳送完成!" + workingFolder());
}

namespace {

void addBulk(Registry& registry, const QString& name, RightsKey key, BulkSendKind kind)
{
    registry.add(
        name, [kind](const Opening& opening) { return std::make_unique<BulkSendWindow>(opening, kind); },
        key);
}

} // namespace

WORKSHOP_SCREENS(service_bulk_send)
{
    addBulk(registry, "smsgctm", {10, 12}, {.caption = "客戶整批簡訊發送"});
    addBulk(registry, "smsgsup", {10, 13},
            {.caption = "廠商整批簡訊發送", .party = PartyKind::Supplier, .tickCaption = "通知"});
    addBulk(registry, "mailctm", {10, 16},
            {.caption = "客戶整批郵件發送", .channel = Channel::Mail, .tickCaption = "通知"});
    addBulk(registry, "mailsup", {10, 17},
            {.caption = "廠商整批郵件發送",
             .party = PartyKind::Supplier,
             .channel = Channel::Mail,
             .tickCaption = "通知"});
    registry.add("smsg", [](const Opening& opening) {
        return std::make_unique<BulkSendWindow>(opening,
                                                BulkSendKind{.caption = "客戶整批簡訊發送", .handed = true});
    });
}

} // namespace workshop

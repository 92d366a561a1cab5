// One mail or one text message to one party: "郵件傳送視窗" and "發送簡訊視窗".
#include "common/installation.h"
#include "common/mail.h"
#include "common/options/modules.h"
#include "framework/dialog.h"
#include "framework/registry.h"
#include "masters/screens/contact_windows.h"
#include "service/rules/sms.h"

namespace workshop {
namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains('\n') || text.contains('\r');
}

class addmail : public Dialog {
public:
    explicit addmail(const Opening& opening)
        : Dialog(opening, "郵件傳送視窗"), m_party(mailWindow.argumentsIn(opening))
    {
        m_address = m_party.cEmail;
        setEditor(
            Stack{Group{
                "", Across{field(m_party.cTno, "代號").readOnly(), field(m_party.cTtype, "類別").readOnly()},
                field(m_party.cTname, "名稱").width(50).chinese(), field(m_attention, "ATTN.").width(30),
                field(m_attachment, "郵件附件")
                    .width(60)
                    .chars(40)
                    .search([this](const QString&) { return chooseAttachment(); }, "輸選擇附件檔案"),
                field(m_subject, "主題").width(60).chars(40).chinese(),
                field(m_address, "EMAIL").width(60).chars(40), field(m_text, "內容").memo(8).phrases()}},
            {button("傳郵件", [this] { send(); }).named("send").icon("mail").key('M')}, "離開");
    }

private:
    std::optional<QString> chooseAttachment()
    {
        return installation().prompter.fileToOpen({"請選擇檔案:", {}, m_attachment, "選擇"});
    }

    void send()
    {
        if (hasLineBreak(m_address) || hasLineBreak(m_subject))
            throw Refusal("W電子郵件地址及主題不可換行");
        const QString address = m_address.trimmed(), subject = m_subject.trimmed(),
                      attachment = m_attachment.trimmed();
        const QString failed = "W電子郵件服務程式未安裝完整,請洽硬體資訊人員";
        if (settings()[option::mailShowsWindow]) {
            try {
                vxmail(installation(), address, subject, m_text, attachment);
            } catch (const Error&) {
                throw Refusal(failed);
            }
            return;
        }
        const QString sender = isBlank(settings()._xMail) ? settings().smtpAccount : settings()._xMail;
        if (sendMail(installation(), {.from = sender,
                                      .to = address,
                                      .subject = subject,
                                      .body = m_text,
                                      .attachments = attachment}))
            throw Refusal(failed);
    }

    Party m_party;
    QString m_attention, m_attachment, m_subject, m_address, m_text;
};

class addmsg2 : public Dialog {
public:
    explicit addmsg2(const Opening& opening)
        : Dialog(opening, "發送簡訊視窗"), m_mobile(textMessageWindow.argumentsIn(opening).mobile)
    {
        if (m_mobile.isEmpty())
            m_mobile = opening.value;
        setEditor(Stack{Group{"", field(m_mobile, "手機號碼").width(20),
                              field(m_text, "簡訊內容").memo(4).phrases()}},
                  {button("傳送", [this] { send(); }).named("send").key('S')}, "離開");
    }

private:
    void send()
    {
        if (m_mobile.trimmed().isEmpty() || m_text.trimmed().isEmpty())
            throw Refusal("S 手機號碼或是簡訊內容未輸入");
        if (const std::optional<QString> refusal = smsLengthRefusal(m_text))
            throw Refusal(*refusal);
        const SmsClient client(installation());
        switch (client.send(m_mobile.trimmed(), m_text)) {
        case SmsClient::Outcome::NoGateway:
            return;
        case SmsClient::Outcome::Failed:
            throw Refusal("S 傳送有誤,請檢查");
        case SmsClient::Outcome::Sent:
            msgbox("S已成功傳送");
            m_text.clear();
            accept();
        }
    }

    QString m_mobile, m_text;
};

} // namespace

WORKSHOP_SCREENS(service_single_message)
{
    registry.add<addmail>(mailWindow.name);
    registry.add<addmsg2>(textMessageWindow.name);
}

} // namespace workshop

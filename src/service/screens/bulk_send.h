// One window sends one text message or one mail to each ticked row of a list: of customers or suppliers
// chosen by code, salesperson, postcode and address, or of the owners that a due list hands over.
#pragma once

#include "framework/dialog.h"
#include "service/rules/send_list.h"

namespace workshop {

struct BulkSendKind {
    QString caption;
    PartyKind party = PartyKind::Customer;
    Channel channel = Channel::Sms;
    /// The list is handed over: no selection, no wait between the messages, and the window closes once sent.
    bool handed = false;
    QString tickCaption = "發送";
};

class BulkSendWindow : public Dialog {
public:
    BulkSendWindow(const Opening& opening, const BulkSendKind& kind, RowSet handed = RowSet(sendList));

    const RowSet& list() const { return m_list; }

private:
    Element selection();
    Element grid();
    void query();
    void send();
    void sendTexts();
    void sendMails();
    void waitBefore(const QString& mobile, int seconds);

    BulkSendKind m_kind;
    RowSet m_list;
    PartySelection m_selection;
    QString m_subject, m_text;
};

} // namespace workshop

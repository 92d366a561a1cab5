/*
 * Stores one telephone message. The draft is checked first, then a row is filled from it and from
 * the customer or supplier it concerns, a number is taken, and the row is written. Reading the
 * party, taking the number and writing the row share one transaction, so a failure on the way
 * commits nothing.
 */
#include "service/rules/message.h"

#include "schema/service/messages.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "service/rules/todo.h"

namespace workshop {
namespace {

const auto& message = cr::svevent;

// A template because customers and suppliers are separate table types with the same column names.
// Without a party of that code the row stays as it was, and the message is still stored.
template <class Partners>
void copyParty(const Reader& reader, Row& row, const Partners& table, const Code& key, const QString& code,
               bool withAddress)
{
    const std::optional<Row> party = reader.first(from(table).where(key == code));
    if (!party)
        return;
    if (withAddress)
        row.set(message.address, (*party)[table.addressc]);
    row.set(message.tel, (*party)[table.tel1]);
    row.set(message.fax, (*party)[table.fax1]);
    row.set(message.attention, (*party)[table.attention]);
    row.set(message.email, (*party)[table.email]);
}

} // namespace

QString leaveMessage(Store& store, const Settings& settings, const MessageDraft& draft, const QDateTime& now)
{
    if (messageNumbers.mode(settings) == NumberingMode::Typed)
        throw Refusal("S留言單號要設定為流水號");
    if (draft.text.trimmed().isEmpty())
        throw Refusal("S未輸入留言內容");
    if (draft.salesno.trimmed().isEmpty())
        throw Refusal("S未輸入轉交業務");

    // Date and time both come from the one `now`, so they cannot fall on two sides of midnight.
    // The number is taken for this same day.
    const Date today(now.date());
    Row row(message);
    row.set(message.salesno, draft.salesno)
        .set(message.svokdate, draft.replyBy)
        .set(message.askmemo, draft.text)
        .set(message.ctmname, draft.name)
        .set(message.tradedate, today)
        .set(message.tradetime, now.time().toString("HH:mm"));

    Transaction tx(store);
    switch (draft.kind) {
    case PartyKind::Customer:
        row.set(message.ctmno, draft.code);
        copyParty(tx, row, st::ctm, st::ctm.ctmno, draft.code, true);
        break;
    case PartyKind::Supplier:
        row.set(message.supno, draft.code);
        // An address in the draft, even an empty one, goes before the supplier's own, so the copy
        // leaves that column alone.
        copyParty(tx, row, st::sup, st::sup.supno, draft.code, !draft.address);
        if (draft.address)
            row.set(message.address, *draft.address);
        break;
    case PartyKind::None:
        row.set(message.address, draft.address.value_or(QString())).set(message.tel, draft.callingNumber);
        break;
    }
    const QString number = takeServiceNumber(tx, settings, messageNumbers, today);
    row.set(message.tradeno, number);
    tx.write(row);
    tx.commit();
    return number;
}

} // namespace workshop

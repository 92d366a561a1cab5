/*
 * Fetches stored messages for printing, by number or by period. For a period the query selects and
 * sorts by day, and the remaining criteria then remove rows from the result, which keeps that
 * order.
 */
#include "service/rules/service_event_prints.h"

#include "schema/service/messages.h"

namespace workshop {
namespace {
const auto& message = cr::svevent;
}

Listed messageOfNumber(const Reader& reader, const MessagePrintCriteria& criteria)
{
    return reader.rows(from(message).where(message.tradeno == criteria.number.trimmed()));
}

Listed messagesOfPeriod(const Reader& reader, const MessagePeriodCriteria& criteria)
{
    RowSet rows = reader.rows(
        from(message).where(criteria.days.covers(message.tradedate)).orderBy({message.tradedate}));
    // Trimmed here and in the rows, so padding does not matter; the comparison is of the whole
    // value, not a part.
    const QString name = criteria.ctmname.trimmed(), salesno = criteria.salesno.trimmed();
    rows.removeIf([&](const Row& row) {
        // Only a mark of 1 is closed; every other value counts as open. `MessageState::Any` meets
        // neither test below and keeps both.
        const bool closed = row[message.clsmark] == 1;
        return (!name.isEmpty() && row[message.ctmname].trimmed() != name) ||
               (!salesno.isEmpty() && row[message.salesno].trimmed() != salesno) ||
               (criteria.state == MessageState::Closed && !closed) ||
               (criteria.state == MessageState::Open && closed);
    });
    return rows;
}

} // namespace workshop

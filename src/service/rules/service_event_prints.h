// Messages for print: one message, and those of a period.
#pragma once

#include "common/criteria.h"

namespace workshop {

/// `psvevent`
struct MessagePrintCriteria {
    QString number;

    static NamedVariables<MessagePrintCriteria> variables()
    {
        return {{"lcTradeno", &MessagePrintCriteria::number}};
    }
};

/// Every stored message of that number; none for one not saved yet.
Listed messageOfNumber(const Reader& reader, const MessagePrintCriteria& criteria);

enum class MessageState { Closed = 1, Open, Any };

/// `pdaymsg`
struct MessagePeriodCriteria {
    Range<Date> days;
    QString ctmno;   ///< shown on the print; it selects nothing
    QString ctmname; ///< the whole name; blank for every one
    QString salesno; ///< whom they are for; blank for every one
    OneOf<MessageState> state = MessageState::Closed;

    static NamedVariables<MessagePeriodCriteria> variables()
    {
        using C = MessagePeriodCriteria;
        return {{"dBdate", &C::days, &Range<Date>::xbeginno},
                {"dEdate", &C::days, &Range<Date>::xendno},
                {"cCtmno", [](const C& criteria) { return Value(criteria.ctmno.trimmed()); }},
                {"cCtmname", [](const C& criteria) { return Value(criteria.ctmname.trimmed()); }},
                {"cSalesno", [](const C& criteria) { return Value(criteria.salesno.trimmed()); }},
                {"lnClsmark", &C::state}};
    }
};

/// By the day left.
Listed messagesOfPeriod(const Reader& reader, const MessagePeriodCriteria& criteria);

} // namespace workshop

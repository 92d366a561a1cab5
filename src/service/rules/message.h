// Telephone messages left for a member of staff, from a customer's or supplier's screen or from a caller
// nobody knows.
#pragma once

#include "service/rules/caller.h"

namespace workshop {

struct MessageDraft {
    PartyKind kind = PartyKind::None;
    QString code;
    QString name;
    QString salesno; ///< whom it is for
    Date replyBy;
    QString text;
    /// The address typed in the unknown-caller window, taken for a supplier and for nobody in particular;
    /// without it a supplier's message takes the supplier's own address.
    std::optional<QString> address;
    /// The telephone of a message from nobody in particular.
    QString callingNumber;
};

/// Stores the message under the next number and returns that number. Refuses typed numbering, which these
/// windows have no box for, a blank message and a message for nobody.
QString leaveMessage(Store& store, const Settings& settings, const MessageDraft& draft, const QDateTime& now);

} // namespace workshop

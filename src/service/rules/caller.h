// Caller identification: the exchange tables that the telephone program shares, and who is calling.
#pragma once

#include "common/settings.h"
#include "store/store.h"

#include <QDateTime>
#include <optional>

namespace workshop {

/// The folder of the exchange tables as set, blanks removed; it ends with its separator.
QString exchangeFolder(const Settings& settings);

/// The calling number of the first waiting call for this extension, in the telephone program's order; none
/// when no call waits or the table is not there. Throws Error for a table that cannot be read or does not
/// hold together, which is left as it is.
std::optional<QString> waitingCall(const QString& folder, const QString& extension);

enum class PartyKind { None, Customer, Supplier };

struct Caller {
    PartyKind kind = PartyKind::None;
    QString code;
    QString name; ///< "未知來電" for a number that nobody has
};

/// The customer, or else the supplier, with the lowest code whose numbers hold the calling number, dashes
/// left out.
Caller identify(const Reader& reader, const QString& number);

/// Asks the telephone program to dial: a row in both exchange tables. Refuses with the message for a folder
/// without both tables; does nothing for a number without digits.
void dial(const QString& folder, const QString& extension, const QString& number, const QDateTime& now);

/// Appends one row to a table file of another program by column name, the other columns blank, while the
/// lock beside it is held.
void appendToExchange(const QString& path, const std::vector<std::pair<QString, QString>>& texts,
                      const Date& date);

} // namespace workshop

// What a field can hold, for code that handles fields without knowing which they are.
#pragma once

#include "core/big5.h"
#include "core/date.h"
#include "core/decimal.h"

#include <variant>

namespace workshop {

/// Integer fields hold a Decimal here.
using Value = std::variant<QString, Decimal, Date, bool>;

/// A blank text, zero, the empty date or false.
bool isBlank(const Value& value);
inline bool isBlank(const QString& text)
{
    return isBlank(QStringView(text));
}
/// Negative, zero or positive; text in Big5 order.
int compare(const Value& left, const Value& right);
/// Numbers as short as they can be, truth as "T" or "F".
QString toText(const Value& value, DateFormat format = DateFormat::YearMonthDay);

} // namespace workshop

// Makes failed expectations show texts, numbers and dates as a person reads them.
#pragma once

#include "core/value.h"

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace workshop {

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toString().toStdString();
}

inline void PrintTo(const Date& date, std::ostream* out)
{
    *out << (date.isEmpty() ? "(no date)" : date.toIso().toStdString());
}

} // namespace workshop

// Numbers, dates and texts in the forms that screens and printed documents need.
#pragma once

#include "core/value.h"

namespace workshop {

/// An input mask of nines: (6, 2) gives "999.99".
QString getimk(int width, int decimals);
/// A display picture with thousands separators: (14, 2) gives "999,999,999.99".
QString getpiccomma(int width, int decimals);
/// The value with thousands separators, right-aligned in `width` places and room for those separators.
/// One too wide for its decimals is written whole and plain; nothing is ever cut off.
QString getcomma(const Decimal& value, int width, int decimals);
/// The rounded amount in capital numerals: 10005 gives "壹萬伍圓整".
QString capprice(const Decimal& amount);
/// The cost with each of 0 to 9, the point, plus and minus replaced by its symbol in `code`; a blank where
/// the code has none.
QString ntop(const Decimal& cost, const QString& code, int decimals);

/// The days of a month; the year is counted as `format` counts it.
int GetMmaxday(DateFormat format, int year, int month);
/// "JAN. 5 ,2024"
QString capdate(const Date& date);

/// The n-th field of a separated text, from 1; empty when there is none.
QString getspnote(const QString& separator, const QString& text, int n);
/// A memo on one line.
QString getmemotrim(const QString& text);

} // namespace workshop

/*
 * Calculates with decimals held as a 128-bit count of units and a scale, so 12.50 is 1250 units at
 * scale 2. Operations bring the counts to a suitable scale, work on whole numbers with overflow
 * checks, and build the result through fromUnits(), which enforces the limits. Trailing zeros may
 * remain in a value; reduced() strips them where they would cost room or show in the text.
 */
#include "core/decimal.h"

#include "core/error.h"

#include <array>
#include <limits>

namespace workshop {
namespace {

using Units = __int128;
// 10^38 is the largest power of ten that a signed 128-bit integer holds. Counts stay strictly
// below it, so they have at most 38 digits.
constexpr int maxDigits = 38;

constexpr auto powers = [] {
    std::array<Units, maxDigits + 1> result{1};
    for (int i = 1; i <= maxDigits; ++i)
        result[i] = result[i - 1] * 10;
    return result;
}();

[[noreturn]] void overflow()
{
    throw Error("數值超出可計算的範圍");
}

Units magnitude(Units units)
{
    return units < 0 ? -units : units;
}

bool isInRange(Units units)
{
    return units < powers[maxDigits] && units > -powers[maxDigits];
}

std::optional<Units> product(Units left, Units right)
{
    Units result;
    if (__builtin_mul_overflow(left, right, &result) || !isInRange(result))
        return std::nullopt;
    return result;
}

/// With `places` zeros appended; nothing when that does not fit.
std::optional<Units> tryShifted(Units units, int places)
{
    // Zero stays zero at any scale, so it passes even when the shift exceeds the table of powers.
    if (places == 0 || units == 0)
        return units;
    return places > maxDigits ? std::nullopt : product(units, powers[places]);
}

Units shifted(Units units, int places)
{
    const auto result = tryShifted(units, places);
    if (!result)
        overflow();
    return *result;
}

Units roundedQuotient(Units dividend, Units divisor)
{
    const Units quotient = dividend / divisor;
    const Units rest = magnitude(dividend - quotient * divisor);
    // Tests for half or more without doubling the rest, which could overflow. 25 / 10 leaves 5,
    // and 5 < 10 - 5 is false, so 2 becomes 3.
    if (rest < magnitude(divisor) - rest)
        return quotient;
    // The sign comes from the operands because the quotient may be 0: -5 / 10 has to become -1.
    return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

template <class Whole>
Whole narrowed(Units units)
{
    if (units > std::numeric_limits<Whole>::max() || units < std::numeric_limits<Whole>::min())
        overflow();
    return static_cast<Whole>(units);
}

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

struct Scanned {
    Units units = 0;
    int scale = 0;
    int digits = 0;
    qsizetype length = 0;
};

/// Reads a number from the start of the text, as far as it goes and as many digits as fit.
Scanned scan(QStringView text, bool withSeparators)
{
    Scanned result;
    const bool negative = text.startsWith(u'-');
    bool afterPoint = false;
    qsizetype at = negative || text.startsWith(u'+') ? 1 : 0;
    for (; at < text.size(); ++at) {
        if (isDigit(text[at])) {
            // From 10^37 on, the count already has 38 digits and another might not fit. Stopping
            // leaves `length` short of the text, by which parse() refuses it, while leading()
            // keeps what was read.
            if (result.units >= powers[maxDigits - 1] || result.scale == maxDigits)
                break;
            result.units = result.units * 10 + (text[at].unicode() - u'0');
            result.scale += afterPoint;
            ++result.digits;
        } else if (text[at] == u'.' && !afterPoint) {
            // The next condition lets a comma pass only before the point and between two digits.
            // Group sizes are not checked, so "12,34" reads as 1234.
            afterPoint = true;
        } else if (!(withSeparators && text[at] == u',' && !afterPoint && result.digits > 0 &&
                     at + 1 < text.size() && isDigit(text[at + 1]))) {
            break;
        }
    }
    result.length = at;
    if (negative)
        result.units = -result.units;
    return result;
}

} // namespace

Decimal Decimal::fromUnits(Units units, int scale)
{
    // Keeps the invariant that the other methods rely on when they index `powers`: a scale from 0
    // to 38 and a count below 10^38.
    if (scale > maxDigits || !isInRange(units))
        overflow();
    Decimal result;
    // A negative scale is turned into whole units. Rounding 1234 to -2 decimals arrives as 12 at
    // scale -2 and is stored as 1200 at scale 0.
    result.m_units = scale < 0 ? shifted(units, -scale) : units;
    result.m_scale = std::max(scale, 0);
    return result;
}

Decimal Decimal::reduced() const
{
    Decimal result = *this;
    for (; result.m_scale > 0 && result.m_units % 10 == 0; --result.m_scale)
        result.m_units /= 10;
    return result;
}

Decimal Decimal::fromScaled(qint64 units, int scale)
{
    return fromUnits(units, scale);
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const Scanned number = scan(text, true);
    // A sign or point alone has no digits and is refused, as is anything left over after the
    // number.
    if (number.digits == 0 || number.length != text.size())
        return std::nullopt;
    return fromUnits(number.units, number.scale);
}

Decimal Decimal::leading(QStringView text)
{
    const Scanned number = scan(text.trimmed(), false);
    return fromUnits(number.units, number.scale);
}

Decimal Decimal::rounded(int decimals) const
{
    const int dropped = m_scale - decimals;
    if (dropped <= 0)
        return *this;
    // Dropping more than 38 digits leaves less than half a unit of any count in range, so the
    // result is zero.
    return dropped > maxDigits ? Decimal() : fromUnits(roundedQuotient(m_units, powers[dropped]), decimals);
}

Decimal Decimal::truncated(int decimals) const
{
    const int dropped = m_scale - decimals;
    if (dropped <= 0)
        return *this;
    return dropped > maxDigits ? Decimal() : fromUnits(m_units / powers[dropped], decimals);
}

Decimal Decimal::dividedBy(const Decimal& divisor, int decimals) const
{
    if (divisor.isZero())
        throw Error("除數不可為零");
    const Decimal top = reduced();
    const Decimal bottom = divisor.reduced();
    // Zeros go to whichever side needs them, so one whole division yields the wanted decimals. 1 /
    // 3 to 2 decimals has places 2 and divides 100 by 3, giving 0.33. 1.2345 / 1 to 2 decimals has
    // places -2 and divides 12345 by 100, giving 1.23.
    const int places = decimals + bottom.m_scale - top.m_scale;
    return fromUnits(roundedQuotient(shifted(top.m_units, std::max(places, 0)),
                                     shifted(bottom.m_units, std::max(-places, 0))),
                     decimals);
}

Decimal Decimal::percent(const Decimal& rate) const
{
    return *this * rate * fromUnits(1, 2);
}

Decimal Decimal::abs() const
{
    return isNegative() ? -*this : *this;
}

bool Decimal::fits(int width, int decimals) const
{
    const Decimal written = rounded(decimals);
    // For width 7 and 2 decimals, 1234.50 has 7 - 3 = 4 whole digits and 123450 is below 10^6, so
    // it fits. For -1234.50 the sign leaves 3, and 123450 is not below 10^5.
    const int wholeDigits = width - (decimals > 0 ? decimals + 1 : 0) - written.isNegative();
    const int digits = wholeDigits + written.m_scale;
    return wholeDigits >= 0 && (digits > maxDigits || magnitude(written.m_units) < powers[digits]);
}

qint64 Decimal::toScaled(int scale) const
{
    const Decimal value = rounded(scale);
    const int places = scale - value.m_scale;
    // Places are negative only for a negative scale: 1234 at -2 is rounded to 1200, then divided
    // by 100 to give 12.
    return narrowed<qint64>(places >= 0 ? shifted(value.m_units, places) : value.m_units / powers[-places]);
}

int Decimal::toInt() const
{
    // Truncation goes toward zero, so -12.9 gives -12. A whole part outside int throws.
    return narrowed<int>(truncated().m_units);
}

double Decimal::toDouble() const
{
    return static_cast<double>(m_units) / static_cast<double>(powers[m_scale]);
}

QString Decimal::toString() const
{
    return toString(reduced().m_scale);
}

QString Decimal::toString(int decimals) const
{
    const Decimal value = rounded(decimals);
    QString text;
    // Runs on past the last digit until one stands before the point: 5 units at scale 2 give
    // "005", which becomes "0.05".
    for (Units rest = magnitude(value.m_units); rest != 0 || text.size() <= value.m_scale; rest /= 10)
        text.prepend(QChar(u'0' + static_cast<int>(rest % 10)));
    if (decimals > 0) {
        text.append(QString(decimals - value.m_scale, u'0'));
        text.insert(text.size() - decimals, u'.');
    }
    // The sign is that of the rounded value, so -0.001 at 2 decimals is "0.00" without a minus.
    return value.isNegative() ? u'-' + text : text;
}

QString Decimal::toGrouped(int decimals) const
{
    QString text = toString(decimals);
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    // Works from the right, so earlier insertions do not move later ones. In "-1234567.50" commas
    // go in at 5 and then 2, giving "-1,234,567.50"; stopping at firstDigit keeps a comma from
    // following the sign.
    for (qsizetype at = text.size() - (decimals > 0 ? decimals + 1 : 0) - 3; at > firstDigit; at -= 3)
        text.insert(at, u',');
    return text;
}

Decimal Decimal::operator-() const
{
    return fromUnits(-m_units, m_scale);
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    const int scale = std::max(m_scale, other.m_scale);
    Units sum;
    // Two counts in range can add up to nearly 2 * 10^38, more than 128 bits hold, hence the
    // checked addition. Sums that fit the type but reach 10^38 are caught by fromUnits().
    if (__builtin_add_overflow(shifted(m_units, scale - m_scale),
                               shifted(other.m_units, scale - other.m_scale), &sum))
        overflow();
    return *this = fromUnits(sum, scale);
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    return *this += -other;
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    // Trailing zeros pile up in a chain of products; dropping them is slow, so it waits until they matter.
    constexpr int comfortableScale = 12;
    // The quick way keeps the zeros: 1.50 * 2.00 is 30000 at scale 4. A product that does not fit
    // is tried again below with both factors reduced before it counts as overflow.
    if (const auto units = product(m_units, other.m_units);
        units && m_scale + other.m_scale <= comfortableScale)
        return *this = fromUnits(*units, m_scale + other.m_scale);
    const Decimal left = reduced();
    const Decimal right = other.reduced();
    const auto units = product(left.m_units, right.m_units);
    if (!units)
        overflow();
    return *this = fromUnits(*units, left.m_scale + right.m_scale).reduced();
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    // One of the two shifts is by 0 places, so at most one can fail. 1.5 against 1.50 compares 150
    // with 150, which makes them equal.
    const auto left = tryShifted(m_units, scale - m_scale);
    const auto right = tryShifted(other.m_units, scale - other.m_scale);
    // The one that cannot be brought to the common scale is further from zero, so its sign decides.
    if (!left)
        return m_units <=> 0;
    if (!right)
        return 0 <=> other.m_units;
    return *left <=> *right;
}

Decimal operator""_d(const char* digits)
{
    // The literal arrives as its source text, so digit separators as in 1'000.5_d are removed
    // first. Forms that parse() does not read, such as 1e5_d, throw.
    if (const auto number = Decimal::parse(QString::fromLatin1(digits).remove(u'\'')))
        return *number;
    throw Error(QString("不是十進位數字:%1").arg(digits));
}

} // namespace workshop

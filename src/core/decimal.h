// Exact decimal numbers for money and quantities. Nothing here rounds unless it is told to.
#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <optional>

namespace workshop {

/// A 128-bit count of units of 10^-scale. A result that does not fit throws Error.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool>) constexpr Decimal(Whole whole) : m_units(whole) {}
    Decimal(std::floating_point auto) = delete;

    /// fromScaled(1234, 2) is 12.34.
    static Decimal fromScaled(qint64 units, int scale);
    /// Reads "-1,234.50", with blanks around it. Anything else, a blank text included, is no number.
    static std::optional<Decimal> parse(QStringView text);
    /// The number that the text begins with, or 0: "12ab" is 12.
    static Decimal leading(QStringView text);

    /// Halves go away from zero.
    Decimal rounded(int decimals) const;
    Decimal truncated(int decimals = 0) const;
    /// The quotient, rounded. Division by zero throws Error.
    Decimal dividedBy(const Decimal& divisor, int decimals) const;
    /// `rate` per cent of this, exactly.
    Decimal percent(const Decimal& rate) const;
    Decimal abs() const;

    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }
    /// Whether it can be written, rounded, in `width` places that include the sign and the point.
    bool fits(int width, int decimals) const;

    /// Rounded to `scale` decimals and counted in those units.
    qint64 toScaled(int scale) const;
    /// The whole part.
    int toInt() const;
    /// For drawing and for other programs' cells, never for arithmetic.
    double toDouble() const;
    /// As short as it can be: "12.5".
    QString toString() const;
    /// Rounded and padded: "1234.50".
    QString toString(int decimals) const;
    /// With thousands separators: "1,234.50".
    QString toGrouped(int decimals) const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    friend Decimal operator+(Decimal left, const Decimal& right) { return left += right; }
    friend Decimal operator-(Decimal left, const Decimal& right) { return left -= right; }
    friend Decimal operator*(Decimal left, const Decimal& right) { return left *= right; }
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    static Decimal fromUnits(__int128 units, int scale);
    /// Without zeros at the end of its decimals.
    Decimal reduced() const;

    __int128 m_units = 0;
    int m_scale = 0;
};

/// 12.5_d: the digits are read as written, not through a double.
Decimal operator""_d(const char* digits);

} // namespace workshop

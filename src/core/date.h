// Calendar dates that may be empty, and the four ways in which an installation writes them.
#pragma once

#include <QDate>
#include <QString>
#include <compare>
#include <optional>

namespace workshop {

/// 113.05.01, 05/01/2024, 2024/05/01 and 01/05/2024.
enum class DateFormat { Roc, MonthDayYear, YearMonthDay, DayMonthYear };

/// The empty date sorts before every other, and arithmetic leaves it empty.
class Date {
public:
    Date() = default;
    /// Empty when there is no such day.
    Date(int year, int month, int day) : m_date(year, month, day) {}
    explicit Date(QDate date) : m_date(date) {}

    /// Reads a typed date, with any of ". / -" or no separators (1130501). A blank text is the empty date;
    /// a day that does not exist is no date at all.
    static std::optional<Date> parse(QStringView text, DateFormat format);
    static Date fromIso(QStringView text);

    bool isEmpty() const { return !m_date.isValid(); }
    int year() const { return m_date.year(); }
    int rocYear() const { return isEmpty() ? 0 : year() - 1911; }
    int month() const { return m_date.month(); }
    int day() const { return m_date.day(); }
    QDate toQDate() const { return m_date; }

    Date addDays(int days) const { return Date(m_date.addDays(days)); }
    Date addMonths(int months) const { return Date(m_date.addMonths(months)); }
    int daysTo(const Date& later) const { return static_cast<int>(m_date.daysTo(later.m_date)); }

    /// These three give an empty text for the empty date.
    QString toString(DateFormat format) const;
    QString toIso() const;    ///< 2024-05-01
    QString toDigits() const; ///< 20240501

    std::strong_ordering operator<=>(const Date& other) const
    {
        return m_date.toJulianDay() <=> other.m_date.toJulianDay();
    }
    bool operator==(const Date& other) const = default;

private:
    QDate m_date;
};

} // namespace workshop

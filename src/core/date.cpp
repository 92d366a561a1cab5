/*
 * Reads typed and ISO dates into Date and writes them back in the installation's formats. parse()
 * splits the text into three parts, puts them in year, month, day order for the format, and hands
 * them to fromParts(), which fromIso() uses as well. Bad parts are not reported one by one: they
 * end as an empty Date, which parse() turns into no result.
 */
#include "core/date.h"

#include <QRegularExpression>
#include <QStringList>

namespace workshop {
namespace {

constexpr int rocOffset = 1911;

QString padded(int number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

/// The three numbers of a date that was typed without separators.
QStringList splitDigits(const QString& digits, DateFormat format)
{
    if (digits.size() < 6)
        return {};
    // The year comes first and takes whatever the last four digits leave: 1130501 gives 113, 05,
    // 01, and 990501 gives 99, 05, 01. In the other two formats the year is the tail, so 05012024
    // gives 05, 01, 2024.
    if (format == DateFormat::Roc || format == DateFormat::YearMonthDay)
        return {digits.chopped(4), digits.right(4).left(2), digits.right(2)};
    return {digits.left(2), digits.mid(2, 2), digits.mid(4)};
}

/// -1 unless the text is all digits.
int numberIn(QStringView digits)
{
    int number = 0;
    for (const QChar digit : digits) {
        // Passed on as a month or day, -1 makes the QDate invalid and so the Date empty.
        if (digit < u'0' || digit > u'9')
            return -1;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

Date fromParts(QStringView year, QStringView month, QStringView day, DateFormat format)
{
    // In the Roc format a year of up to three digits counts from the era, so 113 becomes 2024;
    // four digits are taken as they stand. The other formats accept four digits only.
    const bool isRocYear = format == DateFormat::Roc && year.size() < 4;
    if ((!isRocYear && year.size() != 4) || month.size() > 2 || day.size() > 2 || numberIn(year) < 1)
        return {};
    return {numberIn(year) + (isRocYear ? rocOffset : 0), numberIn(month), numberIn(day)};
}

} // namespace

std::optional<Date> Date::parse(QStringView text, DateFormat format)
{
    static const QRegularExpression separators(R"([./\-\s]+)");
    QStringList parts = text.toString().split(separators, Qt::SkipEmptyParts);
    // Blanks or separators alone leave no parts, which means the empty date and not a failure.
    if (parts.isEmpty())
        return Date();
    if (parts.size() == 1)
        parts = splitDigits(parts[0], format);
    if (parts.size() != 3)
        return std::nullopt;
    const Date date = format == DateFormat::MonthDayYear   ? fromParts(parts[2], parts[0], parts[1], format)
                      : format == DateFormat::DayMonthYear ? fromParts(parts[2], parts[1], parts[0], format)
                                                           : fromParts(parts[0], parts[1], parts[2], format);
    return date.isEmpty() ? std::nullopt : std::optional(date);
}

Date Date::fromIso(QStringView text)
{
    // Only the first ten characters are read, so a time that follows the date is ignored.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    return fromParts(text.first(4), text.sliced(5, 2), text.sliced(8, 2), DateFormat::YearMonthDay);
}

QString Date::toString(DateFormat format) const
{
    if (isEmpty())
        return {};
    const QString yyyy = padded(year(), 4);
    const QString mm = padded(month(), 2);
    const QString dd = padded(day(), 2);
    switch (format) {
    case DateFormat::MonthDayYear:
        return mm + u'/' + dd + u'/' + yyyy;
    case DateFormat::YearMonthDay:
        return yyyy + u'/' + mm + u'/' + dd;
    case DateFormat::DayMonthYear:
        return dd + u'/' + mm + u'/' + yyyy;
    default: // A year that three digits of the era cannot hold keeps its four, which parse() reads back.
        return (rocYear() >= 1 && rocYear() <= 999 ? padded(rocYear(), 3) : yyyy) + u'.' + mm + u'.' + dd;
    }
}

QString Date::toIso() const
{
    int year = 0, month = 0, day = 0;
    m_date.getDate(&year, &month, &day);
    // The fixed layout below has four places for the year and no sign, so other years and the
    // empty date go through QDate.
    if (isEmpty() || year < 0 || year > 9999)
        return m_date.toString(Qt::ISODate);
    // Every stored date passes here, and QDate's general formatting took a tenth of a large import.
    QString text(10, u'-');
    // Writes digits from right to left, ending at the 1-based place `end`. put(7, 5, 2) sets index
    // 6 to 5 and index 5 to 0; the hyphens at 4 and 7 are never touched.
    const auto put = [&](int end, int number, int digits) {
        for (int place = end; place > end - digits; --place, number /= 10)
            text[place - 1] = QChar(u'0' + number % 10);
    };
    put(4, year, 4);
    put(7, month, 2);
    put(10, day, 2);
    return text;
}

QString Date::toDigits() const
{
    return toIso().remove(u'-');
}

} // namespace workshop

/*
 * Turns numbers, dates and texts into the forms for screens and printing. The functions keep no
 * state and can be called in any order. The two mask makers share one way of writing the decimals,
 * and the capital amount is put together from groups of four digits.
 */
#include "common/formats.h"

#include <QStringList>

namespace workshop {
namespace {

QString fractionMask(int decimals)
{
    return decimals > 0 ? '.' + QString(decimals, '9') : QString();
}

/// Up to four digits; zeros are left out altogether.
QString capitalGroup(const QString& digits)
{
    static constexpr QStringView numerals = u"零壹貳參肆伍陸柒捌玖";
    static constexpr const char* units[] = {"", "拾", "佰", "仟"};
    QString text;
    // The unit follows from the distance to the right end: "1050" gives "壹仟伍拾", and a group of
    // zeros gives an empty text.
    for (qsizetype place = 0; place < digits.size(); ++place)
        if (digits[place] != '0')
            text += numerals[digits[place].digitValue()] + QString(units[digits.size() - 1 - place]);
    return text;
}

} // namespace

QString getimk(int width, int decimals)
{
    const QString fraction = fractionMask(decimals);
    return fraction.rightJustified(width, '9');
}

QString getpiccomma(int width, int decimals)
{
    // Cut from the right end of a long picture, so a comma may come first. A 9 is then put before
    // it, one place beyond the width: (8, 0) gives "9,999,999".
    const QString picture = ("9,999,999,999,999,999,999" + fractionMask(std::min(decimals, 7))).right(width);
    return picture.startsWith(',') ? '9' + picture : picture;
}

QString getcomma(const Decimal& value, int width, int decimals)
{
    const Decimal rounded = value.rounded(decimals);
    const bool fits = decimals == 0 || rounded.abs().fits(width, decimals);
    const QString text = fits ? rounded.toGrouped(decimals) : rounded.toString(0);
    // For (10, 2), seven digits stand before the point and need (10 - 2 - 2) / 3 = 2 separators,
    // so the text takes 12 places.
    return text.rightJustified(width + (width - decimals - 2) / 3);
}

QString capprice(const Decimal& amount)
{
    static constexpr const char* groupUnits[] = {"", "萬", "億", "兆", "京", "垓", "秭", "穰", "溝", "澗"};
    QString digits = amount.abs().toString(0);
    QString text = "圓整";
    // Works from the right and puts each group in front: 10005 gives "伍" for 0005, then "壹萬" for
    // the 1 that is left. An empty group leaves out its unit too.
    for (const char* unit : groupUnits) {
        if (const QString group = capitalGroup(digits.right(4)); !group.isEmpty())
            text.prepend(group + unit);
        digits.chop(4);
    }
    return amount.isNegative() ? "＜負＞" + text : text;
}

QString ntop(const Decimal& cost, const QString& code, int decimals)
{
    const QString plain = "0123456789.+-";
    // Padded with blanks to 13 symbols, so that a short code still has one for each place looked
    // up below.
    const QString symbols = code.leftJustified(plain.size());
    QString text = cost.toString(decimals);
    for (QChar& character : text)
        character = symbols[plain.indexOf(character)];
    return text;
}

int GetMmaxday(DateFormat format, int year, int month)
{
    // Any other format counts years from 1911: 113 means 2024, so its February has 29 days. A
    // month above 12 is taken as December.
    const bool isWestern = format > DateFormat::Roc && format <= DateFormat::DayMonthYear;
    return QDate(isWestern ? year : year + 1911, std::min(month, 12), 1).daysInMonth();
}

QString capdate(const Date& date)
{
    static constexpr const char* months[] = {"JAN.", "FEB.", "MAR.", "APR.", "MAY",  "JUN.",
                                             "JUL.", "AUG.", "SEP.", "OCT.", "NOV.", "DEC."};
    if (date.isEmpty())
        return {};
    return QString("%1 %2 ,%3").arg(months[date.month() - 1]).arg(date.day()).arg(date.toDigits().left(4));
}

QString getspnote(const QString& separator, const QString& text, int n)
{
    return separator.isEmpty() ? QString() : text.trimmed().split(separator).value(n - 1);
}

QString getmemotrim(const QString& text)
{
    // Line breaks go without a blank in their place: two lines "a" and "b" become "ab".
    return text.trimmed().remove('\r').remove('\n');
}

} // namespace workshop

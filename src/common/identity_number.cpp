/*
 * Checks the form of a number first and then its weighted sum, which must end in 0. The type
 * letter chooses between the company's and the person's rule; any other letter, a small one
 * included, gives false.
 */
#include "common/identity_number.h"

#include <QRegularExpression>

namespace workshop {
namespace {

bool isBusinessNumber(const QString& number)
{
    static const QRegularExpression form("^[0-9]{8}$");
    constexpr int weights[] = {1, 2, 1, 2, 1, 2, 4, 1};
    if (!form.match(number).hasMatch())
        return false;
    int sum = 0;
    // For 12345675 the digit sums are 1, 4, 3, 8, 5, 3, 10 and 5, together 39. The seventh digit
    // is 7, so 40 counts and the number passes.
    for (int place = 0; place < 8; ++place) {
        const int product = number[place].digitValue() * weights[place];
        sum += product / 10 + product % 10;
    }
    // 7 * 4 is 28, whose digits make 10: that may count as 0 or as 1.
    return sum % 10 == 0 || (number[6] == '7' && (sum + 1) % 10 == 0);
}

bool isPersonalNumber(const QString& number)
{
    static const QRegularExpression form("^[A-Za-z][0-9]{9}$");
    constexpr QStringView lettersFromTen = u"ABCDEFGHJKLMNPQRSTUVXYWZIO";
    if (!form.match(number).hasMatch())
        return false;
    const int letter = 10 + lettersFromTen.indexOf(number[0].toUpper());
    // A123456789: the letter's 10 gives 1 + 0, the last digit 9, and the eight digits between,
    // weighted 8 down to 1, give 120. The sum of 130 passes.
    int sum = letter / 10 + letter % 10 * 9 + number[9].digitValue();
    for (int place = 1; place <= 8; ++place)
        sum += number[place].digitValue() * (9 - place);
    return sum % 10 == 0;
}

} // namespace

bool chkid(const QString& type, const QString& number)
{
    return (type == "C" && isBusinessNumber(number.trimmed())) ||
           (type == "P" && isPersonalNumber(number.trimmed()));
}

} // namespace workshop

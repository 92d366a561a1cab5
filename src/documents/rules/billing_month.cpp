/*
 * Works out a statement month from a date and a closing day, and writes it into headers that have
 * none.
 */
#include "documents/rules/billing_month.h"

#include "common/options/documents.h"
#include "common/options/general.h"

namespace workshop {

QString getdebtm(const Settings& settings, int closingDay, const Date& date)
{
    // Closing day 31 becomes 30, so a document of 31 January is billed in February. With 0 the
    // test below fails and the date keeps its month.
    const int lastDay = std::min(closingDay, date.month() == 2 ? 28 : 30);
    const Date billed = lastDay > 0 && date.day() > lastDay ? date.addMonths(1) : date;
    if (!settings[option::billingMonthHasFullYear])
        return QString::asprintf("%02d%02d", billed.rocYear() % 100, billed.month());
    const int year = settings[option::dateFormat] == DateFormat::Roc ? billed.rocYear() : billed.year();
    return QString::asprintf("%04d%02d", year, billed.month());
}

void fillBillingMonth(const Installation& installation, const BilledHeader& fields, Row& header,
                      int closingDay)
{
    // These four characters are the whole of a YYMM month, or the year of a YYYYMM one.
    if (!isBlank(header[fields.monthsec].left(4)))
        return;
    const Date date = header[fields.tradedate].isEmpty() ? installation.today : header[fields.tradedate];
    header.set(fields.monthsec, getdebtm(installation.settings, closingDay, date));
}

} // namespace workshop

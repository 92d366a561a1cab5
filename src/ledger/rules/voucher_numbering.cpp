/*
 * Builds a voucher number from a period's prefix and a running serial. voucherPeriod turns the
 * date and the settings into prefix and width, counterOf finds the last serial under them, and the
 * preview or the take goes on from there. The counter holds prefix and serial as one string
 * without the letter, which is put in front only for the voucher's own number.
 */
#include "ledger/rules/voucher_numbering.h"

#include "common/options/general.h"
#include "schema/ledger/vouchers.h"

namespace workshop::ledger {
namespace {

using ga::seqno;

struct Counter {
    Row row;
    qint64 last; ///< the last serial given; 0 for none
};

/// The row of the period's greatest counter. A prefix of one mode may begin the counters of another, so
/// only those of the mode's length count.
Counter counterOf(const Reader& reader, const VoucherPeriod& period)
{
    // The month prefix 1305 also begins the day counter 1305120001, but that has ten characters
    // and a month counter has eight.
    const qsizetype length = period.prefix.size() + period.serialDigits;
    Counter counter{Row(seqno), 0};
    for (const Row& row : reader.rows(from(seqno).where(beginsWith(seqno.seqno, period.prefix)))) {
        const QString value = row[seqno.seqno];
        // Values of one length, padded with zeros, compare as text in the order of their serials.
        if (value.size() == length && (counter.row.isNew() || value > counter.row[seqno.seqno])) {
            counter.row = row;
            counter.last = value.right(period.serialDigits).toLongLong();
        }
    }
    // A period without a counter starts from zeros, such as 13050000, so its first serial is 1.
    // The row stays in memory until a take writes it.
    if (counter.row.isNew())
        counter.row.set(seqno.seqno, period.prefix + QString(period.serialDigits, '0'));
    return counter;
}

// Padding never shortens: a serial wider than the period allows would lengthen the number, so
// callers test limitOf first.
QString numbered(const VoucherPeriod& period, qint64 serial)
{
    return period.prefix + QString::number(serial).rightJustified(period.serialDigits, '0');
}

qint64 limitOf(const VoucherPeriod& period)
{
    qint64 limit = 1;
    for (int digit = 0; digit < period.serialDigits; ++digit)
        limit *= 10;
    return limit - 1;
}

constexpr auto usedUp = "W此期間的傳票編號已用完,請更改傳票日期或編號方式";

} // namespace

VoucherPeriod voucherPeriod(const Settings& settings, const Date& date)
{
    if (date.isEmpty())
        throw Refusal("X傳票日期未輸入");
    const int year = settings[option::dateFormat] == DateFormat::Roc ? date.rocYear() : date.year();
    if (year < 1)
        throw Refusal("W傳票日期不正確,無法編號");
    const QString longYear = QString::number(year).rightJustified(4, '0');
    const QString month = QString::number(date.month()).rightJustified(2, '0');
    const QString day = QString::number(date.day()).rightJustified(2, '0');
    // For 12 May 2024 in Roc years (113) the prefixes are 01130512, 130512 and, after the letter
    // A, 1305. Typed numbering falls to the last.
    switch (settings[option::voucherNumbering]) {
    case VoucherNumbering::ByDayLongYear:
        return {{}, longYear + month + day, 2};
    case VoucherNumbering::ByDay:
        return {{}, longYear.right(2) + month + day, 4};
    default:
        return {"A", longYear.right(2) + month, 4};
    }
}

QString previewVoucherNumber(const Reader& reader, const Settings& settings, const Date& date)
{
    const VoucherPeriod period = voucherPeriod(settings, date);
    const qint64 next = counterOf(reader, period).last + 1;
    if (next > limitOf(period))
        throw Refusal(usedUp);
    return period.letter + numbered(period, next);
}

QString takeVoucherNumber(Transaction& tx, const Settings& settings, const Date& date)
{
    const VoucherPeriod period = voucherPeriod(settings, date);
    Counter counter = counterOf(tx, period);
    qint64 serial = counter.last + 1;
    for (int tries = 1;; ++tries) {
        if (serial > limitOf(period))
            throw Refusal(usedUp);
        if (!tx.exists(from(ga::acc).where(ga::acc.accno == period.letter + numbered(period, serial))))
            break;
        // From a counter at 4 the serials tried are 5, 6, 8 and 11. A run of taken numbers is
        // crossed quickly, and a free one between, such as 7, is passed over.
        serial += tries;
    }
    counter.row.set(seqno.seqno, numbered(period, serial));
    tx.write(counter.row);
    return period.letter + numbered(period, serial);
}

} // namespace workshop::ledger

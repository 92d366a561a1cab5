#include "common/numbering.h"

#include "common/options/general.h"

namespace workshop {
namespace {

constexpr int serialDigits = 5;
constexpr int serialCount = 100'000;

/// The next free number, with the counter's row as it will be once that number is taken.
struct Next {
    QString number;
    Row counter;
};

/// The numbers of one day or one month: letter, period and serial.
struct Period {
    QString letter;
    QString digits;
    int serialDigits;
};

QString zeroFilled(int number, int width)
{
    return QString::number(number).rightJustified(width, '0');
}

bool isOnFile(const Reader& reader, const TextField& field, const QString& number)
{
    return reader.exists(from(field.table()).where(beginsWith(field, number)));
}

std::optional<Next> getbotno(const Reader& reader, const Numbering& numbering, const QString& letter)
{
    const Table& counters = numbering.counter.table();
    Row counter = reader.first(from(counters)).value_or(Row(counters));
    const int last = Decimal::leading(counter[numbering.counter].mid(1, serialDigits)).abs().toInt();
    for (int step = 1; step <= serialCount; ++step) {
        const QString number = letter + zeroFilled((last + step) % serialCount, serialDigits);
        if (!isOnFile(reader, numbering.number, number))
            return Next{number, counter.set(numbering.counter, number)};
    }
    return std::nullopt;
}

std::optional<Next> getbotn(const Reader& reader, const Numbering& numbering, const Period& period)
{
    const PeriodCounter& counters = *numbering.periods;
    const qsizetype length = period.digits.size() + period.serialDigits;
    Row counter(counters);
    // The month 2012 and the days of the year 2012 begin alike; their lengths tell them apart.
    for (const Row& row : reader.rows(from(counters).where(beginsWith(counters.seqno, period.digits))))
        if (row[counters.seqno].size() == length && row[counters.seqno] > counter[counters.seqno])
            counter = row;

    for (int serial = counter[counters.seqno].right(period.serialDigits).toInt() + 1;; ++serial) {
        const QString digits = period.digits + zeroFilled(serial, period.serialDigits);
        if (digits.size() > length)
            return std::nullopt;
        if (!isOnFile(reader, numbering.number, period.letter + digits))
            return Next{period.letter + digits, counter.set(counters.seqno, digits)};
    }
}

Period periodOf(const Numbering& numbering, const Settings& settings, const Date& date)
{
    if (date.isEmpty())
        throw Refusal("W日期未輸入");
    const int year = settings[option::dateFormat] == DateFormat::Roc ? date.rocYear() : date.year();
    if (year < 1)
        throw Refusal("W日期不正確,無法編號");
    const QString day = zeroFilled(year, 4) + date.toDigits().right(4);
    if (numbering.mode(settings) == NumberingMode::ByDay)
        return {{}, day, 2};
    return {numbering.monthLetter ? numbering.monthLetter : numbering.letter(settings), day.mid(2, 4), 4};
}

constexpr auto periodUsedUp = "W此期間的單號已用完,請更改日期或編號方式";

QString numberOf(const std::optional<Next>& next)
{
    return next ? next->number : QString();
}

QString taken(Transaction& tx, const std::optional<Next>& next, const char* usedUp)
{
    if (!next)
        throw Refusal(usedUp);
    tx.write(next->counter);
    return next->number;
}

} // namespace

NumberingMode Numbering::mode(const Settings& settings) const
{
    const NumberingMode chosen = settings[modeOption];
    if (chosen == NumberingMode::Serial)
        return chosen;
    return periods ? std::clamp(chosen, NumberingMode::Typed, NumberingMode::ByMonth) : NumberingMode::Typed;
}

QString Numbering::letter(const Settings& settings) const
{
    return settings[letterOption].leftJustified(1);
}

QString Numbering::preview(const Reader& reader, const Settings& settings, const Date& date) const
{
    // Said as soon as the date is known, not only once the whole document has been typed.
    if (isByDate(settings)) {
        const auto next = getbotn(reader, *this, periodOf(*this, settings, date));
        if (!next)
            throw Refusal(periodUsedUp);
        return next->number;
    }
    return mode(settings) == NumberingMode::Serial ? previewSerial(reader, settings) : QString();
}

QString Numbering::take(Transaction& tx, const Settings& settings, const Date& date,
                        const QString& typed) const
{
    if (isByDate(settings))
        return taken(tx, getbotn(tx, *this, periodOf(*this, settings, date)), periodUsedUp);
    return mode(settings) == NumberingMode::Serial ? takeSerial(tx, settings) : typed;
}

QString Numbering::previewSerial(const Reader& reader, const Settings& settings) const
{
    return numberOf(getbotno(reader, *this, letter(settings)));
}

QString Numbering::takeSerial(Transaction& tx, const Settings& settings) const
{
    return taken(tx, getbotno(tx, *this, letter(settings)), "W流水號已用完,請更改起始字元或編號方式");
}

} // namespace workshop

#include "admin/rules/recount_counters.h"

#include "schema/repair/counters.h"
#include "schema/trade/counters.h"

#include <QRegularExpression>

namespace workshop {

std::vector<const PeriodCounter*> adjustableCounters()
{
    return {&rv::rseqno, &st::iseqno, &st::ibseqno};
}

QString lastNumberOf(const Reader& reader, const PeriodCounter& counter, const QString& period, int length)
{
    const QString cut = period.trimmed().left(length);
    if (cut.isEmpty())
        throw Refusal("S 請輸入年月或年月日");
    const auto row = reader.first(from(counter).where(beginsWith(counter.seqno, cut)));
    return row ? (*row)[counter.seqno] : QString();
}

QString periodOf(const QString& value)
{
    static const QRegularExpression digits("^(\\d{8}|\\d{10})$");
    const QString typed = value.trimmed();
    if (!digits.match(typed).hasMatch())
        throw Refusal(QString("W編號 %1 不符,請輸入年月加四碼序號(八碼)或年月日加二碼序號(十碼)").arg(typed));
    return typed.left(typed.size() == 8 ? 4 : 8);
}

bool hasPeriod(const Reader& reader, const PeriodCounter& counter, const QString& value)
{
    const QString period = periodOf(value);
    // A period of another length never shares the row: a month's row does not begin a day's value.
    const auto rows = reader.rows(from(counter).where(beginsWith(counter.seqno, period)));
    return std::ranges::any_of(
        rows, [&](const Row& row) { return row[counter.seqno].size() == value.trimmed().size(); });
}

void setCounter(Store& store, const PeriodCounter& counter, const QString& value)
{
    const QString typed = value.trimmed();
    const QString period = periodOf(typed);
    Transaction tx(store);
    bool kept = false;
    for (Row& row : tx.rows(from(counter).where(beginsWith(counter.seqno, period)))) {
        if (row[counter.seqno].size() != typed.size())
            continue;
        if (std::exchange(kept, true)) {
            tx.remove(row);
            continue;
        }
        row.set(counter.seqno, typed);
        tx.write(row);
    }
    if (!kept) {
        Row row(counter);
        row.set(counter.seqno, typed);
        tx.insert(row);
    }
    tx.commit();
}

} // namespace workshop

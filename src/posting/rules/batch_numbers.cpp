/*
 * Finds the next number for a posting batch or an entry template. Each search starts after the
 * number last taken, kept in tseqno, and passes over numbers that the store already holds. The
 * preview functions leave the counter alone, while the take functions write the number into it
 * through the caller's transaction. A number shown as a preview may therefore go to someone else
 * first.
 */
#include "posting/rules/batch_numbers.h"

#include "posting/rules/posting_kinds.h"
#include "schema/posting/templates.h"

namespace workshop::posting {
namespace {

using sg::tseqno;

Row counterRow(const Reader& reader)
{
    if (auto row = reader.first(from(tseqno)))
        return *row;
    // With no row yet, a blank one counts as 0, so the first number tried is 1.
    return Row(tseqno);
}

constexpr int serials = 100000;

QString batchNumber(const Reader& reader, const PostingKind& kind, const Row& counter)
{
    // The letter is skipped: after A00041 comes 42, and after 99999 comes 0.
    const int start = (counter[kind.counter].mid(1, 5).toInt() + 1) % serials;
    int candidate = start;
    // The growing step reaches no new serial after as many tries as there are serials.
    for (int step = 1; step <= serials; ++step) {
        const QString number = kind.letter + QString::number(candidate).rightJustified(5, '0');
        if (!reader.exists(from(kind.batch).where(kind.batch.tranno == number)))
            return number;
        // From 42 the search goes on to 43, 45 and 48.
        candidate = (candidate + step) % serials;
    }
    throw Refusal("W轉帳單號已用完,無法編號");
}

QString templateNumber(const Reader& reader, const Row& counter)
{
    for (int number = counter[tseqno.modelno].trimmed().toInt() + 1; number <= 99; ++number) {
        const QString code = QString::number(number).rightJustified(2, '0');
        if (!reader.exists(from(sg::model).where(sg::model.modelno == code)))
            return code;
    }
    // Past 99 the search starts over from 01 and so finds gaps below the counter.
    for (int number = 1; number <= 99; ++number) {
        const QString code = QString::number(number).rightJustified(2, '0');
        if (!reader.exists(from(sg::model).where(sg::model.modelno == code)))
            return code;
    }
    throw Refusal("W分錄代號已用完,無法編號");
}

} // namespace

QString previewBatchNumber(const Reader& reader, const PostingKind& kind)
{
    return batchNumber(reader, kind, counterRow(reader));
}

QString takeBatchNumber(Transaction& tx, const PostingKind& kind)
{
    Row counter = counterRow(tx);
    const QString number = batchNumber(tx, kind, counter);
    counter.set(kind.counter, number);
    tx.write(counter);
    return number;
}

QString previewTemplateNumber(const Reader& reader)
{
    return templateNumber(reader, counterRow(reader));
}

QString takeTemplateNumber(Transaction& tx)
{
    Row counter = counterRow(tx);
    const QString number = templateNumber(tx, counter);
    counter.set(tseqno.modelno, number);
    tx.write(counter);
    return number;
}

} // namespace workshop::posting

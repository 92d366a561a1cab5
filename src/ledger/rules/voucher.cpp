/*
 * Turns a typed draft into stored rows and back again. Saving cleans the lines, checks them,
 * numbers and totals the voucher inside one transaction, then reads the stored result into the
 * draft. The checks before a save sit in completeVoucher, which works in its caller's transaction
 * and leaves the writing of header and lines to that caller. Header and lines are tied by accno
 * alone, so the number must be settled before the lines can be written.
 */
#include "ledger/rules/voucher.h"

#include "ledger/rules/voucher_numbering.h"
#include "schema/ledger/vouchers.h"

#include <algorithm>

namespace workshop::ledger {

using ga::acc;
using ga::acitem;

VoucherDraft newVoucher(const Date& today)
{
    Row header(acc);
    header.set(acc.accdate, today).set(acc.indate, today);
    return {header, RowSet(acitem)};
}

VoucherDraft readVoucher(const Reader& reader, const QString& accno)
{
    const auto header = reader.first(from(acc).where(acc.accno == accno));
    if (!header)
        throw Refusal("S此資料不在檔內");
    return {*header, reader.rows(from(acitem).where(acitem.accno == accno).orderBy({acitem.line_no}))};
}

namespace {

bool hasAccount(const Row& line)
{
    const QString code = line[acitem.itemno].trimmed();
    return !code.isEmpty() && code != "-";
}

bool isDropped(const Row& line, LineCleanUp rule)
{
    // The sum and the two amounts can disagree: a debit of 100 with a credit of -100 sums to zero,
    // yet noAmount is false.
    const Decimal amount = line[acitem.pricea] + line[acitem.priceb];
    const bool noAmount = line[acitem.pricea].isZero() && line[acitem.priceb].isZero();
    switch (rule) {
    case LineCleanUp::NoAccountOrNoAmount:
        return noAmount || !hasAccount(line);
    case LineCleanUp::KeepMemoLines:
        // With an account the line needs an amount; without one it must have none, so a pure memo
        // stays and an amount without an account goes.
        return hasAccount(line) ? amount.isZero() : !amount.isZero();
    case LineCleanUp::KeepAccounts:
        return !hasAccount(line) && amount.isZero();
    default:
        return false;
    }
}

} // namespace

void cleanUpLines(RowSet& lines, LineCleanUp rule)
{
    // A dash or spaces become an empty code first, because some rules keep lines without an
    // account and these would otherwise be stored with the dash.
    for (Row& line : lines)
        if (!hasAccount(line) && !line[acitem.itemno].isEmpty())
            line.set(acitem.itemno, QString());
    lines.removeIf([rule](const Row& line) { return isDropped(line, rule); });
}

QString memoCopyMark(const Settings& settings)
{
    const QString mark = settings[option::memoCopyMark];
    return mark == "0" ? QString() : mark.trimmed();
}

QString mainAccountOf(const QString& typed)
{
    const QString code = typed.trimmed();
    const bool digits =
        code.size() >= 4 && std::all_of(code.begin(), code.begin() + 4, [](QChar c) { return c.isDigit(); });
    if (digits && code.size() == 4)
        return code + "-000";
    if (digits && code.size() == 5 && code[4] == '-')
        return code + "000";
    // Anything else, such as 12 or 1201-001, goes back exactly as typed, spaces included.
    return typed;
}

QString copiedMemo(const RowSet& lines, const QString& memo, const QString& mark)
{
    if (mark.isEmpty() || !memo.startsWith(mark))
        return memo;
    const Decimal number = Decimal::leading(memo.mid(mark.size()));
    for (const Row& line : lines)
        if (line[acitem.line_no] == number && number > 0)
            return line[acitem.memo];
    return memo;
}

QString completeVoucher(Transaction& tx, const Settings& settings, Row& header, RowSet& lines)
{
    cleanUpLines(lines, settings[option::voucherLineCleanUp]);
    const Decimal debit = lines.sum(acitem.pricea);
    const Decimal credit = lines.sum(acitem.priceb);
    if (debit.isZero() && credit.isZero())
        throw Refusal("W不可空白");
    if (debit != credit)
        throw Refusal("W借貸金額不平衡");
    // Debit equals credit by now, so one test covers both. Only the totals count: a single
    // negative line passes if its side stays positive.
    if (debit.isNegative())
        throw Refusal("W借貸金額不可為負數");
    const Date day = header[acc.accdate];
    if (day.isEmpty())
        throw Refusal("X傳票日期未輸入");

    QString number = header[acc.accno];
    // The number is taken after the checks on amounts and day, so a voucher refused by those never
    // touches the counter.
    if (header.isNew() && settings[option::voucherNumbering] != VoucherNumbering::Typed)
        number = takeVoucherNumber(tx, settings, day);
    else if (number.trimmed().isEmpty())
        throw Refusal("W傳票編號不可空白");
    // Another workstation may have saved the same number meanwhile.
    Condition others = acc.accno == number;
    // A stored voucher would otherwise find itself under its own number and be refused.
    if (!header.isNew())
        others = others && !hasId(acc, header.id());
    if (tx.exists(from(acc).where(others)))
        throw Refusal("W此編號已存在檔內");

    // Lines with equal numbers keep their order.
    lines.sortBy({acitem.line_no});
    // Lines numbered 3, 7, 7 become 1, 2, 3.
    int place = 0;
    for (Row& line : lines)
        line.set(acitem.accno, number).set(acitem.accdate, day).set(acitem.line_no, ++place);
    header.set(acc.accno, number).set(acc.tpricea, debit).set(acc.tpriceb, credit);
    const QString firstMemo = lines.isEmpty() ? QString() : lines[0][acitem.memo];
    switch (settings[option::mainMemo]) {
    case MainMemo::FirstLine:
        header.set(acc.memo, firstMemo);
        break;
    case MainMemo::FirstLineWhenBlank:
        if (header[acc.memo].trimmed().isEmpty())
            header.set(acc.memo, firstMemo);
        break;
    default:
        break;
    }
    return number;
}

QString saveVoucher(Store& store, const Settings& settings, VoucherDraft& draft)
{
    cleanUpLines(draft.lines, settings[option::voucherLineCleanUp]);
    // Number, totals and new line numbers go into copies, so a refusal leaves the draft's header
    // as typed.
    Row header = draft.header;
    RowSet lines = draft.lines;
    Transaction tx(store);
    const QString number = completeVoucher(tx, settings, header, lines);
    tx.write(header);
    tx.write(lines);
    tx.commit();
    // The draft now holds stored rows, so saving it again keeps its number instead of taking
    // another.
    draft = readVoucher(store, number);
    return number;
}

// The counter in seqno is not turned back, so the next number taken does not reuse the deleted
// one.
void deleteVoucher(Store& store, const QString& accno)
{
    Transaction tx(store);
    tx.removeWhere(acitem, acitem.accno == accno);
    tx.removeWhere(acc, acc.accno == accno);
    tx.commit();
}

} // namespace workshop::ledger

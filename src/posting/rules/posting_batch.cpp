/*
 * Turns stored trade documents into ledger vouchers by way of a PostingBatch, which holds a
 * header, the documents taken and the entry lines. Documents are loaded or typed in, then chosen;
 * generate makes lines from them and a template, and saveBatch checks, numbers and writes the
 * result. The batch's PostingKind names the tables, columns and amount codes, so one path serves
 * different kinds. A document counts as posted once its voucher field is filled. The header's
 * grouping decides which documents share a voucher, and a key built from it ties lines and
 * documents together.
 */
#include "posting/rules/posting_batch.h"

#include "common/options/general.h"
#include "common/options/posting.h"
#include "common/options/trade.h"
#include "core/big5.h"
#include "ledger/rules/voucher_numbering.h"
#include "posting/rules/batch_numbers.h"
#include "schema/ledger/vouchers.h"
#include "schema/posting/templates.h"

#include <map>
#include <set>

namespace workshop::posting {

using ga::acc;
using ga::acitem;

namespace {

int totalDecimals(const Settings& settings)
{
    return settings[option::amountDecimals].toInt();
}

/// Copies what a load copies of a stored document into a row of the batch: every field of the same name.
void fillTaken(const PostingKind& kind, Row& row, const Row& document)
{
    const sg::BatchDocument& taken = kind.taken;
    for (const ColumnRef& column : taken.columns()) {
        if (column.get() == &taken.tranno || column.get() == &taken.tranmark)
            continue;
        if (const Column* source = document.table().findColumn(QString::fromLatin1(column->name())))
            row.setValue(*column.get(), document.value(*source));
    }
    // Documents come in unchosen, also when one is typed over a chosen row.
    row.set(taken.tranmark, false);
}

// The totals are added up anew from the chosen rows, so whatever changes a mark has to call this
// afterwards. With nothing chosen they become zero.
void sumChosen(PostingBatch& batch)
{
    for (const Total& total : batch.kind->totals) {
        Decimal sum;
        for (const Row& row : batch.taken)
            if (row[batch.kind->taken.tranmark])
                sum += row[*total.taken];
        batch.header.set(*total.batch, sum);
    }
}

// In the order of the rows; saveBatch compares such lists whole, so the order counts as well.
QStringList chosenNumbers(const PostingBatch& batch)
{
    QStringList numbers;
    for (const Row& row : batch.taken)
        if (row[batch.kind->taken.tranmark])
            numbers << row[batch.kind->taken.document()];
    return numbers;
}

/// What one voucher is made of.
struct Group {
    Date date;
    QString number;
    QString partner;
    QString month;
    // By amount code, the numbers that template lines name for debit and credit.
    std::map<int, Decimal> amounts;
    /// The memo without the template line's remark.
    QString memo;
};

QString monthOf(const PostingKind& kind, const Row& row)
{
    return kind.takenMonth ? row[*kind.takenMonth] : QString();
}

// Works out what a document brings to a voucher: its amounts by code, multiplied by its rate when
// converts is set, and its memo.
struct Documents {
    const PostingKind& kind;
    const Reader& reader;
    bool converts;
    int decimals;

    Decimal rate(const Row& row) const
    {
        // A rate of zero counts as 1; it would otherwise wipe out the amounts.
        const Decimal rate = row[kind.taken.exrate];
        return rate.isZero() ? Decimal(1) : rate;
    }
    std::map<int, Decimal> amounts(const Row& row) const
    {
        std::map<int, Decimal> values;
        // Each amount is rounded by itself: 12.5 at a rate of 31.3 is 391.25, and 391 with no
        // decimals.
        for (const AmountSource& source : kind.amounts)
            values[source.code] =
                converts ? (row[*source.field] * rate(row)).rounded(decimals) : row[*source.field];
        return values;
    }
    QString namePart(const QString& partner) const
    {
        if (!reader.has(kind.partners.partner(), partner))
            return {};
        const auto name = reader.lookUpValue(kind.partners.title(), kind.partners.partner(), partner);
        return big5::padRight(big5::left(std::get<QString>(name), 8), 8);
    }
    QString memo(const Row& row, Grouping grouping) const
    {
        // A voucher for all documents may span several months, so its memo names none.
        const QString month =
            kind.takenMonth && grouping != Grouping::All ? monthOf(kind, row).leftJustified(4) : "";
        return namePart(row[kind.taken.partner()]) + month + "-" +
               row[kind.taken.document()].leftJustified(10);
    }
    /// Converted, the total is the sum of its converted parts; in merged vouchers of sales freight less
    /// discount too.
    void complete(std::map<int, Decimal>& values, bool merged) const
    {
        // Rounding the parts and the total separately could leave them apart: two parts of 10.4
        // become 10 and 10, but their total of 20.8 would become 21. Summing the rounded parts
        // gives 20, and a voucher that sets the total against them balances.
        if (converts) {
            Decimal total;
            for (const int code : kind.convertedParts)
                total += values[code];
            if (merged && kind.mergedTotalWithCharges)
                total += values[10] - values[6];
            values[3] = total;
        }
        // Has to follow the block above, which may replace amount 3.
        if (kind.totalLessCash)
            values[21] = values[3] - values[4];
    }
};

// Makes one group for each voucher to be. A voucher for each document takes that document's
// amounts; the other two groupings add up the rows of a partner, or all chosen rows, in merge.
// With nothing chosen there are no groups.
std::vector<Group> groupsOf(const Documents& documents, const Settings& settings, const PostingBatch& batch,
                            Grouping grouping)
{
    const PostingKind& kind = *batch.kind;
    const sg::BatchDocument& taken = kind.taken;
    const Date postingDate = batch.header[kind.batch.datadate];
    std::vector<const Row*> chosen;
    for (const Row& row : batch.taken)
        if (row[taken.tranmark])
            chosen.push_back(&row);
    std::vector<Group> groups;
    if (chosen.empty())
        return groups;
    if (grouping == Grouping::EachDocument) {
        for (const Row* row : chosen) {
            // Only here can a voucher carry the date of its document; merged ones take the posting
            // date.
            Group group{settings[option::postingByDocumentDate] ? (*row)[taken.date()] : postingDate,
                        (*row)[taken.document()],
                        (*row)[taken.partner()],
                        monthOf(kind, *row),
                        documents.amounts(*row),
                        documents.memo(*row, grouping)};
            documents.complete(group.amounts, false);
            if (documents.converts)
                group.memo = kind.memoLead + group.memo + kind.currencyGap + (*row)[taken.curtype] +
                             kind.rateGap + documents.rate(*row).toString(4).rightJustified(10);
            groups.push_back(group);
        }
        return groups;
    }
    auto merge = [&](const std::vector<const Row*>& rows) {
        // The first row stands for the group: its number, partner and memo go into the voucher,
        // while the amounts are summed over the rows.
        const Row& first = *rows.front();
        Group group{postingDate,
                    first[taken.document()],
                    first[taken.partner()],
                    grouping == Grouping::All ? QString() : monthOf(kind, first),
                    {},
                    documents.memo(first, grouping)};
        for (const Row* row : rows)
            for (const auto& [code, value] : documents.amounts(*row))
                group.amounts[code] += value;
        // In a partner's voucher, amounts 6 and 10 are those of the first document instead of the
        // sums. This has to come before complete, which may work them into the total.
        if (grouping == Grouping::EachPartner && kind.mergedTotalWithCharges) {
            const auto own = documents.amounts(first);
            for (const int code : {6, 10})
                if (own.contains(code))
                    group.amounts[code] = own.at(code);
        }
        documents.complete(group.amounts, true);
        return group;
    };
    if (grouping == Grouping::All) {
        // A stable sort keeps documents of one date in their order in the batch. The first row,
        // whose number and memo the voucher takes, is then the earliest.
        std::stable_sort(chosen.begin(), chosen.end(),
                         [&](const Row* a, const Row* b) { return (*a)[taken.date()] < (*b)[taken.date()]; });
        groups.push_back(merge(chosen));
        return groups;
    }
    // The padding keeps the partner apart from the month: A with 12 and A1 with 2 would otherwise
    // both read A12. The map also puts the groups in ascending order of key.
    std::map<QString, std::vector<const Row*>> byPartner;
    for (const Row* row : chosen)
        byPartner[(*row)[taken.partner()].leftJustified(10) + monthOf(kind, *row)].push_back(row);
    for (const auto& [partner, rows] : byPartner)
        groups.push_back(merge(rows));
    return groups;
}

QString ownAccount(const Reader& reader, const PostingKind& kind, const QString& partner,
                   const QString& account)
{
    // The partner's own account replaces the template's only when the first four characters agree:
    // for 1131 the candidate 11310025 is taken, 21410025 is not. The first field is tried before
    // the second, and without a match the template's account stays.
    const auto mapping = reader.first(from(kind.accounts).where(kind.accounts.partner() == partner));
    if (!mapping || account.trimmed().isEmpty())
        return account;
    for (const QString& candidate : {(*mapping)[kind.accounts.itemno1], (*mapping)[kind.accounts.itemno2]})
        if (!candidate.trimmed().isEmpty() && candidate.left(4) == account.left(4))
            return candidate;
    return account;
}

Grouping groupingOf(const PostingBatch& batch)
{
    const int mode = batch.header[batch.kind->batch.trantype].toInt();
    // Any other mode, including the 1 that newBatch sets, means a voucher for each document.
    return mode == 2 ? Grouping::All : mode == 3 ? Grouping::EachPartner : Grouping::EachDocument;
}

/// The voucher that a line or a document belongs to under the grouping: the document, the partner (and
/// month), or one for all.
QString keyOf(const Row& row, const Code& document, const Code& partner, const Code* month, Grouping grouping)
{
    switch (grouping) {
    case Grouping::EachDocument:
        return row[document];
    case Grouping::EachPartner:
        // groupsOf builds its key for merging in the same way; the two must change together.
        return row[partner].leftJustified(10) + (month ? row[*month] : QString());
    default:
        return {};
    }
}

// For a generated line this equals documentKey of the documents behind it. saveBatch relies on
// that to give a document the number of its voucher.
QString voucherKey(const PostingKind& kind, const Row& line, Grouping grouping)
{
    return keyOf(line, kind.entries.document(), kind.entries.partner(), kind.entryMonth, grouping);
}

QString documentKey(const PostingKind& kind, const Row& document, Grouping grouping)
{
    return keyOf(document, kind.taken.document(), kind.taken.partner(), kind.takenMonth, grouping);
}

bool hasAmount(const PostingKind& kind, const Row& line)
{
    return !line[kind.entries.pricea].isZero() || !line[kind.entries.priceb].isZero();
}

} // namespace

PostingBatch newBatch(const Reader& reader, const PostingKind& kind, const Date& today)
{
    PostingBatch batch{&kind, Row(kind.batch), RowSet(kind.taken), RowSet(kind.entries)};
    // Only a preview: the number is taken in saveBatch and may turn out different.
    batch.header.set(kind.batch.tranno, previewBatchNumber(reader, kind))
        .set(kind.batch.trantype, 1)
        .set(kind.batch.datadate, today)
        .set(kind.batch.bdate, today)
        .set(kind.batch.edate, today)
        .set(kind.batch.modelno, kind.defaultTemplate);
    return batch;
}

// Replaces the documents taken by those not yet posted that match the header's dates and, where
// filled in, its partner and month. Goods documents may then have their tax and amount worked out
// again, in the batch's rows only.
void loadDocuments(const Reader& reader, const Settings& settings, PostingBatch& batch, const Steps& steps)
{
    const PostingKind& kind = *batch.kind;
    const int decimals = totalDecimals(settings);
    Condition wanted =
        between(documentDate(kind), batch.header[kind.batch.bdate], batch.header[kind.batch.edate]) &&
        documentVoucher(kind) == QString();
    const QString partner = batch.header[kind.batch.partner()];
    if (!partner.trimmed().isEmpty())
        wanted = wanted && documentPartner(kind) == partner;
    if (kind.batchMonth && !batch.header[*kind.batchMonth].trimmed().isEmpty())
        wanted = wanted && *kind.sourceMonth == batch.header[*kind.batchMonth];
    batch.taken.clear();
    const RowSet found = reader.rows(from(sourceTable(kind)).where(wanted).orderBy({documentDate(kind)}));
    for (const Row& document : found) {
        if (steps)
            steps(batch.taken.size(), found.size());
        Row& row = batch.taken.append();
        fillTaken(kind, row, document);
        // The cast below holds only for kinds that have source lines, so the others must leave
        // here.
        if (!kind.sourceLines)
            continue;
        // Goods documents: the tax of two-part invoices, or that of the lines of one goods code.
        const auto& taken = static_cast<const sg::BatchGoodsDocument&>(kind.taken);
        const Decimal total = row[taken.tamount];
        if (settings[option::voucherTaxWorkedBack] && row[taken.taxmark] == 2) {
            const Decimal tax = total.percent(5).rounded(0);
            row.set(taken.tax, tax).set(taken.amount, (total - tax).rounded(decimals));
        }
        // Here the tax is entered as goods lines under a code of its own. If the document has such
        // lines, their sum becomes its tax: with a total of 1050 and a line of 50, the amount is
        // 1000. Without them the tax already in the row stays and is taken off the total.
        if (kind.taxFromGoods && settings[*kind.taxFromGoods]) {
            const TradeLine& lines = *kind.sourceLines;
            const RowSet goodsLines =
                reader.rows(from(lines).where(lines.tradeno == row[taken.document()] &&
                                              lines.goodno == settings[*kind.taxGoods].trimmed()));
            if (!goodsLines.isEmpty()) {
                Decimal tax;
                for (const Row& line : goodsLines)
                    tax += (line[lines.tradeqty] * line[lines.saleprice]).rounded(decimals);
                row.set(taken.tax, tax);
            }
            row.set(taken.amount, total - row[taken.tax]);
        }
    }
}

// The refusals come before the row is touched, so a wrong number leaves the batch unchanged.
void typeDocument(const Reader& reader, PostingBatch& batch, int index, const QString& number)
{
    const PostingKind& kind = *batch.kind;
    for (int other = 0; other < batch.taken.size(); ++other)
        if (other != index && batch.taken[other][kind.taken.document()] == number)
            throw Refusal("W此編號已存在檔內");
    const auto document = reader.first(from(sourceTable(kind)).where(documentNumber(kind) == number));
    if (!document)
        throw Refusal("W此資料不在檔內");
    const QString voucher = (*document)[documentVoucher(kind)];
    if (!voucher.trimmed().isEmpty())
        throw Refusal(kind.posted + voucher.leftJustified(10) + ",請重新輸入");
    Row& row = batch.taken[index];
    fillTaken(kind, row, *document);
    sumChosen(batch);
}

void choose(PostingBatch& batch, int row, bool chosen)
{
    // The blank row that a document is typed into is no document yet.
    if (batch.taken[row][batch.kind->taken.document()].trimmed().isEmpty())
        chosen = false;
    batch.taken[row].set(batch.kind->taken.tranmark, chosen);
    sumChosen(batch);
}

void chooseAll(PostingBatch& batch)
{
    if (batch.taken.isEmpty())
        return;
    // The first row decides for all: if it is chosen, every mark is cleared, otherwise all rows
    // but blank ones are chosen.
    const bool chosen = !batch.taken[0][batch.kind->taken.tranmark];
    for (Row& row : batch.taken)
        row.set(batch.kind->taken.tranmark, chosen && !row[batch.kind->taken.document()].trimmed().isEmpty());
    sumChosen(batch);
}

// Gives a line added by hand what voucherKey reads, so that it falls into the voucher of the line
// before it.
void followLine(const PostingKind& kind, const Row& before, Row& added)
{
    const sg::BatchEntry& entry = kind.entries;
    added.set(entry.document(), before[entry.document()])
        .set(entry.partner(), before[entry.partner()])
        .set(entry.accdate, before[entry.accdate])
        .set(entry.titleno, before[entry.titleno]);
    if (kind.entryMonth)
        added.set(*kind.entryMonth, before[*kind.entryMonth]);
}

void sumEntries(const Settings& settings, PostingBatch& batch)
{
    const int decimals = totalDecimals(settings);
    batch.header
        .set(batch.kind->batch.tpricea, batch.entries.sum(batch.kind->entries.pricea).rounded(decimals))
        .set(batch.kind->batch.tpriceb, batch.entries.sum(batch.kind->entries.priceb).rounded(decimals));
}

// Makes the entry lines afresh: each group runs through the template's lines in order, and a
// line's two codes pick its debit and credit from the group's amounts. Lines that were in the
// batch before, typed ones too, are lost.
void generate(const Reader& reader, const Settings& settings, PostingBatch& batch, const Steps& steps)
{
    const PostingKind& kind = *batch.kind;
    const sg::BatchEntry& entry = kind.entries;
    const Grouping grouping = groupingOf(batch);
    const RowSet templateLines =
        reader.rows(from(sg::modeli)
                        .where(sg::modeli.modelno == batch.header[kind.batch.modelno])
                        .orderBy({sg::modeli.line_no}));
    const Documents documents{kind, reader, settings[option::postingConverts], totalDecimals(settings)};
    batch.entries.clear();
    const std::vector<Group> groups = groupsOf(documents, settings, batch, grouping);
    int done = 0;
    for (const Group& group : groups) {
        if (steps)
            steps(done++, static_cast<int>(groups.size()));
        // Counts only lines that are made, so the numbers have no gaps and start at 1 in each
        // group.
        int place = 0;
        for (const Row& line : templateLines) {
            const auto amountOf = [&](int code) {
                const auto found = group.amounts.find(code);
                return found == group.amounts.end() ? Decimal() : found->second;
            };
            const Decimal debit = amountOf(line[sg::modeli.dbno1].toInt());
            const Decimal credit = amountOf(line[sg::modeli.dbno2].toInt());
            if (debit.isZero() && credit.isZero())
                continue;
            QString account = line[sg::modeli.itemno];
            if (line[sg::modeli.smark])
                account = ownAccount(reader, kind, group.partner, account);
            QString memo = group.memo;
            if (kind.remarkInMemo) {
                const QString remark = line[sg::modeli.remark];
                memo.prepend(kind.remarkPadded && grouping == Grouping::EachPartner
                                 ? big5::padRight(remark, 10)
                                 : remark.trimmed());
            }
            Row& made = batch.entries.append();
            made.set(entry.accdate, group.date)
                .set(entry.line_no, ++place)
                .set(entry.itemno, account)
                .set(entry.memo, memo)
                .set(entry.pricea, debit.rounded(2))
                .set(entry.priceb, credit.rounded(2))
                .set(entry.document(), group.number)
                .set(entry.partner(), group.partner)
                .set(entry.titleno, "00");
            if (kind.entryMonth)
                made.set(*kind.entryMonth, group.month);
        }
    }
    // Remembered so that saveBatch can tell whether the lines still fit the choice and the
    // grouping.
    batch.generatedFrom = chosenNumbers(batch);
    batch.generatedGrouping = static_cast<int>(grouping);
    sumEntries(settings, batch);
}

// Filters and checks copies, takes the numbers in one transaction, builds the voucher rows in
// memory and writes everything in a second transaction. The caller's batch is replaced only after
// that commit, by what readBatch finds.
QString saveBatch(Store& store, const Settings& settings, PostingBatch& batch, const Date& today,
                  const Steps& steps)
{
    const PostingKind& kind = *batch.kind;
    const sg::BatchEntry& entry = kind.entries;
    const sg::BatchDocument& taken = kind.taken;
    const Grouping grouping = groupingOf(batch);

    // Everything is checked on copies, so that a refusal leaves the batch as it was.
    RowSet documents = batch.taken;
    documents.removeIf([&](const Row& row) { return !row[taken.tranmark]; });
    RowSet lines = batch.entries;
    lines.removeIf([&](const Row& line) { return !hasAmount(kind, line); });

    // Lines typed by hand into a batch that chose nothing and generated nothing are the user's own.
    const bool typedOnly = batch.generatedGrouping == 0 && chosenNumbers(batch).isEmpty();
    // With three documents chosen and lines generated, choosing a fourth is refused here until the
    // lines are generated again. Changing the grouping has the same effect.
    if (!lines.isEmpty() && !typedOnly &&
        (chosenNumbers(batch) != batch.generatedFrom ||
         static_cast<int>(grouping) != batch.generatedGrouping))
        throw Refusal("W請重新產生傳票");
    std::map<QString, std::pair<Decimal, Decimal>> sums;
    for (const Row& line : lines) {
        if (line[entry.itemno].trimmed().isEmpty() || line[entry.accdate].isEmpty())
            throw Refusal("W科目代號或傳票日期未輸入");
        auto& [debit, credit] = sums[voucherKey(kind, line, grouping)];
        debit += line[entry.pricea];
        credit += line[entry.priceb];
    }
    if (batch.entries.sum(entry.pricea) != batch.entries.sum(entry.priceb))
        throw Refusal("W借貸金額不平衡");
    // The whole can balance while its vouchers do not: 100 against 90 in one and 90 against 100 in
    // another add up to 190 on both sides.
    for (const auto& [key, amounts] : sums)
        if (amounts.first != amounts.second)
            throw Refusal("W借貸金額不平衡");

    // Each document is read before the numbers are taken and again inside the writing; then the rows go.
    const int total = 2 * documents.size() + 1;
    int done = 0;
    const auto step = [&] {
        if (steps)
            steps(done++, total);
    };
    auto checkUnposted = [&](const Reader& reader) {
        for (const Row& row : documents) {
            step();
            const auto stored =
                reader.first(from(sourceTable(kind)).where(documentNumber(kind) == row[taken.document()]));
            if (!stored)
                throw Refusal("W此資料不在檔內: " + row[taken.document()]);
            const QString voucher = (*stored)[documentVoucher(kind)];
            if (!voucher.trimmed().isEmpty())
                throw Refusal(kind.posted + voucher.leftJustified(10) + ": " + row[taken.document()]);
        }
    };
    // Checked before numbers are taken, so a refusal here uses up no batch or voucher number.
    checkUnposted(store);

    // The voucher of each key, in ascending key, dated by its first line.
    std::map<QString, Date> firstDates;
    // try_emplace keeps the first date of a key and ignores later ones. The map's order makes the
    // numbers be taken in ascending key.
    for (const Row& line : lines)
        firstDates.try_emplace(voucherKey(kind, line, grouping), line[entry.accdate]);
    std::map<QString, QString> vouchers;
    QString tranno;
    {
        // Numbers once taken stay used, whatever becomes of the save.
        Transaction tx(store);
        tranno = takeBatchNumber(tx, kind);
        for (const auto& [key, date] : firstDates)
            vouchers[key] = ledger::takeVoucherNumber(tx, settings, date);
        tx.commit();
    }

    Row header = batch.header;
    header.set(kind.batch.tranno, tranno);
    for (Row& row : documents) {
        // A document without lines, such as one posted by itself whose amounts are all zero, finds
        // no voucher. Its number stays empty, and it is not marked as posted below.
        const auto voucher = vouchers.find(documentKey(kind, row, grouping));
        row.set(taken.tranno, tranno)
            .set(taken.accno, voucher == vouchers.end() ? QString() : voucher->second);
    }
    // at cannot miss, since firstDates and vouchers were filled from these same lines. The lines
    // of a voucher all get its one date, even if they were typed with different ones.
    for (Row& line : lines)
        line.set(entry.tranno, tranno)
            .set(entry.accno, vouchers.at(voucherKey(kind, line, grouping)))
            .set(entry.accdate, firstDates.at(voucherKey(kind, line, grouping)));
    for (const Total& sum : kind.totals) {
        Decimal value;
        for (const Row& row : documents)
            value += row[*sum.taken];
        header.set(*sum.batch, value);
    }

    RowSet headers(acc);
    RowSet voucherLines(acitem);
    std::map<QString, Row*> byVoucher;
    for (const Row& line : lines) {
        const QString number = line[entry.accno];
        const Row& first = *std::find_if(lines.begin(), lines.end(),
                                         [&](const Row& other) { return other[entry.accno] == number; });
        if (!byVoucher.contains(number)) {
            Row& voucher = headers.append();
            voucher.set(acc.accno, number)
                .set(acc.accdate, first[entry.accdate])
                .set(acc.indate, today)
                .set(acc.memo, first[entry.memo])
                .set(acc.deptno, first[entry.deptno])
                .set(acc.caseno, first[entry.caseno])
                .set(acc.tradeno, first[entry.document()])
                .set(kind.voucherPartner, first[entry.partner()])
                .set(acc.acsource, kind.source)
                .set(acc.titleno, first[entry.titleno]);
            byVoucher[number] = &voucher;
        }
        Row& voucher = *byVoucher[number];
        voucher.set(acc.tpricea, voucher[acc.tpricea] + line[entry.pricea])
            .set(acc.tpriceb, voucher[acc.tpriceb] + line[entry.priceb]);
        // In a voucher for all documents, each line repeats the first line's partner, document,
        // deptno and caseno; otherwise it keeps its own.
        const Row& shared = grouping == Grouping::All ? first : line;
        voucherLines.append()
            .set(acitem.accno, number)
            .set(acitem.accdate, first[entry.accdate])
            .set(acitem.indate, today)
            .set(acitem.itemno, line[entry.itemno])
            .set(acitem.pricea, line[entry.pricea])
            .set(acitem.priceb, line[entry.priceb])
            .set(acitem.memo, line[entry.memo])
            .set(acitem.line_no, line[entry.line_no])
            .set(acitem.deptno, shared[entry.deptno])
            .set(acitem.caseno, shared[entry.caseno])
            .set(kind.lineVoucherPartner, shared[entry.partner()])
            .set(acitem.tradeno, shared[entry.document()]);
    }
    headers.sortBy({acc.accno});
    header.set(kind.batch.tpricea, lines.sum(entry.pricea)).set(kind.batch.tpriceb, lines.sum(entry.priceb));

    // A document may have been posted by someone since the first check, so it is checked again
    // inside the transaction, ahead of the first write. The batch, its vouchers and the marks on
    // the documents are then committed together.
    Transaction tx(store);
    checkUnposted(tx);
    tx.write(header);
    tx.write(documents);
    tx.write(lines);
    // This is what marks a document as posted: loadDocuments then passes it over and typeDocument
    // refuses it.
    for (const Row& row : documents)
        if (!row[taken.accno].isEmpty())
            tx.update({{documentVoucher(kind), row[taken.accno]}},
                      documentNumber(kind) == row[taken.document()]);
    tx.write(headers);
    tx.write(voucherLines);
    step();
    tx.commit();
    batch = readBatch(store, kind, tranno);
    return tranno;
}

// Documents come back by number and lines by voucher and line number, whatever their order was
// while the batch was being made.
PostingBatch readBatch(const Reader& reader, const PostingKind& kind, const QString& tranno)
{
    const auto header = reader.first(from(kind.batch).where(kind.batch.tranno == tranno));
    if (!header)
        throw Refusal("S此資料不在檔內");
    PostingBatch batch{
        &kind, *header,
        reader.rows(from(kind.taken).where(kind.taken.tranno == tranno).orderBy({kind.taken.document()})),
        reader.rows(from(kind.entries)
                        .where(kind.entries.tranno == tranno)
                        .orderBy({kind.entries.accno, kind.entries.line_no}))};
    return batch;
}

// Clears the batch's own three tables. The ledger's vouchers and the voucher numbers in the
// documents stay, so those documents still count as posted.
void deleteBatch(Store& store, const PostingKind& kind, const QString& tranno)
{
    Transaction tx(store);
    tx.removeWhere(kind.entries, kind.entries.tranno == tranno);
    tx.removeWhere(kind.taken, kind.taken.tranno == tranno);
    tx.removeWhere(kind.batch, kind.batch.tranno == tranno);
    tx.commit();
}

} // namespace workshop::posting

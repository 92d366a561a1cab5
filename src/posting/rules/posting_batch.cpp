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

/// Copies what a load copies of a stored document into a row of the batch.
void fillTaken(const PostingKind& kind, Row& row, const Row& document)
{
    const sg::BatchGoodsDocument& taken = kind.taken;
    const BilledHeader& source = sourceTable(kind);
    row.set(taken.partner(), document[documentPartner(kind)])
        .set(taken.tradeno, document[documentNumber(kind)])
        .set(taken.accno, document[documentVoucher(kind)])
        .set(taken.tradedate, document[documentDate(kind)])
        .set(taken.taxmark, document[source.taxmark])
        .set(taken.amount, document[source.amount])
        .set(taken.tax, document[source.tax])
        .set(taken.tamount, document[source.tamount])
        .set(taken.exrate, document[source.exrate])
        .set(taken.curtype, document[source.curtype])
        .set(taken.tranmark, false);
}

void sumChosen(PostingBatch& batch)
{
    const sg::BatchGoodsDocument& taken = batch.kind->taken;
    const sg::GoodsBatch& header = batch.kind->batch;
    Decimal amount, tax, total;
    for (const Row& row : batch.taken)
        if (row[taken.tranmark]) {
            amount += row[taken.amount];
            tax += row[taken.tax];
            total += row[taken.tamount];
        }
    batch.header.set(header.amountt, amount).set(header.taxt, tax).set(header.tamountt, total);
}

QStringList chosenNumbers(const PostingBatch& batch)
{
    QStringList numbers;
    for (const Row& row : batch.taken)
        if (row[batch.kind->taken.tranmark])
            numbers << row[batch.kind->taken.tradeno];
    return numbers;
}

/// What one voucher is made of.
struct Group {
    Date date;
    QString number;
    QString partner;
    std::map<int, Decimal> amounts;
    QString memo;
};

struct Documents {
    const PostingKind& kind;
    const Reader& reader;
    bool converts;
    int decimals;

    Decimal rate(const Row& row) const
    {
        const Decimal rate = row[kind.taken.exrate];
        return rate.isZero() ? Decimal(1) : rate;
    }
    std::map<int, Decimal> amounts(const Row& row) const
    {
        std::map<int, Decimal> values;
        for (const AmountSource& source : kind.amounts)
            values[source.code] =
                converts ? (row[*source.field] * rate(row)).rounded(decimals) : row[*source.field];
        return values;
    }
    QString namePart(const QString& partner) const
    {
        const auto name = reader.lookUpValue(kind.partners.title(), kind.partners.partner(), partner);
        if (!reader.has(kind.partners.partner(), partner))
            return {};
        return big5::padRight(big5::left(std::get<QString>(name), 8), 8);
    }
    QString memo(const Row& row) const
    {
        return namePart(row[kind.taken.partner()]) + "-" + row[kind.taken.tradeno].leftJustified(10);
    }
    /// The total of converted amounts: amount and tax, and in merged vouchers of sales freight less discount.
    void convertedTotal(std::map<int, Decimal>& values, bool merged) const
    {
        if (!converts)
            return;
        Decimal total = values[1] + values[2];
        if (merged && kind.mergedTotalWithCharges)
            total += values[10] - values[6];
        values[3] = total;
    }
};

std::vector<Group> groupsOf(const Documents& documents, const Settings& settings, const PostingBatch& batch,
                            Grouping grouping)
{
    const PostingKind& kind = *batch.kind;
    const sg::BatchGoodsDocument& taken = kind.taken;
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
            Group group{settings[option::postingByDocumentDate] ? (*row)[taken.tradedate] : postingDate,
                        (*row)[taken.tradeno], (*row)[taken.partner()], documents.amounts(*row),
                        documents.memo(*row)};
            documents.convertedTotal(group.amounts, false);
            if (documents.converts)
                group.memo = QString(kind.memoIndent ? "  " : "") + group.memo + (*row)[taken.curtype] +
                             "  " + documents.rate(*row).toString(4).rightJustified(10);
            groups.push_back(group);
        }
        return groups;
    }
    auto merge = [&](const std::vector<const Row*>& rows) {
        const Row& first = *rows.front();
        Group group{postingDate, first[taken.tradeno], first[taken.partner()], {}, documents.memo(first)};
        for (const Row* row : rows)
            for (const auto& [code, value] : documents.amounts(*row))
                group.amounts[code] += value;
        if (grouping == Grouping::EachPartner) {
            const auto own = documents.amounts(first);
            for (const int code : {6, 10})
                if (own.contains(code))
                    group.amounts[code] = own.at(code);
        }
        documents.convertedTotal(group.amounts, true);
        return group;
    };
    if (grouping == Grouping::All) {
        std::stable_sort(chosen.begin(), chosen.end(), [&](const Row* a, const Row* b) {
            return (*a)[taken.tradedate] < (*b)[taken.tradedate];
        });
        groups.push_back(merge(chosen));
        return groups;
    }
    std::map<QString, std::vector<const Row*>> byPartner;
    for (const Row* row : chosen)
        byPartner[(*row)[taken.partner()]].push_back(row);
    for (const auto& [partner, rows] : byPartner)
        groups.push_back(merge(rows));
    return groups;
}

QString ownAccount(const Reader& reader, const PostingKind& kind, const QString& partner,
                   const QString& account)
{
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
    return mode == 2 ? Grouping::All : mode == 3 ? Grouping::EachPartner : Grouping::EachDocument;
}

/// The voucher that a line belongs to under the grouping: the document, the partner, or one for all.
QString voucherKey(const PostingKind& kind, const Row& line, Grouping grouping)
{
    switch (grouping) {
    case Grouping::EachDocument:
        return line[kind.entries.tradeno];
    case Grouping::EachPartner:
        return line[kind.entries.partner()];
    default:
        return {};
    }
}

QString documentKey(const PostingKind& kind, const Row& document, Grouping grouping)
{
    switch (grouping) {
    case Grouping::EachDocument:
        return document[kind.taken.tradeno];
    case Grouping::EachPartner:
        return document[kind.taken.partner()];
    default:
        return {};
    }
}

bool hasAmount(const PostingKind& kind, const Row& line)
{
    return !line[kind.entries.pricea].isZero() || !line[kind.entries.priceb].isZero();
}

} // namespace

PostingBatch newBatch(const Reader& reader, const PostingKind& kind, const Date& today)
{
    PostingBatch batch{&kind, Row(kind.batch), RowSet(kind.taken), RowSet(kind.entries)};
    batch.header.set(kind.batch.tranno, previewBatchNumber(reader, kind))
        .set(kind.batch.trantype, 1)
        .set(kind.batch.datadate, today)
        .set(kind.batch.bdate, today)
        .set(kind.batch.edate, today)
        .set(kind.batch.modelno, kind.defaultTemplate);
    return batch;
}

void loadDocuments(const Reader& reader, const Settings& settings, PostingBatch& batch)
{
    const PostingKind& kind = *batch.kind;
    const BilledHeader& source = sourceTable(kind);
    const int decimals = totalDecimals(settings);
    Condition wanted =
        between(documentDate(kind), batch.header[kind.batch.bdate], batch.header[kind.batch.edate]) &&
        documentVoucher(kind) == QString();
    const QString partner = batch.header[kind.batch.partner()];
    if (!partner.trimmed().isEmpty())
        wanted = wanted && documentPartner(kind) == partner;
    batch.taken.clear();
    const QString goods = settings[kind.taxGoods].trimmed();
    const bool taxFromGoods = settings[kind.taxFromGoods];
    const TradeLine& lines = kind.sourceLines;
    for (const Row& document : reader.rows(from(source).where(wanted).orderBy({documentDate(kind)}))) {
        Row& row = batch.taken.append();
        fillTaken(kind, row, document);
        const Decimal total = row[kind.taken.tamount];
        if (kind.resplitsTwoPart && settings[option::voucherTaxWorkedBack] && row[kind.taken.taxmark] == 2) {
            const Decimal tax = total.percent(5).rounded(0);
            row.set(kind.taken.tax, tax).set(kind.taken.amount, (total - tax).rounded(decimals));
        }
        if (taxFromGoods) {
            const RowSet goodsLines = reader.rows(
                from(lines).where(lines.tradeno == row[kind.taken.tradeno] && lines.goodno == goods));
            if (!goodsLines.isEmpty()) {
                Decimal tax;
                for (const Row& line : goodsLines)
                    tax += (line[lines.tradeqty] * line[lines.saleprice]).rounded(decimals);
                row.set(kind.taken.tax, tax);
            }
            row.set(kind.taken.amount, total - row[kind.taken.tax]);
        }
    }
}

void typeDocument(const Reader& reader, PostingBatch& batch, int index, const QString& number)
{
    const PostingKind& kind = *batch.kind;
    for (int other = 0; other < batch.taken.size(); ++other)
        if (other != index && batch.taken[other][kind.taken.tradeno] == number)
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
    batch.taken[row].set(batch.kind->taken.tranmark, chosen);
    sumChosen(batch);
}

void chooseAll(PostingBatch& batch)
{
    if (batch.taken.isEmpty())
        return;
    const bool chosen = !batch.taken[0][batch.kind->taken.tranmark];
    for (Row& row : batch.taken)
        row.set(batch.kind->taken.tranmark, chosen);
    sumChosen(batch);
}

void sumEntries(const Settings& settings, PostingBatch& batch)
{
    const int decimals = totalDecimals(settings);
    batch.header
        .set(batch.kind->batch.tpricea, batch.entries.sum(batch.kind->entries.pricea).rounded(decimals))
        .set(batch.kind->batch.tpriceb, batch.entries.sum(batch.kind->entries.priceb).rounded(decimals));
}

void generate(const Reader& reader, const Settings& settings, PostingBatch& batch)
{
    const PostingKind& kind = *batch.kind;
    const sg::GoodsEntry& entry = kind.entries;
    const Grouping grouping = groupingOf(batch);
    const RowSet templateLines =
        reader.rows(from(sg::modeli)
                        .where(sg::modeli.modelno == batch.header[kind.batch.modelno])
                        .orderBy({sg::modeli.line_no}));
    const Documents documents{kind, reader, settings[option::postingConverts], totalDecimals(settings)};
    batch.entries.clear();
    for (const Group& group : groupsOf(documents, settings, batch, grouping)) {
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
            batch.entries.append()
                .set(entry.accdate, group.date)
                .set(entry.line_no, ++place)
                .set(entry.itemno, account)
                .set(entry.memo, group.memo)
                .set(entry.pricea, debit.rounded(2))
                .set(entry.priceb, credit.rounded(2))
                .set(entry.tradeno, group.number)
                .set(entry.partner(), group.partner)
                .set(entry.titleno, "00");
        }
    }
    batch.generatedFrom = chosenNumbers(batch);
    batch.generatedGrouping = static_cast<int>(grouping);
    sumEntries(settings, batch);
}

QString saveBatch(Store& store, const Settings& settings, PostingBatch& batch, const Date& today)
{
    const PostingKind& kind = *batch.kind;
    const sg::GoodsEntry& entry = kind.entries;
    const sg::BatchGoodsDocument& taken = kind.taken;
    const Grouping grouping = groupingOf(batch);

    // Everything is checked on copies, so that a refusal leaves the batch as it was.
    RowSet documents = batch.taken;
    documents.removeIf([&](const Row& row) { return !row[taken.tranmark]; });
    RowSet lines = batch.entries;
    lines.removeIf([&](const Row& line) { return !hasAmount(kind, line); });

    if (!batch.entries.isEmpty() && (chosenNumbers(batch) != batch.generatedFrom ||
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
    for (const auto& [key, amounts] : sums)
        if (amounts.first != amounts.second)
            throw Refusal("W借貸金額不平衡");

    auto checkUnposted = [&](const Reader& reader) {
        for (const Row& row : documents) {
            const auto stored =
                reader.first(from(sourceTable(kind)).where(documentNumber(kind) == row[taken.tradeno]));
            if (!stored)
                throw Refusal("W此資料不在檔內: " + row[taken.tradeno]);
            const QString voucher = (*stored)[documentVoucher(kind)];
            if (!voucher.trimmed().isEmpty())
                throw Refusal(kind.posted + voucher.leftJustified(10) + ": " + row[taken.tradeno]);
        }
    };
    checkUnposted(store);

    // The voucher of each key, in ascending key, dated by its first line.
    std::map<QString, Date> firstDates;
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
        const auto voucher = vouchers.find(documentKey(kind, row, grouping));
        row.set(taken.tranno, tranno)
            .set(taken.accno, voucher == vouchers.end() ? QString() : voucher->second);
    }
    for (Row& line : lines)
        line.set(entry.tranno, tranno)
            .set(entry.accno, vouchers.at(voucherKey(kind, line, grouping)))
            .set(entry.accdate, firstDates.at(voucherKey(kind, line, grouping)));
    Decimal amount, tax, total;
    for (const Row& row : documents) {
        amount += row[taken.amount];
        tax += row[taken.tax];
        total += row[taken.tamount];
    }
    header.set(kind.batch.amountt, amount).set(kind.batch.taxt, tax).set(kind.batch.tamountt, total);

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
                .set(acc.tradeno, first[entry.tradeno])
                .set(kind.voucherPartner, first[entry.partner()])
                .set(acc.acsource, kind.source)
                .set(acc.titleno, first[entry.titleno]);
            byVoucher[number] = &voucher;
        }
        Row& voucher = *byVoucher[number];
        voucher.set(acc.tpricea, voucher[acc.tpricea] + line[entry.pricea])
            .set(acc.tpriceb, voucher[acc.tpriceb] + line[entry.priceb]);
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
            .set(acitem.tradeno, shared[entry.tradeno]);
    }
    headers.sortBy({acc.accno});
    header.set(kind.batch.tpricea, lines.sum(entry.pricea)).set(kind.batch.tpriceb, lines.sum(entry.priceb));

    Transaction tx(store);
    checkUnposted(tx);
    tx.write(header);
    tx.write(documents);
    tx.write(lines);
    for (const Row& row : documents)
        if (!row[taken.accno].isEmpty())
            tx.update({{documentVoucher(kind), row[taken.accno]}},
                      documentNumber(kind) == row[taken.tradeno]);
    tx.write(headers);
    tx.write(voucherLines);
    tx.commit();
    batch = readBatch(store, kind, tranno);
    return tranno;
}

PostingBatch readBatch(const Reader& reader, const PostingKind& kind, const QString& tranno)
{
    const auto header = reader.first(from(kind.batch).where(kind.batch.tranno == tranno));
    if (!header)
        throw Refusal("S此資料不在檔內");
    PostingBatch batch{
        &kind, *header,
        reader.rows(from(kind.taken).where(kind.taken.tranno == tranno).orderBy({kind.taken.tradeno})),
        reader.rows(from(kind.entries)
                        .where(kind.entries.tranno == tranno)
                        .orderBy({kind.entries.accno, kind.entries.line_no}))};
    return batch;
}

void deleteBatch(Store& store, const PostingKind& kind, const QString& tranno)
{
    Transaction tx(store);
    tx.removeWhere(kind.entries, kind.entries.tranno == tranno);
    tx.removeWhere(kind.taken, kind.taken.tranno == tranno);
    tx.removeWhere(kind.batch, kind.batch.tranno == tranno);
    tx.commit();
}

} // namespace workshop::posting

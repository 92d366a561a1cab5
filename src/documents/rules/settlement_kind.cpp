/*
 * Applies the settlement rules to one kind of receipt or payment, which names its fields and
 * tables through SettlementKind. Sharing out, checking and saving all count `totpay` again first,
 * so they never work from a total older than the means of payment in the header. Saving then
 * strips the lines that are not kept and leaves the storing to saveDocument().
 */
#include "documents/rules/settlement_kind.h"

#include "common/options/masters.h"
#include "documents/rules/document.h"
#include "documents/rules/settlement.h"

namespace workshop {

Query inCurrencyOf(const Settings& settings, const BilledHeader& documents, const Row& settlement,
                   const SettlementHeader& header, Query query)
{
    if (!settings[option::foreignCurrencies])
        return query;
    const QString currency = QString(settlement[header.curtype]).trimmed();
    // Both sides are trimmed before comparing, so padding does not hide the home currency, and
    // only there do documents with a blank currency match.
    if (currency == settings.homeCurrency().trimmed())
        return query.where(documents.curtype == currency || documents.curtype == QString());
    return query.where(documents.curtype == currency);
}

void totalSettlement(const SettlementKind& kind, Row& header)
{
    Decimal total;
    for (const Number* means : kind.means)
        total += header[*means];
    header.set(kind.header.totpay, total);
}

void allocateSettlement(const SettlementKind& kind, const Reader& reader, Record& record)
{
    // Must come first, since shareOut() takes `totpay` from the header.
    totalSettlement(kind, record.header);
    shareOut(reader, kind.documents, kind.allocations, record.lines(), record.header[kind.header.totpay],
             record.header[kind.header.dispay]);
}

// The record is a copy, so counting its total again does not touch the one on the screen.
bool isFullyAllocated(const SettlementKind& kind, const Settings& settings, Record record)
{
    totalSettlement(kind, record.header);
    // The comparison is exact: the allocations are rounded one by one, while `totpay` is taken as
    // it stands.
    return allocatedTotal(settings, kind.allocations, record.lines()) == record.header[kind.header.totpay];
}

QString saveSettlement(const SettlementKind& kind, Installation& installation, Record record)
{
    totalSettlement(kind, record.header);
    dropEmptyAllocations(kind.allocations, record.lines());
    // The offsets are the record's second set of lines, so a kind that names offset fields needs a
    // record with two sets; at() throws otherwise.
    if (const OffsetLine* offsets = kind.offsets)
        record.items.at(1).removeIf([offsets](const Row& line) {
            return isBlank(line[offsets->tradeno]) || !line[offsets->cashmark];
        });
    return saveDocument(installation, kind.kind, std::move(record));
}

bool deleteSettlement(const SettlementKind& kind, Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, kind.kind, header);
}

} // namespace workshop

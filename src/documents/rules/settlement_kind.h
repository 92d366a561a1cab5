// A kind of receipt or payment: what it settles and with what. The rules of sharing its money out and storing
// it are the same for all of them.
#pragma once

#include "documents/rules/catalogue.h"

namespace workshop {

struct SettlementKind {
    const DocumentKind& kind;
    const SettlementHeader& header;
    /// The ways of settling that `totpay` adds up.
    std::vector<const Number*> means;
    /// The documents that its first lines settle.
    const BilledHeader& documents;
    const AllocationLine& allocations;
    /// The returns that its second lines offset whole; none where it takes no returns.
    const OffsetLine* offsets = nullptr;
};

/// Of the documents, those in the settlement's currency where currencies are kept; a blank currency is the
/// home currency.
Query inCurrencyOf(const Settings& settings, const BilledHeader& documents, const Row& settlement,
                   const SettlementHeader& header, Query query);

/// `totpay` from the ways of settling.
void totalSettlement(const SettlementKind& kind, Row& header);

/// Shares the total out from the first line on, the discount first, settling each document's stored open
/// amount in full before the next. Lines beyond the end of the money keep what they have; offsets take no
/// part.
void allocateSettlement(const SettlementKind& kind, const Reader& reader, Record& record);

/// Whether the lines that will be stored come to the total. Offsets take no part.
bool isFullyAllocated(const SettlementKind& kind, const Settings& settings, Record record);

/// Returns the number under which it is stored. Lines without a document, allocations without an amount and
/// unticked offsets are not stored. See saveDocument() for the refusals, and the catalogue for those of a
/// return that another receipt or payment holds.
QString saveSettlement(const SettlementKind& kind, Installation& installation, Record record);
/// False when it was gone already.
bool deleteSettlement(const SettlementKind& kind, Installation& installation, const Row& header);

/// The save and the delete of one kind, where a function of the installation and the record is wanted.
template <const SettlementKind& kind>
QString saveSettlementOf(Installation& installation, Record record)
{
    return saveSettlement(kind, installation, std::move(record));
}
template <const SettlementKind& kind>
bool deleteSettlementOf(Installation& installation, const Row& header)
{
    return deleteSettlement(kind, installation, header);
}

} // namespace workshop

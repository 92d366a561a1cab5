// What is owed: a customer's credit in use, a document's open amount, and the allocations that settle it.
#pragma once

#include "common/settings.h"
#include "documents/rules/direction.h"
#include "schema/shapes/headers.h"
#include "schema/shapes/settlements.h"
#include "store/store.h"

namespace workshop {

/// Adds to the customer's credit in use. That holds whole units, so each amount is rounded by itself and
/// taking it back is exact. A customer who is not on file is skipped; no limit is tested.
void useCredit(Transaction& tx, const QString& ctmno, const Decimal& amount, Direction direction);

/// The total less what was paid and allowed; negative when overpaid.
Decimal openAmount(const BilledHeader& fields, const Row& header);
/// The same of a stored document; 0 when there is none.
Decimal openAmount(const Reader& reader, const BilledHeader& documents, const QString& tradeno);

/// After a stored document's total changed: brings `unpay` up to date, and `clsmark` once it has a value.
void restateBalance(Transaction& tx, const BilledHeader& documents, const QString& tradeno);

/// After the paid amount or the discount of a stored document was counted again: `unpay` and `clsmark` as a
/// receipt or payment leaves them.
void restateSettlement(Transaction& tx, const BilledHeader& documents, const QString& tradeno);

/// Each allocation pays `tpay` less `tdis` on its document and allows `tdis`. The document is settled only
/// when exactly nothing is left open. One that is not on file is skipped.
void settle(Transaction& tx, const BilledHeader& documents, const AllocationLine& fields,
            const RowSet& allocations, Direction direction);

/// Each offset takes its document whole: applied, the document is paid its total and `mark` is 2; taken back,
/// it is open again with nothing paid and `mark` 1. Nothing is allowed either way. One not on file is
/// skipped.
void offset(Transaction& tx, const BilledHeader& documents, const Number& mark, const OffsetLine& fields,
            const RowSet& offsets, Direction direction);

/// A new receipt or payment is in the home currency, at rate 1.
void startSettlement(const Settings& settings, const SettlementHeader& fields, Row& header);
/// A rate of 0 becomes that of the header's currency; any other stays.
void fillExchangeRate(const Reader& reader, const SettlementHeader& fields, Row& header);
/// The rate of the header's currency, where that is on file.
void takeCurrencyRate(const Reader& reader, const SettlementHeader& fields, Row& header);
/// `pcashdate` from the cheque's date and its days to clear.
void estimateClearing(const SettlementHeader& fields, Row& header);

/// Shares `total` out over the allocations from the first on, `discount` first, settling each document's
/// stored open amount in full before the next. Lines without a document are taken out first; lines beyond
/// the end of the money keep what they have.
void shareOut(const Reader& reader, const BilledHeader& documents, const AllocationLine& fields,
              RowSet& allocations, Decimal total, Decimal discount);

/// Takes out the allocations that are not stored: those without a document or without an amount.
void dropEmptyAllocations(const AllocationLine& fields, RowSet& allocations);
/// What the allocations that will be stored come to, each rounded as an amount.
Decimal allocatedTotal(const Settings& settings, const AllocationLine& fields, RowSet allocations);

} // namespace workshop

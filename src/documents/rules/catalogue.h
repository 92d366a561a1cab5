// Every kind of document, declared once: its tables and lines, how it is numbered, and what storing it does
// to stock, credit and balances. Saves, the movement query, the recount and the audit read these entries;
// none of them knows a kind by itself.
#pragma once

#include "documents/rules/document.h"

namespace workshop {

/// What a set of kinds does: the workshop's own catalogue, or a test's.
using Catalogue = std::vector<const DocumentEffects*>;

namespace catalogue {

/// A repair order takes its parts out of the warehouse of each line, uses its owner's credit, keeps its open
/// amount and dates the vehicle's last visit. A record holds the lines and then the procedure steps.
extern const DocumentKind repairOrder;
/// A repair estimate changes nothing but its own two tables.
extern const DocumentKind repairEstimate;
/// A receipt (`cashinrv`) lowers its customer's credit in use by its total, and each of its allocations
/// (`cashvtra`) settles an order. A new allocation to an order that is not on file is refused.
extern const DocumentKind repairReceipt;
/// A payment (`cashout`) to a supplier: each allocation (`cashotra`) settles a purchase, and each offset
/// (`cashotrb`) takes a purchase return whole against what is owed. A return is held by one offset at a time.
extern const DocumentKind payment;
/// A stock transfer moves each line's quantity from the header's warehouse to the line's own. The parts'
/// totals do not change.
extern const DocumentKind stockTransfer;

/// A sales slip takes its goods out of the header's warehouse, uses its customer's credit and keeps its open
/// amount, which receipts settle. The slip in sales units is the same document: its lines are stored in stock
/// units, so that nothing reading them knows the difference.
extern const DocumentKind salesSlip;
/// A receipt against sales (`cashin`) lowers its customer's credit in use by its total, and each of its
/// allocations (`cashtra`) settles a sales slip; each offset (`cashtrb`) takes a sales return whole against
/// what is owed, one offset at a time. The counter checkout writes such receipts.
extern const DocumentKind salesReceipt;
/// A purchase brings each line's quantity into the header's warehouse, and dates each part's last purchase
/// with its price, never back. Its total is owed to the supplier until payments settle it.
extern const DocumentKind purchase;
/// A purchase return takes each line's quantity out of the header's warehouse; its total is offset against
/// what the supplier is owed.
extern const DocumentKind purchaseReturn;
/// A purchase request changes nothing but its own two tables.
extern const DocumentKind purchaseRequest;

/// A quotation changes nothing but its own two tables.
extern const DocumentKind quotation;
/// A sales return puts its goods back into the header's warehouse; taking an edit back makes a missing
/// warehouse row. It leaves the customer's credit alone, and cannot be deleted while a receipt offsets it.
extern const DocumentKind salesReturn;

} // namespace catalogue

/// Every kind of the workshop.
const Catalogue& documentCatalogue();

} // namespace workshop

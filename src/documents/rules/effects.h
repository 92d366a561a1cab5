// What a kind of document does to stock, credit and balances, said as data. A save applies it; the movement
// query, the recount and the audit read the same data to find what the documents imply.
#pragma once

#include "documents/rules/direction.h"
#include "documents/rules/stock.h"
#include "schema/shapes/headers.h"
#include "schema/shapes/lines.h"
#include "schema/shapes/settlements.h"
#include "store/record.h"

namespace workshop {

/// A save or delete that was begun and rolled back: the change log's "REVERT".
class RolledBack : public Refusal {
public:
    using Refusal::Refusal;
};

/// The ways in which a document's line moves stock, in the order in which the movements of one day are
/// listed. A transfer's line moves twice.
enum class Movement { Purchase, SalesReturn, PurchaseReturn, Repair, TransferIn, TransferOut, Sale };

/// One movement of each line.
struct StockMove {
    Movement movement;
    /// +1 into the warehouse, -1 out of it.
    int sign;
    /// A field of the lines, or of the header where the lines name none.
    const Code& warehouse;
};

/// Which lines move stock, and how.
struct StockEffect {
    /// None for a document that leaves stock alone.
    const GoodsLine* lines = nullptr;
    /// The header that the lines are joined to where a warehouse is the header's.
    const TradeHeader* header = nullptr;
    std::vector<StockMove> moves;
    /// A line in another unit moves its quantity times this field; none for a line in stock units.
    const Number* ratio = nullptr;
    /// The part's total follows each move. A transfer's moves cancel out, so it leaves the total alone.
    bool movesPartTotal = true;
    /// Whether taking an edited document back makes a warehouse row that is missing. Taking a deleted one
    /// back never does, and applying always does.
    MissingStock missingOnReverse = MissingStock::Skip;
    /// The part's date that an applied line moves forward to the document's date, never back.
    const Day* partDate = nullptr;

    bool movesStock() const { return lines && !moves.empty(); }
    /// The header when `warehouse` is one of its fields, else none.
    const TradeHeader* headerOf(const StockMove& move) const;
    /// The quantity that one line moves by `move`, before the direction is applied.
    Decimal quantity(const Row& line, const StockMove& move) const;
};

/// The customer's credit in use grows by the document's amount.
struct CreditInUse {
    const Code* customer = nullptr;
    const Number* amount = nullptr;
    /// -1 for what lowers it: money received.
    int sign = +1;
};

/// The document's own open amount follows its total.
struct OpenAmount {
    const BilledHeader* documents = nullptr;
    /// The allocations that settle such a document. While one names it, it cannot be deleted.
    const SettlementLine* settledBy = nullptr;
    const char* heldRefusal = nullptr;
};

/// The document's lines pay on other documents: amounts on each, or a return taken whole.
struct PaidAmount {
    const BilledHeader* documents = nullptr;
    /// Each line pays `tpay` less `tdis` and allows `tdis`.
    const AllocationLine* allocations = nullptr;
    /// In place of allocations: each line takes its document whole, against what is owed, and sets `mark`
    /// from 1 (open) to 2 (offset). Taking it back opens the document again with nothing paid.
    const OffsetLine* offsets = nullptr;
    const Number* mark = nullptr;
    /// The document's own screen may set the mark to 2 by hand, settling it without money.
    bool markSetByHand = false;
    /// Refuses a new or changed line of a document that is not on file; %1 is its number.
    const char* missingRefusal = nullptr;
    /// Refuses an offset of a document that another line or another stored document holds; %1 is its number.
    const char* heldRefusal = nullptr;

    const SettlementLine& lines() const;
};

/// What posting reads of the document: the fields that name its source, and its amounts. Empty until posting.
struct PostingRole {
    Columns sources;
    Columns amounts;
};

/// Everything a kind of document does beyond its own tables.
struct DocumentEffects {
    StockEffect stock;
    CreditInUse credit;
    OpenAmount open;
    /// Each channel pays on documents of its own.
    std::vector<PaidAmount> paid;
    PostingRole posting;
    /// What is the kind's alone and cannot be said as data. It is stored when this runs. May throw Refusal.
    std::function<void(Transaction&, const Record&, Direction)> own;
};

/// Applies or takes back what a stored document does; `date` is the header's date field.
void applyEffects(Transaction& tx, const DocumentEffects& effects, const Day& date, const Record& document,
                  Direction direction);

} // namespace workshop

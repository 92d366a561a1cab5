// The small windows around a receipt or a payment: its search and its cheque.
#pragma once

#include "framework/pick_list.h"
#include "schema/shapes/settlements.h"

namespace workshop {

/// The columns of the lists of receipts, of repairs and of sales alike: number, date, customer and total.
Inputs receiptListColumns(const ReceiptHeader& receipt, const char* number, const char* total);

/// Who pays or is paid, and how the screens call them.
struct Counterparty {
    const TextField& code;
    const TextField& name;
    const char* codeCaption;
    const char* nameCaption;
    /// The windows behind F2 and behind the "..." button.
    const char* lookup;
    const char* search;
    const char* searchTip;

    /// On the header's partner code, in the row that the screen has bound.
    Input codeBox(Screen& screen, const SettlementHeader& header) const;
    Input nameBox(const SettlementHeader& header) const;
};

/// Finds a settlement by its number, or else in a list by period and partner. A list that ends without a
/// choice hands back a blank.
struct SettlementSearch {
    const char* name;
    const char* caption;
    const SettlementHeader& header;
    const Counterparty& party;
    const char* numberLookup;
    const PickList& list;
    /// The period starts on the working date too, not open.
    bool periodStartsToday = false;

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

/// The cheque of a settlement. Opened by name, it shows that of the stored one which the value names.
struct ChequeWindow {
    const char* name;
    const char* caption;
    const SettlementHeader& header;
    const char* handedOver = "收票日期";

    std::unique_ptr<Screen> make(const Opening& opening) const;
    /// In the opener's mode, on its unsaved header.
    void edit(Screen& opener, Row& settlement) const;
};

} // namespace workshop

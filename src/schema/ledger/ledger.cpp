// The tables and views of the ledger database.
#include "schema/databases.h"
#include "schema/definition.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"

namespace workshop::ga {

using namespace definition;

// Each name must match its variable's role in stored files: ensureDatabases looks tables up as
// declared here, and a renamed one would be created anew and empty.
EARLY_TABLE const Voucher acc{"acc"};
EARLY_TABLE const VoucherItem acitem{"acitem"};
EARLY_TABLE const ClosedVoucher hacc{"hacc"};
EARLY_TABLE const ClosedVoucherItem hacitem{"hacitem"};
EARLY_TABLE const VoucherCounter seqno{"seqno"};
EARLY_TABLE const Account items{"items"};
EARLY_TABLE const ClosedAccount hitems{"hitems"};
EARLY_TABLE const AccountKind kind{"kind"};
EARLY_TABLE const InventoryValue totst{"totst"};
EARLY_TABLE const ClosedInventoryValue htotst{"htotst"};

EARLY_VIEW const View acc_v = records("acc_v", acc.accno);
// Ordered by place in the voucher, not by the order of entry.
EARLY_VIEW const View accitem_v = lines("accitem_v", acitem.accno, {acitem.line_no});
EARLY_VIEW const View acc_sv = seekList("acc_sv", acc.accno);

// Opens the whole chart, while items_sv starts at the code it is given.
EARLY_VIEW const View items_v = readOnly("items_v", items.itemno, View::Everything, {items.itemno});
EARLY_VIEW const View items_sv = seekList("items_sv", items.itemno);
// The account mask has one hyphen followed by three characters, so the text can only match at the
// end: 1101-000 is listed, 1101-001 is not.
EARLY_VIEW const View items1_sv =
    readOnly("items1_sv", items.itemno, View::FromHereOn, {items.itemno}, contains(items.itemno, "-000"));
EARLY_VIEW const View kind_sv = seekList("kind_sv", kind.kindno);
EARLY_VIEW const View totst_v = records("totst_v", totst.datadate);

// buildDatabase and ensureDatabases create just the tables listed here, so a new table must be
// added as well as declared.
EARLY_VIEW const Database database{
    "GA",
    {&acc, &acitem, &items, &totst, &seqno, &kind, &hacc, &hacitem, &hitems, &htotst},
    {&acc_sv, &acc_v, &accitem_v, &items_sv, &items_v, &totst_v, &items1_sv, &kind_sv}};

} // namespace workshop::ga

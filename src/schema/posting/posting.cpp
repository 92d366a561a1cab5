// The tables and views of the posting database.
#include "schema/databases.h"
#include "schema/definition.h"
#include "schema/posting/batch_shapes.h"
#include "schema/posting/customer_batches.h"
#include "schema/posting/supplier_batches.h"
#include "schema/posting/templates.h"

namespace workshop::sg {

using namespace definition;

EARLY_TABLE const EntryTemplate model{"model"};
EARLY_TABLE const TemplateLine modeli{"modeli"};
EARLY_TABLE const AmountSource dbsource{"dbsource"};
EARLY_TABLE const CustomerAccounts ctmitem{"ctmitem"};
EARLY_TABLE const SupplierAccounts supitem{"supitem"};
EARLY_TABLE const Serials tseqno{"tseqno"};
EARLY_TABLE const SaleBatch outpacc{"outpacc"};
EARLY_TABLE const SaleTaken outpacc1{"outpacc1"};
EARLY_TABLE const SaleEntry outpacc2{"outpacc2"};
EARLY_TABLE const SalesReturnBatch outbacc{"outbacc"};
EARLY_TABLE const SalesReturnTaken outbacc1{"outbacc1"};
EARLY_TABLE const SalesReturnEntry outbacc2{"outbacc2"};
EARLY_TABLE const ReceiptBatch cashiacc{"cashiacc"};
EARLY_TABLE const ReceiptTaken cashiac1{"cashiac1"};
EARLY_TABLE const ReceiptEntry cashiac2{"cashiac2"};
EARLY_TABLE const PurchaseBatch inpacc{"inpacc"};
EARLY_TABLE const PurchaseTaken inpacc1{"inpacc1"};
EARLY_TABLE const PurchaseEntry inpacc2{"inpacc2"};
EARLY_TABLE const PurchaseReturnBatch inpbacc{"inpbacc"};
EARLY_TABLE const PurchaseReturnTaken inpbacc1{"inpbacc1"};
EARLY_TABLE const PurchaseReturnEntry inpbacc2{"inpbacc2"};
EARLY_TABLE const PaymentBatch cashoacc{"cashoacc"};
EARLY_TABLE const PaymentTaken cashoac1{"cashoac1"};
EARLY_TABLE const PaymentEntry cashoac2{"cashoac2"};

EARLY_VIEW const View model_v = records("model_v", model.modelno);
EARLY_VIEW const View modeli_v = lines("modeli_v", modeli.modelno, {modeli.line_no});
EARLY_VIEW const View model_sv = seekList("model_sv", model.modelno);
EARLY_VIEW const View ctmitem_v = records("ctmitem_v", ctmitem.ctmno);
EARLY_VIEW const View supitem_v = records("supitem_v", supitem.supno);

EARLY_VIEW const View outpacc_v = records("outpacc_v", outpacc.tranno);
EARLY_VIEW const View outpacc1_v = lines("outpacc1_v", outpacc1.tranno, {outpacc1.tradeno});
EARLY_VIEW const View outpacc2_v = lines("outpacc2_v", outpacc2.tranno, {outpacc2.accno, outpacc2.line_no});
EARLY_VIEW const View outpacc_sv = seekList("outpacc_sv", outpacc.tranno);
EARLY_VIEW const View outbacc_v = records("outbacc_v", outbacc.tranno);
EARLY_VIEW const View outbacc1_v = lines("outbacc1_v", outbacc1.tranno, {outbacc1.tradeno});
EARLY_VIEW const View outbacc2_v = lines("outbacc2_v", outbacc2.tranno, {outbacc2.accno, outbacc2.line_no});
EARLY_VIEW const View outbacc_sv = readOnly("outbacc_sv", outbacc.tranno, View::BeginningWith, {});
EARLY_VIEW const View cashiacc_v = records("cashiacc_v", cashiacc.tranno);
EARLY_VIEW const View cashiac1_v = lines("cashiac1_v", cashiac1.tranno, {cashiac1.cashino});
EARLY_VIEW const View cashiac2_v = lines("cashiac2_v", cashiac2.tranno, {cashiac2.accno, cashiac2.line_no});
EARLY_VIEW const View cashiacc_sv = seekList("cashiacc_sv", cashiacc.tranno);

EARLY_VIEW const View inpacc_v = records("inpacc_v", inpacc.tranno);
EARLY_VIEW const View inpacc1_v = lines("inpacc1_v", inpacc1.tranno, {inpacc1.tradeno});
EARLY_VIEW const View inpacc2_v = lines("inpacc2_v", inpacc2.tranno, {inpacc2.accno, inpacc2.line_no});
EARLY_VIEW const View inpacc_sv = seekList("inpacc_sv", inpacc.tranno);
EARLY_VIEW const View inpbacc_v = records("inpbacc_v", inpbacc.tranno);
EARLY_VIEW const View inpbacc1_v = lines("inpbacc1_v", inpbacc1.tranno, {inpbacc1.tradeno});
EARLY_VIEW const View inpbacc2_v = lines("inpbacc2_v", inpbacc2.tranno, {inpbacc2.accno, inpbacc2.line_no});
EARLY_VIEW const View inpbacc_sv = seekList("inpbacc_sv", inpbacc.tranno);
EARLY_VIEW const View cashoacc_v = records("cashoacc_v", cashoacc.tranno);
EARLY_VIEW const View cashoac1_v = lines("cashoac1_v", cashoac1.tranno, {cashoac1.cashino});
EARLY_VIEW const View cashoac2_v = lines("cashoac2_v", cashoac2.tranno, {cashoac2.accno, cashoac2.line_no});
EARLY_VIEW const View cashoacc_sv = seekList("cashoacc_sv", cashoacc.tranno);

EARLY_VIEW const Database database{
    "SG",
    {&cashiac1, &cashiac2, &cashiacc, &cashoac1, &cashoac2, &cashoacc, &ctmitem, &dbsource,
     &inpacc,   &inpacc1,  &inpacc2,  &inpbacc,  &inpbacc1, &inpbacc2, &model,   &modeli,
     &outbacc,  &outbacc1, &outbacc2, &outpacc,  &outpacc1, &outpacc2, &supitem, &tseqno},
    {&ctmitem_v,   &supitem_v,  &model_v,    &modeli_v,   &model_sv,    &cashiac1_v, &cashiac2_v, &cashiacc_v,
     &cashiacc_sv, &cashoac1_v, &cashoac2_v, &cashoacc_v, &cashoacc_sv, &inpacc_v,   &inpacc_sv,  &inpacc1_v,
     &inpacc2_v,   &inpbacc_v,  &inpbacc_sv, &inpbacc1_v, &inpbacc2_v,  &outbacc_v,  &outbacc_sv, &outbacc1_v,
     &outbacc2_v,  &outpacc_v,  &outpacc_sv, &outpacc1_v, &outpacc2_v}};

} // namespace workshop::sg

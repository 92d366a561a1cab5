/*
 * Describes six kinds of trade document as constant data, so that loading, generating and saving a
 * batch can work from one PostingKind whichever document is posted. The kinds refer to the
 * schema's tables and columns by reference and pointer. The source document's own columns are not
 * named again here: the accessors pick them by place from the posting role of its catalogue entry.
 * Goods kinds fill in the members for tax taken from goods lines, settlement kinds those for the
 * billing month, and a member left out keeps its default from the struct.
 */
#include "posting/rules/posting_kinds.h"

#include "common/options/posting.h"
#include "documents/rules/catalogue.h"
#include "schema/ledger/vouchers.h"
#include "schema/posting/customer_batches.h"
#include "schema/posting/supplier_batches.h"
#include "schema/trade/customers.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"

namespace workshop::posting {

namespace {

// Reads a column of the source document by its place in the role: 0 number, 1 date, 2 partner, 3
// voucher. The caller names the column type, and nothing checks it at run time.
template <class T>
const T& sourceField(const PostingKind& kind, int place)
{
    // The inner cast reaches the Column base and the outer one goes down to T. A static_cast down
    // is unchecked, so a catalogue entry that lists its sources in another order would give
    // undefined behaviour here, not an error.
    return static_cast<const T&>(static_cast<const Column&>(kind.role.sources.at(place)));
}

} // namespace

const Code& documentNumber(const PostingKind& kind)
{
    return sourceField<Code>(kind, 0);
}
const Day& documentDate(const PostingKind& kind)
{
    return sourceField<Day>(kind, 1);
}
const Code& documentPartner(const PostingKind& kind)
{
    return sourceField<Code>(kind, 2);
}
const Code& documentVoucher(const PostingKind& kind)
{
    return sourceField<Code>(kind, 3);
}
// The table is found through the number column, so that column must belong to the source
// document's own table.
const Table& sourceTable(const PostingKind& kind)
{
    return documentNumber(kind).table();
}

// Codes 6 and 10, discount and freight, can be used by templates but have no total in the batch
// header. They also stand outside convertedParts: a converted amount of 1000 and tax of 50 give a
// code 3 of 1050, and mergedTotalWithCharges brings the two charges in for merged vouchers. The
// initializers must keep the order in which the struct declares its members.
const PostingKind salesPosting{
    .name = "outpacc",
    .caption = "銷貨資料轉帳管理系統",
    .letter = 'A',
    .counter = sg::tseqno.outpseqno,
    .batch = sg::outpacc,
    .taken = sg::outpacc1,
    .entries = sg::outpacc2,
    .role = catalogue::salesSlip.effects.posting,
    .partners = st::ctm,
    .accounts = sg::ctmitem,
    .voucherPartner = ga::acc.ctmno,
    .lineVoucherPartner = ga::acitem.ctmno,
    .defaultTemplate = "01",
    .source = "銷貨轉帳",
    .posted = "S此銷貨單已轉過傳票",
    .amounts = {{1, &sg::outpacc1.amount},
                {2, &sg::outpacc1.tax},
                {3, &sg::outpacc1.tamount},
                {6, &sg::outpacc1.distamo},
                {10, &sg::outpacc1.tfreight}},
    .totals = {{&sg::outpacc1.amount, &sg::outpacc.amountt},
               {&sg::outpacc1.tax, &sg::outpacc.taxt},
               {&sg::outpacc1.tamount, &sg::outpacc.tamountt}},
    .convertedParts = {1, 2},
    .sourceLines = &st::opitem,
    .taxFromGoods = option::outputTaxFromGoods,
    .taxGoods = option::outputTaxGoods,
    .memoLead = "  ",
    .mergedTotalWithCharges = true,
    .reloadAfterUnbalanced = true,
};

// Differs from sales in more than its tables: there is no discount or freight source, no lead
// before the memo, and an unbalanced save does not allow loading and generating again. The tax
// options are the same output ones as for sales.
const PostingKind salesReturnPosting{
    .name = "outbacc",
    .caption = "銷貨退回資料轉帳管理系統",
    .letter = 'B',
    .counter = sg::tseqno.outbseqno,
    .batch = sg::outbacc,
    .taken = sg::outbacc1,
    .entries = sg::outbacc2,
    .role = catalogue::salesReturn.effects.posting,
    .partners = st::ctm,
    .accounts = sg::ctmitem,
    .voucherPartner = ga::acc.ctmno,
    .lineVoucherPartner = ga::acitem.ctmno,
    .defaultTemplate = "04",
    .source = "銷退轉帳",
    .posted = "S此銷退單已轉過傳票",
    .amounts = {{1, &sg::outbacc1.amount}, {2, &sg::outbacc1.tax}, {3, &sg::outbacc1.tamount}},
    .totals = {{&sg::outbacc1.amount, &sg::outbacc.amountt},
               {&sg::outbacc1.tax, &sg::outbacc.taxt},
               {&sg::outbacc1.tamount, &sg::outbacc.tamountt}},
    .convertedParts = {1, 2},
    .sourceLines = &st::obitem,
    .taxFromGoods = option::outputTaxFromGoods,
    .taxGoods = option::outputTaxGoods,
};

// The supplier side starts here: partner, account and voucher columns are the supplier ones, and
// the tax options are those for input tax. Unlike the sales kinds it sets currencyGap, while
// rateGap keeps its default of two spaces.
const PostingKind purchasePosting{
    .name = "inpacc",
    .caption = "進貨資料轉帳管理系統",
    .letter = 'C',
    .counter = sg::tseqno.inpseqno,
    .batch = sg::inpacc,
    .taken = sg::inpacc1,
    .entries = sg::inpacc2,
    .role = catalogue::purchase.effects.posting,
    .partners = st::sup,
    .accounts = sg::supitem,
    .voucherPartner = ga::acc.supno,
    .lineVoucherPartner = ga::acitem.supno,
    .defaultTemplate = "02",
    .source = "進貨轉帳",
    .posted = "S此進貨單已轉過傳票",
    .amounts = {{1, &sg::inpacc1.amount}, {2, &sg::inpacc1.tax}, {3, &sg::inpacc1.tamount}},
    .totals = {{&sg::inpacc1.amount, &sg::inpacc.amountt},
               {&sg::inpacc1.tax, &sg::inpacc.taxt},
               {&sg::inpacc1.tamount, &sg::inpacc.tamountt}},
    .convertedParts = {1, 2},
    .sourceLines = &st::ipitem,
    .taxFromGoods = option::inputTaxFromGoods,
    .taxGoods = option::inputTaxGoods,
    .currencyGap = "  ",
};

// The default template is 03 although the letter is D, and sales returns pair 04 with B, so
// neither value can be worked out from the other.
const PostingKind purchaseReturnPosting{
    .name = "inpbacc",
    .caption = "進貨退出資料轉帳管理系統",
    .letter = 'D',
    .counter = sg::tseqno.inpbseqno,
    .batch = sg::inpbacc,
    .taken = sg::inpbacc1,
    .entries = sg::inpbacc2,
    .role = catalogue::purchaseReturn.effects.posting,
    .partners = st::sup,
    .accounts = sg::supitem,
    .voucherPartner = ga::acc.supno,
    .lineVoucherPartner = ga::acitem.supno,
    .defaultTemplate = "03",
    .source = "進退轉帳",
    .posted = "S此進退單已轉過傳票",
    .amounts = {{1, &sg::inpbacc1.amount}, {2, &sg::inpbacc1.tax}, {3, &sg::inpbacc1.tamount}},
    .totals = {{&sg::inpbacc1.amount, &sg::inpbacc.amountt},
               {&sg::inpbacc1.tax, &sg::inpbacc.taxt},
               {&sg::inpbacc1.tamount, &sg::inpbacc.tamountt}},
    .convertedParts = {1, 2},
    .sourceLines = &st::ibitem,
    .taxFromGoods = option::inputTaxFromGoods,
    .taxGoods = option::inputTaxGoods,
    .currencyGap = "  ",
};

// A settlement has no goods lines, so sourceLines stays null and both tax options stay empty; the
// four month columns are set together instead. The header's paytot sums totpay itself, not the
// other header totals, which leave out backpay and prepay. With totalLessCash, a total of 1000
// with 300 in cash gives 700 for code 21.
const PostingKind receiptPosting{
    .name = "cashiacc",
    .caption = "應收沖帳資料轉帳管理系統",
    .letter = 'E',
    .counter = sg::tseqno.cashiseqno,
    .batch = sg::cashiacc,
    .taken = sg::cashiac1,
    .entries = sg::cashiac2,
    .role = catalogue::salesReceipt.effects.posting,
    .partners = st::ctm,
    .accounts = sg::ctmitem,
    .voucherPartner = ga::acc.ctmno,
    .lineVoucherPartner = ga::acitem.ctmno,
    .defaultTemplate = "05",
    .source = "收沖轉帳",
    .posted = "S此沖帳單已轉過傳票",
    .amounts = {{3, &sg::cashiac1.totpay},
                {4, &sg::cashiac1.cashpay},
                {5, &sg::cashiac1.checkpay},
                {6, &sg::cashiac1.dispay},
                {7, &sg::cashiac1.backpay},
                {8, &sg::cashiac1.prepay}},
    .totals = {{&sg::cashiac1.cashpay, &sg::cashiacc.cashtot},
               {&sg::cashiac1.checkpay, &sg::cashiacc.checktot},
               {&sg::cashiac1.dispay, &sg::cashiacc.distot},
               {&sg::cashiac1.totpay, &sg::cashiacc.paytot}},
    .convertedParts = {4, 5, 6, 7, 8},
    .sourceMonth = &st::cashin.monthsec,
    .batchMonth = &sg::cashiacc.monthsec,
    .takenMonth = &sg::cashiac1.monthsec,
    .entryMonth = &sg::cashiac2.monthsec,
    .totalLessCash = true,
    .remarkInMemo = true,
    .remarkPadded = true,
    .currencyGap = " ",
    .rateGap = " ",
    .reloadAfterUnbalanced = true,
};

// Prepayment has code 9 here but code 8 in receipts, and amounts and convertedParts must agree on
// it, or the converted total would miss that part. A template written for receipts therefore does
// not fit payments unchanged. The remark goes into the memo without padding.
const PostingKind paymentPosting{
    .name = "cashoacc",
    .caption = "應付沖帳資料轉帳管理系統",
    .letter = 'F',
    .counter = sg::tseqno.cashoseqno,
    .batch = sg::cashoacc,
    .taken = sg::cashoac1,
    .entries = sg::cashoac2,
    .role = catalogue::payment.effects.posting,
    .partners = st::sup,
    .accounts = sg::supitem,
    .voucherPartner = ga::acc.supno,
    .lineVoucherPartner = ga::acitem.supno,
    .defaultTemplate = "06",
    .source = "付沖轉帳",
    .posted = "S此沖帳單已轉過傳票",
    .amounts = {{3, &sg::cashoac1.totpay},
                {4, &sg::cashoac1.cashpay},
                {5, &sg::cashoac1.checkpay},
                {6, &sg::cashoac1.dispay},
                {7, &sg::cashoac1.backpay},
                {9, &sg::cashoac1.prepay}},
    .totals = {{&sg::cashoac1.cashpay, &sg::cashoacc.cashtot},
               {&sg::cashoac1.checkpay, &sg::cashoacc.checktot},
               {&sg::cashoac1.dispay, &sg::cashoacc.distot},
               {&sg::cashoac1.totpay, &sg::cashoacc.paytot}},
    .convertedParts = {4, 5, 6, 7, 9},
    .sourceMonth = &st::cashout.monthsec,
    .batchMonth = &sg::cashoacc.monthsec,
    .takenMonth = &sg::cashoac1.monthsec,
    .entryMonth = &sg::cashoac2.monthsec,
    .totalLessCash = true,
    .remarkInMemo = true,
    .currencyGap = " ",
    .rateGap = " ",
};

// A new kind needs an entry here besides its definition and its extern declaration, or code that
// walks this list will not find it.
const std::vector<const PostingKind*>& postingKinds()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The pointers do not own the kinds, which are namespace-scope constants. The order is
    // that of the menu and not of the batch letters, which run A, B, E, C, D, F.
    static const std::vector<const PostingKind*> kinds{&salesPosting,          &salesReturnPosting,
                                                       &receiptPosting,        &purchasePosting,
                                                       &purchaseReturnPosting, &paymentPosting};
    return kinds;
}

} // namespace workshop::posting

#include "posting/rules/posting_kinds.h"

#include "common/options/posting.h"
#include "documents/rules/catalogue.h"
#include "schema/ledger/vouchers.h"
#include "schema/posting/customer_batches.h"
#include "schema/posting/supplier_batches.h"
#include "schema/trade/customers.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"
#include "schema/trade/suppliers.h"

namespace workshop::posting {

namespace {

template <class T>
const T& sourceField(const PostingKind& kind, int place)
{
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
const BilledHeader& sourceTable(const PostingKind& kind)
{
    return static_cast<const BilledHeader&>(documentNumber(kind).table());
}

const PostingKind salesPosting{
    .name = "outpacc",
    .caption = "銷貨資料轉帳管理系統",
    .letter = 'A',
    .counter = sg::tseqno.outpseqno,
    .batch = sg::outpacc,
    .taken = sg::outpacc1,
    .entries = sg::outpacc2,
    .role = catalogue::salesSlip.effects.posting,
    .sourceLines = st::opitem,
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
    .taxFromGoods = option::outputTaxFromGoods,
    .taxGoods = option::outputTaxGoods,
    .memoIndent = true,
    .mergedTotalWithCharges = true,
    .reloadAfterUnbalanced = true,
};

const PostingKind salesReturnPosting{
    .name = "outbacc",
    .caption = "銷貨退回資料轉帳管理系統",
    .letter = 'B',
    .counter = sg::tseqno.outbseqno,
    .batch = sg::outbacc,
    .taken = sg::outbacc1,
    .entries = sg::outbacc2,
    .role = catalogue::salesReturn.posting,
    .sourceLines = st::obitem,
    .partners = st::ctm,
    .accounts = sg::ctmitem,
    .voucherPartner = ga::acc.ctmno,
    .lineVoucherPartner = ga::acitem.ctmno,
    .defaultTemplate = "04",
    .source = "銷退轉帳",
    .posted = "S此銷退單已轉過傳票",
    .amounts = {{1, &sg::outbacc1.amount}, {2, &sg::outbacc1.tax}, {3, &sg::outbacc1.tamount}},
    .taxFromGoods = option::outputTaxFromGoods,
    .taxGoods = option::outputTaxGoods,
};

const PostingKind purchasePosting{
    .name = "inpacc",
    .caption = "進貨資料轉帳管理系統",
    .letter = 'C',
    .counter = sg::tseqno.inpseqno,
    .batch = sg::inpacc,
    .taken = sg::inpacc1,
    .entries = sg::inpacc2,
    .role = catalogue::purchase.posting,
    .sourceLines = st::ipitem,
    .partners = st::sup,
    .accounts = sg::supitem,
    .voucherPartner = ga::acc.supno,
    .lineVoucherPartner = ga::acitem.supno,
    .defaultTemplate = "02",
    .source = "進貨轉帳",
    .posted = "S此進貨單已轉過傳票",
    .amounts = {{1, &sg::inpacc1.amount}, {2, &sg::inpacc1.tax}, {3, &sg::inpacc1.tamount}},
    .taxFromGoods = option::inputTaxFromGoods,
    .taxGoods = option::inputTaxGoods,
};

const PostingKind purchaseReturnPosting{
    .name = "inpbacc",
    .caption = "進貨退出資料轉帳管理系統",
    .letter = 'D',
    .counter = sg::tseqno.inpbseqno,
    .batch = sg::inpbacc,
    .taken = sg::inpbacc1,
    .entries = sg::inpbacc2,
    .role = catalogue::purchaseReturn.posting,
    .sourceLines = st::ibitem,
    .partners = st::sup,
    .accounts = sg::supitem,
    .voucherPartner = ga::acc.supno,
    .lineVoucherPartner = ga::acitem.supno,
    .defaultTemplate = "03",
    .source = "進退轉帳",
    .posted = "S此進退單已轉過傳票",
    .amounts = {{1, &sg::inpbacc1.amount}, {2, &sg::inpbacc1.tax}, {3, &sg::inpbacc1.tamount}},
    .taxFromGoods = option::inputTaxFromGoods,
    .taxGoods = option::inputTaxGoods,
};

const std::vector<const PostingKind*>& postingKinds()
{
    static const std::vector<const PostingKind*> kinds{&salesPosting, &salesReturnPosting, &purchasePosting,
                                                       &purchaseReturnPosting};
    return kinds;
}

} // namespace workshop::posting

// The kinds of trade document that are posted to the ledger, each declared once as data.
#pragma once

#include "common/option.h"
#include "documents/rules/effects.h"
#include "schema/posting/batch_shapes.h"
#include "schema/posting/templates.h"
#include "schema/shapes/headers.h"
#include "schema/shapes/lines.h"
#include "schema/shapes/partner.h"

#include <QString>
#include <vector>

namespace workshop::posting {

/// An amount source of templates and the field of a document taken that gives it.
struct AmountSource {
    int code;
    const Number* field;
};

/// What sets a kind of posting apart. The document's own fields come from its catalogue entry.
struct PostingKind {
    QString name;    ///< the screen and the batch header table
    QString caption; ///< of the screen
    QChar letter;    ///< of batch numbers
    const Code& counter;
    const sg::GoodsBatch& batch;
    const sg::BatchGoodsDocument& taken;
    const sg::GoodsEntry& entries;
    /// number, date, partner and voucher of the source, and its amount, tax and total
    const PostingRole& role;
    const TradeLine& sourceLines;
    const PartnerTable& partners;
    const sg::PartnerAccounts& accounts;
    /// ctmno or supno of `acc` and `acitem`
    const Code& voucherPartner;
    const Code& lineVoucherPartner;
    QString defaultTemplate;
    QString source; ///< acsource of its vouchers
    QString posted; ///< the start of the message for a document already posted
    std::vector<AmountSource> amounts;
    Flag taxFromGoods;
    TextOption taxGoods;
    bool resplitsTwoPart = true;
    /// Two blanks before the memo of a converted document
    bool memoIndent = false;
    /// Conversion adds freight and takes off discount in merged vouchers
    bool mergedTotalWithCharges = false;
    /// An unbalanced save still allows loading and generating again
    bool reloadAfterUnbalanced = false;
};

/// The source's fields, as its catalogue entry names them.
const Code& documentNumber(const PostingKind& kind);
const Day& documentDate(const PostingKind& kind);
const Code& documentPartner(const PostingKind& kind);
const Code& documentVoucher(const PostingKind& kind);
const BilledHeader& sourceTable(const PostingKind& kind);

extern const PostingKind salesPosting;
extern const PostingKind salesReturnPosting;
extern const PostingKind purchasePosting;
extern const PostingKind purchaseReturnPosting;

/// Every kind of document posting, in the order of the posting menu.
const std::vector<const PostingKind*>& postingKinds();

} // namespace workshop::posting

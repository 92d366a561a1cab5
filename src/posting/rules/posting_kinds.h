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
#include <optional>
#include <vector>

namespace workshop::posting {

/// An amount source of templates and the field of a document taken that gives it.
struct AmountSource {
    int code;
    const Number* field;
};

/// A sum of the chosen documents in the batch header.
struct Total {
    const Number* taken;
    const Number* batch;
};

/// What sets a kind of posting apart. The document's own fields come from its catalogue entry.
struct PostingKind {
    QString name;    ///< the screen and the batch header table
    QString caption; ///< of the screen
    QChar letter;    ///< of batch numbers
    const Code& counter;
    const sg::Batch& batch;
    const sg::BatchDocument& taken;
    const sg::BatchEntry& entries;
    /// number, date, partner and voucher of the source, and its amounts
    const PostingRole& role;
    const PartnerTable& partners;
    const sg::PartnerAccounts& accounts;
    /// ctmno or supno of `acc` and `acitem`
    const Code& voucherPartner;
    const Code& lineVoucherPartner;
    QString defaultTemplate;
    QString source; ///< acsource of its vouchers
    QString posted; ///< the start of the message for a document already posted
    std::vector<AmountSource> amounts;
    std::vector<Total> totals;
    /// Converted, the total (code 3) is the sum of these.
    std::vector<int> convertedParts;
    /// Goods: the lines that the tax of one goods code is taken from, and its option.
    const TradeLine* sourceLines = nullptr;
    std::optional<Flag> taxFromGoods;
    std::optional<TextOption> taxGoods;
    /// Settlements: the billing month of the source, of the header's filter, of a document and of a line. A
    /// voucher for each partner is one for each partner and month.
    const Code* sourceMonth = nullptr;
    const Code* batchMonth = nullptr;
    const Code* takenMonth = nullptr;
    const Code* entryMonth = nullptr;
    /// Code 21 is the total less the cash.
    bool totalLessCash = false;
    /// The template line's remark begins the memo, at its full width in vouchers for each partner when
    /// padded.
    bool remarkInMemo = false;
    bool remarkPadded = false;
    /// Before the memo of a converted document, and before its currency and its rate.
    QString memoLead, currencyGap, rateGap = "  ";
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
const Table& sourceTable(const PostingKind& kind);

extern const PostingKind salesPosting;
extern const PostingKind salesReturnPosting;
extern const PostingKind purchasePosting;
extern const PostingKind purchaseReturnPosting;
extern const PostingKind receiptPosting;
extern const PostingKind paymentPosting;

/// Every kind of document posting, in the order of the posting menu.
const std::vector<const PostingKind*>& postingKinds();

} // namespace workshop::posting

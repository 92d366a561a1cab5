/*
 * Turns cash for one sales slip into a stored receipt, in two transactions. The first commits only
 * the receipt number; the second reads the slip again, works out what is paid, given back and left
 * open, and writes the receipt with its single allocation. startCheckout() serves both as the look
 * at the slip before the cash is counted and as the first check of checkOutSlip().
 */
#include "sales/rules/counter_checkout.h"

#include "common/options/documents.h"
#include "common/options/general.h"
#include "core/big5.h"
#include "documents/rules/catalogue.h"
#include "documents/rules/settlement.h"
#include "documents/rules/totals.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"

#include <algorithm>

namespace workshop {
namespace {

using st::cashin;
using st::cashtra;
using st::outp;

const DocumentKind& receipts = catalogue::salesReceipt;

} // namespace

CheckoutDue startCheckout(const Installation& installation, const QString& tradeno)
{
    if (installation.settings[option::receiptNumbering] != NumberingMode::Serial)
        throw Refusal("S 此功能收款單單號需選擇自動流水號");
    const auto slip = installation.store.find(outp.tradeno, tradeno);
    // A slip that is not on file is refused with the same words as a settled one.
    if (!slip || openAmount(outp, *slip) <= 0)
        throw Refusal("S 此筆應收帳款已沖完!!");
    return {(*slip)[outp.tamount], openAmount(outp, *slip)};
}

Decimal changeFor(const Decimal& cash, const Decimal& open)
{
    return cash > open ? cash - open : Decimal();
}

CheckedOut checkOutSlip(Installation& installation, const QString& tradeno, const Decimal& cash)
{
    // Called for its refusals alone, so that a hopeless run stops before a number is used up.
    startCheckout(installation, tradeno);
    Record receipt = newDocument(receipts);
    Row& header = receipt.header;
    // Committed by itself, so a later rollback leaves the number used.
    transact(installation.store, receipts.saveFailed, [&](Transaction& tx) {
        header.set(cashin.cashino, receipts.numbering.takeSerial(tx, installation.settings));
    });

    CheckedOut done{.cashino = header[cashin.cashino]};
    transact(installation.store, receipts.saveFailed, [&](Transaction& tx) {
        auto slip = tx.find(outp.tradeno, tradeno);
        if (!slip)
            throw RolledBack("W此資料不在檔內");
        // Another workstation may have taken money for it since the person was shown what is open.
        const Decimal open = openAmount(outp, *slip);
        if (open <= 0)
            throw RolledBack("S 此筆應收帳款已沖完!!");
        // With 950 open, cash of 1000 pays 950, gives 50 back and leaves 0 open; cash of 500 pays
        // 500 and leaves 450. Negative cash counts as 0.
        done.paid = std::min(std::max(cash, Decimal()), open);
        done.change = changeFor(cash, open);
        done.open = open - done.paid;

        header.set(cashin.datadate, (*slip)[outp.tradedate])
            .set(cashin.ctmno, (*slip)[outp.ctmno])
            .set(cashin.monthsec, (*slip)[outp.monthsec])
            .set(cashin.curtype, (*slip)[outp.curtype])
            .set(cashin.exrate, (*slip)[outp.exrate])
            .set(cashin.cashpay, done.paid)
            .set(cashin.totpay, done.paid);
        receipt.lines().append().set(cashtra.tradeno, tradeno).set(cashtra.tpay, done.paid);
        checkWidths(receipt);
        writeDocument(tx, receipts, receipt);

        if (done.change > 0) {
            const int decimals = installation.settings[option::amountDecimals].toInt();
            // Both texts go in by one arg() call, so a "%2" typed in the remark is kept as it is.
            const QString note = QString("%1 找零:%2")
                                     .arg(QString((*slip)[outp.remark]).trimmed(),
                                          done.change.rounded(decimals).toString(decimals));
            tx.update({{outp.remark, big5::left(note, outp.remark.width())}}, outp.tradeno == tradeno);
        }
    });
    return done;
}

} // namespace workshop

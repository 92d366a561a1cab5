/*
 * Takes the payment of an order at checkout and later tells how it was paid. startPayment()
 * prepares a receipt, payOrder() stores it with one allocation row, and the two text functions
 * find it again through such a row. The number shown at the start is a preview; the real one is
 * taken when storing.
 */
#include "repair/rules/payment.h"

#include "common/options/repair.h"
#include "documents/rules/settlement.h"
#include "schema/repair/counters.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"

namespace workshop {
namespace {

using rv::cashinrv;
using rv::cashvtra;
using rv::outrv;

/// A payment is from the order's owner, for the order's month and in its currency.
void takeFromOrder(Row& receipt, const Row& order)
{
    // A blank currency becomes NTD and a rate of 0 becomes 1, each by itself, so a receipt does
    // not take over a rate of 0.
    receipt.set(cashinrv.ctmno, order[outrv.ctmno])
        .set(cashinrv.monthsec, order[outrv.monthsec])
        .set(cashinrv.curtype, isBlank(order[outrv.curtype]) ? "NTD" : order[outrv.curtype])
        .set(cashinrv.exrate, order[outrv.exrate].isZero() ? 1 : order[outrv.exrate]);
}

QString paymentText(const Installation& installation, const QString& tradeno, const char* prepaid)
{
    if (isBlank(tradeno))
        return {};
    const QString cashino = installation.store.lookUp(cashvtra.cashino, cashvtra.tradeno, tradeno.trimmed());
    // An allocation whose receipt is not on file counts as no payment.
    const auto receipt = isBlank(cashino) ? std::nullopt : installation.store.find(cashinrv.cashino, cashino);
    if (!receipt)
        return {};

    const PaymentText style = installation.settings[option::paymentText];
    QStringList parts;
    if (style == PaymentText::DateAndAmounts)
        parts << (*receipt)[cashinrv.datadate].toString(installation.dateFormat());
    const std::pair<const char*, const Number&> means[] = {{"現金", cashinrv.cashpay},
                                                           {"期票", cashinrv.checkpay},
                                                           {"刷卡", cashinrv.cardpay},
                                                           {prepaid, cashinrv.prepay},
                                                           {"折讓", cashinrv.dispay}};
    // With 500 in cash and 300 by card, the style Names gives "現金,刷卡" and the others
    // "現金500,刷卡300"; DateAndAmounts has put the date in front as a part of its own. Means with an
    // amount of 0 are left out.
    for (const auto& [name, field] : means)
        if (const Decimal amount = (*receipt)[field]; !amount.isZero())
            parts << name + (style == PaymentText::Names ? QString() : amount.toString(0));
    return parts.join(',');
}

} // namespace

const SettlementKind repairReceiptSettlement{
    .kind = repairReceipts,
    .header = cashinrv,
    .means = {&cashinrv.cashpay, &cashinrv.checkpay, &cashinrv.dispay, &cashinrv.prepay, &cashinrv.cardpay},
    .documents = outrv,
    .allocations = cashvtra,
};

Row startPayment(Installation& installation, const QString& tradeno)
{
    // Preview and storing both use the serial counter, so another way of numbering cannot be
    // served here.
    if (installation.settings[option::receiptNumbering] != NumberingMode::Serial)
        throw Refusal("S 此功能收款單單號需選擇自動流水號");
    const auto order = installation.store.find(outrv.tradeno, tradeno);
    // An order that is not on file gets the same refusal as a settled one.
    if (!order || openAmount(outrv, *order) <= 0)
        throw Refusal("S 此筆應收帳款已沖完!!");

    Row receipt(cashinrv);
    receipt.set(cashinrv.cashino,
                repairReceipts.numbering.previewSerial(installation.store, installation.settings));
    for (const Day* day : {&cashinrv.datadate, &cashinrv.cashdate, &cashinrv.paydate, &cashinrv.pcashdate})
        receipt.set(*day, installation.today);
    takeFromOrder(receipt, *order);
    return receipt;
}

QString payOrder(Installation& installation, const QString& tradeno, const Row& receipt)
{
    Record payment = newDocument(repairReceipts);
    Row& header = payment.header = receipt.asNew();
    // Must come before the allocation, which copies its amounts from the header.
    totalSettlement(repairReceiptSettlement, header);
    payment.lines()
        .append()
        .set(cashvtra.tradeno, tradeno)
        .set(cashvtra.tpay, header[cashinrv.totpay])
        .set(cashvtra.tdis, header[cashinrv.dispay]);
    // Checked before a number is taken, so a receipt refused here uses none up.
    checkWidths(payment);

    // The number is taken in a transaction of its own. If the next one fails, the number stays
    // used and the series has a gap.
    transact(installation.store, repairReceipts.saveFailed, [&](Transaction& tx) {
        header.set(cashinrv.cashino, repairReceipts.numbering.takeSerial(tx, installation.settings));
    });
    transact(installation.store, repairReceipts.saveFailed, [&](Transaction& tx) {
        // Read again within the transaction: owner, month, currency and rate are those stored now,
        // whatever the receipt brought along. If the order has been deleted meanwhile, nothing is
        // written.
        const auto order = tx.find(outrv.tradeno, tradeno);
        if (!order)
            throw RolledBack("W此資料不在檔內");
        takeFromOrder(header, *order);
        writeDocument(tx, repairReceipts, payment);
    });
    return header[cashinrv.cashino];
}

QString getpayment(const Installation& installation, const QString& tradeno)
{
    return paymentText(installation, tradeno, "預收");
}

QString getpayment2(const Installation& installation, const QString& tradeno)
{
    return paymentText(installation, tradeno, "匯款");
}

} // namespace workshop

/*
 * Builds an installation of 40 generated orders and holds it against audit(), first intact and
 * then with one deliberate fault at a time. The untouched data must audit to an empty list,
 * because that is what lets a later finding be put down to the change just made. The faults are
 * made in transactions that are not committed, so every case starts from the same sample.
 */
#include "sample/generator/sample.h"

#include "repair/rules/order.h"
#include "schema/posting/customer_batches.h"
#include "schema/repair/receipts.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"
#include "schema/trade/transfers.h"
#include "soak/audit/audit.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using namespace rv;
using namespace st;

struct Sample : InstallationTest {
    Sample() { makeSample(installation, 40); }
};

TEST_F(Sample, IsSoundHasOrdersInEveryStateAndCanBeWorkedOn)
{
    EXPECT_EQ(audit(installation), QStringList());
    EXPECT_EQ(store.count(from(outrv)), 40);
    for (const char* mark : {"Y", "N", ""})
        EXPECT_TRUE(store.has(outrv.clsmark, QString(mark))) << mark;
    EXPECT_FALSE(store.exists(from(dgoods).where(dgoods.quantity < 0)));

    const Record first = readDocument(store, repairOrders.document, "A00001").value();
    saveOrder(installation, first);
    // The header is read back from the store and compared over all its columns, so a save that
    // works out a field differently from the generator shows up here.
    EXPECT_EQ(fieldsOf(*store.reread(first.header), outrv.columns()),
              fieldsOf(first.header, outrv.columns()));
    // The sample's orders run from A00001 to A00040, so a new document has to get the next number,
    // A00041.
    EXPECT_EQ(saveOrder(installation, newDocument(repairOrders.document)), "A00041");
    EXPECT_EQ(audit(installation), QStringList());

    // An installation that already holds a sample is refused; the generator does not add to it or
    // replace it.
    EXPECT_THROW(makeSample(installation, 40), Error);
}

TEST_F(Sample, TheAuditNoticesEachKindOfDamage)
{
    const Condition first = outrv.tradeno == "A00001";
    // Each pair is a part of the expected finding and the change that provokes it. A part is
    // enough, because one change may upset several totals and the audit may report more than the
    // finding named here.
    const std::pair<const char*, std::function<void(Transaction&)>> damages[] = {
        {"goods.quantity of A00001",
         [](auto& tx) { tx.increase(goods.quantity, 1, goods.goodno == "A00001"); }},
        {"A00001 in warehouse 02 is 0", [](auto& tx) { tx.removeWhere(dgoods, dgoods.stno == "02"); }},
        {"stored twice", [](auto& tx) { tx.insert(tx.first(from(dgoods))->asNew()); }},
        {"ctm.usecredit of C00001", [](auto& tx) { tx.increase(ctm.usecredit, 1, ctm.ctmno == "C00001"); }},
        {"outrv.moneypay of A00001",
         [](auto& tx) { tx.removeWhere(cashvtra, cashvtra.tradeno == "A00001"); }},
        {"outrv.unpay of A00001",
         [&](auto& tx) {
             tx.update({{outrv.unpay, 0}}, first);
         }},
        {"outrv.clsmark of A00001",
         [&](auto& tx) {
             tx.update({{outrv.clsmark, "Y"}}, first);
         }},
        {"outrv.amount of A00001",
         [](auto& tx) {
             // Only the item lines change, so the audit has to add them up again to see that the
             // header's amount no longer agrees.
             tx.update({{orvitem.wkprice, 1}}, orvitem.tradeno == "A00001");
         }},
        {"tritem.tradeno T00001 has no header", [](auto& tx) { tx.removeWhere(tran, {}); }},
        {"is stamped with voucher A99999999, which is not there",
         [](auto& tx) {
             tx.update({{outp.accno, "A99999999"}}, outp.tradeno == "S00001");
         }},
        // A return may be marked settled by hand, but then nothing was paid on it.
        {"inpback.moneypay of K00001",
         [](auto& tx) {
             tx.update({{inpback.paymark, 2}, {inpback.moneypay, 5}}, inpback.tradeno == "K00001");
         }},
        {"outback.paymark of N00001",
         [](auto& tx) {
             // The empty condition updates every row of the table; the finding for N00001 stands
             // for them.
             tx.update({{outback.paymark, 2}}, {});
         }},
        {"is in voucher A99999999 of a batch, but is stamped \"\"",
         [](auto& tx) {
             // The stamps are cleared first, so that the batch row for S00001 names a voucher
             // while the document itself carries none.
             tx.update({{outp.accno, ""}}, {});
             tx.insert(Row(sg::outpacc1)
                           .set(sg::outpacc1.tranno, "A99999")
                           .set(sg::outpacc1.tradeno, "S00001")
                           .set(sg::outpacc1.accno, "A99999999"));
         }},
    };
    {
        // Marked settled by hand, with nothing paid, it is sound.
        Transaction undone(store);
        // This is the K00001 fault from the list above without its moneypay of 5, which shows that
        // the payment, not the mark, is what the audit objects to.
        undone.update({{inpback.paymark, 2}}, inpback.tradeno == "K00001");
        EXPECT_EQ(audit(installation), QStringList());
    }
    for (const auto& [finding, damage] : damages) {
        // The audit runs while this transaction is still open and sees its changes. Leaving the
        // loop body drops them, so faults do not pile up from case to case.
        Transaction undone(store);
        damage(undone);
        EXPECT_THAT(audit(installation).join('\n').toStdString(), testing::HasSubstr(finding));
    }
}

} // namespace
} // namespace workshop

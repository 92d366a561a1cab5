/*
 * Checks that stock, settlement figures and number counters can be rebuilt from the documents
 * behind them. The first tests store wrong figures by hand and compare the recounted rows as text.
 * The sample test starts from generated documents that pass the audit, damages them in one
 * transaction and recounts until the audit passes again. The recounts return how many corrections
 * they made, so a second run that gives 0 shows that the first one finished the work.
 */
#include "admin/rules/recount.h"
#include "admin/rules/recount_counters.h"
#include "sample/generator/sample.h"
#include "schema/repair/counters.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/trade/counters.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "schema/trade/transfers.h"
#include "soak/audit/audit.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Recounts = InstallationTest;

// Warehouse rows come first, then a slash and the totals per part, as in "A P 5 | B P 2 / P 6". A
// blank warehouse leaves just the part and the quantity.
QString stockOf(const Reader& store)
{
    return fieldsOf(store.rows(from(st::dgoods).orderBy({st::dgoods.stno, st::dgoods.goodno})),
                    {st::dgoods.stno, st::dgoods.goodno, st::dgoods.quantity}) +
           " / " + fieldsOf(store.rows(from(st::goods)), {st::goods.goodno, st::goods.quantity});
}

/// The stock that is not 0.
QString stockFigures(const Reader& store)
{
    return fieldsOf(store.rows(from(st::dgoods)
                                   .where(st::dgoods.quantity != Decimal())
                                   .orderBy({st::dgoods.stno, st::dgoods.goodno})),
                    {st::dgoods.stno, st::dgoods.goodno, st::dgoods.quantity}) +
           " / " + fieldsOf(store.rows(from(st::goods)), {st::goods.goodno, st::goods.quantity});
}

TEST_F(Recounts, StockIsCountedFromEveryMovementLine)
{
    // Both quantities of 99 are wrong on purpose. The opening figure of 5 does not enter the
    // recount: P ends at 6 and IDLE at 0.
    for (const char* part : {"P", "IDLE"})
        add(st::goods, {{st::goods.goodno, part}, {st::goods.quantity, 99}, {st::goods.initqty, 5}});
    add(st::inp, {{st::inp.tradeno, "I1"}, {st::inp.stno, "A"}});
    add(st::ipitem, {{st::ipitem.tradeno, "I1"}, {st::ipitem.goodno, "P"}, {st::ipitem.tradeqty, 10}});
    add(st::outp, {{st::outp.tradeno, "S1"}, {st::outp.stno, "A"}});
    add(st::opitem, {{st::opitem.tradeno, "S1"}, {st::opitem.goodno, "P"}, {st::opitem.tradeqty, 3}});
    // A transfer takes from the warehouse in stno and gives to the one in istno, so the total of
    // the part does not change.
    add(st::tritem, {{st::tritem.tradeno, "T1"},
                     {st::tritem.goodno, "P"},
                     {st::tritem.stno, "A"},
                     {st::tritem.istno, "B"},
                     {st::tritem.tradeqty, 2}});
    // A sale whose header is gone counts with a blank warehouse; a part on no file keeps its warehouse rows.
    add(st::opitem, {{st::opitem.tradeno, "S9"}, {st::opitem.goodno, "P"}, {st::opitem.tradeqty, 1}});
    add(st::ipitem, {{st::ipitem.tradeno, "I1"}, {st::ipitem.goodno, "GONE"}, {st::ipitem.tradeqty, 4}});
    add(st::opitem, {{st::opitem.tradeno, "S1"}, {st::opitem.goodno, "GONE"}, {st::opitem.tradeqty, 4}});
    // Two rows for the same warehouse and part must become one, and the row of IDLE in C, which no
    // movement supports, must go.
    add(st::dgoods, {{st::dgoods.stno, "A"}, {st::dgoods.goodno, "P"}, {st::dgoods.quantity, 1}});
    add(st::dgoods, {{st::dgoods.stno, "A"}, {st::dgoods.goodno, "P"}, {st::dgoods.quantity, 1}});
    add(st::dgoods, {{st::dgoods.stno, "C"}, {st::dgoods.goodno, "IDLE"}, {st::dgoods.quantity, 8}});

    EXPECT_GT(recountStock(store), 0);
    // P in A is 10 - 3 - 2 = 5, in B 2 and in the blank warehouse -1, together 6. GONE is 4 - 4 =
    // 0 in A and gets no row among the parts.
    EXPECT_EQ(stockOf(store), "P -1 | A GONE 0 | A P 5 | B P 2 / P 6 | IDLE 0");
    EXPECT_EQ(recountStock(store), 0);
}

TEST_F(Recounts, SettlementsAreCountedFromTheAllocationsOfTheRange)
{
    for (const char* number : {"A1", "A2", "A3"})
        add(rv::outrv, {{rv::outrv.tradeno, number},
                        {rv::outrv.tamount, 1000},
                        {rv::outrv.moneypay, 50},
                        {rv::outrv.unpay, 950},
                        {rv::outrv.clsmark, "N"}});
    // tpay includes the discount: A1 has 600 + 400 = 1000 settled, of which 100 is discount, so
    // 900 counts as paid, nothing is open and the mark becomes Y.
    add(rv::cashvtra, {{rv::cashvtra.tradeno, "A1"}, {rv::cashvtra.tpay, 600}, {rv::cashvtra.tdis, 100}});
    add(rv::cashvtra, {{rv::cashvtra.tradeno, "A1"}, {rv::cashvtra.tpay, 400}});
    add(rv::cashvtra, {{rv::cashvtra.tradeno, "A3"}, {rv::cashvtra.tpay, 700}});

    EXPECT_EQ(recountReceivables(store, {"A1", "A2"}), 2);
    const Columns shown{rv::outrv.tradeno, rv::outrv.moneypay, rv::outrv.discount, rv::outrv.unpay,
                        rv::outrv.clsmark};
    // A2 has no allocation, so its 50 paid falls to 0 and the full 1000 is open. A3 lies outside
    // the range and keeps its old figures in spite of its allocation.
    EXPECT_EQ(fieldsOf(store.rows(from(rv::outrv)), shown), "A1 900 100 0 Y | A2 0 0 1000 N | A3 50 0 950 N");
    EXPECT_EQ(recountReceivables(store, {"A1", "A2"}), 0);
    EXPECT_EQ(recountReceivables(store, {"", ""}), 0);

    add(st::inp, {{st::inp.tradeno, "P1"}, {st::inp.tamount, 300}});
    add(st::cashotra, {{st::cashotra.tradeno, "P1"}, {st::cashotra.tpay, 300}, {st::cashotra.tdis, 10}});
    // R1 has a true cashmark and keeps 2, R2 has a false one and becomes 1, and R3 is outside the
    // range. That makes one corrected return.
    for (const char* number : {"R1", "R2", "R3"})
        add(st::inpback, {{st::inpback.tradeno, number}, {st::inpback.paymark, 2}});
    add(st::cashotrb, {{st::cashotrb.tradeno, "R1"}, {st::cashotrb.cashmark, true}});
    add(st::cashotrb, {{st::cashotrb.tradeno, "R2"}, {st::cashotrb.cashmark, false}});
    // Purchases and returns have a range each and are counted apart.
    const PayablesRecounted recounted = recountPayables(store, {"P1", "P1"}, {"R1", "R2"});
    EXPECT_EQ(recounted.purchases, 1);
    EXPECT_EQ(recounted.returns, 1);
    EXPECT_EQ(fieldsOf(store.rows(from(st::inp)),
                       {st::inp.moneypay, st::inp.discount, st::inp.unpay, st::inp.clsmark}),
              "290 10 0 Y");
    EXPECT_THAT(stored(st::inpback.paymark), ElementsAre(2, 1, 2));
}

TEST_F(Recounts, AWorkshopsOwnDocumentsNeedNoCorrectionAndDamageIsPutRight)
{
    makeSample(installation, 60);
    // The sample has to be sound to start with, or the figures kept for comparison below would be
    // wrong themselves.
    ASSERT_THAT(audit(installation), IsEmpty());
    // Lines that move nothing, such as labour, give their warehouse a row of 0, which the documents do not
    // keep; every other figure stays.
    const QString sound = stockFigures(store);
    // This run may still add rows of 0, so its result is not checked; the next one must find
    // nothing to do.
    recountStock(store);
    EXPECT_EQ(stockFigures(store), sound);
    EXPECT_EQ(recountStock(store), 0);
    EXPECT_EQ(recountReceivables(store, {"", "ZZZZZZZZZZ"}), 0);
    EXPECT_EQ(recountPayables(store, {"", "ZZZZZZZZZZ"}, {"", "ZZZZZZZZZZ"}).purchases, 0);

    // Does three kinds of stock damage: a total raised by 3, a warehouse row removed and another
    // set to 77. These are the 3 corrections expected below. The index 1 avoids the first row,
    // which is the one removed.
    Transaction tx(store);
    tx.increase(st::goods.quantity, 3, st::goods.goodno == (*store.first(from(st::goods)))[st::goods.goodno]);
    tx.removeWhere(st::dgoods, hasId(st::dgoods, store.first(from(st::dgoods))->id()));
    tx.update({{st::dgoods.quantity, 77}}, hasId(st::dgoods, store.rows(from(st::dgoods))[1].id()));
    // Picks a document that has an allocation, so the added 25 contradicts a payment on record,
    // and a range from this number to itself repairs it.
    const QString paid = (*store.first(from(rv::cashvtra)))[rv::cashvtra.tradeno];
    tx.increase(rv::outrv.moneypay, 25, rv::outrv.tradeno == paid);
    tx.commit();
    ASSERT_THAT(audit(installation), testing::Not(IsEmpty()));

    EXPECT_EQ(recountStock(store), 3);
    EXPECT_EQ(stockFigures(store), sound);
    EXPECT_EQ(recountReceivables(store, {paid, paid}), 1);
    EXPECT_THAT(audit(installation), IsEmpty());
}

TEST_F(Recounts, ACounterIsSetForThePeriodOfItsOwnValueAndKeepsOneRow)
{
    // Two counter rows share the period 01130501, and the third has the shorter form with the
    // period 1305.
    add(rv::rseqno, {{rv::rseqno.seqno, "0113050105"}});
    add(rv::rseqno, {{rv::rseqno.seqno, "0113050109"}});
    add(rv::rseqno, {{rv::rseqno.seqno, "13050042"}});
    EXPECT_EQ(lastNumberOf(store, rv::rseqno, "01130501", 8), "0113050105");
    // The last argument says how many leading characters to compare, so the "xx" after 1305 plays
    // no part.
    EXPECT_EQ(lastNumberOf(store, rv::rseqno, "1305xx", 4), "13050042");
    EXPECT_EQ(lastNumberOf(store, st::iseqno, "1305", 4), "");
    EXPECT_EQ(refusalOf([&] { lastNumberOf(store, rv::rseqno, " ", 4); }), "S 請輸入年月或年月日");

    // Refused are a length of 9 or 7, letters, and a blank among the digits although the length of
    // 10 would fit.
    for (const char* wrong : {"011305011", "abcdefgh", "0113050", "01130501 5"})
        EXPECT_THAT(refusalOf([&] { periodOf(wrong); }).toStdString(), testing::HasSubstr("不符")) << wrong;
    // Ten digits give a period of eight, eight digits a period of four; the rest is the running
    // number.
    EXPECT_EQ(periodOf("0113050120"), "01130501");
    EXPECT_EQ(periodOf("13050050"), "1305");

    setCounter(store, rv::rseqno, "0113050120");
    // Both rows of the period 01130501 give way to a single one with the new value, and the row of
    // 1305 is untouched.
    EXPECT_THAT(stored(rv::rseqno.seqno), ElementsAre("0113050120", "13050042"));
    EXPECT_TRUE(hasPeriod(store, rv::rseqno, "13050099"));
    EXPECT_FALSE(hasPeriod(store, rv::rseqno, "0113060101"));
    // No row has the period 01130601 yet, so one is added and the others stay.
    setCounter(store, rv::rseqno, "0113060101");
    EXPECT_THAT(stored(rv::rseqno.seqno), ElementsAre("0113050120", "13050042", "0113060101"));
}

} // namespace
} // namespace workshop

/*
 * Checks the posting rules without screens, calling them directly on a store. A batch is made by
 * newBatch, filled by loadDocuments, ticked with choose or chooseAll, turned into entries by
 * generate and written by saveBatch; a later step works on what the earlier ones left in the same
 * PostingBatch, so their order matters. Because the batch is held in memory until the save, tests
 * can alter entries by hand, let two workstations compete for the same documents, or kill a save
 * midway. Results are read back from the tables, such as the voucher numbers stamped on the
 * documents.
 */
#include "common/options/general.h"
#include "common/options/ledger.h"
#include "common/options/posting.h"
#include "common/options/trade.h"
#include "posting/rules/batch_numbers.h"
#include "posting/rules/posting_batch.h"
#include "schema/ledger/vouchers.h"
#include "schema/posting/customer_batches.h"
#include "schema/posting/templates.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"
#include "support/installation_test.h"
#include "support/second_process.h"

namespace workshop::posting {
namespace {

using namespace testing;
using ga::acc;
using ga::acitem;

// Gives each posting kind a template of three lines and leaves the documents to the tests, which
// add them with document or month.
class PostingTest : public InstallationTest {
public:
    const Date may{2024, 5, 1};

    PostingTest()
    {
        // With this off, merged vouchers take the day of posting, which the test of the groupings
        // expects to be 1 May.
        settings.set(option::postingByDocumentDate, false);
        // C1 and C2 exist as customers and as suppliers, so the same documents serve each kind.
        add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "大明汽車行"}});
        add(st::ctm, {{st::ctm.ctmno, "C2"}, {st::ctm.ctmname, "小華"}});
        add(st::sup, {{st::sup.supno, "C1"}, {st::sup.supname, "大明汽車行"}});
        add(st::sup, {{st::sup.supno, "C2"}, {st::sup.supname, "小華"}});
        for (const PostingKind* kind : postingKinds()) {
            // Debit the total, credit the amount and the tax.
            const QString code = kind->defaultTemplate;
            add(sg::model, {{sg::model.modelno, code}, {sg::model.mname, kind->caption}});
            // Receipts and payments: the total against cash and cheques.
            const bool goods = kind->sourceLines;
            // The total is number 3 for both sorts of document. This is the one line marked as
            // own, and the one whose account a partner's own account replaces in a later test.
            line(code, 1, "1131-000", 3, 0, true);
            // For goods 1 and 2 are amount and tax, for settlements 4 and 5 are cash and cheque,
            // so the credits add up to the debited total.
            line(code, 2, "4111-000", 0, goods ? 1 : 4);
            line(code, 3, "2194-000", 0, goods ? 2 : 5);
        }
    }

    void line(const QString& code, int place, const QString& account, int debit, int credit, bool own = false)
    {
        add(sg::modeli, {{sg::modeli.modelno, code},
                         {sg::modeli.line_no, place},
                         {sg::modeli.itemno, account},
                         {sg::modeli.dbno1, debit},
                         {sg::modeli.dbno2, credit},
                         {sg::modeli.smark, own}});
    }

    /// A goods document of that amount and tax, or a settlement of that much cash and cheque.
    void document(const PostingKind& kind, const QString& number, const QString& partner, const Date& day,
                  const Decimal& amount, const Decimal& tax = {}, int taxmark = 1)
    {
        std::vector<Assignment> values{
            {documentNumber(kind), number}, {documentPartner(kind), partner}, {documentDate(kind), day}};
        // sourceLines tells the goods kinds apart and so decides which of the two casts below is
        // valid.
        if (kind.sourceLines) {
            const auto& source = static_cast<const BilledHeader&>(sourceTable(kind));
            values.insert(values.end(), {{source.taxmark, Decimal(taxmark)},
                                         {source.amount, amount},
                                         {source.tax, tax},
                                         {source.tamount, amount + tax}});
        } else {
            // Here amount goes in as cash and tax as cheque: 1000 and 50 make a settlement of
            // 1050, the same total as for goods.
            const auto& source = static_cast<const SettlementHeader&>(sourceTable(kind));
            values.insert(values.end(),
                          {{source.cashpay, amount}, {source.checkpay, tax}, {source.totpay, amount + tax}});
        }
        add(sourceTable(kind), values);
    }

    /// May's documents of the kind: three in May, one in June.
    void month(const PostingKind& kind)
    {
        // With tax the documents of May come to 1050, 2100 and 420, together 3570.
        document(kind, "S1", "C1", {2024, 5, 3}, 1000_d, 50_d);
        document(kind, "S2", "C2", {2024, 5, 10}, 2000_d, 100_d);
        document(kind, "S3", "C1", {2024, 5, 20}, 400_d, 20_d);
        // Falls after 31 May, the end of the period in loaded, and must stay unposted.
        document(kind, "S4", "C1", {2024, 6, 2}, 700_d, 35_d);
    }

    PostingBatch loaded(const PostingKind& kind, Store& from, Grouping grouping = Grouping::EachDocument)
    {
        PostingBatch batch = newBatch(from, kind, may);
        // Period and grouping go into the header first, because the steps that follow read them
        // there.
        batch.header.set(kind.batch.bdate, may).set(kind.batch.edate, Date(2024, 5, 31));
        batch.header.set(kind.batch.trantype, static_cast<int>(grouping));
        loadDocuments(from, settings, batch);
        chooseAll(batch);
        return batch;
    }

    QString voucherOf(const PostingKind& kind, const QString& number) const
    {
        return store.lookUp(documentVoucher(kind), documentNumber(kind), number);
    }

    /// Each stored voucher balances, against its own lines too.
    void expectBalancedVouchers() const
    {
        // With no voucher stored the loop checks nothing, so the callers also count the vouchers.
        for (const Row& voucher : store.rows(from(acc))) {
            const QString number = voucher[acc.accno];
            const RowSet lines = store.rows(from(acitem).where(acitem.accno == number));
            EXPECT_EQ(voucher[acc.tpricea], voucher[acc.tpriceb]) << number.toStdString();
            EXPECT_EQ(lines.sum(acitem.pricea), voucher[acc.tpricea]) << number.toStdString();
            EXPECT_EQ(lines.sum(acitem.priceb), voucher[acc.tpriceb]) << number.toStdString();
            for (const Row& line : lines)
                EXPECT_EQ(line[acitem.accdate], voucher[acc.accdate]);
        }
    }
};

// A class of its own, so that the parameter applies to its test alone and the others run once, on
// plain PostingTest.
class EveryKind : public PostingTest, public WithParamInterface<const PostingKind*> {};

TEST_P(EveryKind, PostsTheChosenDocumentsOfAMonth)
{
    const PostingKind& kind = *GetParam();
    month(kind);
    PostingBatch batch = loaded(kind, store);
    // The last of the kind's totals is the grand total; going through the pointer avoids naming a
    // column that differs by kind.
    const Number& total = *kind.totals.back().batch;
    ASSERT_EQ(batch.taken.size(), 3);
    EXPECT_EQ(batch.header[total], 3570_d);
    choose(batch, 1, false);
    EXPECT_EQ(batch.header[total], 1470_d);
    generate(store, settings, batch);
    // Two documents by three template lines; no amount is zero here, so no line drops out.
    ASSERT_EQ(batch.entries.size(), 6);
    EXPECT_THAT(batch.entries[0][kind.entries.memo].toStdString(), StartsWith("大明汽車"));
    EXPECT_THAT(batch.entries[0][kind.entries.memo].toStdString(), EndsWith("-S1"));

    const QString tranno = saveBatch(store, settings, batch, may);
    EXPECT_EQ(tranno, QString(kind.letter) + "00001");
    expectBalancedVouchers();
    EXPECT_EQ(store.count(from(acc).where(acc.acsource == kind.source)), 2);
    const QString first = voucherOf(kind, "S1");
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(voucherOf(kind, "S3"), first);
    EXPECT_EQ(voucherOf(kind, "S2"), "");
    EXPECT_EQ(voucherOf(kind, "S4"), "");
    EXPECT_EQ(store.lookUp(kind.voucherPartner, acc.accno, first), "C1");
    EXPECT_EQ(store.count(from(kind.taken).where(kind.taken.tranno == tranno && kind.taken.accno == first)),
              1);
    EXPECT_EQ(store.count(from(kind.entries).where(kind.entries.tranno == tranno)), 6);

    // What is posted is never loaded again; the unticked one is.
    PostingBatch next = loaded(kind, store);
    ASSERT_EQ(next.taken.size(), 1);
    EXPECT_EQ(next.taken[0][kind.taken.document()], "S2");
    EXPECT_EQ(next.header[kind.batch.tranno], QString(kind.letter) + "00002");
}

INSTANTIATE_TEST_SUITE_P(Posting, EveryKind, ValuesIn(postingKinds()),
                         [](const auto& info) { return info.param->name.toStdString(); });

TEST_F(PostingTest, TheSecondWorkstationIsToldWhichDocumentWasPostedAndWritesNothing)
{
    Workstation other = anotherWorkstation();
    month(salesPosting);
    PostingBatch mine = loaded(salesPosting, store);
    // Both load before either saves, so both hold the same three documents as unposted.
    PostingBatch theirs = loaded(salesPosting, other.installation.store);
    generate(store, settings, mine);
    generate(other.installation.store, other.installation.settings, theirs);

    saveBatch(store, settings, mine, may);
    const QString voucher = voucherOf(salesPosting, "S1");
    const int vouchers = store.count(from(acc));
    try {
        saveBatch(other.installation.store, other.installation.settings, theirs, may);
        FAIL() << "posted twice";
    } catch (const Refusal& refusal) {
        EXPECT_THAT(refusal.message().toStdString(), HasSubstr("已轉過傳票"));
        EXPECT_THAT(refusal.message().toStdString(), HasSubstr(voucher.toStdString()));
    }
    EXPECT_EQ(store.count(from(acc)), vouchers);
    EXPECT_EQ(store.count(from(sg::outpacc)), 1);
    EXPECT_EQ(theirs.header[sg::outpacc.tranno], "A00001") << "the batch stays new";
}

TEST_F(PostingTest, ASaveKilledHalfWayLeavesNoVoucherAndNoStamp)
{
    // Numbers are padded to three digits, S001 to S060. Sixty documents give the save enough work
    // for many kills to fall inside it.
    for (int number = 1; number <= 60; ++number)
        document(salesPosting, QString("S%1").arg(number, 3, 10, QChar('0')), "C1", {2024, 5, 3}, 100_d, 5_d);
    const auto stamped = [&] { return store.count(from(st::outp).where(st::outp.accno != "")); };

    // Killed ever later in the save's work, until a save gets through.
    bool killedAfterNumbering = false;
    // Each round lets the save live one pulse longer. A killed round must leave the documents
    // unposted, so the next one starts from the same sixty.
    for (int pulses = 1;; ++pulses) {
        // A real process is needed: SIGKILL gives it no chance to roll back or run destructors, so
        // only what reached the store counts.
        SecondProcess other([&](SecondProcess&) {
            Workstation own = anotherWorkstation();
            Store& theirs = own.installation.store;
            int seen = 0;
            theirs.onWork([&] {
                // Pulses outside a transaction are not counted, and seen runs on from one
                // transaction to the next. With pulses at 3 the process dies at the third one
                // inside.
                if (theirs.inTransaction() && ++seen == pulses)
                    raise(SIGKILL);
            });
            PostingBatch batch = newBatch(theirs, salesPosting, may);
            batch.header.set(sg::outpacc.bdate, may).set(sg::outpacc.edate, Date(2024, 5, 31));
            loadDocuments(theirs, own.installation.settings, batch);
            chooseAll(batch);
            generate(theirs, own.installation.settings, batch);
            saveBatch(theirs, own.installation.settings, batch, may);
        });
        const bool saved = other.succeeds();
        if (saved) {
            EXPECT_EQ(store.count(from(acc)), 60);
            EXPECT_EQ(stamped(), 60);
            EXPECT_EQ(store.count(from(sg::outpacc)), 1);
            expectBalancedVouchers();
            break;
        }
        EXPECT_EQ(store.count(from(acc)), 0) << pulses;
        EXPECT_EQ(store.count(from(acitem)), 0) << pulses;
        EXPECT_EQ(stamped(), 0) << pulses;
        EXPECT_EQ(store.count(from(sg::outpacc)), 0) << pulses;
        // Rows in seqno with no voucher stored mean that numbers were committed ahead of the
        // batch, so a kill came after the numbering.
        killedAfterNumbering = killedAfterNumbering || store.count(from(ga::seqno)) > 0;
        ASSERT_LT(pulses, 10000) << "the save never ends";
    }
    EXPECT_TRUE(killedAfterNumbering) << "some kill fell inside the writing of the batch";
}

TEST_F(PostingTest, ChangesAfterGeneratingAskForANewGeneration)
{
    month(salesPosting);
    PostingBatch batch = loaded(salesPosting, store);
    generate(store, settings, batch);
    // The entries still include S3, which is no longer ticked, so saving them would post an
    // unchosen document.
    choose(batch, 2, false);
    EXPECT_THROW(saveBatch(store, settings, batch, may), Refusal);
    // Restoring the tick does not help, because the grouping has changed since the entries were
    // made.
    batch.header.set(sg::outpacc.trantype, 3);
    choose(batch, 2, true);
    EXPECT_THROW(saveBatch(store, settings, batch, may), Refusal);
    EXPECT_EQ(store.count(from(sg::tseqno)), 0) << "no number was taken";
    EXPECT_EQ(store.count(from(ga::seqno)), 0);
}

TEST_F(PostingTest, EachVoucherMustBalanceAndHaveAccountsAndDates)
{
    month(salesPosting);
    PostingBatch batch = loaded(salesPosting, store);
    generate(store, settings, batch);
    // Ten more on the first voucher's debit and the second's credit: the batch balances, its vouchers do not.
    batch.entries[0].set(sg::outpacc2.pricea, batch.entries[0][sg::outpacc2.pricea] + 10);
    // Entry 0 is the debit of S1 and entry 4 the credit of the amount of S2: 1060 against 1050,
    // and 2100 against 2110.
    batch.entries[4].set(sg::outpacc2.priceb, batch.entries[4][sg::outpacc2.priceb] + 10);
    EXPECT_THROW(saveBatch(store, settings, batch, may), Refusal);
    // Puts the amounts back, so that the blank account alone can cause the next refusal.
    batch.entries[4].set(sg::outpacc2.priceb, batch.entries[4][sg::outpacc2.priceb] - 10);
    batch.entries[0].set(sg::outpacc2.pricea, batch.entries[0][sg::outpacc2.pricea] - 10);
    batch.entries[1].set(sg::outpacc2.itemno, "");
    EXPECT_THROW(saveBatch(store, settings, batch, may), Refusal);
    EXPECT_EQ(store.count(from(sg::tseqno)), 0);
}

TEST_F(PostingTest, LinesTypedIntoABatchThatChoseNothingMakeAVoucherOfTheirOwn)
{
    month(salesPosting);
    PostingBatch batch = newBatch(store, salesPosting, may);
    // No document is behind these lines, so date, account and amounts are all set by hand; 300 on
    // each side makes the voucher balance.
    for (const auto& [account, debit, credit] :
         {std::tuple{"1101-000", 300_d, 0_d}, std::tuple{"4111-000", 0_d, 300_d}})
        batch.entries.append()
            .set(sg::outpacc2.accdate, may)
            .set(sg::outpacc2.itemno, account)
            .set(sg::outpacc2.pricea, debit)
            .set(sg::outpacc2.priceb, credit);
    batch.entries.append(); // the blank line to type into, which the save drops
    saveBatch(store, settings, batch, may);
    EXPECT_EQ(store.count(from(acc)), 1);
    EXPECT_EQ(store.count(from(acitem)), 2);
    expectBalancedVouchers();
    // The documents of May are on file but were not loaded, so none may be stamped.
    EXPECT_EQ(store.count(from(st::outp).where(st::outp.accno != "")), 0);
}

TEST_F(PostingTest, GroupingsMakeVouchersOfDocumentsOfPartnersOrOfAll)
{
    // One grouping with the vouchers it should give for the documents of May.
    struct Case {
        Grouping grouping;
        int vouchers;
        QStringList numbers; ///< the document number of each voucher
    };
    // All takes S1 to S3 together. EachPartner puts S1 and S3 of C1 in one voucher and S2 of C2 in
    // another; a merged voucher bears the number of its first document.
    for (const Case& test : {Case{Grouping::All, 1, {"S1"}}, Case{Grouping::EachPartner, 2, {"S1", "S2"}}}) {
        SCOPED_TRACE(static_cast<int>(test.grouping));
        Transaction tx(store);
        // Removes what the round before posted, documents included, since month adds S1 to S4
        // again.
        for (const Table* table : std::initializer_list<const Table*>{
                 &acc, &acitem, &sg::outpacc, &sg::outpacc1, &sg::outpacc2, &st::outp})
            tx.removeWhere(*table, {});
        tx.commit();
        month(salesPosting);
        PostingBatch batch = loaded(salesPosting, store, test.grouping);
        generate(store, settings, batch);
        EXPECT_EQ(batch.entries[0][sg::outpacc2.accdate], may) << "the day of posting";
        saveBatch(store, settings, batch, may);
        expectBalancedVouchers();
        EXPECT_EQ(store.count(from(acc)), test.vouchers);
        EXPECT_EQ(stored(acc.tradeno), std::vector<QString>(test.numbers.begin(), test.numbers.end()));
        EXPECT_EQ(voucherOf(salesPosting, "S1"), voucherOf(salesPosting, "S3"));
        EXPECT_FALSE(voucherOf(salesPosting, "S2").isEmpty());
    }
}

TEST_F(PostingTest, AMergedBatchWithoutLinesWritesNoVoucherAndStampsNothing)
{
    month(salesPosting);
    PostingBatch batch = loaded(salesPosting, store, Grouping::All);
    // No template 77 exists, so generation finds no lines.
    batch.header.set(sg::outpacc.modelno, "77");
    generate(store, settings, batch);
    EXPECT_TRUE(batch.entries.isEmpty());
    // An empty set of entries is not refused, but the ticked documents must stay unposted.
    saveBatch(store, settings, batch, may);
    EXPECT_EQ(store.count(from(acc)), 0);
    EXPECT_EQ(voucherOf(salesPosting, "S1"), "");
}

TEST_F(PostingTest, PartnersOwnAccountsReplaceThoseOfTheTemplateByTheirFirstFourCharacters)
{
    // 1131-001 shares 1131 with the first template line and takes its place; 1121-001 matches no
    // line of this template.
    add(sg::ctmitem,
        {{sg::ctmitem.ctmno, "C1"}, {sg::ctmitem.itemno1, "1131-001"}, {sg::ctmitem.itemno2, "1121-001"}});
    month(salesPosting);
    PostingBatch batch = loaded(salesPosting, store);
    generate(store, settings, batch);
    EXPECT_EQ(batch.entries[0][sg::outpacc2.itemno], "1131-001");
    EXPECT_EQ(batch.entries[3][sg::outpacc2.itemno], "1131-000") << "C2 has no accounts of its own";
}

TEST_F(PostingTest, LoadingWorksTaxOutOfTwoPartInvoicesAndOutOfAGoodsCode)
{
    // Taxmark 2 with no tax of its own: the tax is worked out of the 1050, 5% being 52.5 and
    // rounded to 53, which leaves 997.
    document(salesPosting, "S1", "C1", may, 1050_d, {}, 2);
    document(salesPosting, "S2", "C1", may, 1000_d, 50_d);
    add(st::opitem, {{st::opitem.tradeno, "S2"},
                     {st::opitem.goodno, "TAX"},
                     {st::opitem.tradeqty, 1_d},
                     {st::opitem.saleprice, 30_d}});
    settings.set(option::voucherTaxWorkedBack, true);
    PostingBatch batch = loaded(salesPosting, store);
    EXPECT_EQ(batch.taken[0][sg::outpacc1.tax], 53_d);
    EXPECT_EQ(batch.taken[0][sg::outpacc1.amount], 997_d);
    EXPECT_EQ(batch.taken[1][sg::outpacc1.tax], 50_d);

    settings.set(option::outputTaxFromGoods, true);
    settings.set(option::outputTaxGoods, "TAX");
    // Loads again into the same batch, replacing its rows, so the new options take effect on the
    // same two documents.
    loadDocuments(store, settings, batch);
    EXPECT_EQ(batch.taken[0][sg::outpacc1.tax], 53_d) << "no line of the goods code";
    EXPECT_EQ(batch.taken[1][sg::outpacc1.tax], 30_d);
    // The total of 1050 stays fixed: less the 30 of the goods line it leaves 1020.
    EXPECT_EQ(batch.taken[1][sg::outpacc1.amount], 1020_d);
}

TEST_F(PostingTest, ATypedNumberReplacesTheWholeRow)
{
    month(salesPosting);
    change({{st::outp.accno, "A13050009"}}, st::outp.tradeno == "S4");
    PostingBatch batch = loaded(salesPosting, store);
    // Takes S3 out, because a number already in the batch is refused.
    batch.taken.remove(2);
    // A leftover of S1 that must not survive in the row of S3, and neither must the tick set next.
    batch.taken[0].set(sg::outpacc1.curtype, "USD");
    choose(batch, 0, true);
    typeDocument(store, batch, 0, "S3");
    EXPECT_EQ(batch.taken[0][sg::outpacc1.tradeno], "S3");
    EXPECT_THAT(batch.taken[0][sg::outpacc1.amount], Eq(400_d));
    EXPECT_EQ(batch.taken[0][sg::outpacc1.curtype], "");
    EXPECT_FALSE(batch.taken[0][sg::outpacc1.tranmark]);
    EXPECT_EQ(batch.header[sg::outpacc.tamountt], 2100_d) << "S2 alone is chosen";
    EXPECT_THROW(typeDocument(store, batch, 1, "S3"), Refusal) << "already in the batch";
    EXPECT_THROW(typeDocument(store, batch, 1, "S8"), Refusal) << "not on file";
    try {
        typeDocument(store, batch, 1, "S4");
        FAIL();
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.message(), "S此銷貨單已轉過傳票A13050009 ,請重新輸入");
    }
}

TEST_F(PostingTest, BatchNumbersStepOverThoseInUseByAGrowingStep)
{
    add(sg::tseqno, {{sg::tseqno.outbseqno, "B00100"}});
    for (const QString number : {"B00101", "B00102", "B00104"})
        add(sg::outbacc, {{sg::outbacc.tranno, number}});
    // 101 is taken, one further 102 too, two further 104 too, three further 107 is free.
    EXPECT_EQ(previewBatchNumber(store, salesReturnPosting), "B00107");
    // Each kind counts in its own column of tseqno, and the one for sales is blank.
    EXPECT_EQ(previewBatchNumber(store, salesPosting), "A00001");
    Transaction tx(store);
    // Taking gives the number previewed and moves the counter, so the next search starts after 107
    // and finds 108 at once.
    EXPECT_EQ(takeBatchNumber(tx, salesReturnPosting), "B00107");
    tx.commit();
    EXPECT_EQ(previewBatchNumber(store, salesReturnPosting), "B00108");
}

TEST_F(PostingTest, TemplateNumbersSkipThoseInUseAndEndAt99)
{
    // The fixture holds 01 to 06 with the counter blank.
    EXPECT_EQ(previewTemplateNumber(store), "07");
    // 98 is followed by 99. With that used there is no higher number of two digits, so the search
    // goes back to the lowest free one, past 01 to 06.
    add(sg::tseqno, {{sg::tseqno.modelno, "98"}});
    EXPECT_EQ(previewTemplateNumber(store), "99");
    add(sg::model, {{sg::model.modelno, "99"}});
    EXPECT_EQ(previewTemplateNumber(store), "07") << "a free one below the counter";
}

TEST_F(PostingTest, ReceiptsMakeAVoucherForEachCustomerAndMonthWithTheRemarkFirst)
{
    change({{sg::modeli.remark, "收款"}}, sg::modeli.modelno == "05" && sg::modeli.line_no == 1);
    line("05", 4, "2131-000", 0, 21); // the total less the cash
    const auto receipt = [&](const QString& number, const QString& month, const Decimal& cash,
                             const Decimal& advance) {
        add(st::cashin, {{st::cashin.cashino, number},
                         {st::cashin.ctmno, "C1"},
                         {st::cashin.datadate, may},
                         {st::cashin.monthsec, month},
                         {st::cashin.cashpay, cash},
                         {st::cashin.prepay, advance},
                         {st::cashin.totpay, cash + advance}});
    };
    // One customer but three months, one of them blank: even grouped by partner they need three
    // vouchers.
    receipt("R1", "1304", 100_d, 20_d);
    receipt("R2", "1305", 50_d, {});
    receipt("R3", "", 70_d, {});
    PostingBatch batch = loaded(receiptPosting, store, Grouping::EachPartner);
    generate(store, settings, batch);
    // Amounts of zero give no line, and there are no cheques: R3 has two entries, R1 three and R2
    // two, in that order.
    ASSERT_EQ(batch.entries.size(), 7) << "the advance of R1 alone gives a fourth line";
    // Without a month first; the remark keeps its width.
    EXPECT_EQ(batch.entries[0][sg::cashiac2.memo], "收款      大明汽車    -R3");
    // The name is cut to four characters and followed by the month, for which R3 has blanks of the
    // same width.
    EXPECT_EQ(batch.entries[2][sg::cashiac2.memo], "收款      大明汽車1304-R1");
    EXPECT_EQ(batch.entries[4][sg::cashiac2.priceb], 20_d);
    saveBatch(store, settings, batch, may);
    expectBalancedVouchers();
    EXPECT_EQ(store.count(from(acc).where(acc.acsource == "收沖轉帳")), 3);
    EXPECT_NE(store.lookUp(st::cashin.accno, st::cashin.cashino, "R1"),
              store.lookUp(st::cashin.accno, st::cashin.cashino, "R2"));

    // A month filter loads that month alone.
    receipt("R4", "1305", 10_d, {});
    // Built without loaded, as the month must be in the header before the load. R2 has this month
    // too but is already posted.
    PostingBatch next = newBatch(store, receiptPosting, may);
    next.header.set(sg::cashiacc.monthsec, "1305");
    loadDocuments(store, settings, next);
    ASSERT_EQ(next.taken.size(), 1);
    EXPECT_EQ(next.taken[0][sg::cashiac1.cashino], "R4");
}

} // namespace
} // namespace workshop::posting

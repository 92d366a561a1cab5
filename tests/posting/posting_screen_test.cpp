/*
 * Takes posting kinds through their screens from loading documents to the printed journal, with
 * checks on the grids and on the stored tables. Two parameterised fixtures store partners, a
 * template and three documents, one for goods kinds and one for receipts and payments, as their
 * source tables have different amount columns. The path through the screen is new batch, period,
 * load, tick, generate, and F3 to save. Loaded entries come from ticked documents alone, and a
 * saved document carries its voucher number, which voucherOf reads back.
 */
#include "posting/rules/posting_kinds.h"
#include "schema/ledger/vouchers.h"
#include "schema/posting/templates.h"
#include "schema/trade/customers.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"
#include "support/screens/screen_test.h"

namespace workshop::posting {
namespace {

using namespace testing;
using ga::acc;
using ga::acitem;

// Set up for a kind whose documents are goods headers with amount, tax and total; the kind comes
// in as the test parameter.
class PostingScreen : public ScreenTest, public WithParamInterface<const PostingKind*> {
public:
    // Bound before the constructor body runs, which already needs it for the template number and
    // the source table.
    const PostingKind& kind = *GetParam();

    PostingScreen()
    {
        // The same number as customer and as supplier, so the documents of sales and purchases
        // alike find their partner.
        add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "大明汽車行"}});
        add(st::sup, {{st::sup.supno, "C1"}, {st::sup.supname, "大明汽車行"}});
        const QString code = kind.defaultTemplate;
        add(sg::model, {{sg::model.modelno, code}});
        // Debits the total (3) and credits the amount (1) and the tax (2): S1 gives 1050 against
        // 1000 and 50.
        line(code, 1, "1131-000", 3, 0);
        line(code, 2, "4111-000", 0, 1);
        line(code, 3, "2194-000", 0, 2);
        document("S1", {2024, 5, 3}, 1000_d);
        document("S2", {2024, 5, 10}, 2000_d);
        document("S3", {2024, 5, 20}, 400_d);
    }

    // debit and credit are the numbers of the amounts to take, 0 for the side that stays empty.
    void line(const QString& code, int place, const QString& account, int debit, int credit)
    {
        add(sg::modeli, {{sg::modeli.modelno, code},
                         {sg::modeli.line_no, place},
                         {sg::modeli.itemno, account},
                         {sg::modeli.dbno1, debit},
                         {sg::modeli.dbno2, credit}});
    }
    void document(const QString& number, const Date& day, const Decimal& amount)
    {
        // The cast holds only for kinds with a BilledHeader as source, so the suites must be
        // instantiated with goods kinds alone.
        const auto& source = static_cast<const BilledHeader&>(sourceTable(kind));
        const Decimal tax = amount.percent(5);
        add(source, {{documentNumber(kind), number},
                     {documentPartner(kind), "C1"},
                     {documentDate(kind), day},
                     {source.taxmark, 1_d},
                     {source.amount, amount},
                     {source.tax, tax},
                     {source.tamount, amount + tax}});
    }
    // Reads the number that saving stamps on the source document; it is empty as long as the
    // document is unposted.
    QString voucherOf(const QString& number) const
    {
        return store.lookUp(documentVoucher(kind), documentNumber(kind), number);
    }
    // Labels differ between kinds in two characters: for sales, 單號 becomes 銷貨單號.
    QString caption(const QString& suffix) const
    {
        const QString page = kind.posted.mid(2, 2); // 銷貨, 銷退, 進貨 or 進退
        return page + suffix;
    }
};

TEST_P(PostingScreen, LoadsAMonthPostsTheTickedDocumentsAndLeavesTheUntickedOne)
{
    person.open(kind.name);
    person.press("新增");
    person.enter(caption("日期: 從"), "113.05.01").enter("至", "113.05.31");
    // Both return kinds share one load caption, so it cannot be built from the name of the page.
    const bool returns = &kind == &salesReturnPosting || &kind == &purchaseReturnPosting;
    person.press(returns ? QString("讀入退貨資料") : "讀入" + caption("資料"));
    ASSERT_THAT(person.column(caption("單號")), ElementsAre("S1", "S2", "S3"));
    person.press("全選");
    // Clicking a ticked cell unticks it. That leaves S1 and S3, and the sum shown is before tax:
    // 1000 + 400.
    person.clickCell(1, "選取");
    EXPECT_EQ(person.text("合計:"), "1,400");
    person.press("產生傳票");
    EXPECT_THAT(person.column("科目代號"),
                ElementsAre("1131-000", "4111-000", "2194-000", "1131-000", "4111-000", "2194-000"));
    prompter.answer("存檔完成", Answer::No);
    person.key(Qt::Key_F3);

    EXPECT_EQ(store.count(from(acc)), 2);
    for (const Row& voucher : store.rows(from(acc)))
        EXPECT_EQ(voucher[acc.tpricea], voucher[acc.tpriceb]);
    EXPECT_FALSE(voucherOf("S1").isEmpty());
    EXPECT_FALSE(voucherOf("S3").isEmpty());
    EXPECT_EQ(voucherOf("S2"), "");
    EXPECT_THAT(stored(acitem.line_no, acitem.accno == voucherOf("S3")), ElementsAre(1, 2, 3));
    EXPECT_EQ(person.text("轉帳單號"), QString(kind.letter) + "00001");
    // The row of S2 has gone from the saved batch, since only ticked documents are kept.
    EXPECT_THAT(person.column("傳票編號"), ElementsAre(voucherOf("S1"), voucherOf("S3")));

    // Each voucher of the batch prints on a page of its own, filled to ten lines.
    person.press("列印");
    const std::string vouchers = printed();
    EXPECT_EQ(std::ranges::count(vouchers, '\f'), 2);
    EXPECT_THAT(vouchers, HasSubstr(voucherOf("S1").toStdString()));
    EXPECT_THAT(vouchers, HasSubstr(voucherOf("S3").toStdString()));
    EXPECT_THAT(vouchers, HasSubstr("以下空白"));

    // The journal has them, and not the one left out.
    person.closeAll().open("pacc");
    const std::string journal = printed();
    // The journal carries totals with tax: 1000 + 50 and 400 + 20, while 2000 + 100 would betray
    // S2.
    EXPECT_THAT(journal, HasSubstr("1,050"));
    EXPECT_THAT(journal, HasSubstr("420"));
    EXPECT_THAT(journal, Not(HasSubstr("2,100")));
}

TEST_P(PostingScreen, TheEmptyVoucherGridOffersALineThatNeedsAnAccountAndADate)
{
    person.open(kind.name).press("新增");
    EXPECT_THAT(person.column("科目代號"), ElementsAre(""));
    // Equal amounts on both sides, so that the refusal cannot be about the balance.
    person.enterCell(0, "借方金額", "100").enterCell(0, "貸方金額", "100");
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages().join("|").toStdString(), HasSubstr("科目代號或傳票日期未輸入"));
    EXPECT_EQ(store.count(from(acc)), 0);
    EXPECT_EQ(store.count(from(kind.batch)), 0) << "no batch number was taken";
}

TEST_P(PostingScreen, LoadingShowsHowFarItHasComeAndMayBeStopped)
{
    person.open(kind.name).press("新增");
    person.enter(caption("日期: 從"), "113.05.01").enter("至", "113.05.31");
    const QString load = &kind == &salesReturnPosting || &kind == &purchaseReturnPosting
                             ? QString("讀入退貨資料")
                             : "讀入" + caption("資料");
    // Stops the next load only; the second press below runs to its end without a further setting.
    prompter.cancelProgressAfter(1);
    person.press(load);
    EXPECT_THAT(prompter.progressShown, Contains(load));
    EXPECT_THAT(person.column(caption("單號")), ElementsAre("")) << "a stopped load changes nothing";
    person.press(load);
    EXPECT_THAT(person.column(caption("單號")), ElementsAre("S1", "S2", "S3"));
}

// Receipts and payments have no sourceLines and are left to the settlement fixture.
std::vector<const PostingKind*> goodsKinds()
{
    std::vector<const PostingKind*> kinds;
    for (const PostingKind* kind : postingKinds())
        if (kind->sourceLines)
            kinds.push_back(kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Posting, PostingScreen, ValuesIn(goodsKinds()),
                         [](const auto& info) { return info.param->name.toStdString(); });

using PurchaseVoucherLines = PostingScreen;

// The alias gives the fixture a second suite name, so this test can be instantiated for purchases
// alone.
TEST_P(PurchaseVoucherLines, AnInsertedLineBelongsToTheDocumentOfTheLineBeforeIt)
{
    person.open(kind.name).press("新增");
    person.enter(caption("日期: 從"), "113.05.01").enter("至", "113.05.31");
    person.press("讀入" + caption("資料"));
    person.clickCell(0, "選取").clickCell(2, "選取");
    person.press("產生傳票");
    ASSERT_EQ(person.column("科目代號").size(), 6);
    // Freight on the first purchase, paid in cash.
    person.clickCell(2, "科目代號").press("插入一行");
    // The new line stands at index 3, between the last entry of S1 and the first of S3, so it
    // could be taken for either document.
    person.enterCell(3, "科目代號", "5121-000").enterCell(3, "借方金額", "30");
    person.press("插入一行");
    // Cash balances the freight, keeping the voucher even at 1050 + 30 on each side.
    person.enterCell(4, "科目代號", "1101-000").enterCell(4, "貸方金額", "30");
    prompter.answer("存檔完成", Answer::No);
    person.key(Qt::Key_F3);

    const QString first = voucherOf("S1");
    ASSERT_FALSE(first.isEmpty());
    EXPECT_THAT(stored(acitem.accno, acitem.itemno == "5121-000" || acitem.itemno == "1101-000"),
                ElementsAre(first, first));
    EXPECT_THAT(stored(acitem.tradeno, acitem.itemno == "5121-000"), ElementsAre("S1"));
    EXPECT_EQ(store.count(from(acc)), 2);
    EXPECT_EQ(store.lookUp(acc.tpricea, acc.accno, first), 1080_d);
}

INSTANTIATE_TEST_SUITE_P(Posting, PurchaseVoucherLines, Values(&purchasePosting),
                         [](const auto& info) { return info.param->name.toStdString(); });

// Set up for receipts and payments, whose headers hold cash, cheque and total instead of amount
// and tax.
class SettlementPostingScreen : public ScreenTest, public WithParamInterface<const PostingKind*> {
public:
    const PostingKind& kind = *GetParam();

    SettlementPostingScreen()
    {
        add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "大明汽車行"}});
        add(st::sup, {{st::sup.supno, "C1"}, {st::sup.supname, "大明汽車行"}});
        const QString code = kind.defaultTemplate;
        add(sg::model, {{sg::model.modelno, code}});
        // Cash and cheques against the total.
        add(sg::modeli, {{sg::modeli.modelno, code},
                         {sg::modeli.line_no, 1},
                         {sg::modeli.itemno, "1101-000"},
                         {sg::modeli.dbno1, 4}});
        add(sg::modeli, {{sg::modeli.modelno, code},
                         {sg::modeli.line_no, 2},
                         {sg::modeli.itemno, "1121-000"},
                         {sg::modeli.dbno1, 5}});
        // The credit of the total, 150, meets the debits of 100 cash and 50 cheque.
        add(sg::modeli, {{sg::modeli.modelno, code},
                         {sg::modeli.line_no, 3},
                         {sg::modeli.itemno, "1131-000"},
                         {sg::modeli.dbno2, 3}});
        const auto& source = static_cast<const SettlementHeader&>(sourceTable(kind));
        int day = 3;
        // day is raised before it is used: the documents fall on 8, 13 and 18 May, inside the
        // period the test enters.
        for (const QString number : {"R1", "R2", "R3"})
            add(source, {{documentNumber(kind), number},
                         {documentPartner(kind), "C1"},
                         {documentDate(kind), Date(2024, 5, day += 5)},
                         {source.monthsec, "1305"},
                         {source.cashpay, 100_d},
                         {source.checkpay, 50_d},
                         {source.totpay, 150_d}});
    }
    QString voucherOf(const QString& number) const
    {
        return store.lookUp(documentVoucher(kind), documentNumber(kind), number);
    }
};

TEST_P(SettlementPostingScreen, LoadsAMonthPostsTheTickedDocumentsAndLeavesTheUntickedOne)
{
    const QString start = &kind == &receiptPosting ? "收款日期: 從" : "付款日期: 從";
    person.open(kind.name).press("新增");
    person.enter(start, "113.05.01").enter("至", "113.05.31").enter("帳款月份", "1305");
    person.press("讀入沖帳資料");
    ASSERT_THAT(person.column("沖帳序號"), ElementsAre("R1", "R2", "R3"));
    person.clickCell(0, "選取").clickCell(2, "選取");
    // The sum of the cash of R1 and R3, 100 each; with the cheques it would be 300.
    EXPECT_EQ(person.text("合計:"), "200");
    person.press("產生傳票");
    EXPECT_THAT(person.column("科目代號"),
                ElementsAre("1101-000", "1121-000", "1131-000", "1101-000", "1121-000", "1131-000"));
    prompter.answer("存檔完成", Answer::No);
    person.key(Qt::Key_F3);

    EXPECT_EQ(store.count(from(acc).where(acc.acsource == kind.source)), 2);
    for (const Row& voucher : store.rows(from(acc)))
        EXPECT_EQ(voucher[acc.tpricea], voucher[acc.tpriceb]);
    EXPECT_FALSE(voucherOf("R1").isEmpty());
    EXPECT_FALSE(voucherOf("R3").isEmpty());
    EXPECT_EQ(voucherOf("R2"), "");

    person.closeAll().open("pacc");
    const std::string journal = printed();
    EXPECT_THAT(journal, HasSubstr("1131-000"));
    EXPECT_THAT(journal, HasSubstr("150"));
}

INSTANTIATE_TEST_SUITE_P(Posting, SettlementPostingScreen, Values(&receiptPosting, &paymentPosting),
                         [](const auto& info) { return info.param->name.toStdString(); });

} // namespace
} // namespace workshop::posting

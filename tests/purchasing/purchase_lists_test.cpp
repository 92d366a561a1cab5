/*
 * Checks the lists in which purchases and payments are looked up: the query of purchase lines, and
 * the browse lists for purchases and payments. The fixture books three purchases of two suppliers,
 * two of them on the same day, so that both the filters and the order of ties show. The payment is
 * saved through the settlement rules, not typed, before its browse list is opened.
 */
#include "accounts/rules/payment_settlement.h"
#include "schema/ledger/vouchers.h"
#include "support/payables_test.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using testing::ElementsAre;

struct PurchaseLists : ScreenTest, PayablesTest {
    PurchaseLists()
    {
        add(st::goods, {{st::goods.goodno, "OIL"}, {st::goods.goodname, "機油"}});
        purchase({"I00001", "S1", 100, "1305", Date(2024, 5, 3)});
        purchase({"I00002", "S2", 200, "1305", Date(2024, 5, 1)});
        purchase({"I00003", "S1", 300, "1305", Date(2024, 5, 3)});
        // Only I00003 gets an invoice number and a voucher; the voucher's memo is what the browse
        // list shows as its summary.
        change({{st::inp.recpno, "AB123"}, {st::inp.accno, "V1"}}, st::inp.tradeno == "I00003");
        add(ga::acc, {{ga::acc.accno, "V1"}, {ga::acc.memo, "進貨"}});
    }
};

TEST_F(PurchaseLists, TheLineQueryListsTheNewestFirstOfTheSupplierThatOpenedIt)
{
    person.open("lookinputall", "S1").key(Qt::Key_F3);
    // Both are of 2024/05/03, so the higher number comes first.
    EXPECT_THAT(person.column("進貨單號"), ElementsAre("I00003", "I00001"));
    EXPECT_THAT(person.column("發票號碼"), ElementsAre("AB123", ""));
    EXPECT_FALSE(person.isEnabled("廠商名稱"));
    // The name is locked while a code is present, so the code is cleared first.
    person.enter("廠商代號", "").enter("廠商名稱", "永豐汽材").key(Qt::Key_F3);
    EXPECT_THAT(person.column("進貨單號"), ElementsAre("I00002"));
    // Part of a name finds nothing; the whole name is needed.
    person.enter("廠商名稱", "永豐").key(Qt::Key_F3);
    EXPECT_EQ(prompter.takeMessages().last(), "查無資料");
}

TEST_F(PurchaseLists, TheBrowseListsSortUnpostedDocumentsFirstAndPickOne)
{
    person.open("lookinpbrs");
    EXPECT_THAT(person.column("進貨單號"), ElementsAre("I00001", "I00002", "I00003"));
    person.enter("排序欄位", "主要摘要");
    EXPECT_THAT(person.column("主要摘要"), ElementsAre("", "", "進貨"));
    person.enter("排序欄位", "進貨日期");
    // Here the tie on 05/03 runs in ascending number, unlike in the line query.
    EXPECT_THAT(person.column("進貨單號"), ElementsAre("I00002", "I00001", "I00003"));
    EXPECT_THAT(person.column("加值稅"), ElementsAre("零稅", "零稅", "零稅"));

    Record payment = newDocument(payments);
    payment.header.set(st::cashout.supno, "S2").set(st::cashout.cashpay, 200);
    payment.lines().append().set(st::cashotra.tradeno, "I00002").set(st::cashotra.tpay, 200);
    saveSettlement(paymentSettlement, installation, payment);
    person.closeAll().open("cashout").press("瀏灠");
    EXPECT_THAT(person.column("廠商名稱"), ElementsAre("永豐汽材"));
    EXPECT_EQ(person.press("確定").text("沖帳序號"), "P00001");
}

} // namespace
} // namespace workshop

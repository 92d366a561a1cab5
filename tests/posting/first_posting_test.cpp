// What the accountant of a new installation enters before the first posting, in that order.
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"
#include "schema/posting/templates.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using ga::acc;
using ga::items;

using FirstPosting = ScreenTest;

// Goes through the screens in the order of the work, each step using what the ones before stored:
// accounts, template, sale, voucher, journal.
TEST_F(FirstPosting, AccountsThenATemplateThenTheSalesOfTheDay)
{
    // The amounts that templates name are there from the start.
    EXPECT_EQ(store.lookUp(sg::dbsource.sname, sg::dbsource.dbno, 3), "單別總額");

    for (const auto& [code, name, side] :
         {std::tuple{"1131-000", "應收帳款", "+"}, std::tuple{"4111-000", "銷貨收入", "-"},
          std::tuple{"2194-000", "銷項稅額", "-"}})
        add(items, {{items.itemno, code}, {items.itemname, name}, {items.short_, side}});

    person.open("model").press("新增");
    EXPECT_EQ(person.text("分錄代號"), "01") << "the first template is the one that sales propose";
    person.enter("用途名稱", "銷貨轉帳");
    // The sources are numbers from dbsource: 3 is the total, 1 the amount and 2 the tax, so the
    // sale below gives 1050 debit against 1000 and 50 credit.
    person.addLine({{"科目代號", "1131-000"}, {"借方來源", "3"}});
    person.addLine({{"科目代號", "4111-000"}, {"貸方來源", "1"}});
    person.addLine({{"科目代號", "2194-000"}, {"貸方來源", "2"}});
    // The answer is set before F3 because the question comes up while the key is being handled.
    prompter.answer("是否繼續", Answer::No);
    person.key(Qt::Key_F3).closeAll();

    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "大明汽車行"}});
    // Dated today, because the posting screen is left with the period it proposes.
    add(st::outp, {{st::outp.tradeno, "S1"},
                   {st::outp.ctmno, "C1"},
                   {st::outp.tradedate, installation.today},
                   {st::outp.taxmark, 1_d},
                   {st::outp.amount, 1000_d},
                   {st::outp.tax, 50_d},
                   {st::outp.tamount, 1050_d}});

    person.open("outpacc").press("新增").press("讀入銷貨資料");
    EXPECT_EQ(person.text("分錄代號"), "01");
    person.press("全選").press("產生傳票");
    prompter.answer("存檔完成", Answer::No);
    person.key(Qt::Key_F3);
    // Posting stamps the voucher number on the sale; while it is empty there is no voucher to look
    // up, so the test stops here.
    const QString voucher = store.lookUp(st::outp.accno, st::outp.tradeno, "S1");
    ASSERT_FALSE(voucher.isEmpty());
    EXPECT_EQ(store.lookUp(acc.tpricea, acc.accno, voucher), 1050_d);

    // The books show it.
    person.closeAll().open("pacc");
    const std::string journal = printed();
    EXPECT_THAT(journal, HasSubstr("應收帳款"));
    EXPECT_THAT(journal, HasSubstr("1,050"));
}

} // namespace
} // namespace workshop

/*
 * Checks who gets an envelope for a month, first through envelopesFor and then on the screen,
 * where the list can be edited before it prints. The fixture's sales decide who is listed; the
 * edits made on the screen decide what reaches the fake printer.
 */
#include "accounts/rules/envelopes.h"
#include "support/receivables_test.h"
#include "support/reports/read_back.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// In May C1 has a settled and an open sale, C4 (not on file) one sale and C2 only an April sale.
struct Envelopes : ScreenTest, ReceivablesTest {
    Envelopes()
    {
        change({{st::ctm.addressc, "台北市中山路一段1號"},
                {st::ctm.areano, "104"},
                {st::ctm.attention, "王會計"}},
               st::ctm.ctmno == "C1");
        sale({"S00001", "C1", 1000, "1305"});
        sale({"S00002", "C1", 500, "1305"});
        // Paid in full, yet C1 keeps its envelope: buying in the month counts, not owing.
        change({{st::outp.moneypay, 1000}}, st::outp.tradeno == "S00001");
        sale({"S00003", "C4", 300, "1305"});
        sale({"S00004", "C2", 700, "1304"});
    }
};

TEST_F(Envelopes, OnePerCustomerWhoBoughtInTheMonthToTheAccountsDepartment)
{
    const auto listed = [&](const QString& month, const Range<QString>& customers) {
        return fieldsOf(envelopesFor(store, month, customers),
                        {envelope.ctmno, envelope.ctmname, envelope.attention, envelope.areano});
    };
    // C1 has two sales but one row, and its own contact 王會計 gives way to 會計部. C4 has no customer
    // record, so its name is empty, which leaves the two spaces.
    EXPECT_EQ(listed("1305", {"C1", "C9"}), "C1 順發車行 會計部 104 | C4  會計部");
    EXPECT_EQ(listed("1305XX", {"C2", "C3"}), "");
    EXPECT_EQ(listed("1304", {"", "C9"}), "C2 全興貨運 會計部");
    EXPECT_EQ(listed("", {"", "C9"}), "");
}

TEST_F(Envelopes, TheReviewedListPrintsWithoutBlankCodesAndCancelPrintsNothing)
{
    FakePrinter& printer = FakePrinter::of(installation);
    person.open("penvelop").enter("帳款月份", "1305").press("印表列印").key(Qt::Key_Escape);
    EXPECT_EQ(printer.takeText(), "");

    person.press("印表列印").enterCell(0, "收件者", "陳經理");
    person.addLine({{"客戶代號", ""}, {"客戶名稱", "沒有代號"}});
    person.addLine({{"客戶代號", "X1"}, {"客戶名稱", "新加的"}, {"地     址", "新竹市"}}).key(Qt::Key_F3);
    const QString text = QString::fromStdString(printer.takeText());
    EXPECT_THAT(text.toStdString(), HasSubstr("陳經理 收"));
    EXPECT_THAT(text.toStdString(), HasSubstr("新竹市"));
    EXPECT_THAT(text.toStdString(), Not(HasSubstr("沒有代號")));
    // C1, C4 and the added X1 make three envelopes, hence two form feeds; the line with the blank
    // code adds none.
    EXPECT_EQ(text.count('\f'), 2);

    // A month without sales lists nothing and says nothing.
    person.enter("帳款月份", "1212").press("印表列印");
    EXPECT_EQ(printer.takeText(), "");
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());
}

} // namespace
} // namespace workshop

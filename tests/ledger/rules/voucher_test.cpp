/*
 * Tests the numbering, clean-up, saving and deleting of vouchers and the copying of memos. The
 * fixture's chart stays but its vouchers are removed, so numbers start free. A test makes a draft,
 * passes it to saveVoucher and then reads both the draft, which the save changes in place, and the
 * tables. Numbers come from counters in seqno, and the settings decide their form, so tests switch
 * settings between steps and the order of those steps matters.
 */
#include "common/options/general.h"
#include "ledger/rules/voucher.h"
#include "ledger/rules/voucher_numbering.h"

#include "ledger_fixture.h"

namespace workshop {
namespace {

using namespace ledger;
using ga::acc;
using ga::acitem;
using ga::seqno;

struct Vouchers : LedgerFixture {
    Vouchers()
    {
        Transaction tx(store);
        tx.removeWhere(acitem, {});
        tx.removeWhere(acc, {});
        tx.commit();
    }

    // Takes a number and commits it, so the next call goes on from there. A refusal leaves the
    // function before the commit.
    QString take(const Date& day)
    {
        Transaction tx(store);
        const QString number = takeVoucherNumber(tx, settings, day);
        tx.commit();
        return number;
    }

    // Makes an unsaved voucher with lines numbered from 1. The header gets no number here; that is
    // left to the save or to the test.
    VoucherDraft draft(const std::vector<Line>& lines, const Date& day = {2024, 5, 21})
    {
        VoucherDraft made = newVoucher(day);
        double place = 0;
        for (const Line& line : lines)
            made.lines.append()
                .set(acitem.itemno, line.account)
                .set(acitem.pricea, line.debit)
                .set(acitem.priceb, line.credit)
                .set(acitem.memo, line.memo)
                .set(acitem.line_no, Decimal(static_cast<int>(++place)));
        return made;
    }
};

TEST_F(Vouchers, NumbersFollowTheDateAndStepOverNumbersThatVouchersHold)
{
    const Date may21{2024, 5, 21};
    // Looking at the next number does not use it up: the take that follows gives the same one.
    EXPECT_EQ(previewVoucherNumber(store, settings, may21), "A13050001");
    EXPECT_EQ(take(may21), "A13050001");
    EXPECT_EQ(stored(seqno.seqno), std::vector<QString>{"13050001"});
    // Numbers run by month, so an earlier day of May takes the next one, while June starts again
    // at 1. In A13050001 the 13 is from the Roc year 113, 05 is the month and 0001 the serial.
    EXPECT_EQ(take({2024, 5, 2}), "A13050002");
    EXPECT_EQ(take({2024, 6, 1}), "A13060001");

    // Held numbers are stepped over by one, two, three…, and those stepped over are never given.
    change({{seqno.seqno, "13050003"}}, seqno.seqno == "13050002");
    for (int serial = 4; serial <= 10; ++serial)
        add(acc, {{acc.accno, QString("A130500%1").arg(serial, 2, 10, QChar('0'))}});
    // From 3 the next is 4, which is held; steps of 1, 2 and 3 lead to 5, 7 and 10, all held, and
    // a step of 4 reaches 14. So 11 to 13 are skipped although they are free.
    EXPECT_EQ(take(may21), "A13050014");
    EXPECT_EQ(take(may21), "A13050015");

    const struct {
        VoucherNumbering mode;
        DateFormat format;
        const char* number;
    } modes[] = {
        {VoucherNumbering::ByDayLongYear, DateFormat::Roc, "0113052101"},
        {VoucherNumbering::ByDay, DateFormat::Roc, "1305210001"},
        {VoucherNumbering::ByDayLongYear, DateFormat::YearMonthDay, "2024052101"},
        {VoucherNumbering::ByDay, DateFormat::YearMonthDay, "2405210001"},
        // Posting numbers typed vouchers as by month; a month's prefix does not take a day's counters.
        {VoucherNumbering::Typed, DateFormat::Roc, "A13050016"},
    };
    // The loop leaves its last settings in force, so the format and the mode are set again below.
    for (const auto& [mode, format, number] : modes) {
        SCOPED_TRACE(number);
        settings.set(option::voucherNumbering, mode);
        settings.set(option::dateFormat, format);
        EXPECT_EQ(take(may21), number);
    }

    settings.set(option::dateFormat, DateFormat::Roc);
    settings.set(option::voucherNumbering, VoucherNumbering::ByDayLongYear);
    // With the long year two digits are left for the serial, so 99 is the last number of that day.
    add(seqno, {{seqno.seqno, "0113052299"}});
    const QString usedUp = refusalOf([&] { take({2024, 5, 22}); });
    EXPECT_THAT(usedUp.toStdString(), testing::StartsWith("W此期間的傳票編號已用完"));
    EXPECT_EQ(refusalOf([&] { previewVoucherNumber(store, settings, {2024, 5, 22}); }), usedUp);
    // The refusal leaves the counter where it was.
    EXPECT_EQ(stored(seqno.seqno, seqno.seqno == "0113052299").size(), 1U);
    EXPECT_EQ(refusalOf([&] { take({}); }), "X傳票日期未輸入");
}

TEST_F(Vouchers, TheCleanUpRuleDropsLines)
{
    // The lines cover the four combinations: account and amount, account alone, amount alone, and
    // neither. The last one's account is an empty input mask of spaces and a dash, which counts as
    // no account.
    const std::vector<Line> lines{{"1101-000", 100_d, {}, "a"},
                                  {"1101-000", {}, {}, "b"},
                                  {"", 50_d, {}, "c"},
                                  {"    -   ", {}, {}, "d"}};
    // KeepMemoLines drops the lines that have just one of the two, b and c. KeepAccounts drops
    // only the line that has neither.
    const std::pair<LineCleanUp, const char*> cases[] = {
        {LineCleanUp::NoAccountOrNoAmount, "a"},
        {LineCleanUp::KeepMemoLines, "a | d"},
        {LineCleanUp::KeepAccounts, "a | b | c"},
        {LineCleanUp::Nothing, "a | b | c | d"},
    };
    for (const auto& [rule, memos] : cases) {
        SCOPED_TRACE(memos);
        VoucherDraft made = draft(lines);
        cleanUpLines(made.lines, rule);
        EXPECT_EQ(fieldsOf(made.lines, {acitem.memo}), memos);
    }
}

TEST_F(Vouchers, ASaveRefusesAnEmptyOrUnbalancedVoucherAndKeepsTheCleanedLines)
{
    // The number of lines left shows that the draft is cleaned even when the save is refused. The
    // negative amounts agree with each other, so they need a check apart from the balance.
    const struct {
        std::vector<Line> lines;
        const char* refusal;
        int linesLeft;
    } cases[] = {
        {{{"", {}, {}, "memo"}}, "W不可空白", 0},
        // The line without an account goes, and what is left no longer balances.
        {{{"1101-000", 100_d, {}}, {"", {}, 100_d}}, "W借貸金額不平衡", 1},
        {{{"1101-000", -100_d, {}}, {"4101-000", {}, -100_d}}, "W借貸金額不可為負數", 2},
    };
    for (const auto& [lines, refusal, left] : cases) {
        SCOPED_TRACE(refusal);
        VoucherDraft made = draft(lines);
        EXPECT_EQ(refusalOf([&] { saveVoucher(store, settings, made); }), refusal);
        EXPECT_EQ(made.lines.size(), left);
    }
    VoucherDraft undated = draft({{"1101-000", 100_d, {}}, {"4101-000", {}, 100_d}}, Date());
    EXPECT_EQ(refusalOf([&] { saveVoucher(store, settings, undated); }), "X傳票日期未輸入");
    EXPECT_TRUE(stored(acc.accno).empty());
    // A refused save uses up no number.
    EXPECT_TRUE(stored(seqno.seqno).empty());
}

TEST_F(Vouchers, ASaveNumbersRenumbersAndFillsTheTotalsAndTheMainMemo)
{
    VoucherDraft made = draft(
        {{"1101-000", 300_d, {}, "收現"}, {"4101-000", {}, 500_d, "銷貨"}, {"1101-000", 200_d, {}, "收票"}});
    made.lines[2].set(acitem.line_no, 1.5_d);
    EXPECT_EQ(saveVoucher(store, settings, made), "A13050001");
    EXPECT_EQ(fieldsOf(made.lines, {acitem.accno, acitem.line_no, acitem.memo}),
              "A13050001 1 收現 | A13050001 2 收票 | A13050001 3 銷貨");
    EXPECT_EQ(fieldsOf(made.header, {acc.tpricea, acc.tpriceb, acc.memo}), "500 500 收現");

    // An edit keeps the number; the memo stays when the setting keeps a typed one.
    settings.set(option::mainMemo, MainMemo::FirstLineWhenBlank);
    made.header.set(acc.memo, "五月").set(acc.accdate, Date(2024, 6, 2));
    made.lines.remove(1);
    // The save has reordered the draft. Removing the middle line, the 200 of 收票, leaves 300 of
    // debit, and the revenue at index 1 is lowered to match.
    made.lines[1].set(acitem.priceb, 300_d);
    EXPECT_EQ(saveVoucher(store, settings, made), "A13050001");
    // The lines take the new date of the header and stay numbered without a gap.
    EXPECT_EQ(fieldsOf(store.rows(from(acitem)), {acitem.accdate, acitem.line_no}),
              "2024/06/02 1 | 2024/06/02 2");
    EXPECT_EQ(stored(acc.memo), std::vector<QString>{"五月"});

    // Typed numbers must be given and free, also of a voucher saved meanwhile.
    settings.set(option::voucherNumbering, VoucherNumbering::Typed);
    VoucherDraft typed = draft({{"1101-000", 10_d, {}}, {"4101-000", {}, 10_d}});
    EXPECT_EQ(refusalOf([&] { saveVoucher(store, settings, typed); }), "W傳票編號不可空白");
    typed.header.set(acc.accno, "A13050001");
    EXPECT_EQ(refusalOf([&] { saveVoucher(store, settings, typed); }), "W此編號已存在檔內");
    typed.header.set(acc.accno, "R001");
    EXPECT_EQ(saveVoucher(store, settings, typed), "R001");

    deleteVoucher(store, "A13050001");
    EXPECT_EQ(stored(acitem.accno), (std::vector<QString>{"R001", "R001"}));
    // Typing R001 moved no counter, and deleting A13050001 does not give its number back.
    EXPECT_EQ(stored(seqno.seqno), std::vector<QString>{"13050001"});
}

TEST_F(Vouchers, AMemoTakesTheMemoOfTheLineThatTheCopyMarkNames)
{
    const VoucherDraft made = draft({{"1101-000", {}, {}, "一月租金"}, {"1101-000", {}, {}, "二月租金"}});
    // The number after the mark counts lines from 1. When there is no such line the memo stays as
    // typed.
    EXPECT_EQ(copiedMemo(made.lines, "*2", "*"), "二月租金");
    EXPECT_EQ(copiedMemo(made.lines, "*9", "*"), "*9");
    EXPECT_EQ(copiedMemo(made.lines, "01月租金", ""), "01月租金");
    EXPECT_EQ(memoCopyMark(settings), "");
    settings.set(option::memoCopyMark, "0");
    // A setting of "0" means no mark, the same as when it was never set.
    EXPECT_EQ(memoCopyMark(settings), "");
    settings.set(option::memoCopyMark, "*");
    EXPECT_EQ(memoCopyMark(settings), "*");
}

} // namespace
} // namespace workshop

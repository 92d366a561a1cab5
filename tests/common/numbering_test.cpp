/*
 * Draws order numbers in the serial, daily and monthly modes and checks their form, their order
 * and their behaviour at the end of a range. A number comes from a stored counter, moves past what
 * is already on file, and is written back inside the caller's transaction. A preview computes the
 * same number without storing it. The last test lets two processes draw from one database at the
 * same time.
 */
#include "common/numbering.h"
#include "common/options/general.h"
#include "schema/repair/counters.h"
#include "schema/repair/orders.h"
#include "support/installation_test.h"

#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace workshop {
namespace {

using enum NumberingMode;
using testing::ElementsAre;
using testing::HasSubstr;

struct NumberingTest : InstallationTest {
    // In order: the mode option, the letter option, the column that holds the numbers, the serial
    // counter and the table of period counters.
    Numbering orders{{Sysmark::J, 1}, {Sysmark::J, 2}, rv::outrv.tradeno, rv::rvseqno.outseqno, &rv::rseqno};
    Date date{2024, 1, 15};

    NumberingTest() { settings.set(orders.letterOption, "R"); }
    void use(NumberingMode mode) { settings.set(orders.modeOption, mode); }
    void file(const QString& number) { add(rv::outrv, {{rv::outrv.tradeno, number}}); }
    QString preview() { return orders.preview(store, settings, date); }
    QString take()
    {
        Transaction tx(store);
        // TYPED is what comes back when no number can be formed, as if a person had entered it.
        // The commit makes the counter's step last until the next call.
        const QString number = orders.take(tx, settings, date, "TYPED");
        tx.commit();
        return number;
    }
    std::string refusal()
    {
        return refusalOf([&] { take(); }).toStdString();
    }
};

TEST_F(NumberingTest, EachModeHasItsFormAndAPreviewTakesNothing)
{
    // The Roc year is the common year less 1911, so 2024 is 113. By day that gives 0113, 01, 15
    // and serial 01; by month the letter, 13, 01 and serial 0001. The year leads even where the
    // date format puts it last, and the unknown mode 7 counts by month.
    const struct {
        NumberingMode mode;
        DateFormat format;
        const char *first, *second;
    } cases[] = {
        {Serial, DateFormat::Roc, "R00001", "R00002"},
        {ByDay, DateFormat::Roc, "0113011501", "0113011502"},
        {ByDay, DateFormat::MonthDayYear, "2024011501", "2024011502"},
        {ByMonth, DateFormat::Roc, "R13010001", "R13010002"},
        {NumberingMode(7), DateFormat::YearMonthDay, "R24010001", "R24010002"},
    };
    for (const auto& [mode, format, first, second] : cases) {
        use(mode);
        settings.set(option::dateFormat, format);
        // A braced list is evaluated from left to right, so each preview really runs before the
        // take it must agree with.
        EXPECT_THAT((QStringList{preview(), take(), preview(), take()}),
                    ElementsAre(first, first, second, second));
    }
    // The letter is not part of the count: after R24010002 comes B24010003.
    orders.monthLetter = "B";
    EXPECT_EQ(take(), "B24010003");
    // Without period counters a monthly number cannot be formed, so the preview is empty and the
    // typed number stands.
    orders.periods = nullptr;
    EXPECT_EQ(preview(), "");
    EXPECT_EQ(take(), "TYPED");
}

TEST_F(NumberingTest, SerialsGoOnUnderANewLetterSkipWhatIsOnFileAndWrapRound)
{
    change({{rv::rvseqno.outseqno, "A99997"}}); // the counter row that every installation has
    file("R99998");
    file("R00000-1");
    // The counter stands at 99997 and R99998 is on file, so 99999 is next, under the new letter.
    // After it the count wraps, and with R00000-1 on file the number given is R00001.
    EXPECT_EQ(take(), "R99999");
    EXPECT_EQ(take(), "R00001");
    EXPECT_THAT(stored(rv::rvseqno.outseqno), ElementsAre("R00001"));
}

TEST_F(NumberingTest, EachPeriodCountsByItselfAndSkipsWhatIsOnFile)
{
    use(ByMonth);
    settings.set(option::dateFormat, DateFormat::YearMonthDay);
    // Its first four digits, 2012, are also the year and month of December 2020. A search by that
    // start alone would take this day's serial 55 for the month's count.
    add(rv::rseqno, {{rv::rseqno.seqno, "2012030455"}}); // a day of 2012, not December 2020
    file("R20120001");
    date = {2020, 12, 31};
    EXPECT_EQ(take(), "R20120002");
    date = {2021, 1, 1};
    EXPECT_EQ(take(), "R21010001");
    // Going back to December continues its own count, untouched by January and by the different
    // day.
    date = {2020, 12, 1};
    EXPECT_EQ(take(), "R20120003");
    // Period counters are stored without the letter, one row to a period, updated in place.
    EXPECT_THAT(stored(rv::rseqno.seqno), ElementsAre("2012030455", "20120003", "21010001"));
    date = {};
    EXPECT_EQ(refusal(), "W日期未輸入");
}

TEST_F(NumberingTest, AUsedUpPeriodRefusesRatherThanRunIntoTheNext)
{
    use(ByDay);
    // One serial is left. After 99 plain counting would give 0113011600, which reads as a number
    // of the 16th.
    add(rv::rseqno, {{rv::rseqno.seqno, "0113011598"}});
    EXPECT_EQ(take(), "0113011599");
    // Said once the date is known, and again at the save.
    EXPECT_EQ(refusalOf([&] { preview(); }).toStdString(), refusal());
    EXPECT_THAT(refusal(), HasSubstr("已用完"));
}

TEST_F(NumberingTest, AFullSerialRangeRefuses)
{
    // A narrow table: a hundred thousand whole orders would take long to store.
    static const struct Slips : Table {
        using Table::Table;
        Code number{this, "number", 10};
        Tag byNumber{this, "byNumber", {number}};
    } slips{"slips"};
    // Serial mode needs no period counters, so the last member is left out.
    const Numbering narrow{orders.modeOption, orders.letterOption, slips.number, orders.counter};
    Transaction tx(store);
    tx.create(slips);
    // Fills 00000 to 99999 inside the open transaction; the search must see these rows and stop
    // after one round instead of circling for ever.
    for (int serial = 0; serial < 100'000; ++serial)
        tx.insert(Row(slips).set(slips.number, QString::asprintf("R%05d", serial)));
    EXPECT_THROW(narrow.take(tx, settings), Refusal);
}

struct TwoProcesses : NumberingTest, testing::WithParamInterface<NumberingMode> {
    // Two times 45 is 90, which stays below the 99 serials that a day can hold.
    static constexpr int ordersEach = 45;

    /// Saves its orders once `start`, a pipe, is closed.
    pid_t launchWorkstation(const int start[2])
    {
        // The parent returns at once. The child must leave through _exit, or it would carry on
        // with the parent's remaining tests.
        if (const pid_t child = fork())
            return child;
        try {
            // A connection of its own, not the one inherited through the fork.
            Store own(store.path());
            char nothing;
            // The read ends when no write end is open any more, so the child must close its own
            // copy or wait for ever.
            close(start[1]);
            if (read(start[0], &nothing, 1) != 0)
                _exit(1);
            for (int count = 0; count < ordersEach; ++count) {
                // Taking the number and storing the order share one transaction, so the other
                // process cannot draw in between.
                Transaction tx(own);
                const QString number = orders.take(tx, settings, date);
                usleep(200); // time for the other to come between, if it could
                tx.insert(Row(rv::outrv).set(rv::outrv.tradeno, number));
                tx.commit();
                usleep(500);
            }
        } catch (const Error&) {
            _exit(1);
        }
        _exit(0);
    }
};

TEST_P(TwoProcesses, NeverGetTheSameNumber)
{
    use(GetParam());
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    const pid_t children[] = {launchWorkstation(start), launchWorkstation(start)};
    close(start[0]);
    // Closing the last write end releases both children together.
    close(start[1]);
    for (const pid_t child : children) {
        // Starts at -1 so that a failed wait does not pass for a clean exit.
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
    const auto numbers = stored(rv::outrv.tradeno);
    ASSERT_EQ(std::set(numbers.begin(), numbers.end()).size(), 2 * ordersEach);
    // Ninety different numbers ending in 90 also show that none was skipped.
    EXPECT_TRUE(numbers.back().endsWith("90"));
}

INSTANTIATE_TEST_SUITE_P(Numbering, TwoProcesses, testing::Values(Serial, ByDay, ByMonth));

} // namespace
} // namespace workshop

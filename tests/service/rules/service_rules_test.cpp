/*
 * Checks the rules behind service numbers, the telephone exchange's call tables and the messages
 * left for salesmen. The number tests take numbers inside transactions, in one process and then in
 * two at once, and look at the counters afterwards. The exchange tests write small dbf files into
 * a temporary folder, then read waiting calls from them, look up callers and append dials. The
 * message tests leave messages through the same numbering and compare the stored rows and the
 * counter, including after a refusal.
 */
#include "common/dbf.h"
#include "common/options/general.h"
#include "common/options/modules.h"
#include "schema/service/counters.h"
#include "schema/service/messages.h"
#include "schema/service/todos.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "service/rules/caller.h"
#include "service/rules/message.h"
#include "service/rules/party_search.h"
#include "service/rules/todo.h"
#include "support/installation_test.h"
#include "support/second_process.h"

#include <QDir>
#include <set>

namespace workshop {
namespace {

using namespace testing;
const auto& ctm = st::ctm;
const auto& sup = st::sup;
const auto& message = cr::svevent;

struct ServiceNumbers : InstallationTest {
    // Commits at once, so the number is used up as in real work. A refusal leaves by exception
    // before the commit, so the counter keeps its old value.
    QString take(const Numbering& numbering, const Date& date, const QString& typed = {})
    {
        Transaction tx(store);
        const QString number = takeServiceNumber(tx, settings, numbering, date, typed);
        tx.commit();
        return number;
    }
};

TEST_F(ServiceNumbers, EachModeGivesItsShapeAndMessagesStepPastNumbersOnFile)
{
    const Date day(2025, 6, 21);
    struct Case {
        NumberingMode mode;
        DateFormat format;
        QString letter;
        QStringList wanted;
    };
    // Serial gives the letter and five digits. By day there is no letter: Roc year 2025 - 1911 =
    // 114 is padded to 0114, then 0621 and a two-digit count. By month the letter is followed by
    // the last two year digits, the month and a four-digit count, as in T 14 06 0001. A blank
    // letter keeps its place as a space.
    const Case cases[] = {
        {NumberingMode::Serial, DateFormat::Roc, "T", {"T00001", "T00002"}},
        {NumberingMode::ByDay, DateFormat::Roc, "T", {"0114062101", "0114062102"}},
        {NumberingMode::ByDay, DateFormat::YearMonthDay, "T", {"2025062101", "2025062102"}},
        {NumberingMode::ByMonth, DateFormat::Roc, "T", {"T14060001", "T14060002"}},
        {NumberingMode::ByMonth, DateFormat::Roc, " ", {" 14060001", " 14060002"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.wanted.first().toStdString());
        Transaction tx(store);
        // Counters and numbered rows are both emptied, because a number left by the previous case
        // would shift the sequence of the next one.
        for (const Table* table : std::initializer_list<const Table*>{&cr::crseqno, &cr::crwkseqno,
                                                                      &cr::sveseqno, &message, &cr::wkmsg})
            tx.removeWhere(*table, {});
        tx.commit();
        settings.set(option::dateFormat, test.format);
        settings.set(option::todoNumbering, test.mode);
        settings.set(option::todoLetter, test.letter);
        settings.set(option::messageNumbering, test.mode);
        settings.set(option::messageLetter, test.letter);
        // The preview must not use the number up: the first take right after it gets the same one.
        EXPECT_EQ(previewServiceNumber(store, settings, todoNumbers, day), test.wanted[0]);
        EXPECT_EQ(take(todoNumbers, day), test.wanted[0]);
        EXPECT_EQ(take(todoNumbers, day), test.wanted[1]);
        // a message entered by hand with the next number is stepped over
        add(message, {{message.tradeno, test.wanted[0]}});
        // The message counter is still empty, so its first candidate would be the number just
        // stored. Finding that on file, it goes on to the second.
        EXPECT_EQ(take(messageNumbers, day), test.wanted[1]);
    }
}

TEST_F(ServiceNumbers, AMissingDateAndAFullPeriodAreRefusedAndTakeNothing)
{
    settings.set(option::todoNumbering, NumberingMode::ByDay);
    // Without a date the preview is merely empty, while taking a number is refused.
    EXPECT_EQ(previewServiceNumber(store, settings, todoNumbers, {}), "");
    EXPECT_EQ(refusalOf([&] { take(todoNumbers, {}); }), "X　建檔日期未輸入");

    // The count within a day has two digits, so after 99 there is no further number for 21 June.
    // The counter must still hold 99 after the refusal.
    add(cr::crwkseqno, {{cr::crwkseqno.seqno, "0114062199"}});
    EXPECT_TRUE(refusalOf([&] { take(todoNumbers, Date(2025, 6, 21)); }).startsWith("W此期間的單號已用完"));
    EXPECT_THAT(stored(cr::crwkseqno.seqno), ElementsAre("0114062199"));

    settings.set(option::todoNumbering, NumberingMode::Typed);
    // In typed mode the number is returned as entered, and the missing date does not matter.
    EXPECT_EQ(take(todoNumbers, {}, "MINE"), "MINE");
}

TEST_F(ServiceNumbers, TwoWorkstationsNeverTakeOneNumber)
{
    settings.set(option::messageNumbering, NumberingMode::ByDay);
    settings.set(option::todoNumbering, NumberingMode::Serial);
    // The other workstations load their settings from storage, so the numbering modes must be
    // saved before they open.
    settings.save();
    // Two workstations make 2 * 40 = 80 messages on one day, which stays within the 99 numbers a
    // day can give.
    constexpr int each = 40;
    const auto work = [&](Installation& here) {
        for (int step = 0; step < each; ++step) {
            leaveMessage(here.store, here.settings, {.salesno = "S1", .text = "回電"},
                         QDateTime(QDate(2025, 6, 21), QTime(9, 0)));
            // The number and the row that carries it are committed in one transaction. Serial
            // numbering needs no date, so an empty one is passed.
            Transaction tx(here.store);
            Row todo(cr::wkmsg);
            todo.set(cr::wkmsg.tradeno, takeServiceNumber(tx, here.settings, todoNumbers, {}));
            tx.write(todo);
            tx.commit();
        }
    };
    // The second process opens its own workstation and then waits for the signal, so that both
    // loops run at the same time and compete for the counters.
    SecondProcess other([&](SecondProcess& line) {
        Workstation second = anotherWorkstation();
        line.await();
        work(second.installation);
    });
    Workstation first = anotherWorkstation();
    other.tell();
    work(first.installation);
    // The rows are counted only after the other process has succeeded; otherwise a shortfall could
    // simply be its failure.
    ASSERT_TRUE(other.succeeds());

    for (const auto* field : {&message.tradeno, &cr::wkmsg.tradeno}) {
        const std::vector<QString> numbers = stored(*field);
        EXPECT_EQ(numbers.size(), 2u * each);
        // A set drops duplicates, so equal sizes mean that no number was given twice.
        EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), numbers.size());
    }
}

struct Exchange : InstallationTest {
    Exchange()
    {
        QDir(folder.path()).mkpath("tel");
        // The trailing slash is needed because file names are appended to this string directly.
        exchange = folder.filePath("tel") + "/";
        settings.set(option::exchangeFolder, exchange);
    }

    // The column layout shared by both call tables, without rows. Columns that calls() does not
    // fill stay blank.
    static dbf::Table empty()
    {
        return dbf::Table({{"callid", dbf::type::text, 20},
                           {"telidno", dbf::type::text, 5},
                           {"wstatus", dbf::type::text, 1},
                           {"datadate", dbf::type::date, 8},
                           {"ttime", dbf::type::text, 5},
                           {"DateM", dbf::type::text, 14},
                           {"note", dbf::type::text, 10}});
    }

    // Writes a whole new table each time, so a second call replaces the earlier rows. A row whose
    // callid is "deleted" is marked as deleted in the dbf but stays in the file.
    void calls(const std::vector<std::array<QString, 4>>& rows, const QString& file = "fstatus.dbf")
    {
        dbf::Table table = empty();
        for (const auto& [callid, telidno, wstatus, dateM] : rows) {
            const int row = table.append();
            table.setText(row, "callid", callid);
            table.setText(row, "telidno", telidno);
            table.setText(row, "wstatus", wstatus);
            table.setText(row, "DateM", dateM);
            if (callid == "deleted")
                table.setDeleted(row, true);
        }
        table.write(exchange + file);
    }

    QString exchange;
};

TEST_F(Exchange, TheFirstWaitingCallForThisExtensionIsTaken)
{
    // No table has been written yet: a missing file means no waiting call and is not an error.
    EXPECT_EQ(waitingCall(exchange, "21"), std::nullopt);
    // For extension 21 the second row has another status and the third is deleted. That leaves
    // 0933 at 08:50, whose 219 begins with 21, and 0944 at 08:40, which names no extension and
    // suits everyone. The earlier DateM wins, although 0944 stands last in the file.
    calls({{"0911", "22", "1", "20250101090000"},
           {"0922", "21", "2", "20250101080000"},
           {"deleted", "21", "1", "20250101070000"},
           {" 0933 ", "219", "1", "20250101085000"},
           {"0944", "", "1", "20250101084000"}});
    EXPECT_EQ(waitingCall(exchange, "21"), "0944");
    EXPECT_EQ(waitingCall(exchange, "2"), "0944");
    EXPECT_EQ(waitingCall(exchange, ""), "0944");
    calls({{"0911", "22", "1", "20250101090000"}, {" 0933 ", "219", "1", "20250101085000"}});
    // With 0944 gone, the partial match of 21 on 219 decides, and the blanks around the number are
    // trimmed.
    EXPECT_EQ(waitingCall(exchange, "21"), "0933");
    EXPECT_EQ(waitingCall(exchange, "23"), std::nullopt);

    QFile damaged(exchange + "fstatus.dbf");
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // Cuts the table off after 40 bytes. Reading must throw, not report that nobody is calling,
    // and must leave the damaged file at its size.
    damaged.resize(40);
    damaged.close();
    EXPECT_THROW(waitingCall(exchange, "21"), Error);
    EXPECT_EQ(QFileInfo(exchange + "fstatus.dbf").size(), 40);
}

TEST_F(Exchange, TheCallerIsTheCustomerOrElseTheSupplierWithTheLowestCode)
{
    add(ctm, {{ctm.ctmno, "C2"}, {ctm.ctmname, "二號"}, {ctm.tel1, "04-2233-4455"}});
    add(ctm, {{ctm.ctmno, "C1"}, {ctm.ctmname, "一號"}, {ctm.tellist, "0911,04223344,"}});
    add(sup, {{sup.supno, "S1"}, {sup.supname, "零件行"}, {sup.mobtel, "0955-123"}, {sup.tel1, "04223344"}});
    add(sup, {{sup.supno, "S2"}, {sup.supname, "括號"}, {sup.tel2, "(07)1234"}});
    const auto who = [&](const QString& number) {
        const Caller caller = identify(store, number);
        return caller.code + "/" + caller.name;
    };
    // The number is in C1's list and is also S1's tel1; customers are searched before suppliers.
    EXPECT_EQ(who("04223344"), "C1/一號");
    // Hyphens in the stored number are ignored, so 04-2233-4455 equals 0422334455.
    EXPECT_EQ(who("0422334455"), "C2/二號");
    EXPECT_EQ(who("0955123"), "S1/零件行");
    // Parentheses are not ignored: (07)1234 does not match 071234.
    EXPECT_EQ(who("071234"), "/未知來電");
    // An empty number must not match the parties whose telephone columns are blank.
    EXPECT_EQ(who(""), "/未知來電");
}

TEST_F(Exchange, ADialIsAppendedToBothTablesWithTheOtherColumnsBlank)
{
    calls({{"0911", "22", "1", "20250101090000"}});
    const QDateTime now(QDate(2025, 6, 21), QTime(14, 5, 30));
    // Only one of the two tables exists. The dial is refused before anything is written, so the
    // existing table keeps its single row.
    EXPECT_EQ(refusalOf([&] { dial(exchange, "21", "1-23 45", now); }), "S 撥號主機設定錯誤,請檢查");
    EXPECT_EQ(dbf::Table::read(exchange + "fstatus.dbf").count(), 1);

    calls({}, "tfstatus.dbf");
    dial(exchange, "21", "1-23 45", now);
    // Nothing is left of this number once the hyphens are removed, so no row is added; the counts
    // below rely on that.
    dial(exchange, "21", "--", now);
    for (const char* file : {"fstatus.dbf", "tfstatus.dbf"}) {
        const dbf::Table table = dbf::Table::read(exchange + file);
        const int last = table.count() - 1;
        // Stops before an index of -1 is used on an empty table.
        ASSERT_GE(last, 0);
        // The hyphen is dropped but the inner space stays. The status 2 keeps the dial from being
        // taken for a waiting call, and the time is stored without seconds.
        EXPECT_EQ(table.text(last, "callid") + "|" + table.text(last, "telidno") + "|" +
                      table.text(last, "wstatus") + "|" + table.text(last, "ttime") + "|" +
                      table.text(last, "DateM") + "|" + table.text(last, "note"),
                  "123 45|21|2|14:05||");
        EXPECT_EQ(table.date(last, "datadate"), Date(2025, 6, 21));
    }
    EXPECT_EQ(dbf::Table::read(exchange + "fstatus.dbf").count(), 2);
    // The call that was waiting can still be read after the append.
    EXPECT_EQ(waitingCall(exchange, "22"), "0911");
}

struct Messages : InstallationTest {
    Messages()
    {
        add(ctm, {{ctm.ctmno, "C1"},
                  {ctm.ctmname, "王"},
                  {ctm.addressc, "台中"},
                  {ctm.tel1, "04"},
                  {ctm.fax1, "05"},
                  {ctm.email, "w@x"}});
        add(sup, {{sup.supno, "S1"}, {sup.supname, "零件行"}, {sup.addressc, "高雄"}, {sup.tel1, "07"}});
    }
    const QDateTime now{QDate(2025, 6, 21), QTime(9, 30, 15)};
    // The order matters: fieldsOf() output is compared as text in this order, and an empty column
    // shows up as two spaces in a row.
    const Columns shown{message.tradeno, message.ctmno, message.supno, message.ctmname, message.address,
                        message.tel,     message.fax,   message.email, message.salesno, message.tradetime};
};

TEST_F(Messages, AMessageTakesItsPartysDetailsOrTheCallingNumber)
{
    settings.set(option::messageLetter, "A");
    // The counter stands at 41 and number 42 is already on file, so the first message must get
    // A00043.
    change({{cr::crseqno.sveventno, "A00041"}});
    add(message, {{message.tradeno, "A00042"}, {message.clsmark, 1}});
    EXPECT_EQ(
        leaveMessage(
            store, settings,
            {.kind = PartyKind::Customer, .code = "C1", .name = "王先生", .salesno = "S9", .text = "回電"},
            now),
        "A00043");
    leaveMessage(store, settings,
                 {.kind = PartyKind::Supplier,
                  .code = "S1",
                  .name = "零件行",
                  .salesno = "S9",
                  .text = "報價",
                  .address = "打的地址"},
                 now);
    // A caller without a code has no party to take details from, so the calling number becomes the
    // telephone number.
    leaveMessage(
        store, settings,
        {.name = "陌生人", .salesno = "S9", .text = "找老闆", .address = "某處", .callingNumber = "0999"},
        now);
    // From the supplier's own screen no address is typed: the supplier's is taken.
    leaveMessage(
        store, settings,
        {.kind = PartyKind::Supplier, .code = "S1", .name = "零件行", .salesno = "S9", .text = "催貨"}, now);
    // The clsmark condition leaves out the prepared A00042. Typed names and addresses win over the
    // stored ones: 王先生 stays although the customer is filed as 王.
    EXPECT_EQ(
        fieldsOf(store.rows(from(message).where(message.clsmark == 0).orderBy({message.tradeno})), shown),
        "A00043 C1  王先生 台中 04 05 w@x S9 09:30 | A00044  S1 零件行 打的地址 07   S9 09:30 | "
        "A00045   陌生人 某處 0999   S9 09:30 | A00046  S1 零件行 高雄 07   S9 09:30");
    EXPECT_THAT(stored(cr::crseqno.sveventno), ElementsAre("A00046"));
}

TEST_F(Messages, ARefusedMessageStoresNothing)
{
    // Complete in itself, so that its refusal further down can come only from the numbering mode.
    const MessageDraft draft{.kind = PartyKind::Customer, .code = "C1", .salesno = "S9", .text = "回電"};
    const auto refusal = [&](MessageDraft changed) {
        return refusalOf([&] { leaveMessage(store, settings, changed, now); });
    };
    // A text of blanks alone counts as missing.
    EXPECT_EQ(refusal({.kind = PartyKind::Customer, .code = "C1", .salesno = "S9", .text = "  "}),
              "S未輸入留言內容");
    EXPECT_EQ(refusal({.kind = PartyKind::Customer, .code = "C1", .text = "回電"}), "S未輸入轉交業務");
    // A left message has no place for a typed number, so typed numbering is refused.
    settings.set(option::messageNumbering, NumberingMode::Typed);
    EXPECT_EQ(refusal(draft), "S留言單號要設定為流水號");
    EXPECT_TRUE(stored(message.tradeno).empty());
    // None of the three refusals may use up a number.
    EXPECT_THAT(stored(cr::crseqno.sveventno), ElementsAre(""));
}

TEST_F(Messages, APartyIsFoundByEveryFilledBoxAndANumberJoinsItsGroup)
{
    add(ctm, {{ctm.ctmno, "C2"}, {ctm.ctmname, "王大"}, {ctm.tellist, "0911,0922"}, {ctm.addressc, "台中"}});
    const auto codes = [&](PartyKind kind, const PartySearch& search) {
        QStringList found;
        for (const Row& row : store.rows(partiesFound(kind, search)))
            found << row[kind == PartyKind::Customer ? ctm.ctmno : sup.supno];
        return found.join(',');
    };
    EXPECT_EQ(codes(PartyKind::Customer, {.name = "王"}), "C1,C2");
    // Both names contain 王, but only C2 has 0922 in its list: the filled boxes must all match.
    EXPECT_EQ(codes(PartyKind::Customer, {.name = "王", .tel = "0922"}), "C2");
    EXPECT_EQ(codes(PartyKind::Customer, {.code = "C1", .address = "台中"}), "C1");
    EXPECT_EQ(codes(PartyKind::Supplier, {.tel = "07"}), "S1");
    // A box holding only blanks counts as empty.
    EXPECT_TRUE(PartySearch{.code = " "}.isBlank());

    // The result ends with a comma, and one is put in first if the list lacks it, so numbers never
    // run together.
    EXPECT_EQ(withNumberAdded("0911,0922", "0933"), "0911,0922,0933,");
    EXPECT_EQ(withNumberAdded("0911,", " 0933 "), "0911,0933,");
    EXPECT_EQ(withNumberAdded("", "0933"), "0933,");
}

} // namespace
} // namespace workshop

// The due lists, the bulk senders, the reminder window and the options of the modules, as a person uses them.
#include "common/options/modules.h"
#include "schema/repair/codes.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "service/rules/sms_gateway.h"
#include "support/mail_server.h"
#include "support/screens/screen_test.h"
#include <QTabWidget>

#include <QFileInfo>
#include <QUrlQuery>

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sets up three customers and four insured cars, and directs the platform's text messages to the
// player. C3 has no mobile number and C1 owns two cars, so the tests can see both skipping and
// merging of recipients.
class ServiceScreens : public ScreenTest {
public:
    SmsGatewayPlayer gateway;

    void SetUp() override
    {
        platform.smsGatewayAddress = gateway.address();
        settings.set(option::smsGateway, SmsGateway::First);
        settings.set(option::smsAccount, "shop");
        settings.smsPassword = "secret";
        for (const auto& [code, name, mobile] : {std::tuple{"C1", "王先生", "0911-111111"},
                                                 {"C2", "李小姐", "0922222222"},
                                                 {"C3", "陳太太", ""}})
            add(st::ctm, {{st::ctm.ctmno, code}, {st::ctm.ctmname, name}, {st::ctm.mobtel, mobile}});
        // Two cars of C1, one of C2 and one of C3, all insured until the working day.
        for (const auto& [plate, owner, mobile] : {std::tuple{"AB-1", "C1", "0911-111111"},
                                                   {"AB-2", "C1", "0911-111111"},
                                                   {"CD-3", "C2", "0922222222"},
                                                   {"EF-4", "C3", ""}})
            add(rv::ctmr, {{rv::ctmr.carno, plate},
                           {rv::ctmr.ctmno, owner},
                           {rv::ctmr.mobtel, mobile},
                           {rv::ctmr.rexpdate, installation.today}});
    }

    // Reads the receiver out of each recorded query, in the order of arrival. The player records a
    // request before it answers, so refused numbers are listed too.
    QStringList numbersSent() const
    {
        QStringList numbers;
        for (const QByteArray& request : gateway.requests)
            numbers << QUrlQuery(QString::fromLatin1(request.mid(request.indexOf('?') + 1)))
                           .queryItemValue("dstaddr", QUrl::FullyDecoded);
        return numbers;
    }
};

TEST_F(ServiceScreens, ADueListHandsEachOwnerOnceToTheTextWindowWhichTellsARefusal)
{
    // Only the number of C2 is refused, so one run shows a success, a failure and a skipped owner.
    gateway.answer = [](const QString&, const QByteArray& query) {
        return SmsGatewayPlayer::Answer{.status = query.contains("0922") ? 500 : 200};
    };
    person.open("priskexp").press("轉簡訊檔");
    ASSERT_EQ(person.top(), "smsg");
    // Four cars are due, but C1 owns two of them and appears once.
    EXPECT_THAT(person.column("客戶代號"), ElementsAre("C1", "C2", "C3"));
    person.press("全選").enter("發送內容", "您的保險今天到期");
    // The text window closes itself after sending and the due list comes back on top, which marks
    // the end of the run.
    person.press("發送簡訊").waitUntil([this] { return person.top() == "priskexp"; });
    // The owner without a mobile number is left out; the refused one is told.
    EXPECT_THAT(numbersSent(), ElementsAre("0911-111111", "0922222222"));
    const QStringList messages = prompter.takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "0922222222傳送有誤,請檢查!");
    EXPECT_TRUE(messages[1].startsWith("簡訊傳送完成!"));
    EXPECT_EQ(person.top(), "priskexp");
}

TEST_F(ServiceScreens, AHandedRowKeepsTheRegistrysNumberUntilItsCodeIsEnteredAgain)
{
    // The car's number now differs from its owner's, so the cell shows which of the two was taken.
    change({{rv::ctmr.mobtel, "0900-000000"}}, rv::ctmr.carno == "CD-3");
    person.open("priskexp").press("轉簡訊檔");
    ASSERT_EQ(person.top(), "smsg");
    EXPECT_EQ(person.cell(1, "行動電話"), "0900-000000");
    // Entering the same code again looks the customer up and replaces the registry's number with
    // the customer's own.
    person.enterCell(1, "客戶代號", "C2");
    EXPECT_EQ(person.cell(1, "行動電話"), "0922222222");
}

TEST_F(ServiceScreens, NothingSentIsNoCompletion)
{
    // This provider sends nothing, so every attempt fails without a request.
    settings.set(option::smsGateway, SmsGateway::Second);
    person.open("smsgctm").press("查詢資料");
    EXPECT_THAT(person.column("客戶代號"), ElementsAre("C1", "C2", "C3"));
    // Rows are added at the end or deleted, never inserted or copied.
    EXPECT_TRUE(person.isShown("Scmdbtn2"));
    EXPECT_FALSE(person.isShown("Scmdbtn1") || person.isShown("Scmdbtn3"));
    // No row is ticked yet. The refusal also empties the list, which is why the data is queried
    // again below.
    person.press("發送簡訊");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("傳送資料未建立!"));
    EXPECT_THAT(person.column("客戶代號"), IsEmpty());

    // 71 Chinese characters are one too many. The length is checked before any sending, and the
    // ticks survive the refusal, so the next press needs no new query.
    person.press("查詢資料").press("全選").enter("發送內容", QString(71, QChar(0x4E2D))).press("發送簡訊");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("簡訊長度不可超過70個中文字或160個英數字"));
    person.enter("發送內容", "hello").press("發送簡訊");
    // C3 has no number and is passed over silently. As nothing was sent, no completion message
    // follows the two failures.
    EXPECT_THAT(prompter.takeMessages(),
                ElementsAre("0911-111111傳送有誤,請檢查!", "0922222222傳送有誤,請檢查!"));
    EXPECT_THAT(gateway.requests, IsEmpty());
}

TEST_F(ServiceScreens, TheReminderWindowCountsAsTheDueListsDo)
{
    add(rv::carkind,
        {{rv::carkind.ckdno, "1"}, {rv::carkind.ckdname, "小客車"}, {rv::carkind.carchktype, 3}});
    // Last in on 1 April with an interval of one month, the car is due on 1 May. The start date of
    // 3 May 2010 gives the inspection date of 3 May 2024 on the second tab.
    add(rv::ctmr, {{rv::ctmr.carno, "GH-5"},
                   {rv::ctmr.ckdname, "小客車"},
                   {rv::ctmr.startdate, Date(2010, 5, 3)},
                   {rv::ctmr.rvlastin, Date(2024, 4, 1)},
                   {rv::ctmr.svmonth, 1}});
    settings.set(TextOption{Sysmark::Seven, 99, 3}, "010");
    settings.set(TextOption{Sysmark::Seven, 102, 3}, "7  ");
    settings.set(TextOption{Sysmark::Seven, 108, 1}, "1");
    person.open("hintform");
    EXPECT_THAT(person.column("車牌號碼"), ElementsAre("GH-5")); // due 1 May, today
    person.act([this] { person.screen().findChild<QTabWidget*>()->setCurrentIndex(1); });
    EXPECT_THAT(person.column("驗車到期日"),
                ElementsAre(Date(2024, 5, 3).toString(installation.dateFormat())));
    person.closeAll();

    // The window still opens without this right; only the double click on a row is refused.
    grant({2, 1}, "0");
    person.open("hintform").doubleClickCell(0, "車牌號碼");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
}

TEST_F(ServiceScreens, TheModuleOptionsOpenOnTheirPageAndKeepThePasswordApart)
{
    person.open("advmark", "3");
    EXPECT_EQ(person.text("簡訊密碼"), "secret");
    gateway.answer = [](const QString&, const QByteArray& query) {
        EXPECT_TRUE(query.contains("password=secret"));
        return SmsGatewayPlayer::Answer{.body = "AccountPoint=42\r\n"};
    };
    // takeMessages() empties the prompter, so the poll that finds the balance also clears it away
    // for the next check.
    person.press("簡訊餘額查詢").waitUntil([this] {
        return prompter.takeMessages().contains("目前簡訊剩餘42通");
    });
    person.enter("簡訊密碼", "other").press("確定");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("進階參數更新完成,請關閉本系統,重新進入"));
    // Read through another workstation, so the values come from what was saved and not from this
    // installation's memory.
    const Settings saved = anotherWorkstation().installation.settings;
    EXPECT_EQ(saved.smsPassword, "other");
    const TextOption passwordPlace{Sysmark::Seven, 73, 20};
    // The password must not turn up in the text options, so this place stays blank although a new
    // password was saved.
    EXPECT_EQ(saved[passwordPlace].trimmed(), "");
}

TEST_F(ServiceScreens, OneTextToOneNumberSaysSentOnlyWhenTheGatewayAnswered)
{
    person.open("addmsg2").press("傳送");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("手機號碼或是簡訊內容未輸入"));
    gateway.answer = [](const QString&, const QByteArray&) {
        return SmsGatewayPlayer::Answer{.status = 404};
    };
    // The number of boxes before the press tells a new box from any earlier one.
    const std::size_t shown = prompter.boxes.size();
    person.enter("手機號碼", "0933-000111").enter("簡訊內容", " 您的車已修好").press("傳送");
    person.waitUntil([&] { return prompter.boxes.size() > shown; });
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("傳送有誤,請檢查"));
    // After a failure the window stays open with its entries, so the second press sends the same
    // text again without any typing.
    EXPECT_EQ(person.top(), "addmsg2");
    gateway.answer = [](const QString&, const QByteArray&) { return SmsGatewayPlayer::Answer{}; };
    // Success closes the window, which ends the wait.
    person.press("傳送").waitUntil([this] { return person.top() != "addmsg2"; });
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("已成功傳送"));
    // The failed attempt reached the gateway as well, hence the same number twice.
    EXPECT_THAT(numbersSent(), ElementsAre("0933-000111", "0933-000111"));
}

class ServiceMail : public ServiceScreens {
public:
    MailServer server{folder, settings};

    // The receivers of the delivered mails, in the order in which the server took them.
    QStringList recipients() const
    {
        QStringList all;
        for (const QVariantMap& mail : server.everyMail())
            all << mail["to"].toString();
        return all;
    }
};

TEST_F(ServiceMail, OneMailToEachTickedRowAndAFailureLeavesOnlyTheUnsentTicked)
{
    settings._xMail = "shop@example.tw";
    change({{st::ctm.email, "wang@example.tw"}}, st::ctm.ctmno == "C1");
    // The mail to this receiver fails. It stands between two good ones to show that sending stops
    // there and does not go on to C3.
    change({{st::ctm.email, "nobody@example.tw"}}, st::ctm.ctmno == "C2");
    change({{st::ctm.email, "chen@example.tw"}}, st::ctm.ctmno == "C3");
    person.open("mailctm")
        .press("查詢資料")
        .press("全選")
        .enter("主旨", "保養通知")
        .enter("發送內容", "您好\n再見");
    person.press("E-Mail").waitUntil([this] { return !prompter.boxes.empty(); });
    EXPECT_THAT(recipients(), ElementsAre("wang@example.tw"));
    EXPECT_EQ(prompter.boxes.back().title, "訊息視窗");
    // Empties the boxes, so that the second run's wait sees only its own messages.
    prompter.takeMessages();
    // The tick of C1 was removed once its mail had gone. C2 and C3 stay ticked, so pressing again
    // does not write to C1 twice.
    EXPECT_THAT(person.column("通知"), ElementsAre("0", "1", "1"));

    // An address typed into the list serves this send.
    person.enterCell(1, "E-MAIL", "lee@example.tw");
    QStringList said;
    // Each poll takes the messages away, so they are collected in said until the completion text
    // is among them.
    person.press("E-Mail").waitUntil([&] {
        said += prompter.takeMessages();
        return said.join("").contains("通知郵件傳送完成");
    });
    EXPECT_THAT(recipients(), ElementsAre("wang@example.tw", "lee@example.tw", "chen@example.tw"));
    // The typed address is used for sending only; the customer's record keeps the old one.
    EXPECT_EQ(stored(st::ctm.email, st::ctm.ctmno == "C2"), std::vector<QString>{"nobody@example.tw"});
    // Line breaks leave the program as carriage return and line feed.
    EXPECT_EQ(server.received()["body"].toString(), "您好\r\n再見");
}

TEST_F(ServiceMail, ALineBreakInASubjectOrAnAddressSendsNothing)
{
    settings._xMail = "shop@example.tw";
    change({{st::ctm.email, "wang@example.tw"}}, st::ctm.ctmno == "C1");
    person.open("mailctm").press("查詢資料").clickCell(0, "通知");
    // Sets the value directly, so the line break reaches the check. In a mail header the text
    // after the break could count as a further header line and add a receiver.
    person.act([this] { person.screen().setScriptValue("主旨", "value", "保養\r\nBcc: x@example.tw"); });
    person.press("E-Mail");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("主旨不可換行"));
    person.act([this] { person.screen().setScriptValue("主旨", "value", "保養"); });
    // A bare line feed in a stored address must be refused too, not only the pair used in the
    // subject. The list is queried again to pick the address up.
    change({{st::ctm.email, "wang@example.tw\nBcc: x@example.tw"}}, st::ctm.ctmno == "C1");
    person.press("查詢資料").clickCell(0, "通知").press("E-Mail");
    EXPECT_THAT(prompter.takeMessages(),
                ElementsAre("電子郵件地址不可換行: wang@example.tw\nBcc: x@example.tw"));
    person.closeAll();

    person.open("addmail").enter("EMAIL", "wang@example.tw");
    person.act([this] { person.screen().setScriptValue("主題", "value", "估價\nBcc: x@example.tw"); });
    person.press("傳郵件");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("電子郵件地址及主題不可換行"));
    // The server writes its mails to this file, so its absence covers all three refusals at once.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("mails.jsonl"))) << "no mail went out";
}

TEST_F(ServiceMail, OneMailCarriesItsAttachment)
{
    settings._xMail = "shop@example.tw";
    const QString file = writeFile("估價單.pdf", "%PDF");
    // The answer for the file dialog must be ready before Shift+F2 opens it.
    prompter.answerFile(file);
    // The key press goes to the field that has the focus, so the attachment field is focused
    // first.
    person.open("addmail").enter("EMAIL", "wang@example.tw").enter("主題", "估價").act([this] {
        person.screen().focus("郵件附件");
    });
    person.key(Qt::Key_F2, Qt::ShiftModifier).press("傳郵件").waitUntil([this] {
        return !recipients().isEmpty();
    });
    // The attachment carries the bare file name without its folder.
    EXPECT_THAT(server.received()["files"].toMap().keys(), ElementsAre("估價單.pdf"));
    // Unlike the window for a single text message, this one stays open after sending.
    EXPECT_EQ(person.top(), "addmail");
}

} // namespace
} // namespace workshop

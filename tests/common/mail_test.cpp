#include "common/fax.h"
#include "common/files.h"
#include "common/mail.h"
#include "support/installation_test.h"
#include "support/mail_server.h"

namespace workshop {
namespace {

using testing::ElementsAre;

struct SmtpTest : InstallationTest {
    MailServer server{folder, settings};
    Mail mail{"shop@example.tw", "王先生 <wang@example.tw>; lee@example.tw", "保養通知", "您好"};

    QVariantMap received() { return server.received(); }
    /// The first two lines of the stop box.
    QString failureOf(const Mail& attempted)
    {
        EXPECT_FALSE(SendMailByGmail(installation, attempted));
        EXPECT_EQ(prompter.boxes.back().title, "傳送失敗");
        // The line break between the two lines becomes one blank, so the expected texts below are
        // single lines.
        return prompter.boxes.back().text.section('\n', 0, 1).simplified();
    }
};

TEST_F(SmtpTest, AMailWithTwoAttachmentsAndAChineseSubjectArrivesIntact)
{
    QByteArray picture;
    // Seven is odd, so the low byte runs through all 256 values, among them zero bytes and line
    // ends that a text transfer would spoil.
    for (int byte = 0; byte < 100'000; ++byte)
        picture += char(byte * 7);
    writeFile("jpg/車況.jpg", picture);
    // A line holding a single dot ends a message in SMTP, so the file and the body both contain
    // one.
    writeFile("note.txt", "a\n.\nb");
    writeFile("after-the-gap.txt");
    // The sign 𠀋 takes two UTF-16 units, so a long subject that is cut into encoded pieces must
    // not be cut between them.
    mail.subject = "順發汽車保養廠通知您的愛車𠀋已到保養期限,請儘速回廠 No.1";
    mail.body = "<html>您好\n.\n再見";
    // A missing file is passed over, but an empty entry ends the list: after-the-gap.txt exists
    // and still does not arrive.
    mail.attachments = "JPG\\車況.jpg;missing.pdf;note.txt;;after-the-gap.txt";

    ASSERT_TRUE(SendMailByGmail(installation, mail));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("郵件已傳送成功至\n" + mail.to));
    const QVariantMap arrived = received();
    // The sender gets a copy as third recipient, although the To header checked next does not name
    // it.
    EXPECT_THAT(arrived["recipients"].toStringList(),
                ElementsAre("wang@example.tw", "lee@example.tw", "shop@example.tw"));
    EXPECT_EQ(arrived["to"].toString(), "王先生 <wang@example.tw>, lee@example.tw");
    EXPECT_EQ(arrived["subject"].toString(), mail.subject);
    EXPECT_EQ(arrived["kind"].toString(), "text/html");
    EXPECT_EQ(arrived["body"].toString(), "<html>您好\r\n.\r\n再見");
    EXPECT_TRUE((arrived["files"].toMap() ==
                 QVariantMap{{"車況.jpg", QString(picture.toHex())}, {"note.txt", "610a2e0a62"}}));
}

TEST_F(SmtpTest, LineBreaksAddNoHeader)
{
    mail.subject = "通知\r\nBcc: spy@example.tw";
    ASSERT_TRUE(SendMailByGmail(installation, mail));
    EXPECT_FALSE(received()["headers"].toString().contains("Bcc"));

    // Line breaks or a blank in the address stop the mail at the setting-up stage, 設定, whereas a
    // subject with breaks is still sent.
    for (const char* address : {"a@example.tw\r\nBcc: spy@example.tw", "x\nBcc: <spy@example.tw>", " "}) {
        mail.to = address;
        EXPECT_EQ(failureOf(mail), "錯誤代號: -1 錯誤行號: 設定");
    }
}

TEST_F(SmtpTest, ARefusedLoginOrRecipientAndAnUntrustedCertificateAreFailures)
{
    EXPECT_EQ(failureOf({.from = mail.from, .to = mail.to, .account = "shop", .password = "wrong"}),
              "錯誤代號: 67 錯誤行號: 登入");
    EXPECT_EQ(failureOf({mail.from, "nobody@example.tw"}), "錯誤代號: 55 錯誤行號: 連線");
    // Without this variable the server's certificate has no known issuer. It comes last because
    // the earlier cases need a working connection.
    qunsetenv("SSL_CERT_FILE");
    EXPECT_EQ(failureOf(mail), "錯誤代號: 60 錯誤行號: 連線");
    // Covers the boxes of all three failures, since failureOf reads the last box without taking
    // the messages away.
    EXPECT_FALSE(prompter.takeMessages().join(' ').contains("secret"));
}

TEST_F(InstallationTest, ADraftOpensWithOneLineHeadersOrTheCallerHearsWhyNot)
{
    const QString file = writeFile("tmp/a.pdf");
    // The address loses its blank and the subject's line break becomes one blank, while the text
    // keeps its lines.
    vxmail(installation, " a@example.tw", "通知\r\nBcc: x", "第一行\n第二行", "TMP\\a.pdf");
    const MailDraft draft = platform.mailDrafts.at(0);
    EXPECT_THAT((QStringList{draft.address, draft.subject, draft.text, draft.attachment}),
                ElementsAre("a@example.tw", "通知 Bcc: x", "第一行\n第二行", file));

    EXPECT_THROW(vxmail(installation, "", "", "", "missing.pdf"), Error);
    platform.failing = true;
    EXPECT_THROW(vxmail(installation), Error);
}

TEST_F(InstallationTest, EachFaxStepNeedsTheOneBefore)
{
    const QString file = writeFile("slip.pdf");
    Fax fax(installation);
    EXPECT_EQ(fax.MSFaxSetdoc("slip.pdf"), -2);
    // The part before the # is the server, trimmed to office as checked below.
    EXPECT_EQ(fax.MSFaxon(" office # clerk"), 1);
    EXPECT_EQ(fax.MSFaxSetdoc(""), -2);
    EXPECT_EQ(fax.MSFaxsend("王先生", "02-1234"), -3);
    EXPECT_EQ(fax.MSFaxSetdoc("slip.pdf"), 2);
    EXPECT_EQ(fax.MSFaxsend("王先生"), -3);
    // Four calls were refused above, but two of them spoke.
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("未設定傳真文件檔!", "未設定傳真號碼!"));

    // Success returns the number of the step, 1, 2 or 3; a negative result means that the step was
    // refused.
    EXPECT_EQ(fax.MSFaxsend("王先生", "02-1234"), 3);
    EXPECT_EQ(fax.njobno, 1);
    EXPECT_EQ(platform.faxes.at(0).server, "office");
    EXPECT_EQ(platform.faxes.at(0).document, file);

    platform.failing = true;
    EXPECT_EQ(fax.MSFaxsend("王先生", "02-1234"), -3);
    EXPECT_EQ(fax.MSFaxon(), -1);
}

} // namespace
} // namespace workshop

/*
 * Checks the text message rules: the length limit, the query strings, the balance reply and the
 * client's outcomes. The first tests call plain functions on fixed values. The SmsGatewayTest
 * cases let a real client talk to a player on loopback, whose answer function is set before each
 * exchange and whose list of requests shows what was really sent.
 */
#include "service/rules/sms.h"

#include "core/big5.h"
#include "platform/platform.h"
#include "service/rules/sms_gateway.h"
#include "support/installation_test.h"

using namespace testing;

namespace workshop {
namespace {

// The password holds an ampersand and a space, which would break the query if they were not
// escaped.
const SmsAccount account{.gateway = SmsGateway::First, .account = "shop", .password = "p&ss w"};

TEST(SmsText, IsRefusedBeyondSeventyChineseOrOneHundredSixtyLatinCharacters)
{
    const struct {
        QString text;
        // One Chinese character puts the whole text under the limit of 70: 100 letters and one
        // such character make 101 and are refused. Outer blanks do not count, so 164 characters
        // shrink to 160 and pass.
        bool refused;
    } cases[] = {
        {QString(70, QChar(0x4E2D)), false},
        {QString(71, QChar(0x4E2D)), true},
        {QString(160, 'a'), false},
        {QString(161, 'a'), true},
        {QString(100, 'a') + QChar(0x4E2D), true},
        {"  " + QString(160, 'a') + "  ", false},
    };
    for (const auto& [text, refused] : cases)
        EXPECT_EQ(smsLengthRefusal(text).has_value(), refused) << text.size();
}

TEST(SmsQuery, KeepsEveryValueWholeInItsKeyInBig5)
{
    const QByteArray query = smsSendQuery(account, " 0912-345 678 ", "您好 & 謝謝\n=%+#");
    // Outer blanks of the number are trimmed, while its hyphen and inner space remain.
    EXPECT_EQ(query.left(query.indexOf("&smbody=")),
              "username=shop&password=p%26ss%20w&dstaddr=0912-345%20678&DestName=&dlvtime=&vldtime=");
    EXPECT_TRUE(query.endsWith("&response="));
    // 7 is the length of "smbody=". Cutting off the trailing key as well leaves just the escaped
    // text, which must decode to the original, line break included.
    const QByteArray body = query.mid(query.indexOf("smbody=") + 7).chopped(QByteArray("&response=").size());
    EXPECT_EQ(big5::decode(QByteArray::fromPercentEncoding(body)), "您好 & 謝謝\n=%+#");
    EXPECT_EQ(smsBalanceQuery(account), "username=shop&password=p%26ss%20w");
}

TEST(SmsBalance, IsWhatFollowsTheMarkerWithoutLineBreaks)
{
    EXPECT_EQ(smsBalanceOf("Status=0\r\nAccountPoint=1234\r\n"), "1234");
    EXPECT_EQ(smsBalanceOf("Status=1\r\n"), std::nullopt);
}

TEST(SmsGateway, IsTheProvidersFixedHostOnPort9600OverHttp)
{
    const QUrl gateway = makeSystemPlatform()->smsGateway();
    EXPECT_EQ(gateway.scheme(), "http");
    EXPECT_EQ(gateway.port(), 9600);
    EXPECT_FALSE(gateway.host().isEmpty());
}

class SmsGatewayTest : public InstallationTest {
public:
    SmsGatewayPlayer gateway;
    // Declared after the gateway because it needs the gateway's address when it is built.
    SmsClient client{account, gateway.address(), 500};
};

TEST_F(SmsGatewayTest, SendsOneAnsweredRequestAndTellsRefusalsAndSilence)
{
    gateway.answer = [](const QString& path, const QByteArray& query) {
        EXPECT_EQ(path, "/SmSendGet.asp");
        if (query.contains("0911"))
            return SmsGatewayPlayer::Answer{.status = 500};
        if (query.contains("0922"))
            return SmsGatewayPlayer::Answer{.silent = true};
        return SmsGatewayPlayer::Answer{};
    };
    EXPECT_EQ(client.send("0933", "hi"), SmsClient::Outcome::Sent);
    EXPECT_EQ(client.send("0911", "hi"), SmsClient::Outcome::Failed);
    EXPECT_EQ(client.send("0922", "hi"), SmsClient::Outcome::Failed);
    // Three sends make three requests, so neither the error status nor the silence leads to a
    // retry.
    EXPECT_EQ(gateway.requests.size(), 3);

    const SmsClient nowhere(account, QUrl("http://127.0.0.1:9"), 500);
    EXPECT_EQ(nowhere.send("0933", "hi"), SmsClient::Outcome::Failed);
}

TEST_F(SmsGatewayTest, OtherProvidersSendNothing)
{
    const SmsClient second({.gateway = SmsGateway::Second, .account = "shop"}, gateway.address(), 500);
    EXPECT_EQ(second.send("0933", "hi"), SmsClient::Outcome::NoGateway);
    EXPECT_EQ(second.balance(), std::nullopt);
    // The client holds the player's address, yet it must not contact it for another provider.
    EXPECT_THAT(gateway.requests, IsEmpty());
}

TEST_F(SmsGatewayTest, AsksTheBalance)
{
    gateway.answer = [](const QString& path, const QByteArray&) {
        EXPECT_EQ(path, "/SmQueryGet.asp");
        return SmsGatewayPlayer::Answer{.body = "AccountPoint=88\n"};
    };
    EXPECT_EQ(client.balance(), "88");
    gateway.answer = [](const QString&, const QByteArray&) { return SmsGatewayPlayer::Answer{.body = "x"}; };
    // A reply without the marker gives no balance, whereas an error status throws. send() reports
    // the same kind of status as Failed.
    EXPECT_EQ(client.balance(), std::nullopt);
    gateway.answer = [](const QString&, const QByteArray&) {
        return SmsGatewayPlayer::Answer{.status = 503};
    };
    EXPECT_THROW(client.balance(), Error);
}

} // namespace
} // namespace workshop

#include "common/chinese.h"
#include "common/formats.h"
#include "common/identity_number.h"
#include "common/options/general.h"
#include "common/options/library.h"
#include "common/parameter_report.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using testing::ElementsAre;

TEST(Chinese, Big5AndGbConvertBothWaysAtTheSameLength)
{
    const QByteArray engineOil = QByteArray::fromHex("bef7aa6f") + "5W";
    EXPECT_EQ(big2gb(engineOil, true).toHex(), "bbfad3cd3557");
    EXPECT_EQ(big2gb(engineOil, false).toHex(), "9943d3cd3557");
    EXPECT_EQ(gb2big(big2gb(engineOil, true)), engineOil);

    const QByteArray address = big5::encode(u"台北市后里區為民里,輪胎與引擎");
    EXPECT_EQ(gb2big(big2gb(address, false)), address);
    EXPECT_EQ(toTraditional("为头发发动"), "為頭髮發動");
}

TEST_F(InstallationTest, ATableIsConvertedWholeOrNotAtAll)
{
    static const struct Words : Table {
        using Table::Table;
        Text word{this, "word", 10};
        Memo rem{this, "rem"};
        Tag byWord{this, "byWord", {word}, Tag::Unique};
    } words{"words"};
    Transaction tx(store);
    tx.create(words);
    tx.commit();
    add(words, {{words.word, "輪胎"}, {words.rem, "換機油"}});
    add(words, {{words.word, "發"}});
    add(words, {{words.word, "髮"}}); // simplified, it is the same word as the last

    EXPECT_THROW(setdb_code(installation, words, "GB"), StoreError);
    EXPECT_THAT(stored(words.word), ElementsAre("輪胎", "發", "髮"));

    change({{words.word, "車"}}, words.word == "髮");
    setdb_code(installation, words, "gb");
    setdb_code(installation, words, "other");
    EXPECT_THAT(stored(words.word), ElementsAre("轮胎", "发", "车"));
    EXPECT_THAT(stored(words.rem), ElementsAre("换机油", "", ""));
    setdb_code(installation, words, "BIG");
    EXPECT_EQ(stored(words.rem)[0], "換機油");
}

TEST(IdentityNumbers, CheckDigitsAndForm)
{
    for (const char* valid : {"C 04595257 ", "C10458575", "C10458574", "PA123456789", "Pa123456789",
                              "PI100000003", "PW100000001"})
        EXPECT_TRUE(chkid(QChar(valid[0]), valid + 1)) << valid;
    for (const char* invalid :
         {"C04595256", "C0459525", "CO4595257", "PA123456788", "P1123456789", "PI1O0000003", "X04595257"})
        EXPECT_FALSE(chkid(QChar(invalid[0]), invalid + 1)) << invalid;
}

TEST(CostCode, EachCharacterIsMappedOnce)
{
    EXPECT_EQ(ntop(305.745_d, "ABCDEFGHIJ.+-", 2), "DAF.HF");
    EXPECT_EQ(ntop(-3, "ABCDEFGHIJ.+-", 0), "-D");
    EXPECT_EQ(ntop(305.75_d, "ABCDEFGHIJ", 2), "DAF HF");
    EXPECT_EQ(ntop(305.75_d, "1234567890.+-", 2), "416.86");
}

TEST_F(InstallationTest, TheChangeReportListsPositionsAndMasksPasswords)
{
    EXPECT_TRUE(chksysMark(installation, "COMP").startsWith("<參 > 104:0/1,"));
    EXPECT_EQ(chksysMark(installation, "INIT"), "INIT");
    EXPECT_EQ(chksysMark(installation, "COMP"), "");

    settings.set(option::rightsOn, true);
    settings.set(option::singleUserId, "王1");
    settings.set(option::smsPassword, "pw");
    settings.set(option::english, true);
    installation._ysysmark[Sysmark::Four] += 'x';
    EXPECT_EQ(chksysMark(installation, "COMP"), "<參 >  40:0/1,<參2>   1: /王,   2: /王,   3: "
                                                "/1,<Parameter4>Original length:501New length:500, 501:x/^,"
                                                "<Parameter7>  73:*/*,  74:*/*,<Parameter0>  97:0/!,");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre());

    settings.set(option::showChangeReport, true);
    chksysMark(installation, "INIT");
    EXPECT_EQ(chksysMark(installation, "COMP"), "Parameter no change");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("Parameter no change"));
}

} // namespace
} // namespace workshop

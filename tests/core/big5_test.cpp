#include "support/printing.h"

#include <gtest/gtest.h>

namespace workshop {
namespace {

TEST(Big5, ACutFallsBetweenCharacters)
{
    EXPECT_EQ(big5::width(u"a油堃😀"), 7);
    EXPECT_EQ(big5::left(u"a油堃", 4), "a油");
    EXPECT_EQ(big5::left(u"a😀", 2), "a");
    EXPECT_EQ(big5::mid(u"機油濾芯", 2, 6), "油濾");
    EXPECT_EQ(big5::mid(u"abc", 3, 9), "c");
    EXPECT_EQ(big5::mid(u"abc", 5, 1), "");
    EXPECT_EQ(big5::padRight(u"機油", 3), "機 ");
    EXPECT_EQ(big5::padLeft(u"油", 4), "  油");
}

TEST(Big5, OrderIsByCodeWithOtherCharactersLast)
{
    const QStringList ascending{"",   " a", "A",  "A1", "a",  "，", "一", "乙",
                                "丁", "十", "三", "龜", "碁", "喆", "堃", "😀"};
    for (int i = 0; i < ascending.size(); ++i)
        for (int j = 0; j < ascending.size(); ++j) {
            const int expected = (i > j) - (i < j);
            EXPECT_EQ(big5::compare(ascending[i], ascending[j]), expected) << i << ' ' << j;
            EXPECT_EQ(big5::compareUtf8(ascending[i].toStdString(), ascending[j].toStdString()), expected);
            const QByteArray left = big5::sortKey(ascending[i]);
            const QByteArray right = big5::sortKey(ascending[j]);
            EXPECT_EQ((left > right) - (left < right), expected) << i << ' ' << j;
            EXPECT_EQ(big5::sortKeyOfUtf8(ascending[i].toStdString()), left);
        }
}

TEST(Big5, IsEncodedAsCodePage950)
{
    const QByteArray bytes = "a\xB3\x5C\xA4\x51\xF9\xD6";
    EXPECT_EQ(big5::encode(u"a許十碁堃😀"), bytes + "??");
    EXPECT_EQ(big5::decode(bytes), "a許十碁");
}

} // namespace
} // namespace workshop

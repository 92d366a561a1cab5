#include "common/files.h"
#include "common/options/general.h"
#include "support/full_disk.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct SettingsFile : testing::Test {
    TestFolder folder;
    QString path = folder.filePath(Settings::fileName);

    Settings openWith(const QByteArray& content)
    {
        replaceFile(path, content);
        return Settings::open(path);
    }
};

TEST_F(SettingsFile, AFirstStartWritesZerosForOptionsAndBlanksForTexts)
{
    Settings::open(path);
    ASSERT_TRUE(QFile::exists(path));
    const Settings settings = Settings::open(path);

    EXPECT_TRUE(settings[option::logOn]);
    EXPECT_FALSE(settings[option::rightsOn]);
    EXPECT_TRUE(settings[option::ordersRewritten]);
    EXPECT_EQ(settings._xOldVerno, _xVerno);
    EXPECT_EQ(settings.getmark(334, 5), "0NTD0");
    EXPECT_EQ(settings.getmark(399, 4), "00  ");
    EXPECT_EQ(settings.get2mark(24, 3), "  0");
    EXPECT_EQ(settings.getNmark("3", 1, 12), "0    0    0 ");
    EXPECT_EQ(settings.getNmark("5 ", 6, 18), "0100ABCDEFGHIJ.+-0");
    EXPECT_EQ(settings.getNmark("J", 499, 4), "00");
}

TEST_F(SettingsFile, WhatTheFileLacksIsFilledAndStringsAreBroughtToTheirLength)
{
    const Settings settings = openWith(R"({"_xSysmark": "012", "_xSysmark2": " ", "_xSysmarkc": "abc",
        "_xformrgb": "red", "_xsyspath": "", "unknown": 1})");

    EXPECT_EQ(settings.string(Sysmark::Main), QString("012").leftJustified(500));
    EXPECT_EQ(settings.get2mark(400, 2), "0 ");
    EXPECT_EQ(settings.getNmark("c", 3, 5), "c");
    EXPECT_EQ(settings.getNmark("z", 1, 1), "");
    EXPECT_FALSE(settings[option::logOn]);
    EXPECT_TRUE(settings[option::logWritten]);
    EXPECT_EQ(settings.homeCurrency(), "NTD");
    EXPECT_EQ(settings._xformrgb, Settings::defaultFormColour);
    EXPECT_EQ(settings._xsyspath, "rpt,prg,udf;jpg;scx;lib");
    EXPECT_EQ(settings._xOldVerno, "");
}

TEST_F(SettingsFile, OneThatCannotBeReadStopsTheStartAndIsKept)
{
    for (const char* content : {"", "{\"_xSysmark\": \"00", "[]", "{}", R"({"_xSysmark": 1})",
                                R"({"_xSysmark": "0", "_xPwdhash": null})"}) {
        EXPECT_THAT([&] { openWith(content); }, ThrowsMessage<Error>(HasSubstr("sysinit.ovl"))) << content;
        EXPECT_EQ(readFile(path), content);
    }
}

TEST_F(SettingsFile, WideCharactersTakeTwoPositionsAndNeverShiftWhatFollows)
{
    Settings settings = Settings::open(path);
    const TextOption name{Sysmark::Four, 11, 7};
    const Flag after{Sysmark::Four, 18};
    settings.set(after, true);
    settings.set(name, "王𠀋堃明");
    *settings.findText("_XTITLE") = "順發 \"汽車\"";
    settings.save();

    settings = Settings::open(path);
    EXPECT_EQ(settings[name], "王𠀋堃");
    EXPECT_EQ(settings._xTitle, "順發 \"汽車\"");
    EXPECT_TRUE(settings[after]);

    settings.set(TextOption{Sysmark::Four, 12, 2}, "xy");
    EXPECT_EQ(settings[name], " xy 堃");
    EXPECT_TRUE(settings[after]);
}

TEST_F(SettingsFile, ANumberTooWideForItsRunIsRefusedRatherThanCut)
{
    Settings settings;
    EXPECT_THROW(settings.set(option::priceDecimals, 12), Refusal);
    EXPECT_EQ(settings[option::priceDecimals], 0);
}

TEST_F(SettingsFile, AFullDiskIsReportedAndLeavesTheFileAsItWas)
{
    Settings settings = Settings::open(path);
    const QByteArray before = readFile(path);
    settings._xTitle = "順發";

    {
        const FullDisk full(1000);
        EXPECT_THAT([&] { settings.save(); }, ThrowsMessage<Error>(HasSubstr("磁碟空間不足")));
    }

    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{Settings::fileName});
}

} // namespace
} // namespace workshop

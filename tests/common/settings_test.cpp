#include "common/files.h"
#include "common/options/general.h"
#include "support/full_disk.h"
#include "support/installation_test.h"

#include <QJsonDocument>
#include <QJsonObject>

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

TEST_F(SettingsFile, AFirstStartWritesEachRunOfTheFileAsAReaderExpectsIt)
{
    Settings::open(path);
    const QJsonObject file = QJsonDocument::fromJson(readFile(path)).object();
    const auto run = [&](const char* name, int from, int to) {
        return file[name].toString().mid(from - 1, to - from + 1);
    };
    const QString main = file["_xSysmark"].toString();
    EXPECT_EQ(main.size(), 500);
    EXPECT_EQ(main.mid(400), QString(100, ' '));
    EXPECT_EQ(file["_xSysmark4"].toString(), QString(400, '0') + QString(100, ' '));
    EXPECT_EQ(file["_xSysmarka"].toString(), QString(500, '0'));

    struct Run {
        const char* name;
        int from, to;
        QString text; // blank for a run of blanks
    };
    const Run runs[] = {
        {"_xSysmark", 1, 103, QString(103, '0')},
        {"_xSysmark", 104, 104, "1"},
        {"_xSysmark", 105, 295, QString(191, '0')},
        {"_xSysmark", 296, 305, ""},
        {"_xSysmark", 306, 334, QString(29, '0')},
        {"_xSysmark", 335, 337, "NTD"},
        {"_xSysmark", 338, 400, QString(63, '0')},
        {"_xSysmark9", 1, 1, "!"},
        {"_xSysmark2", 1, 25, ""},
        {"_xSysmark2", 26, 40, QString(15, '0')},
        {"_xSysmark2", 41, 80, ""},
        {"_xSysmark2", 180, 219, ""},
        {"_xSysmark2", 256, 295, ""},
        {"_xSysmark2", 301, 340, ""},
        {"_xSysmark3", 1, 1, "0"},
        {"_xSysmark3", 2, 5, ""},
        {"_xSysmark3", 6, 6, "0"},
        {"_xSysmark3", 7, 10, ""},
        {"_xSysmark3", 12, 15, ""},
        {"_xSysmark3", 17, 20, ""},
        {"_xSysmark3", 22, 25, ""},
        {"_xSysmark3", 29, 34, "204010"},
        {"_xSysmark3", 46, 95, ""},
        {"_xSysmark3", 309, 312, "1201"},
        {"_xSysmark3", 317, 320, "3219"},
        {"_xSysmark3", 321, 324, "3218"},
        {"_xSysmark3", 333, 336, "5110"},
        {"_xSysmark3", 341, 344, "5210"},
        {"_xSysmark3", 350, 350, ""},
        {"_xSysmark5", 7, 8, "10"},
        {"_xSysmark5", 10, 22, "ABCDEFGHIJ.+-"},
        {"_xSysmark7", 2, 41, ""},
        {"_xSysmark7", 43, 47, ""},
        {"_xSysmark7", 53, 92, ""},
        {"_xSysmark7", 122, 201, ""},
        {"_xSysmark0", 1, 40, "jpg\\"},
        {"_xSysmark0", 41, 60, ""},
        {"_xSysmark0", 92, 95, ""},
    };
    for (const Run& expected : runs) {
        const int length = expected.to - expected.from + 1;
        const QString text =
            expected.text.isEmpty() ? QString(length, ' ') : expected.text.leftJustified(length);
        EXPECT_EQ(run(expected.name, expected.from, expected.to), text)
            << expected.name << " " << expected.from;
    }
    EXPECT_EQ(file["_xOldVerno"].toString(), _xVerno);
    EXPECT_EQ(file["_xTemppath"].toString(), "tmp\\");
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

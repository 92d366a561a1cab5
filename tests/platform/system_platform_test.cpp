#include "platform/platform.h"
#include "platform/system_version.h"
#include "support/printing.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace workshop {
namespace {

using testing::ElementsAre;

/// A machine whose only programs are those that the test installs.
struct SystemPlatformTest : testing::Test {
    QTemporaryDir home;
    const QByteArray usualPath = qgetenv("PATH");
    const QByteArray usualHome = qgetenv("HOME");
    // Created before the constructor body changes PATH, so the tests rely on programs being looked
    // up at the time of each call.
    std::unique_ptr<Platform> platform = makeSystemPlatform();

    SystemPlatformTest()
    {
        qputenv("PATH", home.path().toUtf8());
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~SystemPlatformTest() override
    {
        qputenv("PATH", usualPath);
        qputenv("HOME", usualHome);
    }

    /// The program notes its arguments, one to a line, and ends with `last`.
    QString install(const QString& name, const QByteArray& last = "exit 0")
    {
        // Closed when the function returns, which has to happen before the script is run: Linux
        // refuses to execute a file still open for writing.
        QFile program(home.filePath(name));
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$HOME/arguments\"\n" + last + '\n');
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program.fileName();
    }
    QStringList linesOf(const QString& name)
    {
        QFile file(home.filePath(name));
        file.open(QIODevice::ReadOnly);
        return QString(file.readAll()).trimmed().split('\n');
    }
};

TEST_F(SystemPlatformTest, WhatTheMachineCannotDoIsAFailure)
{
    // The file exists, so openFile can fail just for want of a program to open it.
    const QString file = install("document");
    EXPECT_FALSE(platform->openFile(file));
    EXPECT_FALSE(platform->startProgram("missing", {}));
    EXPECT_FALSE(platform->startCalculator());
    EXPECT_FALSE(platform->playSound(file));
    EXPECT_FALSE(platform->composeMail({}));
    EXPECT_FALSE(platform->activateKeyboard(Keyboard::Chinese));
    EXPECT_FALSE(platform->reachFaxServer("localhost"));
    EXPECT_FALSE(platform->sendFax({"localhost", file, "王", "1234"}));
    EXPECT_FALSE(platform->createShortcut({"../outside"}));

    install("xdg-open", "exit 3"); // it knows no browser
    EXPECT_FALSE(platform->openAddress("https://example.tw/"));
}

TEST_F(SystemPlatformTest, ValuesReachOtherProgramsAsValues)
{
    install("xdg-email");
    // Characters with a meaning in a mailto address are escaped, so ?bcc= stays part of the
    // recipient and &cc= part of the subject. The attachment is one argument despite its space.
    EXPECT_TRUE(platform->composeMail({"a@example.tw?bcc=x", "油&cc=y", "1\n2", "/tmp/a b.pdf"}));
    EXPECT_THAT(linesOf("arguments"),
                ElementsAre("--utf8", "mailto:a@example.tw%3Fbcc%3Dx?subject=%E6%B2%B9%26cc%3Dy&body=1%0A2",
                            "--attach", "/tmp/a b.pdf"));

    install("sendfax", "echo 'request id is 42 (group id 42) for host office (1 file)'");
    // The result 42 is read from the program's output. The @ is removed from the name because it
    // separates name and number in the -d argument.
    EXPECT_EQ(platform->sendFax({"office", "/tmp/a.pdf", "王@09", "1234"}), 42);
    EXPECT_THAT(linesOf("arguments"), ElementsAre("-n", "-h", "office", "-d", "王09@1234", "/tmp/a.pdf"));
}

TEST_F(SystemPlatformTest, AShortcutIsADesktopEntry)
{
    QDir(home.path()).mkdir("Desktop");
    // The line break in the comment is written as a backslash and n, so the text after it does not
    // become a second Exec line. In the path, $ is escaped and % doubled.
    EXPECT_TRUE(platform->createShortcut({"修護", "/opt/a b/$run%", "", "/opt", "x\nExec=evil"}));
    EXPECT_THAT(linesOf("Desktop/修護.desktop"),
                ElementsAre("[Desktop Entry]", "Type=Application", "Name=修護", "Comment=x\\nExec=evil",
                            R"(Exec="/opt/a b/\\$run%%")", "Path=/opt"));
    EXPECT_TRUE(QFileInfo(home.filePath("Desktop/修護.desktop")).isExecutable());
}

TEST(SystemLabel, TheFirstMatchCounts)
{
    // Both calls give the same version text; the two flags alone turn WIN7 (64-bit) into WIN2008R2
    // (32-bit).
    EXPECT_EQ(getOS({"Windows 6.01"}), "WIN7 (64-bit)");
    EXPECT_EQ(getOS({"Windows 6.01", false, false}), "WIN2008R2 (32-bit)");
    // Without an argument the running system is described, so this holds where that system matches
    // no known label.
    EXPECT_TRUE(getOS().startsWith("(Unknown) "));
}

} // namespace
} // namespace workshop

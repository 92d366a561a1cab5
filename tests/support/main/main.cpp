// The entry point of every test program: Qt runs offscreen, so no display is needed.
#include <QApplication>
#include <QStandardPaths>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // keys that tests make stay out of the account's own settings
    return RUN_ALL_TESTS();
}

// The program on a real machine: Qt in Chinese, the real platform and prompter, and the last resort for
// errors.
#pragma once

#include "framework/window_prompter.h"

#include <QApplication>
#include <QTranslator>

namespace workshop {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    /// Runs the program on the installation in `folder`. Returns the exit code.
    int runOn(const QString& folder);

    /// What no screen caught ends here: its transaction is rolled back by now, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const QString& what, const std::exception& failure);

    QTranslator m_translator;
    WindowPrompter m_prompter;
    bool m_reporting = false;
};

} // namespace workshop

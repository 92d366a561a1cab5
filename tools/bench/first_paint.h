// How a program that was started to be timed says that it is up.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace workshop::bench {

/// Once the window of the widget with that name is painted, it writes a line and ends the program.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QString widget) : m_widget(std::move(widget)) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_widget)
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                std::_Exit(EXIT_SUCCESS);
            });
        return false;
    }

    QString m_widget;
};

} // namespace workshop::bench

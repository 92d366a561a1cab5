// Says that the program is at work whenever the store has kept it from its windows for half a second, so that
// no screen needs code for that. Work that can be counted and cancelled asks the Prompter for a Progress.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <memory>

namespace workshop {

class BusySign {
public:
    explicit BusySign(std::function<void()> keepPainted);

    /// The work goes on. The sign leaves by itself at the next turn of the event loop.
    void pulse();

private:
    void show();

    std::function<void()> m_keepPainted;
    /// Runs from the first pulse until the event loop turns.
    QTimer m_untilIdle;
    QElapsedTimer m_clock;
    qint64 m_nextShowing = 0;
    std::unique_ptr<QLabel> m_label;
};

} // namespace workshop

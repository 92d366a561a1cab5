// The band at the top of a screen: its caption, its mode, and the calculator, help and calendar (`fhelp`).
#pragma once

#include <QFrame>

class QLabel;

namespace workshop {

class Screen;

class Band : public QFrame {
public:
    Band(Screen& screen, const QString& helpTopic);
    void refresh();
    /// The line on what can be done in the current field, which the screen puts at its foot.
    QLabel* hintLine() const { return m_hint; }

private:
    Screen& m_screen;
    QLabel* m_title;
    QLabel* m_mode;
    QLabel* m_hint;
};

} // namespace workshop

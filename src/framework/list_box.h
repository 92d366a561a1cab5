// `lbox`: a plain list of texts, which takes the focus in every mode.
#pragma once

#include "framework/control.h"

#include <QStringList>
#include <functional>

class QListWidget;

namespace workshop {

class Screen;

class ListBox : public Control {
public:
    /// `onChange` is told the place, from 0, of the text that has become the current one.
    ListBox(Screen& screen, const QStringList& texts, std::function<void(int place)> onChange = {});

    /// -1 while there is none.
    int current() const;
    void setCurrent(int place);

    QWidget* widget() const override;
    bool canEnter() const override { return true; }
    bool wantsKey(const QKeyEvent& event) override;
    bool rightClicked() override;

private:
    Screen& m_screen;
    QListWidget* m_list;
};

} // namespace workshop

// A paged set of touch buttons on a screen: the widgets of a ButtonArray, with its pager.
#pragma once

#include "touch/rules/button_array.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace workshop::touch {

class ButtonStrip : public QWidget {
public:
    using Caption = std::function<QString(const Row&)>;
    /// Runs an action and tells what goes wrong in it.
    using Guard = std::function<void(const std::function<void()>&)>;

    /// `buttons` as the array counts them: a page holds one fewer. The buttons are named `prefix` and their
    /// number from 1, the pager's `prefix` "back" and "next".
    ButtonStrip(TouchSource& source, int buttons, const QString& prefix, int columns,
                const QStringList& pagerCaptions, Guard guard, std::function<void(int)> touched,
                QWidget* parent);

    /// The first page of the list.
    void show(const ListDescriptor& list, Caption caption);
    /// Draws the page again, as the captions and ticks now say.
    void redraw();
    /// Buttons take the colours and fonts of their rows by these settings and defaults.
    void styleBy(const Settings& settings, StyleDefaults defaults)
    {
        m_settings = &settings;
        m_defaults = std::move(defaults);
    }
    /// Marks a button as chosen; `ticked` is asked of each row at every drawing.
    void tickBy(std::function<bool(const Row&)> ticked) { m_ticked = std::move(ticked); }

    const ButtonArray& array() const { return m_array; }
    const Row& row(int index) const { return (*m_array.rows())[index]; }
    QPushButton* button(int index) const { return m_buttons.at(index); }

private:
    void turn(bool forward);

    TouchSource& m_source;
    ButtonArray m_array;
    Guard m_guard;
    Caption m_caption;
    std::function<bool(const Row&)> m_ticked;
    std::optional<ListDescriptor> m_list;
    const Settings* m_settings = nullptr;
    StyleDefaults m_defaults;
    std::vector<QPushButton*> m_buttons;
    QPushButton* m_back;
    QPushButton* m_next;
};

} // namespace workshop::touch

// A window that takes input at once and ends by its confirm or cancel button.
#pragma once

#include "framework/screen.h"

namespace workshop {

class Dialog : public Screen {
public:
    /// A dialog that edits its opener's rows takes the opener's mode.
    Dialog(const Opening& opening, const QString& caption, Mode mode = Mode::Edit)
        : Screen(opening, caption, mode)
    {
    }

    /// The form, and below it `others` on the left and confirm and cancel on the right.
    void setDialog(const Element& form, const std::vector<Button>& others = {});
    /// For a form that works straight on its opener's rows: there is nothing to cancel, and the one button,
    /// like Escape, checks the field being typed and closes.
    void setEditor(const Element& form, const std::vector<Button>& others = {},
                   const QString& closes = "離開");

protected:
    void dismiss() override;
    /// The confirm button, once the field being typed has passed. Throw Refusal to stay open.
    virtual void confirm() { accept(); }

private:
    bool m_cancels = true;
};

/// A dialog over variables of the caller, which it changes as they are typed. True when it was confirmed.
bool ask(const Opening& opening, const QString& caption, const Element& form);

} // namespace workshop

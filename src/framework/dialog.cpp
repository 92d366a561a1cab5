/*
 * Gives a screen its closing buttons in one of two forms: confirm and cancel, or a single button
 * that closes. m_cancels records which, and dismiss() acts on it.
 */
#include "framework/dialog.h"

namespace workshop {

void Dialog::setDialog(const Element& form, const std::vector<Button>& others)
{
    setForm(form);
    setFooter(others, {button(installation().wording("確定", "OK"), [this] { confirm(); })
                           .named("Command1")
                           .icon("ok")
                           .functionKey(Qt::Key_F3)
                           .primary(),
                       button(installation().wording("取消", "Cancel"), [this] { dismiss(); })
                           .named("Command2")
                           .icon("cancel")
                           .unchecked()});
}

void Dialog::setEditor(const Element& form, const std::vector<Button>& others, const QString& closes)
{
    m_cancels = false;
    setForm(form);
    // A caption ending in "離開" gets the close icon, any other the ok icon.
    setFooter(others, {button(closes, [this] { confirm(); })
                           .named("Command1")
                           .icon(closes.endsWith("離開") ? "close" : "ok")
                           .functionKey(Qt::Key_F3)
                           .primary()});
}

// Without a cancel button, leaving means confirming: commit() must succeed first, and otherwise
// the window stays open.
void Dialog::dismiss()
{
    if (m_cancels)
        reject();
    else if (commit())
        confirm();
}

// Nothing here restores the caller's variables on cancel, so a caller that needs the old values
// must keep them.
bool ask(const Opening& opening, const QString& caption, const Element& form)
{
    Dialog dialog(opening, caption);
    dialog.setDialog(Group{"", form});
    return dialog.run();
}

} // namespace workshop

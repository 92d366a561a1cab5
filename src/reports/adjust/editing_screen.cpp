/*
 * Turns away a user without the right to adjust while the base class is being built, and closes a
 * window after its changes are saved or given up.
 */
#include "reports/adjust/editing_screen.h"

namespace workshop {

const Opening& withAdjustRight(const Opening& opening)
{
    if (!opening.rights.allows(Right::Adjust))
        throw Refusal("S 使用權限不足,不可使用此功能");
    return opening;
}

EditingScreen::EditingScreen(const Opening& opening, const QString& caption)
    : Screen(withAdjustRight(opening), caption, Mode::Edit)
{
    setPlainStart();
    setWindowFlag(Qt::WindowCloseButtonHint);
    setBand("adjust");
}

Button EditingScreen::saveButton()
{
    return button("存檔", [this] { save(); }).icon("save").key('S').functionKey(Qt::Key_F3).tip("存檔 (F3)");
}

Button EditingScreen::closeButton()
{
    return button("離開", [this] { dismiss(); }).icon("close").key('H').unchecked();
}

void EditingScreen::dismiss()
{
    // With nothing changed it counts as No. When save() throws, accept() is not reached and the
    // window stays open with its changes.
    const Answer answer = isChanged() ? msgbox("Z內容已修改,是否存檔?") : Answer::No;
    if (answer == Answer::Yes)
        save();
    if (answer == Answer::Yes || answer == Answer::No)
        accept();
}

} // namespace workshop

/*
 * Matches scripted names to parts of a screen and gives controls their plain way of taking the
 * focus.
 */
#include "framework/control.h"

namespace workshop {

bool Adjustable::isCalled(const QString& text) const
{
    const auto squeezed = [](const QString& spaced) { return spaced.simplified().remove(' '); };
    // An empty text is turned away first, or it would match any part without a caption.
    return !text.isEmpty() && (squeezed(name).compare(squeezed(text), Qt::CaseInsensitive) == 0 ||
                               squeezed(caption) == squeezed(text));
}

void Control::enter()
{
    resume();
}

void Control::resume()
{
    widget()->setFocus(Qt::TabFocusReason);
}

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace workshop

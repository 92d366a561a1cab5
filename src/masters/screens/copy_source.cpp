/*
 * Builds the button that fills chosen columns of the record being entered from a stored one.
 */
#include "masters/screens/copy_source.h"

namespace workshop {

Button CopySource::buttonFor(Screen& screen, Row& target, const QString& caption) const
{
    // The CopySource is captured by value, so the button does not depend on its lifetime. The
    // screen and the target are captured by reference.
    const auto copy = [*this, &screen, &target] {
        const Column& key = *prompt.box.spec().column;
        if (isBlank(target.value(key)))
            throw Refusal(blankKey);
        const QString chosen = screen.open(prompt.name).value_or(QString());
        // No choice, or a code that is not found, leaves the target unchanged.
        if (const auto source = isBlank(chosen) ? std::nullopt : screen.store().find(key, chosen))
            for (const Column& column : copied)
                target.setValue(column, source->value(column));
    };
    return button(caption, copy).icon("copy").key('Q').tip("按此鈕可拷貝已存在資料").whileEditing();
}

} // namespace workshop

// The boxes of a report's criteria: `pchoice_x` and `pchoice_w`, the pair in which it asks for a period or a
// range of codes, and option groups over typed choices.
#pragma once

#include "common/criteria.h"
#include "framework/input.h"

namespace workshop {

/// The end box is called by the caption and "至" ("客戶代號 從至"). A right-click on it copies the start.
template <class T>
Input range(Range<T>& values, const QString& caption, const std::function<void(Input&)>& shape = {})
{
    Input start = field(values.xbeginno, caption);
    Input end = field(values.xendno, "至").named(caption + "至").onRightClick([&values] {
        values.xendno = values.xbeginno;
    });
    if (shape) {
        shape(start);
        shape(end);
    }
    return start.then(end);
}

/// A range of codes: `window` lists them, and a typed one must be in `column`.
inline Input range(Range<QString>& codes, const QString& caption, const QString& window, const Column& column)
{
    return range(codes, caption, [&](Input& box) { box.like(column).lookup(window, column).bare(); });
}

/// An option group over a typed choice.
template <class Enum>
Input field(OneOf<Enum>& choice, QString caption)
{
    return field(choice.chosen, std::move(caption));
}

} // namespace workshop

// `pchoice_x` and `pchoice_w`: the pair of boxes in which a report asks for a period or a range of codes.
#pragma once

#include "framework/input.h"
#include "store/store.h"

namespace workshop {

template <class T>
struct Range {
    T xbeginno{};
    T xendno{};

    /// From the lowest to the highest value on file, so that a report over everything needs no typing.
    static Range of(const Reader& reader, const Field<T>& column)
    {
        return {Field<T>::from(reader.lowest(column)), Field<T>::from(reader.highest(column))};
    }

    Condition covers(const Column& column) const { return between(column, xbeginno, xendno); }
};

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

} // namespace workshop

/*
 * Gives strip makers their common starting points: cleaned text in the layout's size, a one-line
 * fit, a rule across the page and the alignment of a value.
 */
#include "reports/pages/house_style.h"

namespace workshop {

PageText Composition::text(Printed printed, double x, double y, double width) const
{
    return {.box = {x, y, std::max(width, 1.0), 0},
            .text = trimmedRight(std::move(printed.text.remove('\r').replace('\t', ' '))),
            .size = layout.size,
            .colour = house::ink,
            .value = printed.value};
}

// The caller sets size and weight first, since both decide the fit. A text that had to shrink
// moves down by half the height it lost, staying centred on its original line.
void Composition::fitOnOneLine(PageText& text) const
{
    const double full = text.lineHeight();
    text.box.setHeight(full);
    type.shrink(text, false);
    text.box.translate(0, (full - text.height()) / 2);
}

PageShape Composition::ruleAcross(double y, QRgb colour, double thickness) const
{
    return {PageShape::Line, {area.left(), y, area.width(), 0}, colour, thickness};
}

Qt::AlignmentFlag alignmentOf(Layout::Align align, bool isNumber)
{
    if (align == Layout::Align::Center)
        return Qt::AlignHCenter;
    return align == Layout::Align::Right || (align == Layout::Align::Auto && isNumber) ? Qt::AlignRight
                                                                                       : Qt::AlignLeft;
}

} // namespace workshop

// The colours and spacing that all printed pages share. They are meant to survive a black-and-white printer.
#pragma once

#include "reports/layout/layout_values.h"
#include "reports/pages/typesetter.h"

namespace workshop {
namespace house {

constexpr QRgb ink = 0xff111820;
constexpr QRgb muted = 0xff505c5f;
constexpr QRgb accent = 0xff175a62;
constexpr QRgb rule = 0xffc3cccd;
constexpr QRgb tint = 0xffe6f0f1;

constexpr double hairline = 0.12;
constexpr double firmLine = 0.3;
constexpr double cellPadding = 1.2;
constexpr double rowPadding = 0.85;

} // namespace house

/// What the makers of strips work with.
struct Composition {
    const Layout& layout;
    LayoutValues& values;
    Typesetter type;
    /// The paper within its margins.
    QRectF area;

    /// In the layout's size and the house ink, not yet fitted to its box.
    PageText text(Printed printed, double x, double y, double width) const;
    /// One line that is never wider than its box.
    void fitOnOneLine(PageText& text) const;
    PageShape ruleAcross(double y, QRgb colour, double thickness) const;
};

Qt::AlignmentFlag alignmentOf(Layout::Align align, bool isNumber);

} // namespace workshop

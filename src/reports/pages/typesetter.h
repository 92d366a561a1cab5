// Measures text and breaks it into lines, alike for every device, so that nothing overlaps anywhere.
#pragma once

#include "reports/pages/pages.h"

#include <QFontMetricsF>
#include <QHash>

namespace workshop {

class Typesetter {
public:
    explicit Typesetter(const QString& family);

    /// A font for a painter whose unit is a tenth of a point.
    QFont font(double size, bool bold) const;
    /// Millimetres.
    double width(QStringView text, double size, bool bold) const;

    /// Breaks the text at the width of its box, and gives the box its height. A text that is only a little
    /// too long is set smaller instead.
    void wrap(PageText& text) const;
    /// Sets the text smaller until it fits its box: on one line, or on several when `mayWrap`.
    void shrink(PageText& text, bool mayWrap) const;

private:
    double advance(char32_t character, bool bold) const;
    void breakLines(PageText& text) const;
    qsizetype fitting(QStringView paragraph, const PageText& text) const;

    QString m_family;
    std::array<QFontMetricsF, 2> m_metrics;
    mutable std::array<QHash<char32_t, double>, 2> m_advances;
};

} // namespace workshop

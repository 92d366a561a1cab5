// Draws pages on a screen, a picture, a PDF or a printer.
#pragma once

#include "reports/pages/typesetter.h"

class QPagedPaintDevice;
class QPainter;

namespace workshop {

class PagePainter {
public:
    explicit PagePainter(const Printout& pages) : m_pages(pages), m_type(pages.font) {}

    /// The painter's origin is the paper's top left corner. `index` counts from 0.
    void paint(QPainter& painter, int index, double dotsPerMillimetre) const;
    QImage picture(int index, int dotsPerInch) const;
    /// Every page, each on a sheet of the device.
    void paintAll(QPainter& painter, QPagedPaintDevice& device, const Advance& advance) const;

private:
    void paintText(QPainter& painter, const PageText& text, double top) const;

    const Printout& m_pages;
    Typesetter m_type;
};

} // namespace workshop

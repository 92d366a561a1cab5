// A report laid out: the one list of pages that the preview, the printer and every conversion read.
#pragma once

#include "core/value.h"
#include "reports/layout/layout_part.h"

#include <QImage>
#include <QStringList>
#include <vector>

namespace workshop {

constexpr double millimetresPerPoint = 25.4 / 72;

/// Lengths are millimetres: x from the paper's left edge, y from the top of the strip.
struct PageText {
    QRectF box;
    QString text;
    /// Empty while `text` is one line.
    QStringList wrapped;
    double size = 9; ///< points
    bool bold = false;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    QRgb colour = 0xff000000;
    /// The number or date that it shows, for spreadsheets.
    Value value;
    /// Its columns in the table; -1 outside it.
    int column = -1;
    int span = 1;
    /// A label of a chart, which conversions to lines of text and to cells leave out.
    bool drawing = false;

    double lineHeight() const { return size * 1.3 * millimetresPerPoint; }
    int lineCount() const { return wrapped.isEmpty() ? 1 : static_cast<int>(wrapped.size()); }
    const QString& line(int index) const { return wrapped.isEmpty() ? text : wrapped[index]; }
    double height() const { return lineCount() * lineHeight(); }
};

struct PageShape {
    enum Kind { Line, Frame, Fill };
    Kind kind;
    QRectF box; ///< a line runs from its top left to its bottom right
    QRgb colour;
    double thickness = 0;
};

struct PagePicture {
    QRectF box;
    QImage image;
    /// A barcode's image has a pixel for each module, and is drawn as sharp bars.
    bool isBarcode = false;
};

/// Where a part of the layout came to lie, for the designer.
struct PlacedPart {
    LayoutPart part;
    QRectF box;
};

/// One band as it came out, across the page.
struct Strip {
    enum Kind { Free, Heading, Footer, Captions, Row, Total };

    Kind kind = Free;
    double top = 0;
    double height = 0;
    std::vector<PageText> texts;
    std::vector<PageShape> shapes;
    std::vector<PagePicture> pictures;
    std::vector<PlacedPart> parts;

    bool isTable() const { return kind >= Captions; }
    /// The texts that stand side by side, from the top down and from left to right.
    std::vector<std::vector<const PageText*>> lines() const;
};

using Page = std::vector<Strip>;

/// Pages counted from 1, both ends included. With a 0 at either end, every page.
struct PageRange {
    int first = 0;
    int last = 0;

    /// As a person means it: from 0 is from 1, to 0 is that one page, and the ends may be swapped.
    PageRange normalised() const;
    bool operator==(const PageRange&) const = default;
};

struct Printout {
    QString title;
    QSizeF paper;           ///< as it is read
    bool landscape = false; ///< it goes through the printer turned
    QString font;
    /// The left edge of each column of the table, then the right edge of the last.
    std::vector<double> columnEdges;
    QStringList printerSettings;
    std::vector<Page> pages;

    int count() const { return static_cast<int>(pages.size()); }
    /// Throws Refusal when the range holds no page.
    Printout only(PageRange range) const;
};

/// Told how far long work has come. False stops the work, which then throws Cancelled.
using Advance = std::function<bool(int done, int total)>;
struct Cancelled {};
void advanceOrCancel(const Advance& advance, int done, int total);

} // namespace workshop

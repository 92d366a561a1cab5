// The word-processor file is rich text: the report's table as a table, everything else in frames at its
// place.
#include "reports/output/conversions.h"

#include "reports/pages/house_style.h"

namespace workshop {
namespace {

// The order here is the order of the file's colour table, and colour() turns a position into the
// number that text and cells refer to. A colour used by a page text must stand in this list to
// come out as itself.
constexpr std::array colours{house::ink, house::muted, house::accent, house::rule, house::tint};

// Rich text measures in twips, 20 to the point, while pages are in millimetres: 25.4 mm is 72
// points and so 1440 twips.
int twips(double millimetres)
{
    return qRound(millimetres / millimetresPerPoint * 20);
}

// A negative number keeps its sign, as in \sl-240. The word ends at the first character that is
// not a digit, so plain text after it needs a space in between.
QByteArray word(const char* name, int number)
{
    return '\\' + QByteArray(name) + QByteArray::number(number);
}

// Numbers start at 1 because entry 0 is the automatic colour. The accent colour, at position 2,
// gives 3; a colour that is not in the list gives position 5, which the remainder turns into 0,
// and so number 1, the ink.
QByteArray colour(const char* name, QRgb wanted)
{
    return word(
        name, static_cast<int>((std::ranges::find(colours, wanted) - colours.begin()) % colours.size()) + 1);
}

QByteArray escaped(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == '\n')
            bytes += "\\line ";
        else if (code < 32 || code > 126 || code == '\\' || code == '{' || code == '}')
            bytes += word("u", static_cast<qint16>(code)) + '?';
        else
            bytes += static_cast<char>(code);
    }
    return bytes;
}

QByteArray paragraph(const PageText& text)
{
    const char* align = text.align == Qt::AlignLeft ? "\\ql" : text.align == Qt::AlignRight ? "\\qr" : "\\qc";
    // The negative \sl makes the line height exact, and \fs counts half points, so 9.5 points
    // becomes 19. The space that ends the last control word keeps a text starting with a digit
    // from being read as part of it. Lines already wrapped for the page are joined by line breaks,
    // which keeps them where the page has them.
    return align + word("sl", -twips(text.lineHeight())) + "\\slmult0{\\hich\\af0\\dbch\\af0\\loch\\f0" +
           word("fs", static_cast<int>(text.size * 2)) + colour("cf", text.colour) +
           (text.bold ? "\\b " : " ") +
           escaped(text.wrapped.isEmpty() ? text.text : text.wrapped.join('\n')) + '}';
}

QByteArray shapeProperty(const char* name, int value)
{
    return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + QByteArray::number(value) + "}}";
}

QByteArray floating(const QRectF& box, const QByteArray& content)
{
    // The position is measured from the paper's edge, which both the \shpbx words and the posrel
    // properties say. The shape lies in front of the text and the text does not flow round it.
    return "{\\shp{\\*\\shpinst" + word("shpleft", twips(box.left())) + word("shptop", twips(box.top())) +
           word("shpright", twips(box.right())) + word("shpbottom", twips(box.bottom())) +
           "\\shpfhdr0\\shpbxpage\\shpbypage\\shpwr3\\shpfblwtxt0" + shapeProperty("posrelh", 1) +
           shapeProperty("posrelv", 1) + content + "}}\n";
}

QByteArray floatingShape(const PageShape& shape, double top)
{
    // Shape properties want red in the lowest byte, the reverse of QRgb: 0x102030 becomes
    // 0x302010.
    const int reversed = qRed(shape.colour) | qGreen(shape.colour) << 8 | qBlue(shape.colour) << 16;
    const bool filled = shape.kind == PageShape::Fill;
    // Type 20 is a line and 1 a rectangle. Line widths are in units of 36000 to the millimetre, so
    // 0.1 mm is 3600.
    return floating(shape.box.translated(0, top),
                    shapeProperty("shapeType", shape.kind == PageShape::Line ? 20 : 1) +
                        shapeProperty("fFilled", filled) + shapeProperty("fLine", !filled) +
                        shapeProperty(filled ? "fillColor" : "lineColor", reversed) +
                        shapeProperty("lineWidth", qRound(shape.thickness * 36000)));
}

QByteArray floatingText(const PageText& text, double top)
{
    QByteArray content = shapeProperty("shapeType", 202);
    for (const char* off : {"fFilled", "fLine", "dxTextLeft", "dxTextRight", "dyTextTop", "dyTextBottom"})
        content += shapeProperty(off, 0);
    // A word processor measures a little differently, and must not find a reason to wrap.
    const double slack = 4;
    // The slack goes to the side away from the alignment, so the text itself stays put: a
    // left-aligned box of 30 mm becomes 34 mm to the right, and a centred one 38 mm about the same
    // centre.
    const QRectF box = text.box.adjusted(text.align == Qt::AlignLeft ? 0 : -slack, top,
                                         text.align == Qt::AlignRight ? 0 : slack, top + 1);
    return floating(box, content + "{\\shptxt\\pard\\plain" + paragraph(text) + "\\par}");
}

QByteArray floatingPicture(const PagePicture& picture, double top)
{
    // Enlarging without smoothing gives each module a block of 8 by 8 pixels, so the bars keep
    // hard edges when a word processor scales the picture.
    const QImage image = picture.isBarcode ? picture.image.scaled(picture.image.size() * 8) : picture.image;
    return floating(picture.box.translated(0, top), shapeProperty("shapeType", 75) +
                                                        "{\\sp{\\sn pib}{\\sv{\\pict\\pngblip " +
                                                        encodedImage(image).toHex() + "}}}");
}

QByteArray floatingContent(const Strip& strip)
{
    QByteArray content;
    for (const PageShape& shape : strip.shapes)
        content += floatingShape(shape, strip.top);
    for (const PagePicture& picture : strip.pictures)
        content += floatingPicture(picture, strip.top);
    for (const PageText& text : strip.texts)
        if (!text.text.isEmpty())
            content += floatingText(text, strip.top);
    return content;
}

QByteArray tableRow(const Strip& strip, const std::vector<double>& edges)
{
    // A fill among the strip's shapes becomes the background of the cells, since a table row does
    // not write the shapes themselves.
    const bool tinted = std::ranges::count(strip.shapes, PageShape::Fill, &PageShape::kind) > 0;
    QByteArray format =
        "\\trowd\\trgaph40" + word("trleft", twips(edges.front())) + word("trrh", -twips(strip.height));
    // The row's cell definitions must all come before the contents of its first cell, hence two
    // buffers filled side by side.
    QByteArray cells;
    // The body moves the column on, and counts on a span of at least 1. With five edges and one
    // text in column 1 that spans 2, the cells end at edges 1, 3 and 4.
    for (int column = 0; column + 1 < std::ssize(edges);) {
        const auto text = std::ranges::find(strip.texts, column, &PageText::column);
        column = std::min<int>(column + (text == strip.texts.end() ? 1 : text->span), std::ssize(edges) - 1);
        format += "\\clvertalc\\clbrdrb\\brdrs\\brdrw5" + colour("brdrcf", house::rule) +
                  (tinted ? colour("clcbpat", house::tint) : QByteArray()) +
                  word("cellx", twips(edges[column]));
        cells += "\\pard\\plain\\intbl" + (text == strip.texts.end() ? "\\fs8" : paragraph(*text)) + "\\cell";
    }
    return format + cells + "\\row\n";
}

/// An empty paragraph of an exact height, which keeps the table at its place.
QByteArray spacer(double height, const QByteArray& content = {})
{
    // The line itself takes 20 twips and the space after it the rest, so 10 points are 20 + 180.
    // Nothing comes out lower than one point.
    return "\\pard\\plain\\fs2\\sl-20\\slmult0" + word("sa", std::max(twips(height) - 20, 0)) + content +
           "\\par\n";
}

QByteArray pageContent(const Page& page, const std::vector<double>& edges, bool isFirst)
{
    // Floating content is anchored in the page's first paragraph, which also carries the page
    // break, so it lands on the right page.
    QByteArray anchored = isFirst ? "" : "\\pagebb";
    QByteArray table;
    std::optional<double> tableTop;
    double y = 0;
    for (const Strip& strip : page) {
        if (!strip.isTable() || edges.empty()) {
            anchored += floatingContent(strip);
            continue;
        }
        // Table rows follow each other in the text flow, so a gap between them has to be filled.
        // Up to half a millimetre is passed over as rounding.
        if (!tableTop)
            tableTop = strip.top;
        else if (strip.top > y + 0.5)
            table += spacer(strip.top - y);
        table += tableRow(strip, edges);
        y = strip.top + strip.height;
    }
    // The anchoring paragraph already takes one point, which is taken off the distance to the
    // table.
    return spacer(0, anchored) + spacer(tableTop.value_or(0) - millimetresPerPoint) + table;
}

} // namespace

QByteArray toRichText(const Printout& pages, const Advance& advance)
{
    // The empty first entry of the colour table is the automatic colour.
    QByteArray file = "{\\rtf1\\ansi\\ansicpg950\\uc1\\deff0\\stshfdbch0\\deflangfe1028{\\fonttbl{"
                      "\\f0\\fswiss\\fcharset136 " +
                      escaped(pages.font) + ";}}{\\colortbl;";
    for (const QRgb entry : colours)
        file += word("red", qRed(entry)) + word("green", qGreen(entry)) + word("blue", qBlue(entry)) + ';';
    // Without margins, the flow starts at the paper's corner, from which the strips are measured
    // too.
    file += '}' + word("paperw", twips(pages.paper.width())) + word("paperh", twips(pages.paper.height())) +
            "\\margl0\\margr0\\margt0\\margb0" + (pages.landscape ? "\\landscape\n" : "\n");
    for (int index = 0; index < pages.count(); ++index) {
        advanceOrCancel(advance, index, pages.count());
        file += pageContent(pages.pages[index], pages.columnEdges, index == 0);
    }
    // A table must be followed by a paragraph, and the last page may end in a table row.
    return file + spacer(0) + '}';
}

} // namespace workshop

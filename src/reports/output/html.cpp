/*
 * Builds one HTML document that needs no other files. Every page is a section of the paper's size,
 * with its shapes in one SVG drawing and its pictures and texts placed over it in millimetres.
 * Boxes are measured from the top of their strip, so each helper adds the strip's top to get the
 * place on the page.
 */
#include "reports/output/conversions.h"

namespace workshop {
namespace {

// A box at 5 in a strip that begins at 20 gets top:25mm.
QString placed(const QRectF& box, double top)
{
    return QString("left:%1mm;top:%2mm;width:%3mm;height:%4mm")
        .arg(box.x())
        .arg(box.y() + top)
        .arg(box.width())
        .arg(box.height());
}

QString shapeElement(const PageShape& shape, double top)
{
    const QRectF box = shape.box.translated(0, top);
    // A line runs from the box's corner by its width and height. Other shapes go round the box:
    // one at 10, 20 of 30 by 5 gives "M10 20h30v5H10z".
    const QString outline = shape.kind == PageShape::Line ? "M%1 %2l%3 %4" : "M%1 %2h%3v%4H%1z";
    return QString(R"(<path d="%1" %2="%3" stroke-width="%4"/>)")
        .arg(outline.arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()),
             shape.kind == PageShape::Fill ? "fill" : "stroke", QColor(shape.colour).name())
        .arg(shape.thickness);
}

QString textElement(const PageText& text, double top)
{
    const char* align = text.align == Qt::AlignLeft    ? ""
                        : text.align == Qt::AlignRight ? ";text-align:right"
                                                       : ";text-align:center";
    // All values go in with one call of arg, so a "%2" within the printed text is not taken for a
    // placeholder. Wrapped lines are joined by line breaks, which show because the style sheet
    // sets white-space to pre.
    return QString(R"(<p style="%1;font-size:%2pt;color:%3%4%5">%6</p>)")
        .arg(placed(text.box, top), QString::number(text.size), QColor(text.colour).name(), align,
             text.bold ? ";font-weight:bold" : "",
             (text.wrapped.isEmpty() ? text.text : text.wrapped.join('\n')).toHtmlEscaped());
}

QString pageElement(const Page& page, const QSizeF& paper)
{
    // Shapes are gathered apart from the rest, because they all go into the drawing that comes
    // first and so lies beneath pictures and texts.
    QString shapes;
    QString content;
    for (const Strip& strip : page) {
        for (const PageShape& shape : strip.shapes)
            shapes += shapeElement(shape, strip.top);
        // Pictures are embedded as PNG data. A barcode is scaled without smoothing, which would
        // blur its bars.
        for (const PagePicture& picture : strip.pictures)
            content += QString(R"(<img alt="" style="%1%2" src="data:image/png;base64,%3">)")
                           .arg(placed(picture.box, strip.top),
                                picture.isBarcode ? ";image-rendering:pixelated" : "",
                                QString(encodedImage(picture.image).toBase64()));
        for (const PageText& text : strip.texts)
            content += textElement(text, strip.top);
        content += '\n';
    }
    // The viewBox has the paper's measures, so shapes use the same coordinates as texts. With fill
    // "none" on the drawing, only filled shapes are coloured inside.
    return QString(R"(<section><svg viewBox="0 0 %1 %2" fill="none">)")
               .arg(paper.width())
               .arg(paper.height()) +
           shapes + "</svg>\n" + content + "</section>\n";
}

} // namespace

QByteArray toHtml(const Printout& pages, const Advance& advance)
{
    // The page size for printing equals that of a section, and a break follows each one, so a page
    // takes one sheet. The margins and shadow are for the screen only.
    QString html = QString(R"(<!DOCTYPE html>
<html lang="zh-Hant"><head><meta charset="utf-8"><title>%1</title><style>
@page { size: %2mm %3mm; margin: 0 }
body { margin: 0; font-family: "%4", "Microsoft JhengHei", sans-serif }
section { position: relative; width: %2mm; height: %3mm; overflow: hidden; background: white; break-after: page }
section > * { position: absolute; margin: 0; white-space: pre; line-height: 1.3 }
@media screen { body { background: #dfe3e8 } section { margin: 6mm auto; box-shadow: 0 1px 4px #0005 } }
</style></head><body>
)")
                       .arg(pages.title.toHtmlEscaped(), QString::number(pages.paper.width()),
                            QString::number(pages.paper.height()), pages.font.toHtmlEscaped());
    for (int index = 0; index < pages.count(); ++index) {
        advanceOrCancel(advance, index, pages.count());
        html += pageElement(pages.pages[index], pages.paper);
    }
    // Must stay UTF-8, as the head declares.
    return (html + "</body></html>\n").toUtf8();
}

} // namespace workshop

// Pages as XML, which is also what a page file holds, compressed.
#include "reports/output/conversions.h"

#include "core/error.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace workshop {
namespace {

using Numbers = std::vector<double>;

// Ten significant digits are enough to hold any 32-bit colour exactly, since the largest is
// 4294967295. Boxes and styles share this form, so {0, 12.5, 0, 4} becomes "0 12.5 0 4".
QString joined(const Numbers& numbers)
{
    QStringList texts;
    for (const double number : numbers)
        texts << QString::number(number, 'g', 10);
    return texts.join(' ');
}

/// XML cannot hold most control characters.
QString printable(QString text)
{
    // The newline stays because it separates the wrapped lines in the "lines" attribute. Tabs and
    // carriage returns go with the other control characters.
    text.removeIf([](QChar character) { return character < u' ' && character != '\n'; });
    return text;
}

// Leaves the element open. The caller may add attributes until it writes content or a child, and
// must close the element itself.
void startMark(QXmlStreamWriter& xml, const char* name, const QRectF& box, const Numbers& style)
{
    xml.writeStartElement(name);
    xml.writeAttribute("box", joined({box.x(), box.y(), box.width(), box.height()}));
    xml.writeAttribute("style", joined(style));
}

void writeStrip(QXmlStreamWriter& xml, const Strip& strip)
{
    // A strip has only a top and a height, so x and width are written as 0 to keep the four
    // numbers that boxOf() expects.
    startMark(xml, "strip", {0, strip.top, 0, strip.height}, {double(strip.kind)});
    for (const PageShape& shape : strip.shapes) {
        // Style numbers have no names in the file. Their order here and in the marks below must
        // match the indexes used in readStrip() and readText().
        startMark(xml, "shape", shape.box, {double(shape.kind), double(shape.colour), shape.thickness});
        xml.writeEndElement();
    }
    for (const PagePicture& picture : strip.pictures) {
        startMark(xml, "picture", picture.box, {double(picture.isBarcode)});
        xml.writeCharacters(encodedImage(picture.image).toBase64());
        xml.writeEndElement();
    }
    for (const PageText& text : strip.texts) {
        startMark(xml, "text", text.box,
                  {text.size, double(text.bold), double(text.align), double(text.colour), double(text.column),
                   double(text.span)});
        // Only a Decimal or a Date is kept with its type. Any other value writes no attribute, and
        // the text read back has the default value.
        if (const auto* number = std::get_if<Decimal>(&text.value))
            xml.writeAttribute("number", number->toString());
        if (const auto* date = std::get_if<Date>(&text.value))
            xml.writeAttribute("date", date->toIso());
        // Left out when there are no wrapped lines, because splitting an empty attribute on
        // reading would give one empty line instead of none.
        if (!text.wrapped.isEmpty())
            xml.writeAttribute("lines", printable(text.wrapped.join('\n')));
        // The reader looks only at whether the attribute is there, so a "0" would also count as a
        // drawing.
        if (text.drawing)
            xml.writeAttribute("drawing", "1");
        xml.writeCharacters(printable(text.text));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

[[noreturn]] void refuseFile()
{
    throw Error("不是可開啟的報表檔");
}

// A missing attribute gives no numbers, which is refused unless atLeast is 0. A word that is not a
// number counts as 0, and numbers beyond those needed are returned too, so a caller may index only
// below atLeast.
Numbers numbersOf(const QXmlStreamReader& xml, const char* name, size_t atLeast)
{
    Numbers numbers;
    for (const QStringView text : xml.attributes().value(name).toString().split(' ', Qt::SkipEmptyParts))
        numbers.push_back(text.toDouble());
    if (numbers.size() < atLeast)
        refuseFile();
    return numbers;
}

QRectF boxOf(const QXmlStreamReader& xml)
{
    const Numbers box = numbersOf(xml, "box", 4);
    return {box[0], box[1], box[2], box[3]};
}

PageText readText(QXmlStreamReader& xml)
{
    // All attributes must be read before readElementText() below, which moves the reader on to the
    // end tag.
    const Numbers style = numbersOf(xml, "style", 6);
    const QXmlStreamAttributes attributes = xml.attributes();
    // Values are brought into range instead of being refused: a size of 0 becomes 0.1, a span of 0
    // becomes 1, and only the horizontal bits of the alignment are kept.
    PageText text{.box = boxOf(xml),
                  .size = std::clamp(style[0], 0.1, 5000.0),
                  .bold = style[1] != 0,
                  .align = static_cast<Qt::AlignmentFlag>(int(style[2]) & Qt::AlignHorizontal_Mask),
                  .colour = QRgb(style[3]),
                  .column = int(style[4]),
                  .span = std::max(int(style[5]), 1)};
    if (attributes.hasAttribute("number"))
        text.value = Decimal::leading(attributes.value("number"));
    // Comes after the number, so a text that has both attributes ends up with the date.
    if (attributes.hasAttribute("date"))
        text.value = Date::fromIso(attributes.value("date"));
    if (attributes.hasAttribute("lines"))
        text.wrapped = attributes.value("lines").toString().split('\n');
    text.drawing = attributes.hasAttribute("drawing");
    text.text = xml.readElementText();
    return text;
}

Strip readStrip(QXmlStreamReader& xml)
{
    // An unknown kind is moved to the nearest end of the range, which relies on Free being the
    // lowest kind and Total the highest.
    const auto kind = std::clamp<int>(int(numbersOf(xml, "style", 1)[0]), Strip::Free, Strip::Total);
    Strip strip{Strip::Kind(kind), boxOf(xml).top(), boxOf(xml).height()};
    // The loop ends at the strip's own end tag. Each branch must therefore consume its whole
    // element, or the next call would step into the children or stop too early.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text") {
            strip.texts.push_back(readText(xml));
        } else if (xml.name() == u"shape") {
            const Numbers style = numbersOf(xml, "style", 3);
            // The mask keeps the kind between 0 and 3, so a 5 in the file is read as 1.
            strip.shapes.push_back(
                {PageShape::Kind(int(style[0]) & 3), boxOf(xml), QRgb(style[1]), style[2]});
            xml.skipCurrentElement();
        } else {
            // Any element that is neither text nor shape is taken for a picture, so it is refused
            // unless it has a box, a style and PNG data in base64.
            PagePicture& picture =
                strip.pictures.emplace_back(PagePicture{boxOf(xml), {}, numbersOf(xml, "style", 1)[0] != 0});
            if (!picture.image.loadFromData(QByteArray::fromBase64(xml.readElementText().toLatin1()), "PNG"))
                refuseFile();
        }
    }
    return strip;
}

} // namespace

// Writes title, paper, orientation, font and column edges on the root element, then the strips
// page by page. The printer settings of the printout are not written, so they do not survive a
// round trip through fromXml().
QByteArray toXml(const Printout& pages, const Advance& advance)
{
    QByteArray file;
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    // The paper size takes the place of width and height in a box at the origin: a sheet of 210 by
    // 297 gives "0 0 210 297".
    startMark(xml, "pages", {{}, pages.paper}, {double(pages.landscape)});
    xml.writeAttribute("title", printable(pages.title));
    xml.writeAttribute("font", pages.font);
    xml.writeAttribute("columns", joined(pages.columnEdges));
    for (int index = 0; index < pages.count(); ++index) {
        // Called before each page with the number of pages already written, so the work can stop
        // between pages.
        advanceOrCancel(advance, index, pages.count());
        xml.writeStartElement("page");
        for (const Strip& strip : pages.pages[index])
            writeStrip(xml, strip);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return file;
}

Printout fromXml(const QByteArray& file)
{
    QXmlStreamReader xml(file);
    if (!xml.readNextStartElement() || xml.name() != u"pages")
        refuseFile();
    // The column edges may be missing or empty, hence the minimum of 0. Paper and orientation are
    // required.
    Printout pages{xml.attributes().value("title").toString(), boxOf(xml).size(),
                   numbersOf(xml, "style", 1)[0] != 0, xml.attributes().value("font").toString(),
                   numbersOf(xml, "columns", 0)};
    while (xml.readNextStartElement()) {
        Page& page = pages.pages.emplace_back();
        // Names are not checked below the root: each child of it is read as a page, and each child
        // of a page as a strip.
        while (xml.readNextStartElement())
            page.push_back(readStrip(xml));
    }
    // The loops above stop in the same way at an end tag and at broken XML, so only this check
    // tells a complete file from one that was cut short. A file without pages passes, but one
    // without a paper size does not.
    if (xml.hasError() || pages.paper.isEmpty())
        refuseFile();
    return pages;
}

} // namespace workshop

/*
 * Renders a printout as UTF-8 text, placing each text by its millimetre position on a grid of
 * character places. Texts that stand side by side in a strip share rows, and append() pads each
 * row up to where the next text starts.
 */
#include "reports/output/conversions.h"

namespace workshop {
namespace {

/// Narrower than a digit of the usual type, so that what fits a column on paper fits it here.
constexpr double millimetresPerPlace = 1.4;

// With origin 0, a box from 28 to 56 mm covers places 20 to 40. A part 4 places wide leaves 16
// spare, so it starts at 20, 36 or 28 when aligned left, right or centred.
void append(QString& line, const PageText& text, const QString& part, double origin)
{
    const int left = qRound((text.box.left() - origin) / millimetresPerPlace);
    const int spare = qRound((text.box.right() - origin) / millimetresPerPlace) - left - big5::width(part);
    const int start = left + (text.align == Qt::AlignLeft    ? 0
                              : text.align == Qt::AlignRight ? spare
                                                             : spare / 2);
    // A text that would start inside the previous one moves right, with one space between them.
    line += QString(std::max(start - big5::width(line), line.isEmpty() ? 0 : 1), ' ') + part;
}

QString stripText(const Strip& strip, const Printout& pages)
{
    const double origin = pages.columnEdges.empty() ? 0 : pages.columnEdges.front();
    QStringList lines;
    for (const auto& sideBySide : strip.lines()) {
        const qsizetype first = lines.size();
        for (const PageText* text : sideBySide) {
            // Only ever grows the list, so a short text does not cut the rows of a taller
            // neighbour.
            lines.resize(std::max(lines.size(), first + text->lineCount()));
            for (int i = 0; i < text->lineCount(); ++i)
                append(lines[first + i], *text, text->line(i), origin);
        }
    }
    // Captions are underlined across the full width of the columns.
    if (strip.kind == Strip::Captions && !pages.columnEdges.empty())
        lines << QString(qRound((pages.columnEdges.back() - origin) / millimetresPerPlace), '-');
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

} // namespace

QByteArray toPlainText(const Printout& pages, const Advance& advance)
{
    QString text(QChar::ByteOrderMark);
    for (int index = 0; index < pages.count(); ++index) {
        advanceOrCancel(advance, index, pages.count());
        // A form feed goes between pages, not before the first.
        if (index > 0)
            text += "\f\r\n";
        for (const Strip& strip : pages.pages[index])
            text += stripText(strip, pages);
    }
    return text.toUtf8();
}

} // namespace workshop

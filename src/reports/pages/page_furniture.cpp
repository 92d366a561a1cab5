/*
 * Builds the strips that surround a page's lines, from heading to footer. Horizontal positions are
 * those of the page, vertical ones start at 0 at the strip's own top, and a strip's height grows
 * with what is put in it. Entries pass through shownOf first, which drops those not to be printed
 * and resolves their labels, so later steps measure the printed words. Along with its texts, a
 * strip records in `parts` which item of the layout occupies which box.
 */
#include "reports/pages/page_furniture.h"

namespace workshop {
namespace {

// Carries the entry's index in the layout, which its position among the shown entries no longer
// tells once others are dropped.
struct ShownEntry : Layout::Entry {
    LayoutPart part;
};
using Entries = std::vector<ShownEntry>;
constexpr double labelGap = 2.5;
constexpr double entryGap = 0.9;

Entries shownOf(Composition& page, Section section, const Place& place)
{
    Entries shown;
    for (int index = 0; index < countIn(page.layout, section); ++index) {
        ShownEntry entry{entriesOf(page.layout, section)[index], {section, index}};
        // Left out before anything is measured, so a hidden entry takes no space and does not
        // widen the labels' column.
        if (page.values.isWithheld(entry.text) || !page.values.holds(entry.when, place))
            continue;
        // Changes the copy only; the layout keeps its label as declared.
        entry.label = page.values.text(entry.label, place).text;
        shown.push_back(entry);
    }
    return shown;
}

// Zero without a label, so that the gap is not added and the value can start at the cell's edge.
double labelWidth(const Composition& page, const Layout::Entry& entry)
{
    return entry.label.isEmpty() ? 0 : page.type.width(entry.label, page.layout.size, false) + labelGap;
}

/// Adds a label and its value within `cell`, and returns their bottom.
double addEntry(Composition& page, Strip& strip, const ShownEntry& entry, const QRectF& cell, double indent,
                const Place& place)
{
    // However long the label, the value keeps at least half the cell: in a cell of 60 mm an indent
    // of 40 becomes 30, and the label is shrunk to fit.
    indent = std::min(indent, cell.width() / 2);
    PageText label = page.text({entry.label}, cell.left(), cell.top(), indent);
    label.colour = house::muted;
    page.fitOnOneLine(label);
    PageText value = page.text(page.values.text(entry.text, place), cell.left() + indent, cell.top(),
                               cell.width() - indent);
    value.bold = entry.strong;
    // The value wraps instead of shrinking, and so may be taller than its label; the bottom
    // returned is the lower of the two.
    page.type.wrap(value);
    strip.texts.insert(strip.texts.end(), {label, value});
    strip.parts.push_back({entry.part, label.box | value.box});
    return std::max(label.box.bottom(), value.box.bottom());
}

// A blank value is dropped together with its lead, so no "TEL " stands without a number.
QString letterhead(Composition& page)
{
    QStringList parts;
    for (const auto& [lead, name] : {std::pair{"", "_xAddress"}, {"TEL ", "_xTel"}, {"FAX ", "_xFax"}})
        if (const QString value = toText(page.values.value(name, {})).trimmed(); !value.isEmpty())
            parts << lead + value;
    return parts.join("    ");
}

// Appends below what the strip already holds and moves its height to the new bottom. An empty text
// changes nothing, not even by the gap.
void addSmallPrint(Composition& page, Strip& strip, const QString& text, double size, double gap)
{
    if (text.isEmpty())
        return;
    PageText line = page.text({text}, page.area.left(), strip.height + gap, page.area.width());
    // The size must be set before wrapping, which depends on it.
    line.size = size;
    line.colour = house::muted;
    page.type.wrap(line);
    strip.height = line.box.bottom();
    strip.texts.push_back(line);
}

void addCriteria(Composition& page, Strip& strip, const Place& place)
{
    const double size = std::min(page.layout.size, 8.5);
    const double gap = 1.6;
    QString line;
    for (int index = 0; index < page.layout.criteria.size(); ++index) {
        const QString& criterion = page.layout.criteria[index];
        const QString text =
            page.values.isWithheld(criterion) ? "" : page.values.text(criterion, place).text.trimmed();
        if (text.isEmpty())
            continue;
        line += line.isEmpty() ? "" : "　　";
        // The box starts where the line so far ends, separator included, so it must be recorded
        // before `text` is appended. It also relies on `strip.height`, which addSmallPrint moves
        // only after the loop.
        strip.parts.push_back({{Section::Criteria, index},
                               {page.area.left() + page.type.width(line, size, false), strip.height + gap,
                                page.type.width(text, size, false), PageText{.size = size}.lineHeight()}});
        line += text;
    }
    addSmallPrint(page, strip, line, size, gap);
}

/// Returns the bottom of the block.
double addTotals(Composition& page, Strip& strip, const Entries& totals, const QRectF& block,
                 const Place& place)
{
    double y = block.top();
    for (const ShownEntry& entry : totals) {
        // Label and value each get half the block less the padding: in a block of 62 mm that is
        // 29.8 each, meeting at the centre.
        const double half = block.width() / 2 - house::cellPadding;
        const double padding = entry.strong ? 1.0 : 0.4;
        PageText label = page.text({entry.label}, block.left() + house::cellPadding, y + padding, half);
        PageText value =
            page.text(page.values.text(entry.text, place), block.center().x(), y + padding, half);
        label.colour = entry.strong ? house::accent : house::muted;
        value.align = Qt::AlignRight;
        label.size = value.size = page.layout.size + (entry.strong ? 2 : 0);
        label.bold = value.bold = entry.strong;
        // Taken before the texts are fitted, so a row keeps its full height even if a long figure
        // has to shrink.
        const double height = value.lineHeight() + 2 * padding;
        page.fitOnOneLine(label);
        page.fitOnOneLine(value);
        if (entry.strong)
            strip.shapes.push_back({PageShape::Fill, {block.left(), y, block.width(), height}, house::tint});
        strip.texts.insert(strip.texts.end(), {label, value});
        strip.parts.push_back({entry.part, {block.left(), y, block.width(), height}});
        y += height;
    }
    return y;
}

} // namespace

// The title is fitted first, within 60% of the width, then its box is cut to its words and moved
// to the right margin. The company gets what is left, less a gap of 4 mm.
Strip headingStrip(Composition& page, const Place& place)
{
    Strip strip{Strip::Heading};
    const Layout& layout = page.layout;
    if (layout.style == Layout::Style::Plain)
        return strip;
    PageText title = page.text(page.values.text(layout.title, place), 0, 0, page.area.width() * 0.6);
    title.size = 16;
    title.bold = true;
    title.colour = house::accent;
    title.align = Qt::AlignRight;
    page.fitOnOneLine(title);
    title.box.setWidth(page.type.width(title.text, title.size, true) + 1);
    title.box.moveRight(page.area.right());
    PageText company = page.text(page.values.text("{_xTitle}", place), page.area.left(), 0,
                                 title.box.left() - page.area.left() - 4);
    company.size = 13;
    company.bold = true;
    page.fitOnOneLine(company);
    // The two differ in size, so they are lined up by their bottoms, not their tops.
    company.box.moveBottom(title.box.bottom() - 0.2);
    strip.texts = {company, title};
    strip.height = title.box.bottom();
    if (layout.style == Layout::Style::Document)
        addSmallPrint(page, strip, letterhead(page), 8, 0);
    strip.height += 1.2;
    strip.shapes.push_back(page.ruleAcross(strip.height, house::accent, 0.5));

    // Recorded before the criteria are added, so that the heading's box ends at the rule and does
    // not cover theirs.
    strip.parts.push_back({{Section::Heading}, {page.area.left(), 0, page.area.width(), strip.height}});
    addCriteria(page, strip, place);
    strip.height += 2;
    return strip;
}

// Works in two passes: the first assigns columns and finds the widest label of each, the second
// places the entries, so that values starting in the same column line up in every row.
// `headerAcross` must be at least 1, for the clamp and for the division.
Strip headerStrip(Composition& page, const Place& place)
{
    Strip strip{Strip::Heading};
    const Entries entries = shownOf(page, Section::Header, place);
    const int across = page.layout.headerAcross;
    const auto spanOf = [&](const Layout::Entry& entry) { return std::clamp(entry.span, 1, across); };
    std::vector<int> columns;
    std::vector<double> indents(across);
    int next = 0;
    for (const Layout::Entry& entry : entries) {
        // An entry that does not fit in the rest of the row starts a new one. With three columns,
        // spans of 2, 2 and 1 start at columns 0, 0 and 2.
        const int column = columns.emplace_back(next + spanOf(entry) > across ? 0 : next);
        indents[column] = std::max(indents[column], labelWidth(page, entry));
        next = column + spanOf(entry);
    }
    const double pitch = page.area.width() / across;
    double y = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Column 0 opens a row, below the tallest entry so far; the rest of the row shares this y.
        if (columns[i] == 0)
            y = strip.height;
        const QRectF cell(page.area.left() + columns[i] * pitch + house::cellPadding, y,
                          spanOf(entries[i]) * pitch - 2 * house::cellPadding, 0);
        const double bottom = addEntry(page, strip, entries[i], cell, indents[columns[i]], place);
        strip.height = std::max(strip.height, bottom + entryGap);
    }
    strip.height += entries.empty() ? 0 : 1;
    return strip;
}

Strip closingStrip(Composition& page, const Place& place)
{
    Strip strip;
    const Entries totals = shownOf(page, Section::Totals, place);
    const Entries notes = shownOf(page, Section::Notes, place);
    if (totals.empty() && notes.empty())
        return strip;
    // On low paper a long list of totals stands in two blocks, so that it leaves room for the lines.
    const bool twoBlocks = totals.size() > 4 && page.area.height() < 160;
    const double blockWidth = std::min(twoBlocks ? 50.0 : 62.0, page.area.width() / (twoBlocks ? 3 : 2));
    // With one block this is the beginning, so the first range below holds all totals and the
    // other is empty. With two, seven totals split into three on the left and four on the right.
    const auto second = totals.begin() + (twoBlocks ? std::ssize(totals) / 2 : 0);
    const double top = 2;
    double right = page.area.right();
    // The right-hand block goes first, since `right` moves leftwards and finally bounds the notes.
    for (const Entries& block : {Entries(second, totals.end()), Entries(totals.begin(), second)}) {
        if (block.empty())
            continue;
        strip.height = std::max(
            strip.height, addTotals(page, strip, block, {right - blockWidth, top, blockWidth, 0}, place));
        right -= blockWidth + 4;
    }
    double indent = 0;
    for (const Layout::Entry& note : notes)
        indent = std::max(indent, labelWidth(page, note));
    const double left = page.area.left() + house::cellPadding;
    // The 0.4 equals the padding of an ordinary total, so the first note stands level with the
    // first total.
    double y = top + 0.4;
    for (const ShownEntry& note : notes)
        y = addEntry(page, strip, note, {left, y, right - left, 0}, indent, place) + entryGap;
    strip.height = std::max(strip.height, y);
    return strip;
}

// The width is divided into at least three places, so two signatures on 180 mm get 60 each instead
// of 90. Without signatures the strip has no height.
Strip signatureStrip(Composition& page, const Place& place)
{
    Strip strip;
    const QStringList& signatures = page.layout.signatures;
    const double pitch = page.area.width() / static_cast<double>(std::max<qsizetype>(signatures.size(), 3));
    double x = page.area.left();
    for (const QString& signature : signatures) {
        PageText label = page.text(page.values.text(signature, place), x + house::cellPadding,
                                   page.area.height() < 160 ? 4 : 8, pitch * 0.6);
        label.colour = house::muted;
        page.fitOnOneLine(label);
        label.box.setWidth(page.type.width(label.text, label.size, false) + 1.5);
        // From here x is the start of the next place, and the line to sign on ends 3 mm before it.
        x += pitch;
        strip.height = std::max(strip.height, label.box.bottom() + 1);
        strip.shapes.push_back({PageShape::Line,
                                QRectF(label.box.bottomRight(), QPointF(x - 3, label.box.bottom())),
                                house::muted, house::hairline});
        // Each signature adds one text, so the number of texts is this one's index; it must be
        // read before the label is added.
        strip.parts.push_back({{Section::Signatures, static_cast<int>(strip.texts.size())},
                               {label.box.topLeft(), QPointF(x - 3, label.box.bottom())}});
        strip.texts.push_back(label);
    }
    return strip;
}

// The height is fixed, so the room kept for the footer does not depend on its texts.
Strip footerStrip(Composition& page, const Place& place)
{
    Strip strip{Strip::Footer};
    if (page.layout.style == Layout::Style::Plain)
        return strip;
    const double half = page.area.width() / 2;
    strip.texts = {
        page.text(page.values.text("列印日期 {_xToday}", place), page.area.left(), 2, half),
        page.text(page.values.text("第 {page} 頁 / 共 {pages} 頁", place), page.area.center().x(), 2, half)};
    strip.texts.back().align = Qt::AlignRight;
    for (PageText& text : strip.texts) {
        text.size = 7.5;
        text.colour = house::muted;
        page.fitOnOneLine(text);
    }
    strip.height = 5.5;
    return strip;
}

} // namespace workshop

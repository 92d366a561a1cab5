/*
 * Puts a strip's texts in reading order, tidies or applies a choice of pages, and lets long work
 * report how far it is and be stopped.
 */
#include "reports/pages/pages.h"

#include "core/error.h"

namespace workshop {

std::vector<std::vector<const PageText*>> Strip::lines() const
{
    std::vector<const PageText*> sorted;
    for (const PageText& text : texts)
        if (!text.text.isEmpty() && !text.drawing)
            sorted.push_back(&text);
    std::ranges::stable_sort(sorted, {}, [](const PageText* text) { return text->box.top(); });
    std::vector<std::vector<const PageText*>> lines;
    for (const PageText* text : sorted) {
        // The front is still the topmost text, as lines are sorted by left edge only afterwards.
        // Nine-point lines are about 4.13 mm high, so a text up to 2.06 mm lower joins the line.
        const PageText* leader = lines.empty() ? nullptr : lines.back().front();
        if (!leader || (!isTable() && text->box.top() > leader->box.top() + leader->lineHeight() / 2))
            lines.emplace_back();
        lines.back().push_back(text);
    }
    for (auto& line : lines)
        std::ranges::stable_sort(line, {}, [](const PageText* text) { return text->box.left(); });
    return lines;
}

PageRange PageRange::normalised() const
{
    // {3, 0} gives {3, 3} and {5, 2} gives {2, 5}; {0, 0} gives {1, 1}, though only() takes it as
    // every page.
    const int from = std::max(first, 1);
    const int to = last == 0 ? from : last;
    return {std::min(from, to), std::max(from, to)};
}

Printout Printout::only(PageRange range) const
{
    if (range.first == 0 || range.last == 0)
        return *this;
    if (range.first > range.last || range.first > count())
        throw Refusal(QString("W所選頁次沒有內容,本報表共 %1 頁").arg(count()));
    Printout chosen = *this;
    // Of 5 pages, 4 to 9 gives pages 4 and 5.
    chosen.pages.assign(pages.begin() + range.first - 1, pages.begin() + std::min(range.last, count()));
    return chosen;
}

void advanceOrCancel(const Advance& advance, int done, int total)
{
    if (advance && !advance(done, total))
        throw Cancelled{};
}

} // namespace workshop

/*
 * Numbers lines, copies given values onto them and hands out keys; complete() calls draw() for a
 * line without a usable key.
 */
#include "documents/rules/lines.h"

#include <set>

namespace workshop {

void renumberLines(RowSet& lines, const Number& line_no)
{
    int place = 0;
    for (Row& line : lines)
        line.set(line_no, ++place);
}

void stampLines(RowSet& lines, const std::vector<Assignment>& values)
{
    for (Row& line : lines)
        for (const Assignment& assignment : values)
            line.setValue(assignment.column, assignment.value);
}

void LineKeys::draw(Row& header, Row& line) const
{
    header.set(counter, header[counter] + 1);
    line.set(key, header[counter]);
}

void LineKeys::complete(Row& header, RowSet& lines) const
{
    // The counter is raised to the highest key before one is drawn, and lines that are not new
    // claim theirs first: with counter 3 and key 5 on both an old and a new line, the new one gets
    // 6.
    std::set<int> taken;
    for (const Row& line : lines) {
        header.set(counter, std::max(header[counter], line[key]));
        if (!line.isNew())
            taken.insert(line[key]);
    }
    for (Row& line : lines)
        if (line[key] == 0 || (line.isNew() && !taken.insert(line[key]).second))
            draw(header, line);
}

} // namespace workshop

// The table of a layout's columns: its captions, rows, group headings and totals.
#pragma once

#include "reports/pages/house_style.h"

namespace workshop {

class TableStrips {
public:
    /// Leaves out the columns that are withheld or whose condition fails; the others share the width.
    TableStrips(Composition& page, const Place& whole);

    bool isEmpty() const { return m_columns.empty(); }
    bool hasTotals() const;
    const std::vector<double>& edges() const { return m_edges; }
    double naturalRowHeight() const;

    Strip captions(const Place& place);
    /// With a `height` the texts shrink into it; with 0 the row grows. A row that `startsRun` repeats the
    /// columns that are otherwise printed once.
    Strip row(const Place& place, double height, bool startsRun);
    Strip groupHeading(const QString& text, int level);
    Strip total(const QString& label, const Place& place, bool isGrand);
    /// A ruled row that holds at most a remark.
    Strip filler(const QString& remark, double height);

private:
    PageText cell(Printed printed, int column, int span = 1) const;
    void settle(Strip& strip, double height) const;
    bool staysOnOneLine(const PageText& text) const;

    Composition& m_page;
    std::vector<Layout::Column> m_columns;
    std::vector<int> m_indexes; ///< of these columns in the layout
    std::vector<Qt::AlignmentFlag> m_alignments;
    std::vector<double> m_edges;
};

} // namespace workshop

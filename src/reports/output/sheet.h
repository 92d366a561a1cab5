// A worksheet in memory, saved as a .xlsx file. Text is always stored as text, never as a formula.
#pragma once

#include "core/value.h"

#include <QImage>
#include <map>

namespace workshop {

struct CellStyle {
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    QString face = {}; ///< empty: the sheet's
    double size = 0;   ///< 0: the sheet's
    bool bold = false;
    bool italic = false;
    bool wrap = false; ///< also aligns to the top
    bool tinted = false;
    int align = 0;     ///< a horizontal Qt::AlignmentFlag; 0: as the type suggests
    int decimals = -1; ///< shown with thousands separators; -1: as the number is
    int thinEdges = 0;
    int mediumEdges = 0;

    auto key() const
    {
        return std::tie(face, size, bold, italic, wrap, tinted, align, decimals, thinEdges, mediumEdges);
    }
};

struct Cell {
    Value value = {}; ///< an empty text or date is an empty cell
    CellStyle style = {};
    int span = 1;
};

/// A picture over the cells. Its top left corner lies `offset` pixels into the cell at `row` and `column`.
struct SheetPicture {
    int row = 0;
    int column = 0;
    QPoint offset = {};
    QSize size = {}; ///< in pixels, as it is shown
    QImage image = {};
};

/// Rows and columns count from 0.
struct Sheet {
    std::map<std::pair<int, int>, Cell> cells;
    std::vector<SheetPicture> pictures;
    std::map<int, double> columnWidths; ///< in characters
    std::map<int, double> rowHeights;   ///< in points, where a row needs more than a line
    bool gridLines = false;
    bool landscape = false;

    Cell& at(int row, int column) { return cells[{row, column}]; }
    /// Throws Error.
    void save(const QString& path, DateFormat dates) const;
};

} // namespace workshop

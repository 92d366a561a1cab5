// `xbrowse`: the editable grid over the lines of a document, or over a whole code list.
// While the screen is being edited, the current cell is a field like any other.
#pragma once

#include "framework/grid.h"

namespace workshop {

class LineGrid : public Grid {
public:
    /// Fixed: the cells can be edited, but no row added or removed. Appending: rows come only at the end and
    /// can be deleted; the grid has no insert or copy, neither as a button nor as a key. Extending: rows
    /// come only at the end, and none is removed.
    enum Rows { Growing, Fixed, Appending, Extending };

    /// `rows` must outlive the form. A numeric column `line_no` or `no` is kept numbered.
    LineGrid(Screen& screen, RowSet& rows, const Inputs& columns, Rows kind = Growing);

    /// Runs on every row that the grid adds, a copy included.
    Hook onAdd;
    /// Runs, without a row, after a line was deleted.
    Hook onRemove;
    /// A copy takes the memos too, follows the last line's number and becomes the current line.
    bool copiesWhole = false;
    /// With copiesWhole: the cursor stays on the line copied, in its first column.
    bool copyKeepsCursor = false;
    /// While this holds, lines are being entered by other means: the grid and its buttons take no input.
    Predicate lockedWhen;
    /// A further small button below insert, delete and copy.
    void addButton(const Button& button);
    /// Where the typing starts in a new line, in place of the first column after the number.
    void startLinesAt(const Column& column);
    /// Enter goes no further than this column, and then on to the next line. Tab still reaches the others.
    void endLinesAt(const Column& column);

    /// The current line; null in an empty grid.
    Row* current();
    /// Adds a numbered blank line at the end, without going there.
    Row& append();
    /// Moves without checking the cell that is left.
    void goTo(int row, int column = -1);
    /// Back to the first cell, for another record's lines.
    void rewind() { setCurrent(0, 0); }

    int rowCount() const override { return m_rows.size(); }
    Row rowAt(int row) const override { return m_rows[row]; }
    bool canEnter() const override;
    void enter() override;
    void check() override;
    void left() override;
    void resume() override;
    void refresh() override;
    QString hint() const override;
    bool keyPressed(const QKeyEvent& event) override;
    bool wantsKey(const QKeyEvent& event) override;
    bool mousePressed(QWidget* widget, const QMouseEvent& event) override;

private:
    Row* hookRow() override { return current(); }
    void laidOut() override;

    bool canGrow() const;
    /// Insert and copy, beside adding at the end.
    bool canInsert() const;
    bool canDelete() const;
    int startColumn() const;
    /// The next column that is shown or, with `editable`, that takes input; -1 when there is none.
    int columnAfter(int column, int direction, bool editable) const;
    /// Checks the current cell, then makes the move unless a hook has moved elsewhere.
    void afterCheck(const std::function<void()>& move);
    void stepCell(int direction, bool leavesAtEnd);
    void stepRow(int rows);
    void openCell();
    void closeCell();
    void toggleCell();
    void insertLine();
    void deleteLine();
    void copyLine();
    void renumber();

    RowSet& m_rows;
    Rows m_kind;
    const Field<Decimal>* m_number = nullptr;
    QBoxLayout* m_buttons;
    Entry* m_open = nullptr; ///< the cell whose editor is showing
    std::optional<int> m_startColumn, m_endColumn;
    std::optional<std::pair<int, int>> m_clickedCell; ///< the row and column at which a click is entering
    int m_moves = 0;
    bool m_entered = false;
};

} // namespace workshop

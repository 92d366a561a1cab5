/*
 * Shows a query or a set of rows as a grid and fetches further rows in steps. Each public show()
 * ends in the private one that takes a RowList, which replaces m_rows and goes to the first row.
 * Until then m_rows is empty and the grid counts no rows. Moves and clicks reported by the view
 * run their callbacks through the screen's guard().
 */
#include "framework/list_grid.h"

#include "framework/screen.h"

#include <QScrollBar>

namespace workshop {

ListGrid::ListGrid(Screen& screen, const Inputs& columns) : Grid(screen, columns)
{
    setVisibleRows(8);
    QObject::connect(view().selectionModel(), &QItemSelectionModel::currentRowChanged, &view(), [this] {
        if (onMove)
            m_screen.guard(onMove);
    });
    QObject::connect(&view(), &QAbstractItemView::clicked, &view(), [this](const QModelIndex& index) {
        if (onClick && index.row() < rowCount())
            m_screen.guard([&] { onClick(index.column()); });
    });
}

void ListGrid::show(const Query& query)
{
    show(RowList(m_screen.store(), query));
}

void ListGrid::show(RowSet rows)
{
    show(RowList(std::move(rows)));
}

void ListGrid::show(RowList rows)
{
    // reset() clears the current cell without emitting a signal, so the column is read before it
    // and set again together with row 0.
    const int column = currentColumn();
    m_rows = std::move(rows);
    view().selectionModel()->reset();
    view().scrollToTop();
    setCurrent(0, column);
    refresh();
}

std::optional<Row> ListGrid::current() const
{
    return currentRow() < 0 ? std::nullopt : std::optional(rowAt(currentRow()));
}

void ListGrid::goTo(int row)
{
    setCurrent(row, currentColumn());
}

void ListGrid::goToLast()
{
    // rowCount() covers just the rows fetched so far, so the rest must come in before the last one
    // is known.
    if (m_rows)
        m_rows->complete();
    goTo(rowCount() - 1);
}

void ListGrid::goToFirstFrom(const Column& sorted, const Value& value)
{
    const int row = m_rows ? m_rows->indexFrom({sorted, Condition::Test::GreaterOrEqual, value}) : -1;
    rowsGrew();
    goTo(row < 0 ? rowCount() - 1 : row);
}

void ListGrid::markSorted(int column)
{
    markColumn(column);
    setCurrent(currentRow(), column);
    refresh();
}

bool ListGrid::keyPressed(const QKeyEvent& event)
{
    if (isEnter(event) && onChoose)
        onChoose();
    else if (event.key() == Qt::Key_End)
        goToLast();
    else if (event.key() == Qt::Key_Home)
        goTo(0);
    else if (event.key() == Qt::Key_F2)
        return Grid::doubleClicked();
    else
        return false;
    return true;
}

bool ListGrid::wantsKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
}

bool ListGrid::doubleClicked()
{
    // The cell's own action comes first. F2 calls the base version directly and so never chooses
    // the row.
    if (!Grid::doubleClicked() && onChoose && currentRow() >= 0)
        onChoose();
    return true;
}

Row* ListGrid::hookRow()
{
    // rowAt() returns a Row by value, so it is kept in a member for the pointer to refer to; the
    // next call overwrites it.
    m_hookRow = current();
    return m_hookRow ? &*m_hookRow : nullptr;
}

/// Qt asks as soon as a list is shown; more is fetched only once the person has scrolled.
bool ListGrid::hasMoreRows() const
{
    return m_rows && !m_rows->isComplete() && (view().verticalScrollBar()->value() > 0 || currentRow() > 0);
}

void ListGrid::fetchMoreRows()
{
    if (m_rows)
        m_rows->grow();
    rowsGrew();
}

} // namespace workshop

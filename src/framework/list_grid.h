// `showgrid`: a read-only list, which fetches its rows as they are looked at.
#pragma once

#include "framework/grid.h"
#include "store/row_list.h"

namespace workshop {

class ListGrid : public Grid {
public:
    ListGrid(Screen& screen, const Inputs& columns);

    /// Both go to the first row.
    void show(const Query& query);
    void show(RowSet rows);
    std::optional<Row> current() const;
    void goTo(int row);
    void goToLast();
    /// In a sorted list: to the first row whose `sorted` field is not below `value`, or else to the last.
    void goToFirstFrom(const Column& sorted, const Value& value);
    void markSorted(int column);
    /// How the store reads the list: for tests that an index serves its order.
    QString plan() const { return m_rows ? m_rows->plan() : QString(); }

    /// Enter, or a double-click in a column that has no action of its own.
    std::function<void()> onChoose;
    /// Another row has become the current one.
    std::function<void()> onMove;
    /// A single click on a cell of that column.
    std::function<void(int column)> onClick;

    int rowCount() const override { return m_rows ? m_rows->size() : 0; }
    Row rowAt(int row) const override { return m_rows->at(row); }
    bool canEnter() const override { return true; }
    bool keyPressed(const QKeyEvent& event) override;
    bool wantsKey(const QKeyEvent& event) override;
    bool doubleClicked() override;

private:
    Row* hookRow() override;
    bool hasMoreRows() const override;
    void fetchMoreRows() override;
    void show(RowList rows);

    std::optional<RowList> m_rows;
    std::optional<Row> m_hookRow;
};

} // namespace workshop

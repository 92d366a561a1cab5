// What the editable line grid and the read-only list have in common: columns of declared fields over rows.
#pragma once

#include "framework/entry.h"

class QTableView;

namespace workshop {

using Inputs = std::vector<Input>;

class Grid : public Control {
public:
    ~Grid() override;

    QWidget* widget() const override;
    void refresh() override;
    QString hint() const override;
    bool doubleClicked() override;
    bool rightClicked() override;

    virtual int rowCount() const = 0;
    virtual Row rowAt(int row) const = 0;
    /// -1 in an empty grid.
    int currentRow() const;
    int currentColumn() const;
    int columnCount() const { return static_cast<int>(m_entries.size()); }
    /// -1 when no column shows that field, or has that caption or name.
    int columnOf(const Column& column) const;
    int columnOf(const QString& caption) const;
    const Entry& entryAt(int column) const { return *m_entries.at(column); }
    QString textAt(int row, int column) const;
    QTableView& view() const;

    int rowsPerPage() const;
    /// The fewest rows that it shows without scrolling.
    void setVisibleRows(int rows);
    /// The background of a whole row, as red, green and blue; none keeps the usual one.
    std::function<std::optional<std::array<int, 3>>(const Row&)> rowColour;

protected:
    Grid(Screen& screen, const Inputs& columns);

    /// The row that hooks are given; null when there is none.
    virtual Row* hookRow() = 0;
    virtual bool hasMoreRows() const { return false; }
    virtual void fetchMoreRows() {}
    /// The columns have new places or widths.
    virtual void laidOut() {}

    void setCurrent(int row, int column);
    /// Paints the column as the one that the list is sorted by.
    void markColumn(int column);
    /// Takes in rows that were added at the end.
    void rowsGrew();
    Entry* currentEntry() const;

    Screen& m_screen;
    std::vector<std::unique_ptr<Entry>> m_entries;
    QWidget* m_frame;

private:
    class Model;
    class View;
    int naturalWidth(int column) const;
    void fitColumns();

    View* m_view;
    Model* m_model;
    int m_visibleRows = 5;
};

} // namespace workshop

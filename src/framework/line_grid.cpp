#include "framework/line_grid.h"

#include "common/options/screens.h"
#include "framework/screen.h"
#include "framework/theme.h"

namespace workshop {
namespace {

const Field<Decimal>* lineNumberOf(const Table& table)
{
    for (const auto* name : {u"line_no", u"no"})
        if (const Column* column = table.findColumn(name); column && column->type() == ColumnType::Number)
            return static_cast<const Field<Decimal>*>(column);
    return nullptr;
}

} // namespace

LineGrid::LineGrid(Screen& screen, RowSet& rows, const Inputs& columns, Rows kind)
    : Grid(screen, columns), m_rows(rows), m_kind(kind), m_number(lineNumberOf(rows.table())),
      m_buttons(new QVBoxLayout)
{
    m_buttons->setSpacing(4);
    m_buttons->addStretch();
    static_cast<QBoxLayout*>(m_frame->layout())->addLayout(m_buttons);
    if (kind == Fixed || kind == Extending)
        return;
    const auto add = [&](const char* name, const char* picture, const char* chinese, const char* english,
                         void (LineGrid::*action)()) {
        Button tool =
            button("", [this, action] { (this->*action)(); }).named(name).icon(picture).whileEditing();
        // A line that is being deleted need not be right.
        addButton((action == &LineGrid::deleteLine ? tool.unchecked() : tool)
                      .tip(screen.installation().wording(chinese, english)));
    };
    if (kind == Growing)
        add("Scmdbtn1", "insert-row", "插入一行", "Insert a row", &LineGrid::insertLine);
    add("Scmdbtn2", "delete-row", "刪除一行", "Delete a row", &LineGrid::deleteLine);
    if (kind == Growing)
        add("Scmdbtn3", "copy-row", "覆製一行", "Copy a row", &LineGrid::copyLine);
}

void LineGrid::addButton(const Button& button)
{
    const Button guarded = Button(button).enabledWhen(
        [this, own = button.spec().enabledWhen] { return canEnter() && (!own || own()); });
    m_buttons->insertWidget(m_buttons->count() - 1, m_screen.addButton(guarded, ButtonLook::Small));
}

bool LineGrid::canEnter() const
{
    return !(lockedWhen && m_screen.isEditing() && lockedWhen());
}

void LineGrid::startLinesAt(const Column& column)
{
    m_startColumn = columnOf(column);
}

void LineGrid::endLinesAt(const Column& column)
{
    m_endColumn = columnOf(column);
}

Row* LineGrid::current()
{
    return currentRow() < 0 ? nullptr : &m_rows[currentRow()];
}

Row& LineGrid::append()
{
    Row line(m_rows.table());
    if (m_number) {
        const Decimal last = m_rows.isEmpty() ? 0 : m_rows[m_rows.size() - 1][*m_number].truncated();
        line.set(*m_number, std::max<Decimal>(last, m_rows.size()) + 1);
    }
    Row& added = m_rows.append(line);
    onAdd(&added);
    return added;
}

bool LineGrid::canGrow() const
{
    return m_kind != Fixed && m_screen.isEditing();
}

bool LineGrid::canInsert() const
{
    return m_kind == Growing && canGrow();
}

bool LineGrid::canDelete() const
{
    return (m_kind == Growing || m_kind == Appending) && canGrow();
}

int LineGrid::startColumn() const
{
    const int numberColumn = m_number && columnOf(*m_number) == 0 ? 0 : -1;
    return m_startColumn.value_or(std::max(columnAfter(numberColumn, 1, true), 0));
}

int LineGrid::columnAfter(int column, int direction, bool editable) const
{
    for (column += direction; column >= 0 && column < columnCount(); column += direction)
        if (editable ? entryAt(column).isEditable() : entryAt(column).isShown())
            return column;
    return -1;
}

void LineGrid::enter()
{
    m_entered = true;
    if (m_rows.isEmpty() && canGrow())
        append();
    const auto [row, column] = m_clickedCell.value_or(
        std::pair(currentRow(), m_screen.isEditing() ? startColumn() : currentColumn()));
    goTo(row, column);
}

void LineGrid::check()
{
    if (m_open && current())
        m_open->check();
}

void LineGrid::left()
{
    closeCell();
    m_entered = false;
}

void LineGrid::resume()
{
    (m_open ? m_open->editor().widget() : &view())->setFocus();
}

void LineGrid::refresh()
{
    if (m_open && !(current() && m_open->isEditable()))
        closeCell();
    Grid::refresh();
    setLook(&view(), m_open ? "editing" : "");
    if (m_open)
        m_open->refresh();
}

QString LineGrid::hint() const
{
    const QString keys = canInsert()   ? "↓ 下一行　Ctrl+I 插入　Ctrl+D 刪除　Ctrl+K 覆製"
                         : canDelete() ? "↓ 下一行　Ctrl+D 刪除"
                         : canGrow()   ? "↓ 下一行"
                                       : "";
    return (Grid::hint() + "　" + keys).trimmed();
}

void LineGrid::goTo(int row, int column)
{
    ++m_moves;
    closeCell();
    setCurrent(row, column < 0 ? currentColumn() : column);
    if (m_entered)
        openCell();
    m_screen.refresh();
}

void LineGrid::openCell()
{
    view().setFocus();
    Entry* entry = currentEntry();
    if (!entry || !entry->isEditable() || entry->spec().kind == InputSpec::Tick)
        return;
    QWidget* box = entry->editor().widget();
    if (!box->parentWidget()) {
        box->setParent(view().viewport());
        box->setObjectName("cell");
        m_screen.watch(*this, box);
    }
    m_open = entry;
    laidOut();
    box->show();
    entry->enter();
}

void LineGrid::closeCell()
{
    if (Entry* entry = std::exchange(m_open, nullptr)) {
        entry->left();
        if (m_screen.focusWidget() == entry->editor().widget())
            view().setFocus();
        entry->editor().widget()->hide();
    }
}

void LineGrid::laidOut()
{
    if (m_open)
        m_open->editor().widget()->setGeometry(view().visualRect(view().currentIndex()));
}

void LineGrid::afterCheck(const std::function<void()>& move)
{
    const int moves = m_moves;
    if (m_screen.commit() && m_moves == moves && m_entered)
        move();
}

void LineGrid::stepRow(int rows)
{
    afterCheck([&] {
        if (rows == 1 && currentRow() == rowCount() - 1 && canGrow()) {
            append();
            goTo(rowCount() - 1, startColumn());
        } else {
            goTo(currentRow() + rows);
        }
    });
}

void LineGrid::stepCell(int direction, bool leavesAtEnd)
{
    afterCheck([&] {
        const int row = currentRow() + direction;
        const int column = columnAfter(currentColumn(), direction, true);
        if (column >= 0 && (leavesAtEnd || column <= m_endColumn.value_or(column))) {
            goTo(currentRow(), column);
        } else if (row >= 0 && (row < rowCount() || (canGrow() && !leavesAtEnd))) {
            if (row == rowCount())
                append();
            goTo(row, direction > 0 ? startColumn() : columnAfter(columnCount(), -1, true));
        } else {
            closeCell();
            m_screen.focusChain().step(direction < 0 ? Focus::Backward
                                       : leavesAtEnd ? Focus::Forward
                                                     : Focus::ByEnter);
        }
    });
}

bool LineGrid::keyPressed(const QKeyEvent& event)
{
    if (currentEntry() && currentEntry()->keyPressed(event))
        return true;
    const int key = event.key();
    if (event.modifiers() & Qt::AltModifier)
        return false;
    if (event.modifiers() & Qt::ControlModifier) {
        if (canDelete() && key == Qt::Key_D)
            deleteLine();
        else if (canInsert() && (key == Qt::Key_I || key == Qt::Key_K))
            afterCheck([&] { key == Qt::Key_I ? insertLine() : copyLine(); });
        else
            return false; // Ctrl+Tab leaves the grid
        return true;
    }

    const bool sideways = key == Qt::Key_Left || key == Qt::Key_Right;
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        stepRow(key == Qt::Key_Up ? -1 : 1);
    else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        stepRow(key == Qt::Key_PageUp ? -rowsPerPage() : rowsPerPage());
    else if (sideways && (!m_open || (m_open->editor().isAtEdge(key == Qt::Key_Left) &&
                                      !(event.modifiers() & Qt::ShiftModifier))))
        afterCheck(
            [&] { goTo(currentRow(), columnAfter(currentColumn(), key == Qt::Key_Left ? -1 : 1, false)); });
    else if (!m_open && (key == Qt::Key_Home || key == Qt::Key_End))
        goTo(currentRow(),
             key == Qt::Key_Home ? columnAfter(-1, 1, false) : columnAfter(columnCount(), -1, false));
    else if (!m_open && key == Qt::Key_Space)
        toggleCell();
    else if (m_screen.isEditing() && (isEnter(event) || key == Qt::Key_Tab || key == Qt::Key_Backtab))
        stepCell(key == Qt::Key_Backtab ? -1 : 1, !isEnter(event));
    else
        return false;
    return true;
}

bool LineGrid::wantsKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Down && event.modifiers() & Qt::AltModifier;
}

bool LineGrid::mousePressed(QWidget* widget, const QMouseEvent& event)
{
    if (widget != view().viewport())
        return false;
    const QModelIndex cell = view().indexAt(event.position().toPoint());
    const auto arrived = [&] {
        if (cell.isValid() && event.button() == Qt::LeftButton)
            toggleCell();
    };
    if (m_entered && cell.isValid()) {
        afterCheck([&] {
            goTo(cell.row(), cell.column());
            arrived();
        });
        return true;
    }
    // A click from outside passes through no other cell, whose hooks might change its line.
    if (cell.isValid())
        m_clickedCell = {cell.row(), cell.column()};
    const bool entered = m_screen.focus(*this);
    m_clickedCell.reset();
    if (entered)
        arrived();
    return true;
}

void LineGrid::toggleCell()
{
    if (Entry* entry = currentEntry();
        entry && entry->spec().kind == InputSpec::Tick && entry->isEditable()) {
        entry->toggle();
        m_screen.refresh();
    }
}

void LineGrid::insertLine()
{
    if (!current()) {
        m_screen.focus(*this); // entering an empty grid gives it a line
        return;
    }
    const int row = currentRow() + 1;
    closeCell();
    onAdd(&m_rows.insert(row, Row(m_rows.table())));
    renumber();
    m_screen.focus(*this);
    goTo(row, startColumn());
}

void LineGrid::deleteLine()
{
    if (!current())
        return;
    const int row = currentRow();
    closeCell();
    m_rows.remove(row);
    if (m_screen.settings()[option::renumberAfterDelete])
        renumber();
    if (m_entered && m_rows.isEmpty())
        append();
    goTo(row - 1);
    onRemove(nullptr);
    m_screen.refresh();
}

void LineGrid::copyLine()
{
    if (!current())
        return;
    Row copy = current()->asNew();
    for (const Column& column : copy.table().columns())
        if (column.type() == ColumnType::Memo && !copiesWhole)
            copy.setValue(column, QString());
    if (m_number)
        copy.set(*m_number, m_rows[rowCount() - 1][*m_number] + 1);
    closeCell();
    onAdd(&m_rows.append(copy));
    if (!copiesWhole)
        renumber();
    m_screen.focus(*this);
    if (copiesWhole && copyKeepsCursor)
        goTo(currentRow(), 0);
    else
        goTo(copiesWhole ? rowCount() - 1 : currentRow(), startColumn());
}

void LineGrid::renumber()
{
    for (int row = 0; m_number && row < m_rows.size(); ++row)
        m_rows[row].set(*m_number, row + 1);
}

} // namespace workshop

/*
 * Shows declared fields as the columns of a table view, over rows that a derived class supplies
 * through rowCount(), rowAt() and hookRow(). The view asks the model for a cell, the model asks
 * Grid::textAt(), and that reads the value through the column's Entry and formats it. The model
 * keeps its own row count and texts, so changed data needs a refresh(), or rowsGrew() when rows
 * were only added at the end. While the workspace is waiting, painting reads no rows and falls
 * back on earlier texts. Column widths follow from the entries and are shared out anew on each
 * resize.
 */
#include "framework/grid.h"

#include "framework/screen.h"
#include "framework/theme.h"

#include <QScrollBar>

namespace workshop {
namespace {

constexpr int lineHeight = 27;
/// A longer text gets this much, and a share of the room that is left.
constexpr int longText = 24;

bool isTick(const Entry& entry)
{
    return entry.spec().kind == InputSpec::Tick;
}

} // namespace

/// Remembers the texts that it has shown, since a computed cell may cost a query.
class Grid::Model : public QAbstractTableModel {
public:
    Model(Grid& grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid) {}

    int rowCount(const QModelIndex& = {}) const override { return m_rows; }
    int columnCount(const QModelIndex& = {}) const override { return m_grid.columnCount(); }
    // The view asks this when it is scrolled to its end. An empty grid answers no, so its first
    // rows never come from here.
    bool canFetchMore(const QModelIndex&) const override
    {
        return m_rows > 0 && !isWaiting() && m_grid.hasMoreRows();
    }
    void fetchMore(const QModelIndex&) override
    {
        m_grid.m_screen.guard([this] { m_grid.fetchMoreRows(); });
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Entry& entry = m_grid.entryAt(index.column());
        // A tick has no display text; the "1" or "0" from textAt() becomes a check state instead.
        if (role == Qt::DisplayRole && !isTick(entry))
            return text(index);
        if (role == Qt::CheckStateRole && isTick(entry))
            return text(index) == "1" ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole)
            return alignment(entry);
        // Qt would take a text that looks like markup for rich text, hence the escaping. A tip of
        // the entry goes before the cell's own text.
        if (role == Qt::ToolTipRole)
            return entry.tip.isEmpty() && entry.characters() > longText ? text(index).toHtmlEscaped()
                                                                        : entry.tip;
        if (role == Qt::BackgroundRole && index.column() == marked)
            return QColor(0xff, 0xf8, 0xe1);
        // The marked column has already returned, so its tint wins over a row colour. The row test
        // covers rows that have gone since the model last counted.
        if (role == Qt::BackgroundRole && m_grid.rowColour && !isWaiting() && index.row() < m_grid.rowCount())
            if (const auto colour = m_grid.rowColour(m_grid.rowAt(index.row())))
                return QColor((*colour)[0], (*colour)[1], (*colour)[2]);
        return {};
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_grid.entryAt(column).caption + (column == marked ? " ▴" : "");
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return alignment(m_grid.entryAt(column));
        if (role == Qt::ForegroundRole)
            return column == marked ? accentColour : QColor(0x51, 0x60, 0x63);
        return {};
    }

    // Drops the cached texts so that the cells are read anew. They are set aside only if there are
    // some, or a second update() before any painting would replace the earlier texts with nothing.
    // No dataChanged is sent; Grid::refresh() repaints the viewport.
    void update()
    {
        if (!m_texts.isEmpty())
            m_earlierTexts = std::exchange(m_texts, {});
        resize();
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

    // Reports only the difference in rows, since a model reset would lose the current line. Going
    // from 5 to 8 rows inserts rows 5 to 7, and going back removes the same three.
    void resize()
    {
        const int rows = m_grid.rowCount();
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            endRemoveRows();
        }
    }

    int marked = -1;

private:
    static int alignment(const Entry& entry)
    {
        return Qt::AlignVCenter |
               (entry.format().isNumeric() && !isTick(entry) ? Qt::AlignRight : Qt::AlignLeft);
    }

    bool isWaiting() const { return m_grid.m_screen.workspace().isWaiting(); }

    QString text(const QModelIndex& index) const
    {
        const std::pair cell(index.row(), index.column());
        // The grid may have fewer rows than the model still counts, until the next resize(). Such
        // a cell shows its cached text, else the earlier one, else nothing.
        if (m_texts.contains(cell) || isWaiting() || index.row() >= m_grid.rowCount())
            return m_texts.value(cell, m_earlierTexts.value(cell));
        try {
            // The right side is evaluated first, so when textAt() throws, nothing is cached and
            // the next painting tries again.
            return m_texts[cell] = m_grid.textAt(index.row(), index.column());
        } catch (const std::exception& failure) {
            return QString::fromUtf8(failure.what()); // no message box can be shown while painting
        }
    }

    Grid& m_grid;
    int m_rows = 0;
    mutable QHash<std::pair<int, int>, QString> m_texts;
    /// Shown while the store cannot be read, so that the lines do not seem to be lost.
    QHash<std::pair<int, int>, QString> m_earlierTexts;
};

class Grid::View : public QTableView {
public:
    explicit View(Grid& grid) : m_grid(grid) {}

    QSize minimumSizeHint() const override { return {200, heightFor(m_grid.m_visibleRows)}; }
    // Asks for every column at its natural width, up to 1240 pixels. Room that the layout gives
    // beyond the natural widths is shared out by fitColumns().
    QSize sizeHint() const override
    {
        int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
        for (int column = 0; column < m_grid.columnCount(); ++column)
            width += m_grid.naturalWidth(column);
        return {std::min(width, 1240), heightFor(m_grid.m_visibleRows)};
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        m_grid.fitColumns();
    }
    // Typing must not start a search through every row of a long list.
    void keyboardSearch(const QString&) override {}

private:
    // One line more than the rows, plus 20 pixels: the default of five rows makes 6 * 27 + 20 =
    // 182.
    static int heightFor(int rows) { return (rows + 1) * lineHeight + 20; }
    Grid& m_grid;
};

// Runs before the derived part exists, so nothing here may reach the pure virtual rowCount(),
// rowAt() or hookRow(). setModel() gets by because the model answers with its own count, still 0.
// The entries are made before it, since the view asks for the number of columns at once. Frame,
// view and model belong to their Qt parents, not to the Grid.
Grid::Grid(Screen& screen, const Inputs& columns)
    : m_screen(screen), m_frame(new QWidget(&screen)), m_view(new View(*this)),
      m_model(new Model(*this, m_view))
{
    for (const Input& column : columns)
        m_entries.push_back(
            std::make_unique<Entry>(screen, column, Entry::InGrid, [this] { return hookRow(); }));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setSectionsClickable(false);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setMinimumSectionSize(
        1); // or a narrow column pushes the last one out of sight
    m_view->verticalHeader()->hide();
    // Rows have to be exactly lineHeight high, since heightFor() and rowsPerPage() count with it.
    m_view->verticalHeader()->setMinimumSectionSize(lineHeight);
    m_view->verticalHeader()->setDefaultSectionSize(lineHeight);

    auto* layout = new QHBoxLayout(m_frame);
    layout->setContentsMargins({});
    layout->setSpacing(5);
    layout->addWidget(m_view);
    m_frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Focus given to widget() lands in the table.
    m_frame->setFocusProxy(m_view);
}

Grid::~Grid() = default;

QWidget* Grid::widget() const
{
    return m_frame;
}

QTableView& Grid::view() const
{
    return *m_view;
}

// Counts whole lines only, so 300 pixels give 11. A very low view still counts as 2.
int Grid::rowsPerPage() const
{
    return std::max(m_view->viewport()->height() / lineHeight, 2);
}

// Only the size hints read this; the call itself starts no new layout.
void Grid::setVisibleRows(int rows)
{
    m_visibleRows = rows;
}

// The texts are dropped and the rows counted again before a current cell is chosen. A grid without
// a current line gets its first one, while an empty grid stays without.
void Grid::refresh()
{
    m_model->update();
    fitColumns();
    if (currentRow() < 0 && rowCount() > 0)
        setCurrent(0, 0);
    m_view->viewport()->update();
}

void Grid::rowsGrew()
{
    m_model->resize();
}

// The view may still point at a row that has gone, so the last existing row is the limit. Having
// no current cell and having no rows both give -1.
int Grid::currentRow() const
{
    return std::min(m_view->currentIndex().row(), rowCount() - 1);
}

int Grid::currentColumn() const
{
    return std::max(m_view->currentIndex().column(), 0);
}

Entry* Grid::currentEntry() const
{
    return currentRow() < 0 ? nullptr : m_entries[currentColumn()].get();
}

// New rows are taken in first, or the model would give no valid index for them. The inner max
// keeps the upper bound of the clamp from falling below the lower one in an empty grid, where
// index() then yields an invalid index.
void Grid::setCurrent(int row, int column)
{
    m_model->resize();
    m_view->setCurrentIndex(m_model->index(std::clamp(row, 0, std::max(rowCount() - 1, 0)), column));
    // Back in the first columns, show them all again.
    if (m_view->horizontalHeader()->sectionPosition(column) < m_view->viewport()->width() / 2)
        m_view->horizontalScrollBar()->setValue(0);
    if (m_view->isVisible())
        m_view->scrollTo(m_view->currentIndex());
    else // it has no size yet
        QTimer::singleShot(0, m_view, [this] { m_view->scrollTo(m_view->currentIndex()); });
}

// The heading gets its arrow, and the room for it, with the next refresh().
void Grid::markColumn(int column)
{
    m_model->marked = column;
}

// Compares addresses, so a field is found only by the very Column object that it was declared
// with.
int Grid::columnOf(const Column& column) const
{
    const auto found =
        std::ranges::find(m_entries, &column, [](const auto& entry) { return entry->spec().column; });
    return found == m_entries.end() ? -1 : found - m_entries.begin();
}

int Grid::columnOf(const QString& caption) const
{
    const auto found =
        std::ranges::find_if(m_entries, [&](const auto& entry) { return entry->isCalled(caption); });
    return found == m_entries.end() ? -1 : found - m_entries.begin();
}

QString Grid::textAt(int row, int column) const
{
    const Entry& entry = entryAt(column);
    const Row shown = rowAt(row);
    const Value value = entry.valueIn(&shown);
    // Logical true and the number 1 both count as ticked, so a tick can stand for either type.
    if (isTick(entry))
        return value == Value(true) || value == Value(Decimal(1)) ? "1" : "0";
    return entry.format().show(value).left(100).replace('\n', ' ');
}

QString Grid::hint() const
{
    return currentEntry() ? currentEntry()->hint() : QString();
}

bool Grid::doubleClicked()
{
    return currentEntry() && currentEntry()->doubleClicked();
}

bool Grid::rightClicked()
{
    return currentEntry() && currentEntry()->rightClicked();
}

// Declared characters are taken as they are; otherwise a number is given at most 9 and a text at
// most longText. A wide number with two configured decimals gets 9 + 2 + 1 = 12 characters, the
// last for the point. The caption is the lower limit, and needs more room with the sort arrow.
int Grid::naturalWidth(int column) const
{
    const Entry& entry = entryAt(column);
    if (!entry.isShown())
        return 0;
    const int characters = isTick(entry)
                               ? 2
                               : entry.spec().characters.value_or(
                                     std::min(entry.characters(), entry.format().isNumeric() ? 9 : longText));
    // The decimals that the installation has chosen come on top of the room for whole digits.
    const int decimals = entry.spec().configured == InputSpec::Own ? 0 : entry.format().decimals;
    const int caption =
        m_view->fontMetrics().horizontalAdvance(entry.caption) + (column == m_model->marked ? 30 : 14);
    return std::max(textWidth(characters + decimals + (decimals > 0)) - 4, caption);
}

void Grid::fitColumns()
{
    // A number gains little from more room and weighs only 2, while a text weighs as much as its
    // characters. Hidden columns weigh nothing.
    const auto weight = [this](int column) {
        const Entry& entry = entryAt(column);
        return !entry.isShown()             ? 0
               : entry.format().isNumeric() ? 2
                                            : std::max(entry.format().characters(), entry.characters());
    };
    int spare = m_view->viewport()->width();
    int weights = 0;
    for (int column = 0; column < columnCount(); ++column) {
        spare -= naturalWidth(column);
        weights += weight(column);
    }
    // Each share is taken from what is left, so rounding loses no pixel. With 100 spare and
    // weights 2 and 24, the first column gets 100 * 2 / 26 = 7 and the second the remaining 93.
    // Without spare room the columns keep their natural widths and the view scrolls sideways.
    for (int column = 0; column < columnCount(); ++column) {
        const int share = spare > 0 && weights > 0 ? spare * weight(column) / weights : 0;
        spare -= share;
        weights -= weight(column);
        m_view->setColumnHidden(column, !entryAt(column).isShown());
        m_view->setColumnWidth(column, naturalWidth(column) + share);
    }
    laidOut();
}

} // namespace workshop

#include "store/row_list.h"

#include <unordered_set>

namespace workshop {
namespace {

constexpr int firstRows = 200;
constexpr int growth = 25;
constexpr int pageRows = 50;
constexpr size_t keptRows = 2000;

Row blankRow(const Query& query)
{
    const auto columns = std::make_shared<const Columns>(query.resultColumns());
    std::vector<Value> blanks;
    for (const Column& column : *columns)
        blanks.push_back(column.blank());
    return {*query.table, columns, 0, std::move(blanks)};
}

} // namespace

RowList::RowList(const Reader& reader, Query query) : m_query(std::move(query))
{
    if (m_query.isDistinct) {
        hold(reader.rows(m_query)); // such rows have no id to fetch them by
        return;
    }
    m_reader = reader;
    m_ids = reader.ids(m_query.limit(std::min(m_query.rowLimit.value_or(firstRows + 1), firstRows + 1)));
    m_complete = size() <= firstRows;
    if (!m_complete)
        m_ids.pop_back();
}

RowList::RowList(RowSet rows) : m_query(rows.table())
{
    hold(rows);
}

void RowList::hold(const RowSet& rows)
{
    for (const Row& row : rows) {
        m_rows.emplace_hint(m_rows.end(), size(), row);
        m_ids.push_back(row.id());
    }
}

int RowList::size() const
{
    return static_cast<int>(m_ids.size());
}

bool RowList::isComplete() const
{
    return m_complete;
}

void RowList::grow()
{
    learn(m_query.limit(std::min(m_query.rowLimit.value_or(size() * growth), size() * growth)));
}

void RowList::complete()
{
    learn(m_query);
}

void RowList::learn(const Query& beginning)
{
    if (m_complete)
        return;
    // The rows on the screen keep their places, whatever was added or deleted among them since.
    const std::vector<RowId> all = m_reader->ids(beginning);
    const std::unordered_set<RowId> known(m_ids.begin(), m_ids.end());
    const auto lastKnown = std::ranges::find(all, m_ids.back());
    std::copy_if(lastKnown == all.end() ? all.begin() : lastKnown, all.end(), std::back_inserter(m_ids),
                 [&](RowId id) { return !known.contains(id); });
    m_complete = beginning.rowLimit == m_query.rowLimit || std::ssize(all) < beginning.rowLimit;
}

Row RowList::at(int index) const
{
    if (index < 0 || index >= size())
        throw Error(QString("清單沒有第 %1 筆資料").arg(index + 1));
    if (!m_rows.contains(index))
        fetchPageOf(index);
    return m_rows.at(index);
}

void RowList::fetchPageOf(int index) const
{
    const int begin = index - index % pageRows;
    const int end = std::min(begin + pageRows, size());
    Query page = m_query.orderBy({});
    page.condition = hasId(*page.table, {m_ids.begin() + begin, m_ids.begin() + end});
    page.rowLimit.reset();
    const RowSet found = m_reader->rows(page);

    if (m_rows.size() > keptRows)
        m_rows.clear();
    for (int place = begin; place < end; ++place) {
        const auto row = std::ranges::find(found, m_ids[place], &Row::id);
        m_rows.insert_or_assign(place, row == found.end() ? blankRow(page) : *row);
    }
}

int RowList::indexFrom(const Condition& condition)
{
    const auto isBefore = [&](int place) {
        if (!m_reader)
            return !condition.holdsFor(at(place));
        // The next few rows are asked too, in case the one at that place has been deleted.
        constexpr int few = 8;
        const std::vector<RowId> ids(m_ids.begin() + place, m_ids.begin() + std::min(place + few, size()));
        Query probe = m_query;
        probe.condition = hasId(*probe.table, ids) && !condition;
        return m_reader->exists(probe);
    };
    const auto search = [&] {
        const auto places = std::views::iota(0, size());
        return static_cast<int>(std::ranges::partition_point(places, isBefore) - places.begin());
    };
    int found = search();
    if (found == size() && !m_complete) {
        complete();
        found = search();
    }
    return found == size() ? -1 : found;
}

} // namespace workshop

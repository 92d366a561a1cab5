#include "store/row_list.h"

#include "store/sql.h"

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

/// A list in the order of a looked-up table's field is read in three walks: first the rows whose key is blank
/// (an empty field comes before every other), in their stored order; then the looked-up table in the order of
/// its tag; last the rows whose key names no partner, in their stored order. Only the third is out of order,
/// and it is read only when the list is read to its end. A list that holds few rows for many partners is
/// read in one query and sorted: walking all the partners to find its few would take longer. Unless the whole
/// table is listed and its rows are still enough to fill the first page after a small part of the partners:
/// sorting them all would then take longer than the walk.
std::vector<Query> walksOf(const Reader& reader, Query query)
{
    query.rowLimit.reset();
    if (query.order.empty() || &query.order.front().column->table() == query.table)
        return {query};
    const Table& sorted = query.order.front().column->table();
    const auto partner = std::ranges::find_if(
        query.joins, [&](const Query::Join& join) { return &join.partnerKey->table() == &sorted; });
    if (partner == query.joins.end() || partner->required)
        return {query};
    constexpr qint64 partnersToARow = 4;
    const qint64 rows = reader.lastId(*query.table);
    const qint64 partners = reader.lastId(sorted);
    // Spread over the partners, the rows fill the first page after partners × firstRows / rows of them. The
    // rows of a condition may be far fewer than the table's.
    const bool firstPageIsNear = !query.condition.node() && partners * firstRows * 2 < rows * rows;
    if (rows * partnersToARow < partners && !firstPageIsNear)
        return {query};
    const Column& key = partner->ownKey;
    const Condition alone = !isAmong(key, from(sorted).select({partner->partnerKey}));
    const Condition blank = equals(key, key.blank());
    Query partnered = query;
    auto& walked = partnered.joins[partner - query.joins.begin()];
    walked.required = true;
    walked.walked = true;
    return {query.where(blank && alone).orderBy({}), partnered, query.where(!blank && alone).orderBy({})};
}

} // namespace

RowList::RowList(const Reader& reader, Query query) : m_query(std::move(query))
{
    if (m_query.isDistinct) {
        hold(reader.rows(m_query)); // such rows have no id to fetch them by
        return;
    }
    m_reader = reader;
    m_walks = walksOf(reader, m_query);
    m_place = std::make_shared<Bookmark>();
    m_complete = false;
    learn(firstRows);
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
    learn(size() * (growth - 1));
}

void RowList::complete()
{
    learn(std::nullopt);
}

void RowList::learn(std::optional<int> wanted)
{
    constexpr int all = std::numeric_limits<int>::max() - 1;
    int more = std::max(wanted.value_or(all), 1);
    if (m_query.rowLimit)
        more = std::min(more, *m_query.rowLimit - size());
    m_complete = m_complete || (m_query.rowLimit && size() >= *m_query.rowLimit);
    while (!m_complete && more > 0) {
        const Reader::Stretch stretch = m_reader->idsAfter(m_walks[m_walk], *m_place, more);
        m_ids.insert(m_ids.end(), stretch.ids.begin(), stretch.ids.end());
        more -= static_cast<int>(stretch.ids.size());
        if (stretch.isLast && m_walk + 2 == m_walks.size())
            m_endOfOrdered = size();
        if (stretch.isLast && ++m_walk < m_walks.size())
            *m_place = {};
        m_complete = m_walk == m_walks.size() || (m_query.rowLimit && size() >= *m_query.rowLimit);
    }
}

QString RowList::plan() const
{
    if (!m_reader)
        return {};
    // The last of several walks is read only at the end of the list.
    QString plans;
    for (size_t walk = 0; walk < std::max<size_t>(m_walks.size() - 1, 1); ++walk) {
        const Query opening = m_walks[walk].limit(firstRows + 1);
        plans +=
            m_reader->planOfStretch(opening, false) + '\n' + m_reader->planOfStretch(opening, true) + '\n';
    }
    return plans.chopped(1);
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
    // Only the last of several walks is out of the order: the rows whose key names no partner.
    const auto ordered = [&] {
        return m_walks.size() > 1 && m_walk + 1 >= m_walks.size() ? m_endOfOrdered : size();
    };
    const auto isBefore = [&](int place) {
        if (!m_reader)
            return !condition.holdsFor(at(place));
        // The next few rows are asked too, in case the one at that place has been deleted.
        constexpr int few = 8;
        const std::vector<RowId> ids(m_ids.begin() + place, m_ids.begin() + std::min(place + few, ordered()));
        Query probe = m_query;
        probe.condition = hasId(*probe.table, ids) && !condition;
        return m_reader->exists(probe);
    };
    const auto search = [&] {
        const auto places = std::views::iota(0, ordered());
        const int found = static_cast<int>(std::ranges::partition_point(places, isBefore) - places.begin());
        return found == ordered() ? size() : found;
    };
    int found = search();
    if (found == size() && !m_complete) {
        complete();
        found = search();
    }
    return found == size() ? -1 : found;
}

} // namespace workshop

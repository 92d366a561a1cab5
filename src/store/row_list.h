// The rows of a query for a list on the screen: fetched as they are looked at, with no query left open.
#pragma once

#include "store/store.h"

#include <map>

namespace workshop {

class RowList {
public:
    /// Reads only the beginning of the list.
    RowList(const Reader& reader, Query query);
    /// A list of rows that are in memory already.
    explicit RowList(RowSet rows);

    /// The rows known so far.
    int size() const;
    bool isComplete() const;
    /// These two learn which rows come next, without reading them: a good many more, or all the rest. Each
    /// reads on from the last row known, so rows added or deleted before it leave the known ones in place.
    void grow();
    void complete();
    /// How SQLite would read the beginning of the list and a stretch after a row, for tests. A list in the
    /// order of a looked-up field shows the walk through the partners, not the rows without one at its end.
    QString plan() const;
    /// A row that was deleted in the meantime is blank.
    Row at(int index) const;
    /// The place of the first row that passes; -1 when none does. Every later row must pass too, as with
    /// "from this name on" in a list sorted by name: only a few rows are looked at. It may complete the list.
    int indexFrom(const Condition& condition);

private:
    void hold(const RowSet& rows);
    /// Up to `wanted` more ids; all the rest for none.
    void learn(std::optional<int> wanted);
    void fetchPageOf(int index) const;

    std::optional<Reader> m_reader; ///< none: every row is in `m_rows`
    Query m_query;
    /// The queries that the list is read through, one after the other.
    std::vector<Query> m_walks;
    size_t m_walk = 0;
    /// Where the rows in the order end, once the walks have reached the last.
    int m_endOfOrdered = 0;
    std::shared_ptr<Bookmark> m_place;
    std::vector<RowId> m_ids;
    bool m_complete = true;
    mutable std::map<int, Row> m_rows;
};

} // namespace workshop

#include "common/criteria.h"

#include "store/sql.h"

namespace workshop {
namespace {

/// Enough rows for the first pages of any layout, read at once.
constexpr int firstRows = 500;
/// Where the criteria leave out most of what is read, it goes on until this many are kept.
constexpr int fewestFirstRows = 100;
/// A stretch reads in some milliseconds, so that the window answers between two of them.
constexpr int stretchRows = 2000;

} // namespace

Listed Listed::inStretches(const Reader& reader, const Query& query, std::function<void(RowSet&)> shape,
                           std::map<QString, Value> variables, std::optional<int> together)
{
    struct Place {
        Bookmark bookmark;
        bool isLast = false;
    };
    auto place = std::make_shared<Place>();
    auto found = std::make_shared<int>(0);
    const auto read = [&reader, query, shape = std::move(shape), place, found, together](RowSet& rows) {
        if (place->isLast)
            return false;
        const int wanted = place->bookmark.values.empty() ? firstRows : stretchRows;
        Reader::RowStretch stretch = reader.rowsAfter(query, place->bookmark, wanted, together);
        place->isLast = stretch.isLast;
        *found += stretch.rows.size();
        if (shape)
            shape(stretch.rows);
        for (Row& row : stretch.rows)
            rows.append(std::move(row));
        return !place->isLast;
    };
    Listed listed(RowSet(*query.table), std::move(variables));
    while (read(listed.rows) && listed.rows.size() < fewestFirstRows)
        ;
    listed.found = *found;
    if (!place->isLast)
        listed.more = read;
    return listed;
}

Listed Listed::madeInto(const Table& table, std::function<void(const RowSet& read, RowSet& made)> make) &&
{
    RowSet first(table);
    make(rows, first);
    Listed made(std::move(first), std::move(variables));
    made.found = found;
    if (more)
        made.more = [more = std::move(more), source = &rows.table(), make](RowSet& into) {
            RowSet stretch(*source);
            const bool goesOn = more(stretch);
            make(stretch, into);
            return goesOn;
        };
    return made;
}

} // namespace workshop

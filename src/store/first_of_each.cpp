// Sums by a key with the first row of each key, added up in one pass over the rows as the file hands them
// over: a sort of every row, as GROUP BY would make, costs more than the reading itself.
#include "store/connection.h"
#include "store/row_reading.h"
#include "store/store.h"

#include "core/big5.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <sqlite3.h>
#include <thread>
#include <unordered_map>

namespace workshop {
namespace {

/// Ids in one statement: SQLite takes some thirty thousand bound values at most.
constexpr size_t idsAtOnce = 10'000;

/// A value of a term of the order, kept from the row that is first so far.
struct Place {
    Statement::Kind kind = Statement::IsNumber;
    qint64 number = 0;
    std::string bytes;
};

/// How a term of the order compares: in Big5 order or byte by byte, and which way.
struct Way {
    bool inBig5Order;
    bool descending;
};

int compared(Statement::Kind leftKind, qint64 leftNumber, std::string_view leftBytes, const Place& right,
             const Way& way)
{
    int result = 0;
    if (leftKind != right.kind)
        result = leftKind < right.kind ? -1 : 1;
    else if (leftKind == Statement::IsNumber)
        result = leftNumber < right.number ? -1 : leftNumber > right.number ? 1 : 0;
    else if (way.inBig5Order && leftKind == Statement::IsText)
        result = big5::compareUtf8(leftBytes, right.bytes);
    else
        result = leftBytes.compare(right.bytes) < 0 ? -1 : leftBytes.compare(right.bytes) > 0 ? 1 : 0;
    return way.descending ? -result : result;
}

int compared(const std::vector<Place>& left, const std::vector<Place>& right, const std::vector<Way>& ways)
{
    for (size_t term = 0; term < ways.size(); ++term)
        if (const int result =
                compared(left[term].kind, left[term].number, left[term].bytes, right[term], ways[term]))
            return result;
    return 0;
}

void keep(const Statement& row, int at, std::vector<Place>& places)
{
    for (size_t term = 0; term < places.size(); ++term) {
        const int place = at + static_cast<int>(term);
        Place& kept = places[term];
        kept.kind = row.kind(place);
        kept.number = kept.kind == Statement::IsNumber ? row.integer(place) : 0;
        kept.bytes = kept.kind == Statement::IsNumber ? std::string() : std::string(row.bytes(place));
    }
}

/// The first term in which the row at hand differs from the one whose terms are `first`, and which way
/// (-1: the row comes before); the number of terms when they agree on every one.
std::pair<size_t, int> differenceFrom(const Statement& row, int at, const std::vector<Place>& first,
                                      const std::vector<Way>& ways)
{
    for (size_t term = 0; term < ways.size(); ++term) {
        const int place = at + static_cast<int>(term);
        const Statement::Kind kind = row.kind(place);
        const bool isNumber = kind == Statement::IsNumber;
        if (const int result =
                compared(kind, isNumber ? row.integer(place) : 0,
                         isNumber ? std::string_view() : row.bytes(place), first[term], ways[term]))
            return {term, result};
    }
    return {ways.size(), 0};
}

bool comesBefore(const Statement& row, int at, const std::vector<Place>& first, const std::vector<Way>& ways)
{
    return differenceFrom(row, at, first, ways).second < 0;
}

constexpr auto powersOfTen = [] {
    std::array<__int128, 39> result{1};
    for (size_t i = 1; i < result.size(); ++i)
        result[i] = result[i - 1] * 10;
    return result;
}();

/// Halves go away from zero, as Decimal rounds.
__int128 roundedQuotient(__int128 dividend, __int128 divisor)
{
    const __int128 quotient = dividend / divisor;
    const __int128 rest = dividend - quotient * divisor;
    const __int128 magnitude = rest < 0 ? -rest : rest;
    if (magnitude < divisor - magnitude)
        return quotient;
    return dividend < 0 ? quotient - 1 : quotient + 1;
}

/// left x right rounded to `decimals` and counted in units of 10^-scale, as
/// (left * right).rounded(decimals).toScaled(scale) counts it, in whole numbers.
qint64 roundedProduct(qint64 left, int leftScale, qint64 right, int rightScale, int decimals, int scale)
{
    __int128 units = static_cast<__int128>(left) * right;
    int at = leftScale + rightScale;
    const bool isPlain = decimals >= 0 && scale >= 0 && at - decimals < std::ssize(powersOfTen) &&
                         scale - std::min(at, decimals) < 19;
    if (isPlain) {
        if (at > decimals) {
            units = roundedQuotient(units, powersOfTen[at - decimals]);
            at = decimals;
        }
        if (at > scale) {
            units = roundedQuotient(units, powersOfTen[at - scale]);
        } else if (at < scale) {
            const __int128 widest = std::numeric_limits<qint64>::max();
            if (units <= widest && units >= -widest)
                units *= powersOfTen[scale - at];
        }
        if (units <= std::numeric_limits<qint64>::max() && units >= std::numeric_limits<qint64>::min())
            return static_cast<qint64>(units);
    }
    // Beyond what whole numbers hold here: Decimal works it out, and says so when it does not fit.
    return (Decimal::fromScaled(left, leftScale) * Decimal::fromScaled(right, rightScale))
        .rounded(decimals)
        .toScaled(scale);
}

struct Group {
    RowId first = 0;
    std::vector<Place> places;
    std::vector<__int128> sums;
};

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

/// How many of the order's first terms an index of the file serves, holding all that is read, when the rows
/// are read in the order with the key as its first term. 0 when none does (a walk that goes to the table for
/// each row is slower than reading every row in the file's own order), when the key's values could not be
/// told apart by their bytes (a text in Big5 order or one with a sort key) or when a look-up leads the way.
size_t termsServed(const Column& key, const Query& query, const std::vector<Sql::Term>& terms,
                   const std::function<Sql&(Sql&)>& selected, Connection& connection)
{
    if (terms.empty() || terms.front().column != &key || key.hasSortKey() || key.type() == ColumnType::Text ||
        key.type() == ColumnType::Memo || std::ranges::any_of(query.joins, &Query::Join::walked))
        return 0;
    for (size_t served = terms.size(); served > 0; --served) {
        Sql sql("EXPLAIN QUERY PLAN ");
        selected(sql).source(query, true) << " ORDER BY ";
        sql.list(std::span(terms).first(served),
                 [&](const Sql::Term& term) { sql.term(term, query) << (term.descending ? " DESC" : ""); });
        bool isSorted = false;
        bool isCovered = false;
        for (Statement planned(connection, sql); planned.next();) {
            isSorted |= planned.text(3).contains("TEMP B-TREE");
            isCovered |= planned.text(3).contains("COVERING INDEX");
        }
        if (!isSorted)
            return isCovered ? served : 0;
    }
    return 0;
}

/// Where the key's values start and end in a part of the rows: from `first` on, before `last`; the ends
/// are open where they are blank.
struct KeyRange {
    std::optional<Stored> first;
    std::optional<Stored> last;
};

/// The key's values read in parts for as many readers, each part a run of its own values: a key's rows all
/// fall in one part. At most 64 parts, the last holding the values after them; one part when the rows are too
/// few to share out (`rowsAtMost`: the table's largest id).
std::vector<KeyRange> rangesOfKey(Connection& connection, const Table& table, qint64 rowsAtMost,
                                  const Sql::Term& key, const Query& query)
{
    constexpr int mostParts = 64;
    constexpr qint64 fewestRowsToShare = 100'000;
    const auto next = [&](const std::optional<Stored>& after) -> std::optional<Stored> {
        Sql sql("SELECT ");
        sql.term(key, query) << " FROM " << table;
        if (after)
            ((sql << " WHERE ").term(key, query) << ">").bind(*after);
        (sql << " ORDER BY ").term(key, query) << " LIMIT 1";
        Statement row(connection, sql);
        if (!row.next())
            return std::nullopt;
        return row.stored(0);
    };
    if (sqlite3_threadsafe() == 0 || rowsAtMost < fewestRowsToShare)
        return {KeyRange{}};
    std::vector<Stored> starts;
    for (std::optional<Stored> value = next(std::nullopt); value && starts.size() < mostParts;
         value = next(value))
        starts.push_back(*value);
    if (starts.size() < 2)
        return {KeyRange{}};
    std::vector<KeyRange> ranges;
    for (size_t at = 0; at < starts.size(); ++at)
        ranges.push_back({at == 0 ? std::nullopt : std::optional(starts[at]),
                          at + 1 < starts.size() ? std::optional(starts[at + 1]) : std::nullopt});
    return ranges;
}

/// Reads each range, as many at once as the machine has cores: the ranges after the first come through
/// connections of their own, which read the file as it stands when each begins. The results in the
/// order of the ranges.
template <class Read>
auto inParallel(Connection& connection, const std::vector<KeyRange>& ranges, const Read& read)
{
    using Result = std::invoke_result_t<const Read&, Connection&, const KeyRange&>;
    std::vector<Result> results(ranges.size());
    // Changes not yet committed are seen only through the connection that makes them.
    if (ranges.size() == 1 || connection.inTransaction()) {
        for (size_t at = 0; at < ranges.size(); ++at)
            results[at] = read(connection, ranges[at]);
        return results;
    }
    std::atomic<size_t> nextRange = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto readRanges = [&](const std::function<Connection&()>& reading) {
        try {
            for (size_t at; (at = nextRange++) < ranges.size();)
                results[at] = read(reading(), ranges[at]);
        } catch (...) {
            nextRange = ranges.size();
            const std::scoped_lock once(failing);
            failure = failure ? failure : std::current_exception();
        }
    };
    // One reader for each core, the one at hand among them.
    constexpr size_t mostReaders = 8;
    const size_t readers =
        std::min({ranges.size(), mostReaders, size_t(std::max(1u, std::thread::hardware_concurrency()))});
    {
        std::vector<std::jthread> helpers;
        for (size_t helper = 1; helper < readers; ++helper)
            helpers.emplace_back([&] {
                std::unique_ptr<Connection> own;
                readRanges([&]() -> Connection& {
                    if (!own)
                        own = connection.takeReader();
                    return *own;
                });
                if (own)
                    connection.giveBack(std::move(own));
            });
        readRanges([&]() -> Connection& { return connection; });
    }
    if (failure)
        std::rethrow_exception(failure);
    return results;
}
} // namespace

Reader::Summed Reader::Summed::product(const Field<Decimal>& into, const Field<Decimal>& left,
                                       const Field<Decimal>& right, int decimals)
{
    Summed summed(into);
    summed.left = &left;
    summed.right = &right;
    summed.decimals = decimals;
    return summed;
}

RowSet Reader::firstOfEach(const Column& key, const std::vector<Summed>& summed, const Query& query) const
{
    if (query.isDistinct || query.rowLimit)
        throw Error("Sums by a key are taken over every row of a query");
    const std::vector<Sql::Term> terms = Sql::termsOf(query);
    std::vector<Way> ways;
    for (const Sql::Term& term : terms)
        ways.push_back(
            {term.column && !term.column->hasSortKey() &&
                 (term.column->type() == ColumnType::Text || term.column->type() == ColumnType::Memo),
             term.descending});

    // The row's id, the key, what is added up (one number or two) and the terms of the order, unless the
    // rows come in the order of them all.
    const auto selected = [&](Sql& sql, bool withTerms = true) -> Sql& {
        (sql << "SELECT ").idOf(*query.table) << ",";
        sql.valueOf(key, query);
        for (const Summed& each : summed) {
            (sql << ",").valueOf(each.left ? *each.left : *each.into, query);
            if (each.right)
                (sql << ",").valueOf(*each.right, query);
        }
        for (const Sql::Term& term : withTerms ? std::span(terms) : std::span(terms).first(0))
            (sql << ",").term(term, query);
        return sql;
    };
    const auto addUp = [&](const Statement& row, std::vector<__int128>& sums) {
        int at = 2;
        for (size_t field = 0; field < summed.size(); ++field) {
            const Summed& each = summed[field];
            if (each.right) {
                sums[field] += roundedProduct(row.integer(at), each.left->decimals(), row.integer(at + 1),
                                              each.right->decimals(), each.decimals, each.into->decimals());
                at += 2;
            } else {
                sums[field] += row.integer(at++);
            }
        }
        return at;
    };

    std::vector<Group> groupsInOrder;
    if (const size_t served = termsServed(key, query, terms, selected, *m_connection)) {
        // The rows come in the order's first terms, so a key's rows come together and its first row is
        // among the first that it has; only rows that agree with it on those terms need comparing.
        const bool withTerms = served < terms.size();
        const auto readInOrder = [&](Connection& connection, const KeyRange& range) {
            std::vector<Group> groups;
            Sql sql;
            selected(sql, withTerms).source(query, true);
            // The range is one that the tag serves, beside the walked condition.
            const char* joint = query.condition.node() ? " AND " : " WHERE ";
            if (range.first)
                ((sql << std::exchange(joint, " AND ")).term(terms.front(), query) << ">=")
                    .bind(*range.first);
            if (range.last)
                ((sql << joint).term(terms.front(), query) << "<").bind(*range.last);
            sql << " ORDER BY ";
            sql.list(std::span(terms).first(served), [&](const Sql::Term& term) {
                sql.term(term, query) << (term.descending ? " DESC" : "");
            });
            Statement::Kind kindOfKey = Statement::IsNumber;
            qint64 numberOfKey = 0;
            std::string bytesOfKey;
            bool isSettled = false;
            for (Statement row(connection, sql); row.next();) {
                const Statement::Kind kind = row.kind(1);
                const bool isSame = !groups.empty() && kind == kindOfKey &&
                                    (kind == Statement::IsNumber ? row.integer(1) == numberOfKey
                                                                 : row.bytes(1) == bytesOfKey);
                if (!isSame) {
                    kindOfKey = kind;
                    numberOfKey = kind == Statement::IsNumber ? row.integer(1) : 0;
                    bytesOfKey = kind == Statement::IsNumber ? std::string() : std::string(row.bytes(1));
                    groups.push_back(
                        {0, std::vector<Place>(terms.size()), std::vector<__int128>(summed.size())});
                }
                Group& group = groups.back();
                const int at = addUp(row, group.sums);
                if (!isSame) {
                    group.first = row.integer(0);
                    isSettled = !withTerms;
                    if (withTerms)
                        keep(row, at, group.places);
                } else if (!isSettled) {
                    const auto [term, way] = differenceFrom(row, at, group.places, ways);
                    if (term < served) {
                        isSettled = true; // every later row of the key comes after it too
                    } else if (way < 0) {
                        group.first = row.integer(0);
                        keep(row, at, group.places);
                    }
                }
            }
            return groups;
        };
        const std::vector<KeyRange> ranges =
            rangesOfKey(*m_connection, *query.table, lastId(*query.table), terms.front(), query);
        std::vector<std::vector<Group>> parts = inParallel(*m_connection, ranges, readInOrder);
        if (terms.front().descending) // the ranges go from the least key up
            std::ranges::reverse(parts);
        for (std::vector<Group>& groups : parts)
            std::ranges::move(groups, std::back_inserter(groupsInOrder));
    } else {
        Sql sql;
        selected(sql).source(query);
        std::unordered_map<std::string, Group, KeyHash, std::equal_to<>> groups;
        std::string number;
        for (Statement row(*m_connection, sql); row.next();) {
            const bool isNumber = row.kind(1) == Statement::IsNumber;
            if (isNumber)
                number = std::to_string(row.integer(1));
            const std::string_view value = isNumber ? std::string_view(number) : row.bytes(1);
            auto place = groups.find(value);
            const bool isNew = place == groups.end();
            if (isNew)
                place = groups
                            .emplace(std::string(value), Group{0, std::vector<Place>(terms.size()),
                                                               std::vector<__int128>(summed.size())})
                            .first;
            Group& group = place->second;
            const int at = addUp(row, group.sums);
            if (isNew || comesBefore(row, at, group.places, ways)) {
                group.first = row.integer(0);
                keep(row, at, group.places);
            }
        }
        groupsInOrder.reserve(groups.size());
        for (auto& [value, group] : groups)
            groupsInOrder.push_back(std::move(group));
        std::ranges::sort(groupsInOrder, [&](const Group& left, const Group& right) {
            return compared(left.places, right.places, ways) < 0;
        });
    }
    std::vector<const Group*> inOrder;
    inOrder.reserve(groupsInOrder.size());
    for (const Group& group : groupsInOrder)
        inOrder.push_back(&group);

    // The first rows are read as forEach reads rows, with the sums in place of their fields' values.
    const RowReading reading(query);
    const Columns& columns = reading.columns;
    std::vector<size_t> placesOfSums;
    for (const Summed& each : summed) {
        const auto place = std::ranges::find(columns, each.into, &ColumnRef::get);
        if (place == columns.end())
            throw Error(QString("%1 不在所選的欄位之中").arg(each.into->fullName()));
        placesOfSums.push_back(place - columns.begin());
    }
    std::unordered_map<RowId, const Group*> groupOf;
    for (const Group* group : inOrder)
        groupOf.emplace(group->first, group);
    std::unordered_map<RowId, Row> firstRows;
    for (size_t from = 0; from < inOrder.size(); from += idsAtOnce) {
        std::vector<qint64> ids;
        for (size_t at = from; at < std::min(inOrder.size(), from + idsAtOnce); ++at)
            ids.push_back(inOrder[at]->first);
        Query byIds = query;
        byIds.condition = hasId(*query.table, std::move(ids));
        byIds.order.clear();
        Sql rows;
        for (Statement row(*m_connection, rows.select(byIds, columns, true)); row.next();) {
            const RowId id = row.integer(0);
            std::vector<Value> values = reading.valuesAt(row, 1);
            const Group& group = *groupOf.at(id);
            for (size_t field = 0; field < summed.size(); ++field) {
                const Field<Decimal>& into = *summed[field].into;
                const __int128 sum = group.sums[field];
                if (sum > std::numeric_limits<qint64>::max() || sum < std::numeric_limits<qint64>::min())
                    throw StoreError(StoreError::TooWide,
                                     QString("欄位 %1 的合計超出位數").arg(into.fullName()));
                values[placesOfSums[field]] = Decimal::fromScaled(static_cast<qint64>(sum), into.decimals());
            }
            firstRows.emplace(id, reading.row(id, std::move(values)));
        }
    }
    RowSet result(*query.table);
    for (const Group* group : inOrder)
        result.append(std::move(firstRows.at(group->first)));
    return result;
}

} // namespace workshop

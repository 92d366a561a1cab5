// Two small tables in a data file of their own.
#pragma once

#include "store/store.h"
#include "support/printing.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace workshop {

// Only the number and the day have tags. An order by name, kind or stock has no index to follow
// and needs sorting.
struct PartTable : Table {
    using Table::Table;
    Code no{this, "no", 6};
    Text name{this, "name", 8};
    Code kind{this, "kind", 4};
    Number stock{this, "stock", 7, 2};
    Int minimum{this, "minimum"};
    Day bought{this, "bought"};
    Logical stopped{this, "stopped"};
    Memo note{this, "note"};
    Tag byNo{this, "no", {no}, Tag::Unique};
    Tag byDay{this, "bought", {bought}};
};

// The tag is not unique, so tests can store a kind twice. Stock and bought are also columns of the
// parts, so a query over both tables must name the table of each.
struct KindTable : Table {
    using Table::Table;
    Code kind{this, "kind", 4};
    Text name{this, "name", 4};
    Int stock{this, "stock"};
    Code bought{this, "bought", 10};
    Tag byKind{this, "kind", {kind}};
};

inline const PartTable part{"part"};
inline const KindTable kinds{"kinds"};

inline Row partRow(const QString& no, const Decimal& stock = 0)
{
    return Row(part).set(part.no, no).set(part.stock, stock);
}

/// Matches a function that throws a StoreError of this kind whose message has `text` in it.
inline auto failsWith(StoreError::Kind kind, const QString& text = {})
{
    using namespace testing;
    // An empty text is part of every message, so without one only the kind of the error is
    // checked.
    return Throws<StoreError>(AllOf(testing::Field(&StoreError::kind, kind),
                                    Property(&StoreError::what, HasSubstr(text.toStdString()))));
}

class SampleStore : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each begins with both tables empty.
    SampleStore()
    {
        Transaction tx(store);
        tx.create(part);
        tx.create(kinds);
        tx.commit();
    }

    // All the rows go into one transaction: if one is refused, none is kept.
    void save(const std::vector<Row>& rows, Write how = Write::Forced)
    {
        Transaction tx(store);
        for (const Row& row : rows)
            tx.write(row, how);
        tx.commit();
    }

    // The part must exist, since the value is taken without asking.
    Row stored(const QString& no) const { return store.find(part.no, no).value(); }

    /// The part numbers that the query finds: "A B".
    QString numbers(const Query& query = from(part)) const { return numbersIn(store.rows(query)); }
    static QString numbersIn(const RowSet& rows)
    {
        QStringList found;
        for (const Row& row : rows)
            found << row[part.no];
        return found.join(' ');
    }

    // Declared before the store, so it exists when the store opens its file and is removed only
    // after the store has closed it. The folder "data" is not made here but left to the store.
    QTemporaryDir folder;
    Store store{folder.filePath("data/workshop.db")};
};

} // namespace workshop

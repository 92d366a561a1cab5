#include "framework/record_store.h"

#include "common/installation.h"

namespace workshop {

bool attempt(const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const StoreError& error) {
        if (error.kind != StoreError::Conflict && error.kind != StoreError::Duplicate)
            throw;
        return false;
    }
}

Refusal keyTaken(const Installation& installation)
{
    return Refusal(installation.wording("W此編號已存在檔內", "WThis number already exists within the file"));
}

RecordStore::RecordStore(Installation& installation, const TextField& key, std::vector<const View*> items)
    : m_installation(installation), m_key(key), m_items(std::move(items))
{
}

Record RecordStore::blank() const
{
    Record record{Row(m_key.table())};
    for (const View* view : m_items)
        record.items.emplace_back(view->table());
    return record;
}

Record RecordStore::load(const std::optional<Row>& header) const
{
    if (!header)
        return blank();
    Record record{*header};
    for (const View* view : m_items)
        record.items.push_back(m_installation.store.rows(view->query(record.header[m_key])));
    return record;
}

std::optional<Row> RecordStore::first() const
{
    return m_installation.store.first(from(m_key.table()).orderBy({m_key}));
}

std::optional<Row> RecordStore::last() const
{
    return m_installation.store.first(from(m_key.table()).orderBy({descending(m_key)}));
}

std::optional<Row> RecordStore::neighbour(const Row& header, bool backwards) const
{
    const Store& store = m_installation.store;
    const Query ordered = from(m_key.table()).orderBy({Order(m_key, backwards)});
    const QString key = header[m_key];
    // Most keys are not unique in the file; records that share one follow each other in their stored order.
    for (const RowId id : store.ids(ordered.where(m_key == key)))
        if (backwards ? id < header.id() : id > header.id())
            return store.first(ordered.where(hasId(m_key.table(), id)));
    return store.first(ordered.where(backwards ? m_key < key : m_key > key));
}

RecordStore::Outcome RecordStore::save(Record record, Write how, const Step& complete) const
{
    Transaction tx(m_installation.store);
    complete(tx, record);
    const QString key = record.header[m_key];
    if ((record.header.isNew() || record.header.isChanged(m_key)) && tx.has(m_key, key))
        throw keyTaken(m_installation);

    Outcome outcome;
    if (!attempt([&] { outcome.saved = tx.write(record.header, how); }))
        outcome.code[0] = '0';
    for (size_t item = 0; item < m_items.size(); ++item) {
        for (Row& line : record.items[item])
            line.setValue(*m_items[item]->key, key);
        if (!attempt([&] { tx.write(record.items[item]); }))
            outcome.code[item + 1] = '0';
    }
    if (!outcome.failed())
        tx.commit();
    return outcome;
}

bool RecordStore::remove(const Row& header) const
{
    Transaction tx(m_installation.store);
    if (!tx.remove(header))
        return false;
    for (const View* view : m_items)
        tx.removeWhere(view->table(), equals(*view->key, header[m_key]));
    tx.commit();
    return true;
}

} // namespace workshop

/*
 * Saves and deletes documents of every kind, guided by their DocumentKind. A save checks the
 * document and, if a number is due, takes it in a transaction of its own. A second transaction
 * compares the stored version with the one that was read, reverses its effects, writes header and
 * lines, and applies the new effects. A delete reverses and removes whatever version is stored
 * now. Both find the document by the values it was read with, not by those edited since.
 */
#include "documents/rules/document.h"

#include <algorithm>

namespace workshop {
namespace {

bool isListed(const Columns& columns, const ColumnRef& wanted)
{
    return std::ranges::find(columns, wanted.get(), &ColumnRef::get) != columns.end();
}

/// Whether `stored` still holds what `read` held when it was read.
bool isAsRead(const Row& stored, const Row& read, const Columns& ignored = {})
{
    return std::ranges::all_of(read.columns(), [&](const ColumnRef& column) {
        // A column that the stored row lacks passes, as there is nothing to compare. The other
        // side gives its value as read, so the person's own edits do not count as a change.
        return !stored.has(column) || stored.value(column) == read.storedValue(column) ||
               isListed(ignored, column);
    });
}

bool isAsRead(const RowSet& stored, RowSet read)
{
    // This drops the edits from a copy, as the set came in by value. The size and the ids are both
    // checked: if one of 3 lines was deleted elsewhere and another added, there are still 3, but
    // the new id is not found.
    read.revert();
    std::map<RowId, const Row*> readById;
    for (const Row& row : read)
        readById[row.id()] = &row;
    return stored.size() == read.size() && std::ranges::all_of(stored, [&](const Row& row) {
               const auto found = readById.find(row.id());
               return found != readById.end() && isAsRead(row, *found->second);
           });
}

/// The stored document that `header` was read from, unless it has been deleted.
std::optional<Record> reload(const Reader& reader, const DocumentKind& kind, const Row& header)
{
    // The number as read finds the document even if another has been typed since. The id then
    // tells it from a later document stored under the same number.
    auto stored = readDocument(reader, kind, std::get<QString>(header.storedValue(kind.number())));
    return stored && stored->header.id() == header.id() ? stored : std::nullopt;
}

Record reloadUnchanged(const Reader& reader, const DocumentKind& kind, const Record& edited)
{
    const auto stored = reload(reader, kind, edited.header);
    if (!stored)
        throw RolledBack("W本單據已被其他工作站刪除,故不可存檔");
    bool unchanged = isAsRead(stored->header, edited.header, kind.writtenElsewhere);
    for (size_t set = 0; set < stored->items.size(); ++set)
        unchanged = unchanged && isAsRead(stored->items[set], edited.items.at(set));
    if (!unchanged)
        throw RolledBack("W本單據已被其他工作站修改,故不可存檔,請還原後重新修改");
    // The caller reverses this version, not the edited one, because its effects are the ones in
    // force.
    return *stored;
}

/// `where` names the row as the person sees it: empty for the header, "第 2 項的" for a line.
void checkWidths(const Row& row, const QString& where = {})
{
    for (const Column& column : row.columns()) {
        if (!column.isNumeric() || column.holds(row.value(column)))
            continue;
        const Value& value = row.value(column);
        QString number = toText(value);
        // A whole amount is shown without decimals, another with those of its column.
        if (const Decimal* amount = std::get_if<Decimal>(&value))
            number = amount->toGrouped(*amount == amount->rounded(0) ? 0 : column.decimals());
        throw Refusal(QString("W%1數字 %2 太大,超過欄位的位數,故不可存檔").arg(where, number));
    }
}

bool takesNumber(const Settings& settings, const DocumentKind& kind, const Row& header)
{
    return header.isNew() && kind.numbering.mode(settings) != NumberingMode::Typed;
}

} // namespace

Record newDocument(const DocumentKind& kind)
{
    Record document{Row(kind.number().table())};
    for (const View* view : kind.items)
        document.items.emplace_back(view->table());
    return document;
}

std::optional<Record> readDocument(const Reader& reader, const DocumentKind& kind, const QString& number)
{
    const auto header = reader.find(kind.number(), number);
    if (!header)
        return std::nullopt;
    Record document{*header};
    for (const View* view : kind.items)
        document.items.push_back(reader.rows(view->query(number)));
    return document;
}

void previewNumber(const Installation& installation, const DocumentKind& kind, Row& header)
{
    if (!takesNumber(installation.settings, kind, header))
        return;
    checkNumber(installation.settings, kind, header);
    header.set(kind.number(),
               kind.numbering.preview(installation.store, installation.settings, header[kind.date]));
}

void checkNumber(const Settings& settings, const DocumentKind& kind, const Row& header)
{
    // A typed number, or a document already on file, must have its number by now; a new one that
    // is numbered automatically needs at most a date.
    if (!takesNumber(settings, kind, header)) {
        if (isBlank(header[kind.number()]))
            throw Refusal(kind.blankNumber);
    } else if (kind.numbering.isByDate(settings) && header[kind.date].isEmpty()) {
        throw Refusal(kind.noDate);
    }
}

void checkWidths(const Record& document)
{
    checkWidths(document.header);
    for (const RowSet& rows : document.items)
        for (int line = 0; line < rows.size(); ++line)
            checkWidths(rows[line], QString("第 %1 項的").arg(line + 1));
}

void transact(Store& store, const char* failed, const std::function<void(Transaction&)>& work)
{
    try {
        // The transaction lives inside the try block, so it has ended before the RolledBack below
        // is thrown.
        Transaction tx(store);
        work(tx);
        tx.commit();
    } catch (const StoreError& error) {
        throw RolledBack(QString(failed) + '\n' + error.message());
    }
}

void writeDocument(Transaction& tx, const DocumentKind& kind, Record& document)
{
    const QString number = document.header[kind.number()];
    if (document.header.isNew()) {
        if (tx.has(kind.number(), number))
            throw RolledBack("W此編號已存在檔內");
    } else {
        const Record stored = reloadUnchanged(tx, kind, document);
        applyEffects(tx, kind.effects, kind.date, stored, Direction::Reverse);
    }

    // Set back to their values as read, these columns carry no edit into the write, and what a
    // receipt has stored meanwhile stays.
    for (const Column& column : kind.writtenElsewhere)
        document.header.setValue(column, document.header.storedValue(column));
    tx.write(document.header);
    for (size_t set = 0; set < kind.items.size(); ++set) {
        // Lines of a new document have no number of their own until here, as the header may only
        // just have been given one.
        for (Row& row : document.items.at(set))
            row.setValue(*kind.items[set]->key, number);
        tx.write(document.items[set]);
    }
    applyEffects(tx, kind.effects, kind.date, document, Direction::Apply);
}

QString saveDocument(Installation& installation, const DocumentKind& kind, Record document,
                     const std::function<void(Transaction&, const Record&)>& first)
{
    Row& header = document.header;
    // Both checks come before a number is taken, so a document refused by them uses none up.
    checkNumber(installation.settings, kind, header);
    checkWidths(document);
    // A number is taken for good: it stays used when the save then fails.
    if (takesNumber(installation.settings, kind, header))
        transact(installation.store, kind.saveFailed, [&](Transaction& tx) {
            header.set(kind.number(), kind.numbering.take(tx, installation.settings, header[kind.date]));
        });
    transact(installation.store, kind.saveFailed, [&](Transaction& tx) {
        if (first)
            first(tx, document);
        writeDocument(tx, kind, document);
    });
    return header[kind.number()];
}

bool deleteDocument(Store& store, const DocumentKind& kind, const Row& header)
{
    std::optional<Record> stored;
    transact(store, kind.deleteFailed, [&](Transaction& tx) {
        // Edits by others do not stop a deletion; the document only has to be the same one by its
        // id.
        stored = reload(tx, kind, header);
        if (!stored)
            return;
        // Effects come first, so a rule such as holdOffsetReturn can refuse before a row is
        // removed.
        applyEffects(tx, kind.effects, kind.date, *stored, Direction::Remove);
        for (const View* view : kind.items)
            tx.removeWhere(view->table(), equals(*view->key, stored->header[kind.number()]));
        tx.remove(stored->header);
    });
    return stored.has_value();
}

} // namespace workshop

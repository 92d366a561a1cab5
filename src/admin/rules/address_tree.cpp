/*
 * Keeps counties, districts and roads as one tree in a single table, where each node holds its
 * parent's key and the key's range shows the level. levelForEditing() copies the children of a
 * node into rows with a tick, and saveTicked() writes back the ticked ones. AddressComposer puts
 * an address together from picked nodes. convertPostalTable() turns a flat postal table into a
 * file with the columns that importAddressTree() requires, and the import then replaces the whole
 * tree. Both functions that write to the store do so in one transaction, committed at the end.
 */
#include "admin/rules/address_tree.h"

#include "common/installation.h"
#include "common/table_use.h"
#include "core/big5.h"

#include <QHash>
#include <map>

namespace workshop {
namespace {

const auto& tree = st::addr;

// Level times this size is where a level's keys begin: counties run from 100001 to 199999,
// districts from 200001 to 299999 and roads from 300001 to 999999.
constexpr int levelSize = 100000;
constexpr int highestKey = 999999;

QString keyOf(int number)
{
    // Padded with zeros to six digits, 42 becoming 000042, so that keys sort as text in the order
    // of their numbers.
    return QString("%1").arg(number, 6, 10, QChar('0'));
}

/// 1 for a county, 2 for a district, 3 for a road: one more than the parent's depth.
int levelUnder(const Reader& reader, const QString& parent)
{
    int level = 1;
    QString node = parent;
    // A blank parent leaves level 1. A county raises it to 2, and its own blank parent ends the
    // walk. The bound stops at 4, so even parents that point at each other cannot keep it running.
    while (!isBlank(node) && level <= 3) {
        ++level;
        node = reader.lookUp(tree.fatherno, tree.serno, node);
    }
    return level;
}

/// The next free key of the level, after the highest that it holds. Roads may run to the end of the keys.
QString nextKey(const Reader& reader, int level)
{
    // Level 4 shares the range of the roads, since levelUnder() can return it.
    const int first = std::min(level, 3) * levelSize;
    const int last = level >= 3 ? highestKey : first + levelSize - 1;
    const QString highest =
        toText(reader.highest(tree.serno, between(tree.serno, keyOf(first), keyOf(last))));
    // Gaps below the highest key are not filled: if 200007 is the highest district, the next is
    // 200008 even when 200003 is free. An empty district level starts at 200001, and one that
    // holds 299999 is refused.
    for (int number = isBlank(highest) ? first + 1 : highest.toInt() + 1; number <= last; ++number)
        if (!reader.has(tree.serno, keyOf(number)))
            return keyOf(number);
    throw Refusal("W此層的地址序號已用完,無法再新增");
}

void requireTextColumns(const dbf::Table& file, const QStringList& names)
{
    for (const QString& name : names) {
        const auto place = file.column(name);
        if (!place || file.columns()[*place].type != dbf::type::text)
            throw Refusal(wrongFileFormat);
    }
}

/// Cut to the field's width between characters, as the field holds it.
QString fitted(const QString& text, const Column& column)
{
    return big5::left(text, column.width());
}

struct PostalRow {
    QString city, area, road, zipcode, zip3a, scoop;
};

std::vector<PostalRow> liveRows(const dbf::Table& source)
{
    std::vector<PostalRow> rows;
    for (int row = 0; row < source.count(); ++row)
        if (!source.isDeleted(row))
            rows.push_back({source.text(row, "city"), source.text(row, "area"), source.text(row, "road"),
                            source.text(row, "zipcode"), source.text(row, "zip3a"),
                            source.text(row, "scoop")});
    return rows;
}

int widthOf(const dbf::Table& file, const QString& name)
{
    // The column must exist, as the result is used unchecked; requireTextColumns() has to come
    // first.
    return file.columns()[*file.column(name)].width;
}

} // namespace

const AddressEditRow addressEditRow{"addredit"};

Query childrenOf(const QString& parent)
{
    // An empty parent gives the counties.
    return from(tree).where(tree.fatherno == parent).orderBy({tree.serno});
}

// Gives the parent whose children are offered at the level. It is empty for a district or road as
// long as nothing has been picked above it.
QString AddressComposer::parentFor(Level level) const
{
    switch (level) {
    case Level::County:
        return {};
    case Level::District:
        return m_county;
    case Level::Road:
        return m_district;
    }
    return {};
}

void AddressComposer::picked(Level level, const Row& node)
{
    const QString name = node[tree.name].trimmed();
    if (level == Level::Road) {
        QString rest = text;
        // The postcode of an earlier road is taken off the front so that a second pick replaces it
        // and does not put two in a row. If the user has changed that part of the text, nothing is
        // removed.
        if (!m_postcode.isEmpty() && rest.startsWith(m_postcode))
            rest.remove(0, m_postcode.size());
        // Kept with its padding, because the next pick must recognise exactly what was put in
        // front of the text.
        m_postcode = big5::padRight(node[tree.areano], tree.areano.width());
        text = m_postcode + rest.trimmed() + name;
        return;
    }
    text = text.trimmed() + name;
    if (level == Level::County) {
        m_county = node[tree.serno];
        // The old district belongs to another county, so its roads must not be offered any more.
        m_district.clear();
    } else {
        m_district = node[tree.serno];
    }
}

void AddressComposer::append(const QString& word)
{
    text = text.trimmed() + word;
}

QString loadedParent(const QString& countyKey, const QString& districtKey)
{
    // The deepest key chosen wins; with both blank the result is blank, which stands for the top
    // level.
    return isBlank(districtKey) ? countyKey : districtKey;
}

RowSet levelForEditing(const Reader& reader, const QString& parent)
{
    RowSet rows(addressEditRow);
    // Rows start unticked, and saveTicked() passes over those that stay so.
    reader.forEach(childrenOf(parent),
                   [&](const Row& node) { rows.append().copyFrom(node).set(addressEditRow.tranmk, 0); });
    return rows;
}

void saveTicked(Store& store, const QString& parent, const RowSet& rows)
{
    Transaction tx(store);
    // New nodes take the type of the sibling with the highest key. The first child of a parent has
    // no sibling and gets an empty type.
    const auto siblings = tx.first(from(tree).where(tree.fatherno == parent).orderBy({{tree.serno, true}}));
    const QString type = siblings ? (*siblings)[tree.type] : QString();
    const int level = levelUnder(tx, parent);
    for (const Row& row : rows) {
        if (row[addressEditRow.tranmk].isZero())
            continue;
        const QString key = trimmedRight(row[addressEditRow.serno]);
        if (!key.isEmpty() && tx.has(tree.serno, key)) {
            // A known node keeps its key, parent and type. A ticked row whose key is blank or no
            // longer stored is inserted below under a new key.
            tx.update({{tree.name, row[addressEditRow.name]},
                       {tree.areano, row[addressEditRow.areano]},
                       {tree.scoop, row[addressEditRow.scoop]}},
                      tree.serno == key);
            continue;
        }
        Row node(tree);
        // The key is sought through the transaction, so that it takes account of nodes inserted
        // for earlier rows of the same save.
        node.set(tree.serno, nextKey(tx, level))
            .set(tree.fatherno, parent)
            .set(tree.type, type)
            .set(tree.name, row[addressEditRow.name])
            .set(tree.areano, row[addressEditRow.areano])
            .set(tree.scoop, row[addressEditRow.scoop]);
        tx.insert(node);
    }
    tx.commit();
}

void importAddressTree(Installation& installation, const dbf::Table& file)
{
    const QStringList columns{"serno", "fatherno", "name", "areano", "type", "scoop"};
    // The format is checked before the table is locked and emptied, so a wrong file changes
    // nothing.
    requireTextColumns(file, columns);
    // Held until the function returns, so the exclusive use covers both the removal and the
    // refill.
    const auto use = TableUse::tryOpen(installation, tree, FileLock::Exclusive);
    if (!use)
        throw Refusal("W全省地址資料正由其他畫面或工作站使用中,請關閉後再匯入");
    // Paired by position with the column names above, so both lists must keep the same order and
    // length.
    const std::vector<const TextField*> fields{&tree.serno,  &tree.fatherno, &tree.name,
                                               &tree.areano, &tree.type,     &tree.scoop};
    Transaction tx(installation.store);
    tx.removeWhere(tree, {});
    for (int row = 0; row < file.count(); ++row) {
        if (file.isDeleted(row))
            continue;
        Row node(tree);
        for (size_t place = 0; place < fields.size(); ++place)
            node.set(*fields[place], fitted(file.text(row, columns[place]), *fields[place]));
        tx.insert(node);
    }
    tx.commit();
}

// Collects each city and each pair of city and area once, sorts and numbers them, then hangs every
// live source row below its district as a road. Parents are added before their children, because a
// child needs the key already given to its parent.
dbf::Table convertPostalTable(const dbf::Table& source)
{
    requireTextColumns(source, {"city", "area", "road", "zipcode", "zip3a", "scoop"});
    const std::vector<PostalRow> rows = liveRows(source);
    const int cityWidth = widthOf(source, "city");

    std::vector<const PostalRow*> counties, districts;
    std::map<QString, bool> seenCity, seenPair;
    // Padding the city keeps the border between the two names: with a width of 6, AB with C and A
    // with BC stay different pairs.
    const auto pairOf = [&](const PostalRow& row) { return big5::padRight(row.city, cityWidth) + row.area; };
    for (const PostalRow& row : rows) {
        if (!seenCity[row.city]) {
            seenCity[row.city] = true;
            counties.push_back(&row);
        }
        if (!seenPair[pairOf(row)]) {
            seenPair[pairOf(row)] = true;
            districts.push_back(&row);
        }
    }
    // Counties go by the postcode of their first row, and those with equal postcodes by the Big5
    // order of their names.
    std::ranges::stable_sort(counties, [](const PostalRow* left, const PostalRow* right) {
        if (const int order = QString::compare(left->zipcode, right->zipcode); order != 0)
            return order < 0;
        return big5::compare(left->city, right->city) < 0;
    });
    // The padded city leads the sort key, so the districts of one city stand together.
    std::ranges::stable_sort(districts, [&](const PostalRow* left, const PostalRow* right) {
        return big5::encode(pairOf(*left)) < big5::encode(pairOf(*right));
    });
    // The numbers after the start of each range must suffice: 99999 for counties and for
    // districts, 999999 less 300000, or 699999, for roads. Beyond that, keys would run into the
    // next level or past six digits.
    if (counties.size() >= levelSize || districts.size() >= levelSize ||
        rows.size() > static_cast<size_t>(highestKey - 3 * levelSize))
        throw Refusal("W郵遞區號檔的資料筆數超過地址序號所能編列的範圍");

    dbf::Table file({{"serno", dbf::type::text, 6},
                     {"fatherno", dbf::type::text, 6},
                     {"name", dbf::type::text, 16},
                     {"areano", dbf::type::text, 5},
                     {"type", dbf::type::text, 4},
                     {"scoop", dbf::type::text, 100},
                     {"city", dbf::type::text, 6}});
    // Returns the row so that the caller can read back the names as the file holds them.
    const auto add = [&](int key, const QString& father, const QString& name, const QString& areano,
                         const QString& type, const QString& scoop, const QString& city) {
        const int row = file.append();
        file.setText(row, "serno", keyOf(key));
        file.setText(row, "fatherno", father);
        file.setText(row, "name", name);
        file.setText(row, "areano", areano);
        file.setText(row, "type", type);
        file.setText(row, "scoop", scoop);
        file.setText(row, "city", city);
        return row;
    };

    // Parents are found by what the file holds of their names, which a cut may have changed: the first wins.
    QHash<QString, QString> countyKeys, districtKeys;
    // The zero character separates the names, so that different pairs cannot join into the same
    // key.
    const auto districtKey = [](const QString& city, const QString& name) { return city + QChar(0) + name; };
    int n = 0;
    for (const PostalRow* county : counties) {
        // Counting up before use makes the first county 100001. Counties and districts get type 0,
        // roads type 1.
        const int row = add(levelSize + ++n, {}, county->city, county->zip3a, "0", {}, county->city);
        if (!countyKeys.contains(file.text(row, "name")))
            countyKeys.insert(file.text(row, "name"), file.text(row, "serno"));
    }
    const auto parentOf = [](const QHash<QString, QString>& keys, const QString& key) {
        const auto found = keys.constFind(key);
        // One row without a parent ends the whole conversion, and no file is returned.
        if (found == keys.constEnd())
            throw Refusal(parentNotFound);
        return *found;
    };
    n = 0;
    for (const PostalRow* district : districts) {
        const QString father = parentOf(countyKeys, trimmedRight(district->city));
        const int row =
            add(2 * levelSize + ++n, father, district->area, district->zip3a, "0", {}, district->city);
        const QString key = districtKey(file.text(row, "city"), file.text(row, "name"));
        if (!districtKeys.contains(key))
            districtKeys.insert(key, file.text(row, "serno"));
    }
    n = 0;
    // Roads keep the order of the source, and repeated ones are not merged.
    for (const PostalRow& road : rows) {
        const QString father =
            parentOf(districtKeys, districtKey(trimmedRight(road.city), trimmedRight(road.area)));
        // Full-width spaces are removed throughout the text, ordinary ones only at its ends.
        const QString scoop = QString(road.scoop).remove(QChar(0x3000)).trimmed();
        add(3 * levelSize + ++n, father, road.road, road.zipcode, "1", scoop, road.city);
    }
    return file;
}

} // namespace workshop

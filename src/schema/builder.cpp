#include "schema/builder.h"

#include "schema/ledger/accounts.h"
#include "schema/posting/templates.h"
#include "schema/repair/counters.h"
#include "schema/service/counters.h"
#include "schema/trade/counters.h"
#include "store/store.h"

#include <QDir>

namespace workshop {

namespace {

/// The tables that keep the last serial numbers in a single row: it is there from the start, so that a
/// counter can be preset before the first document takes a number.
void addCounterRows(Transaction& tx, const std::vector<const Table*>& tables)
{
    const Table* const serialCounters[] = {&st::stseqno, &rv::rvseqno, &cr::crseqno};
    for (const Table* counters : serialCounters)
        if (std::ranges::find(tables, counters) != tables.end() && !tx.exists(from(*counters)))
            tx.insert(Row(*counters));
}

/// The kinds of accounts that the statements group by, and the amounts that a posting template can ask for:
/// written where the table is still empty, since no screen edits them.
void addFirstRows(Transaction& tx, const std::vector<const Table*>& tables)
{
    const auto wanted = [&](const Table& table) {
        return std::ranges::find(tables, &table) != tables.end() && !tx.exists(from(table));
    };
    if (wanted(ga::kind)) {
        static const std::pair<const char*, const char*> kinds[] = {
            {"11", "流動資產"},     {"12", "存貨"},         {"13", "長期投資"}, {"14", "固定資產"},
            {"15", "遞耗資產"},     {"16", "無形資產"},     {"17", "其他資產"}, {"18", "預付款項"},
            {"19", "其他流動資產"}, {"21", "流動負債"},     {"22", "長期負債"}, {"23", "各項準備"},
            {"24", "其他負債"},     {"25", "遞延貸項"},     {"26", "預收款項"}, {"27", "應付票據"},
            {"28", "應付帳款"},     {"29", "其他流動負債"}, {"31", "資本"},     {"32", "保留盈餘"},
            {"41", "營業收入"},     {"51", "營業成本"},     {"56", "營業費用"}, {"57", "管理費用"},
            {"59", "研究發展費用"}, {"61", "其他營業費用"}, {"62", "其他費用"}, {"71", "營業外收入"},
            {"73", "營業外支出"},   {"81", "所得稅"}};
        for (const auto& [code, name] : kinds)
            tx.insert(Row(ga::kind).set(ga::kind.kindno, code).set(ga::kind.kindname, name));
    }
    if (wanted(sg::dbsource)) {
        static const std::pair<int, const char*> sources[] = {
            {1, "單別未稅額"}, {2, "單別稅金"}, {3, "單別總額"}, {4, "現金"},           {5, "期票"},
            {6, "折讓"},       {7, "退貨"},     {8, "預收"},     {9, "預付"},           {10, "運費"},
            {11, "盤盈"},      {12, "盤虧"},    {13, "存貨"},    {21, "總額(不含現金)"}};
        for (const auto& [code, name] : sources)
            tx.insert(Row(sg::dbsource).set(sg::dbsource.dbno, code).set(sg::dbsource.sname, name));
    }
}

} // namespace

void buildDatabase(Store& store, const Database& database, const DisplayStatus& status)
{
    const auto show = [&](const QString& text) {
        if (status)
            status(text);
    };
    show("Creating database...");
    Transaction tx(store);
    for (const Table* table : database.tables) {
        show("Creating table " + QString(table->tableName()).toUpper() + "...");
        tx.create(*table);
    }
    addCounterRows(tx, database.tables);
    addFirstRows(tx, database.tables);
    // The file keeps nothing of a view. Running it proves that all it reads is there.
    for (const View* view : database.views) {
        show("Creating view " + QString(view->name).toUpper() + "...");
        tx.first(view->all);
    }
    tx.commit();
    show("Finished.");
}

void _indexst(Store& store, const DisplayStatus& status)
{
    buildDatabase(store, st::database, status);
}

void _indexrv(Store& store, const DisplayStatus& status)
{
    buildDatabase(store, rv::database, status);
}

void _indexsg(Store& store, const DisplayStatus& status)
{
    buildDatabase(store, sg::database, status);
}

void _indexga(Store& store, const DisplayStatus& status)
{
    buildDatabase(store, ga::database, status);
}

void _indexcr(Store& store, const DisplayStatus& status)
{
    buildDatabase(store, cr::database, status);
}

void _index(Store& store, const DisplayStatus& status)
{
    Transaction tx(store);
    _indexst(store, status);
    _indexga(store, status);
    _indexsg(store, status);
    tx.commit();
}

namespace {

/// What an upgrade does besides completing the tables. A new step here makes every file go through it once.
constexpr const char* upgradeSteps[] = {"counter rows"};

/// Names every declared table, field and tag, so that it changes when a version of the program declares more.
quint32 fingerprintOf(const std::vector<const Table*>& tables)
{
    quint32 hash = 2166136261u; // FNV-1a
    const auto add = [&](const QByteArray& name) {
        for (const char c : name + '\0')
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    };
    for (const char* step : upgradeSteps)
        add(step);
    for (const Table* table : tables) {
        add(table->tableName());
        for (const Column& column : table->columns()) {
            add(column.name());
            if (column.hasSortKey())
                add(QByteArray::fromStdString(column.sortKeyName()));
        }
        for (const Tag* tag : table->tags())
            add(tag->name);
    }
    return hash;
}

/// What the file keeps once it has every declaration. SQLite's count of changes to the tables is in it, so
/// that a table changed since, by whatever means, is compared again.
qint32 markOf(quint32 fingerprint, qint64 structure)
{
    return static_cast<qint32>(fingerprint ^ (static_cast<quint32>(structure) * 2654435761u));
}

} // namespace

void ensureDatabases(Store& store)
{
    // Every start asks, so the usual answer comes from the file's header alone.
    const std::vector<const Table*> tables = allTables();
    const quint32 fingerprint = fingerprintOf(tables);
    const qint32 format = store.format();
    if (format > dataFormat)
        throw Error(
            QString(
                "資料檔 %1 是較新版本的程式所建立(格式 %2),本程式只能使用格式 %3 以下的資料檔,請先更新程式")
                .arg(QDir::toNativeSeparators(store.path()))
                .arg(format)
                .arg(dataFormat));
    const Store::Stamp before = store.stamp();
    if (before.kept == markOf(fingerprint, before.structure) && format == dataFormat)
        return;
    // Compared once the file is ours, since another workstation may have been starting too; the mark is
    // written either way.
    Transaction tx(store);
    for (const Table* table : store.outdated(tables)) {
        if (store.hasTable(*table))
            tx.complete(*table);
        else
            tx.create(*table);
    }
    addCounterRows(tx, tables);
    addFirstRows(tx, tables);
    tx.keep(markOf(fingerprint, store.stamp().structure));
    tx.commit();
    if (store.format() < dataFormat)
        store.setFormat(dataFormat);
}

} // namespace workshop

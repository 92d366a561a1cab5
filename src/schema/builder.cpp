#include "schema/builder.h"

#include "store/store.h"

#include <algorithm>

namespace workshop {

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

void ensureDatabases(Store& store)
{
    if (store.outdated(allTables()).empty())
        return;
    // Looked at again once the file is ours: another workstation may have been starting too.
    Transaction tx(store);
    for (const Table* table : store.outdated(allTables())) {
        if (store.hasTable(*table))
            tx.complete(*table);
        else
            tx.create(*table);
    }
    tx.commit();
}

} // namespace workshop

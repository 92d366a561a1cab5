/*
 * Gathers the five databases and their tables into lists, and finds a table or view by walking
 * them. Both lookups start from allDatabases, as does ensureDatabases through allTables, so a
 * database left out there is neither found by name nor completed at the start.
 */
#include "schema/databases.h"

namespace workshop {

namespace {

bool isNamed(const char* own, QStringView wanted)
{
    return wanted.compare(QLatin1String(own), Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<const Database*> allDatabases()
{
    return {&st::database, &sg::database, &ga::database, &rv::database, &cr::database};
}

std::vector<const Table*> allTables()
{
    std::vector<const Table*> tables;
    for (const Database* database : allDatabases())
        tables.insert(tables.end(), database->tables.begin(), database->tables.end());
    return tables;
}

const Table* findTable(QStringView name)
{
    for (const Table* table : allTables())
        if (isNamed(table->tableName(), name))
            return table;
    return nullptr;
}

// The first match in build order wins.
const View* findView(QStringView name)
{
    for (const Database* database : allDatabases())
        for (const View* view : database->views)
            if (isNamed(view->name, name))
                return view;
    return nullptr;
}

} // namespace workshop

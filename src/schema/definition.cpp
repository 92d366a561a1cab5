/*
 * Builds views from a few patterns: a query on the key's table, the key that the parameter is
 * matched with, and whether rows may be edited. The richer patterns call a simpler one and then
 * narrow or extend its query. A view keeps the key's address, so the key must belong to a table
 * that outlives it.
 */
#include "schema/definition.h"

namespace workshop::definition {

View records(const char* name, const Column& key)
{
    return {name, View::Editable, from(key.table()).orderBy({key}), &key, View::Everything};
}

View recordsWithout(const char* name, const Column& key, const Column& leftOut)
{
    Columns columns = key.table().columns();
    // index() serves as the position in the full column list, so this must work on a fresh copy of
    // it.
    columns.erase(columns.begin() + leftOut.index());
    View view = records(name, key);
    view.all = view.all.select(columns);
    return view;
}

View lines(const char* name, const Column& headerKey, std::vector<Order> order)
{
    return {name, View::Editable, from(headerKey.table()).orderBy(std::move(order)), &headerKey,
            View::Exactly};
}

View readOnly(const char* name, const Column& key, View::Match match, std::vector<Order> order,
              const Condition& only)
{
    return {name, View::ReadOnly, from(key.table()).where(only).orderBy(std::move(order)), &key, match};
}

View seekList(const char* name, const Column& key, Columns columns)
{
    View view = readOnly(name, key, View::FromHereOn, {key});
    view.all = view.all.select(std::move(columns));
    return view;
}

View seekList(const char* name, const Column& key, const Column& partner, const Column& partnerKey,
              const Column& partnerName)
{
    Columns columns = key.table().columns();
    columns.push_back(partnerName);
    View view = seekList(name, key, std::move(columns));
    // The partner's name is already among the selected columns; this join supplies it.
    view.all = view.all.lookUp(partnerKey, partner);
    return view;
}

} // namespace workshop::definition

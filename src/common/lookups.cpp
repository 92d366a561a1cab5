#include "common/lookups.h"

#include "common/installation.h"
#include "schema/trade/users.h"

namespace workshop {

bool mayReveal(const Installation& installation, const Column& field)
{
    static const QStringList costs{"cost",    "scost",   "inprice",  "amtcost", "lastcost",
                                   "artcost", "mancost", "manucost", "oemcost", "totcost"};
    if (&field == &st::usermark.logid || &field == &st::useritem.logid)
        return false;
    return installation.maySeeCosts() || !costs.contains(QString(field.name()), Qt::CaseInsensitive);
}

Value firstValue(const Reader& reader, const Column& result, const Condition& condition)
{
    const auto row = reader.first(from(result.table()).select({result}).where(condition));
    return row ? row->value(result) : result.blank();
}

Value getname1(const Reader& reader, const Value& code, const Column& key,
               const std::function<Value(const Row&)>& result)
{
    const auto row = reader.find(key, code);
    return row ? result(*row) : QString();
}

Value getname1(const Reader& reader, const Value& code, const Column& key, const Column& result)
{
    return getname1(reader, code, key, [&](const Row& row) { return row.value(result); });
}

Value getbfldname(const Reader& reader, const Value& code, const Column& key, const Columns& results,
                  int rowCount, DateFormat format)
{
    if (isBlank(code) || results.empty() || rowCount < 1)
        return QString();
    const RowSet rows =
        reader.rows(from(key.table()).select(results).where(equals(key, code)).limit(rowCount));
    if (results.front()->isNumeric() && !rows.isEmpty())
        return rows[rows.size() - 1].value(results.front());
    QString joined;
    for (const Row& row : rows) {
        for (const Column& column : results)
            joined += toText(row.value(column), format);
        if (rowCount > 1)
            joined += ',';
    }
    return joined;
}

} // namespace workshop

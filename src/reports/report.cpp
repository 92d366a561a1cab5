#include "reports/report.h"

namespace workshop {

Report& Report::add(const Row& row)
{
    for (const Column& column : row.columns())
        variables[QString("%1.%2").arg(column.table().tableName(), column.name())] = row.value(column);
    return *this;
}

} // namespace workshop

/*
 * Adds a row's fields to the report's variables; calls can be chained.
 */
#include "reports/report.h"

#include "common/criteria.h"

namespace workshop {

Report& Report::add(const Row& row)
{
    addFields(variables, row);
    return *this;
}

} // namespace workshop

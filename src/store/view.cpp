/*
 * Narrows a view's full query to the rows that its one parameter selects.
 */
#include "store/view.h"

namespace workshop {

Query View::query(const QString& parameter) const
{
    // A blank parameter lists everything, except under Exactly, where it is compared like any
    // other.
    if (match == Everything || (match != Exactly && isBlank(parameter)))
        return all;
    const Value value = key->isNumeric() ? Value(Decimal::leading(parameter)) : Value(parameter);
    const auto test = match == Exactly         ? Condition::Test::Equal
                      : match == BeginningWith ? Condition::Test::BeginsWith
                                               : Condition::Test::GreaterOrEqual;
    return all.where({*key, test, value});
}

} // namespace workshop

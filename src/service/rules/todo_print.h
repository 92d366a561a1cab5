// The to-dos of a period, for print.
#pragma once

#include "common/criteria.h"
#include "core/date.h"

namespace workshop {

/// `pdwkmsg`
struct ToDoPrintCriteria {
    Range<Date> days;
    QString salesno; ///< the handler; blank for every one
    QString subject; ///< a part of the subject; blank for any
    /// Dates are ordered by their text in this format.
    DateFormat format = DateFormat::Roc;

    static NamedVariables<ToDoPrintCriteria> variables()
    {
        using C = ToDoPrintCriteria;
        return {{"lcBdayno", &C::days, &Range<Date>::xbeginno},
                {"lcEdayno", &C::days, &Range<Date>::xendno},
                {"lcSalesno", [](const C& criteria) { return Value(criteria.salesno.trimmed()); }},
                {"lcWksub", [](const C& criteria) { return Value(criteria.subject.trimmed()); }}};
    }
};

/// Open and closed alike, by the text of the day entered and then by number.
Listed toDoList(const Reader& reader, const ToDoPrintCriteria& criteria);

} // namespace workshop

#include "service/rules/todo_print.h"

#include "schema/service/todos.h"

namespace workshop {

Listed toDoList(const Reader& reader, const ToDoPrintCriteria& criteria)
{
    const auto& todo = cr::wkmsg;
    RowSet rows = reader.rows(from(todo).where(criteria.days.covers(todo.tradedate)).orderBy({todo.tradeno}));
    const QString salesno = criteria.salesno.trimmed(), subject = criteria.subject.trimmed();
    rows.removeIf([&](const Row& row) {
        return (!salesno.isEmpty() && row[todo.salesno] != salesno) ||
               (!subject.isEmpty() && !row[todo.wksub].contains(subject));
    });
    std::ranges::stable_sort(rows, {},
                             [&](const Row& row) { return row[todo.tradedate].toString(criteria.format); });
    return rows;
}

} // namespace workshop

/*
 * Checks which to-dos and messages the dashboards and the prints select, and in what order. The
 * constructor stores the same three to-dos and three messages before each test, so every expected
 * string can be worked out from those rows. Both tests turn the rows found into one string with
 * numbers(), which compares membership and order at once. The dashboards show open rows only and
 * count age back from a fixed today, while the prints take a period and can include finished rows.
 */
#include "schema/service/messages.h"
#include "schema/service/todos.h"
#include "service/rules/dashboard.h"
#include "service/rules/service_event_prints.h"
#include "service/rules/todo_print.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using namespace testing;
const auto& todo = cr::wkmsg;
const auto& message = cr::svevent;

struct ServiceLists : InstallationTest {
    ServiceLists()
    {
        add(todo, {{todo.tradeno, "T1"},
                   {todo.tradedate, Date(2024, 4, 28)},
                   {todo.wksub, "換機油"},
                   {todo.kindno, "客服"},
                   {todo.salesno, "S1"}});
        // The only to-do marked as done: it must be missing from the dashboard but present in the
        // print.
        add(todo, {{todo.tradeno, "T2"},
                   {todo.tradedate, Date(2023, 12, 30)},
                   {todo.wksub, "訂機油濾芯"},
                   {todo.okmark, 1}});
        add(todo, {{todo.tradeno, "T3"},
                   {todo.tradedate, Date(2024, 4, 30)},
                   {todo.wksub, "回電"},
                   {todo.kindno, "廠務"}});
        add(message, {{message.tradeno, "M1"},
                      {message.tradedate, Date(2024, 4, 28)},
                      {message.ctmname, "ABC"},
                      {message.tel, "04-2233"},
                      {message.salesno, "S1"}});
        // M2 is closed and has the same name as M3, while M1's ABC merely contains AB. This
        // separates partial from exact name matches.
        add(message, {{message.tradeno, "M2"},
                      {message.tradedate, Date(2024, 4, 29)},
                      {message.ctmname, "AB"},
                      {message.clsmark, 1}});
        add(message, {{message.tradeno, "M3"},
                      {message.tradedate, Date(2024, 4, 27)},
                      {message.ctmname, "AB"},
                      {message.tel, "0911"},
                      {message.salesno, "S2"}});
    }

    // Keeps the order of the rows; no rows give an empty string, which is how a case expects
    // nothing.
    static QString numbers(const RowSet& rows, const Code& number)
    {
        QStringList found;
        for (const Row& row : rows)
            found << row[number];
        return found.join(',');
    }
};

TEST_F(ServiceLists, TheDashboardsNarrowTheOpenOnesByEveryFilledFilter)
{
    const Date today(2024, 5, 1);
    // The age must match exactly: on 1 May T1 is 3 days old and T3 is 1 day old, so 3 finds T1 and
    // 2 finds nothing.
    const std::pair<DashboardFilter, QString> toDos[] = {
        {{}, "T1,T3"},
        {{.days = 3}, "T1"},
        {{.days = 2}, ""},
        {{.salesno = "S1"}, "T1"},
        {{.subject = "機油"}, "T1"},
        {{.kind = "廠"}, "T3"},
    };
    for (const auto& [filter, wanted] : toDos)
        EXPECT_EQ(numbers(openToDos(store, filter, today), todo.tradeno), wanted) << wanted.toStdString();
    const std::pair<DashboardFilter, QString> messages[] = {
        {{}, "M3,M1"},
        {{.tel = "2233"}, "M1"},
        {{.name = "B"}, "M3,M1"},
        {{.salesno = "S2", .days = 4}, "M3"},
        {{.days = 3}, "M1"},
    };
    for (const auto& [filter, wanted] : messages)
        EXPECT_EQ(numbers(openMessages(store, filter, today), message.tradeno), wanted)
            << wanted.toStdString();
    EXPECT_EQ(urgencyColour(9), (std::array{255, 0, 0}));
    EXPECT_EQ(urgencyColour(3), std::nullopt);
}

TEST_F(ServiceLists, ThePrintsSelectByPeriodAndTheirOtherCriteria)
{
    const Range<Date> all{Date(2023, 1, 1), Date(2024, 12, 31)};
    // Dates in the month-first form order by their text: 12/30/2023 after 04/30/2024.
    EXPECT_EQ(numbers(toDoList(store, {.days = all, .format = DateFormat::MonthDayYear}).rows, todo.tradeno),
              "T1,T3,T2");
    EXPECT_EQ(numbers(toDoList(store, {.days = all}).rows, todo.tradeno), "T2,T1,T3");
    EXPECT_EQ(numbers(toDoList(store, {.days = all, .subject = "機油"}).rows, todo.tradeno), "T2,T1");
    EXPECT_EQ(numbers(toDoList(store, {.days = all, .salesno = "S1"}).rows, todo.tradeno), "T1");
    // A period whose end lies before its start selects nothing and is not refused.
    EXPECT_EQ(toDoList(store, {.days = {Date(2024, 5, 1), Date(2024, 4, 1)}}).rows.size(), 0);

    // The criteria come by value, so the full period can be filled in without each case repeating
    // it.
    const auto period = [&](MessagePeriodCriteria criteria) {
        criteria.days = all;
        return numbers(messagesOfPeriod(store, criteria).rows, message.tradeno);
    };
    EXPECT_EQ(period({}), "M2");
    EXPECT_EQ(period({.state = MessageState::Open}), "M3,M1");
    // The print compares the whole name: ABC of M1 is not found here, although the dashboard finds
    // it by B.
    EXPECT_EQ(period({.ctmname = "AB", .state = MessageState::Any}), "M3,M2");
    // No stored message has a customer code, yet M1 is found: here the salesman narrows the list
    // and the code does not.
    EXPECT_EQ(period({.ctmno = "C9", .salesno = "S1", .state = MessageState::Any}), "M1");
    EXPECT_EQ(messageOfNumber(store, {"M9"}).rows.size(), 0);
}

} // namespace
} // namespace workshop

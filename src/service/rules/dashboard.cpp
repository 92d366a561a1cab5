/*
 * Lists the unfinished to-dos and messages for the dashboards and gives their rows a colour by
 * urgency. The queries drop finished rows and set the order by date and time; the person's filter
 * is then applied in memory, which keeps that order. Colours start as built-in values, go out as
 * editable texts and are read back from such texts.
 */
#include "service/rules/dashboard.h"

#include "schema/service/messages.h"
#include "schema/service/todos.h"

#include <algorithm>

namespace workshop {
namespace {

bool ofAge(const Date& entered, const DashboardFilter& filter, const Date& today)
{
    // With days at 3 and today 10 May, only rows entered on 7 May pass. Undated rows pass only
    // when no age is asked for.
    return filter.days <= 0 || (!entered.isEmpty() && entered.daysTo(today) == filter.days);
}

bool holds(const QString& stored, const QString& wanted)
{
    // A blank wish lets all rows through; otherwise any part of the stored text may match, with
    // case respected.
    return wanted.trimmed().isEmpty() || stored.contains(wanted.trimmed());
}

} // namespace

RowSet openToDos(const Reader& reader, const DashboardFilter& filter, const Date& today)
{
    const auto& todo = cr::wkmsg;
    RowSet rows = reader.rows(from(todo).where(todo.okmark != 1).orderBy({todo.tradedate, todo.tradetime}));
    rows.removeIf([&](const Row& row) {
        return (!filter.salesno.trimmed().isEmpty() && row[todo.salesno] != filter.salesno.trimmed()) ||
               !holds(row[todo.wksub], filter.subject) || !holds(row[todo.kindno], filter.kind) ||
               !ofAge(row[todo.tradedate], filter, today);
    });
    return rows;
}

RowSet openMessages(const Reader& reader, const DashboardFilter& filter, const Date& today)
{
    const auto& message = cr::svevent;
    RowSet rows = reader.rows(
        from(message).where(message.clsmark != 1).orderBy({message.tradedate, message.tradetime}));
    rows.removeIf([&](const Row& row) {
        return (!filter.salesno.trimmed().isEmpty() && row[message.salesno] != filter.salesno.trimmed()) ||
               !holds(row[message.tel], filter.tel) || !holds(row[message.ctmname], filter.name) ||
               !ofAge(row[message.tradedate], filter, today);
    });
    return rows;
}

std::optional<std::array<int, 3>> urgencyColour(int urgency)
{
    switch (urgency) {
    case 4:
        return std::array{255, 148, 40};
    case 5:
        return std::array{255, 184, 113};
    case 6:
        return std::array{104, 255, 180};
    case 7:
        return std::array{255, 255, 151};
    case 8:
        return std::array{255, 155, 205};
    case 9:
        return std::array{255, 0, 0};
    default:
        return std::nullopt;
    }
}

std::array<QString, 10> urgencyColourTexts()
{
    std::array<QString, 10> texts;
    for (int urgency = 0; urgency < 10; ++urgency) {
        // White stands for no colour in the texts, and the reading overload turns it back into
        // none.
        const std::array<int, 3> colour = urgencyColour(urgency).value_or(std::array{255, 255, 255});
        texts[urgency] = QString("%1,%2,%3").arg(colour[0]).arg(colour[1]).arg(colour[2]);
    }
    return texts;
}

std::optional<std::array<int, 3>> urgencyColour(const std::array<QString, 10>& texts, int urgency)
{
    // An urgency outside 1 to 9 uses slot 0, which also keeps the index inside the array.
    const QString& text = texts[urgency >= 1 && urgency <= 9 ? urgency : 0];
    std::array<int, 3> colour{};
    // Missing or unreadable parts become 0 and the rest is held within 0 to 255, so "300,abc"
    // gives 255, 0, 0.
    for (int place = 0; place < 3; ++place)
        colour[place] = std::clamp(text.section(',', place, place).trimmed().toInt(), 0, 255);
    if (colour == std::array{255, 255, 255})
        return std::nullopt;
    return colour;
}

void saveEdited(Store& store, const Row& edited)
{
    Transaction tx(store);
    tx.write(edited);
    tx.commit();
}

} // namespace workshop

/*
 * Builds and edits the list of receivers for a bulk message. Rows come from a selection of
 * customers or suppliers, or are refilled one at a time by their code. They can then be ticked,
 * and `keepSendable` reduces the list to those the chosen channel can reach. Customers and
 * suppliers go through the same code by way of their common table type.
 */
#include "service/rules/send_list.h"

#include "core/big5.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

const PartnerTable& tableOf(PartyKind kind)
{
    if (kind == PartyKind::Customer)
        return st::ctm;
    return st::sup;
}

// `partner()` and `title()` give the code and name columns, which the two tables name differently.
// The tick is not touched here, so refilling a row keeps it.
void copyParty(const PartnerTable& table, const Row& party, Row& row)
{
    row.set(sendList.ctmno, party[table.partner()])
        .set(sendList.ctmname, party[table.title()])
        .set(sendList.tel1, party[table.tel1])
        .set(sendList.fax1, party[table.fax1])
        .set(sendList.addressc, party[table.addressc])
        .set(sendList.mobtel, party[table.mobtel])
        .set(sendList.email, party[table.email]);
}

} // namespace

RowSet selectParties(const Reader& reader, PartyKind kind, const PartySelection& selection)
{
    const PartnerTable& table = tableOf(kind);
    // The code range applies to every selection; the conditions below are added only for filled
    // boxes, and the salesperson only for customers.
    Condition condition = between(table.partner(), big5::padRight(selection.firstCode, 10).trimmed(),
                                  big5::padRight(selection.lastCode, 10).trimmed());
    if (kind == PartyKind::Customer && !isBlank(selection.salesno))
        condition = condition && table.salesno == big5::left(selection.salesno, 10).trimmed();
    if (!isBlank(selection.areano))
        condition = condition && table.areano == big5::left(selection.areano, 10).trimmed();
    if (const QString address = selection.address.trimmed(); !address.isEmpty())
        condition = condition && contains(table.addressc, address);
    RowSet list(sendList);
    for (const Row& party : reader.rows(from(table).where(condition).orderBy({table.partner()}))) {
        Row& row = list.append();
        copyParty(table, party, row);
        row.set(sendList.sendmark, 0);
    }
    return list;
}

bool fillFromParty(const Reader& reader, PartyKind kind, Row& row)
{
    const PartnerTable& table = tableOf(kind);
    // The lookup uses the code already in the row, so set that first. If nothing is found the row
    // is left unchanged.
    const std::optional<Row> party = reader.first(from(table).where(table.partner() == row[sendList.ctmno]));
    if (!party)
        return false;
    copyParty(table, *party, row);
    return true;
}

void keepSendable(RowSet& list, Channel channel)
{
    // Picks the column once, so that one removal rule serves both channels.
    const Column& address =
        channel == Channel::Sms ? static_cast<const Column&>(sendList.mobtel) : sendList.email;
    list.removeIf([&address](const Row& row) {
        return row[sendList.sendmark] != 1 || isBlank(row[sendList.ctmno]) || isBlank(row.value(address));
    });
}

void toggleAll(RowSet& list)
{
    if (list.isEmpty())
        return;
    // Read before the loop, which overwrites the first row. Ticks 1, 0, 0 all become 0, and 0, 1,
    // 1 all become 1.
    const Decimal tick = list[0][sendList.sendmark] == 1 ? 0 : 1;
    for (Row& row : list)
        row.set(sendList.sendmark, tick);
}

} // namespace workshop

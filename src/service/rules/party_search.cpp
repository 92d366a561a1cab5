/*
 * Builds one query over customers or suppliers from the filled boxes of a search, and extends a
 * telephone group, which is one text with a comma after each number.
 */
#include "service/rules/party_search.h"

#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

template <class Partners>
Query found(const Partners& table, const Code& key, const Text& name, const Memo& tellist,
            const PartySearch& search)
{
    // Each filled box adds one condition by "and". With none filled the condition stays empty and
    // selects by nothing, hence `isBlank`.
    Condition condition;
    if (const QString code = search.code.trimmed(); !code.isEmpty())
        condition = condition && key == code;
    if (const QString words = search.name.trimmed(); !words.isEmpty())
        condition = condition && contains(name, words);
    // Part of a number is enough, in either telephone or in the group: 5678 finds 12345678.
    if (const QString tel = search.tel.trimmed(); !tel.isEmpty())
        condition =
            condition && (contains(table.tel1, tel) || contains(table.tel2, tel) || contains(tellist, tel));
    if (const QString address = search.address.trimmed(); !address.isEmpty())
        condition = condition && contains(table.addressc, address);
    return from(table).where(condition).orderBy({key});
}

} // namespace

bool PartySearch::isBlank() const
{
    return code.trimmed().isEmpty() && name.trimmed().isEmpty() && tel.trimmed().isEmpty() &&
           address.trimmed().isEmpty();
}

Query partiesFound(PartyKind kind, const PartySearch& search)
{
    if (kind == PartyKind::Supplier)
        return found(st::sup, st::sup.supno, st::sup.supname, st::sup.tellist, search);
    return found(st::ctm, st::ctm.ctmno, st::ctm.ctmname, st::ctm.tellist, search);
}

QString withNumberAdded(const QString& tellist, const QString& number)
{
    QString group = tellist.trimmed();
    // "111" and "111," both become "111,222," when 222 is added; an empty group becomes "222,",
    // with no comma in front.
    if (!group.isEmpty() && !group.endsWith(','))
        group += ',';
    return group + number.trimmed() + ',';
}

} // namespace workshop

/*
 * Derives a short name, a postcode and a list of numbers from a customer's or supplier's row, and
 * seeds sample customers in one transaction. The table's fields are passed in, so both kinds share
 * the code.
 */
#include "masters/rules/partner.h"

#include "common/installation.h"
#include "common/table_use.h"
#include "schema/trade/customers.h"

namespace workshop {

void fillShortName(Row& partner, const PartnerTable& table, const TextField& name)
{
    if (isBlank(partner[table.shortname]))
        partner.set(table.shortname, big5::left(partner[name], 8));
}

QString postcodeOf(const QString& address)
{
    const QString beginning = big5::left(address, 3);
    return Decimal::leading(beginning).isZero() ? QString() : beginning;
}

QStringList dialList(const Row& partner, const PartnerTable& table, const TextField& tellist)
{
    const QStringList written{partner[table.tel1], partner[table.tel2], partner[table.mobtel],
                              partner[tellist]};
    QStringList numbers;
    // One field may hold several numbers separated by commas. Joining the four fields with commas
    // lets a single split treat them alike, so "123, 456" beside three empty fields gives 123 and
    // 456.
    for (const QString& number : written.join(',').split(','))
        if (!number.trimmed().isEmpty())
            numbers << number.trimmed();
    return numbers;
}

void ctmadd(Installation& installation)
{
    const TableUse alone = openonly(installation, st::ctm);
    Transaction tx(installation.store);
    for (int serial = 1; serial <= 99; ++serial) {
        // Serial 7 gives C00007, padded with zeros to five digits.
        const QString code = QString("C%1").arg(serial, 5, 10, QChar('0'));
        if (!tx.has(st::ctm.ctmno, code))
            tx.insert(Row(st::ctm).set(st::ctm.ctmno, code).set(st::ctm.ctmname, "範例企業有限公司" + code));
    }
    tx.commit();
}

} // namespace workshop

/*
 * Copies a customer's details into a vehicle's row and moves a vehicle to another plate. Both ways
 * of filling draw on ownerDetails, which pairs vehicle columns with customer values and writes
 * nothing itself. They change only the row in memory, while changePlate commits its own
 * transaction.
 */
#include "masters/rules/vehicle.h"

#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

const auto& car = rv::ctmr;
const auto& customer = st::ctm;

/// Empty when the vehicle names no customer.
std::vector<Assignment> ownerDetails(const Reader& reader, const Row& vehicle)
{
    const QString code = vehicle[car.ctmno];
    const auto found = isBlank(code) ? std::nullopt : reader.find(customer.ctmno, code);
    if (!found)
        return {};
    const Row& owner = *found;
    // A blank invoice address falls back on the company address.
    const QString invoiceAddress =
        owner[isBlank(owner[customer.addressr]) ? customer.addressc : customer.addressr];
    return {
        {car.shortname, owner[customer.shortname]},
        {car.ctmname, owner[customer.ctmname]},
        {car.pidno, owner[customer.pidno]},
        {car.tel1, owner[customer.tel1]},
        {car.mobtel, owner[customer.mobtel]},
        {car.birthdate, owner[customer.birthdate]},
        {car.addresss, owner[customer.addressc]},
        {car.idno, owner[customer.idno]},
        // Only an owner with a tax number is a company.
        {car.addressc, isBlank(owner[customer.idno]) ? QString() : invoiceAddress},
        {car.ctmname2, owner[customer.ctmname2]},
    };
}

} // namespace

void fillOwner(const Reader& reader, Row& vehicle)
{
    for (const auto& [column, value] : ownerDetails(reader, vehicle))
        if (isBlank(vehicle.value(column)))
            vehicle.setValue(column, value);
}

void replaceOwner(const Reader& reader, Row& vehicle)
{
    // Blank values of the owner are written as well, which clears what the vehicle held in those
    // columns.
    for (const auto& [column, value] : ownerDetails(reader, vehicle))
        vehicle.setValue(column, value);
}

QString mileageUnit(const QString& typed)
{
    return typed == "1" ? "km" : typed == "2" ? "mi" : typed;
}

void changePlate(Store& store, const QString& oldPlate, const QString& newPlate)
{
    const QString former = oldPlate.trimmed();
    // Cut to the column's width before the lookup, so the test for an existing plate sees the text
    // that will be stored.
    const QString plate = trimmedRight(big5::left(newPlate.trimmed(), car.carno.width()));
    if (former.isEmpty() || plate.isEmpty())
        throw Refusal("S請先輸入車牌號碼");

    Transaction tx(store);
    // Typing the registered plate again is refused here too, as it is found.
    if (tx.has(car.carno, plate))
        throw Refusal("S 此車號已存在車籍檔中，請重新確認。");
    // The former plate is kept in ocarno. No updated row means that the old plate is not
    // registered.
    if (tx.update({{car.carno, plate}, {car.ocarno, former}}, car.carno == former) == 0)
        throw Refusal("W此資料不在檔內");
    // These tables hold the plate themselves, so they must change in the same transaction.
    for (const Code* carno : {&rv::outrv.carno, &rv::orvitem.carno, &rv::orvitems.carno})
        tx.update({{*carno, plate}}, *carno == former);
    tx.commit();
}

} // namespace workshop

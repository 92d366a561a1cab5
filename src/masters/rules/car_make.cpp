/*
 * Readies a make of car and its models for saving, and extends the comma-separated text that lists
 * models. Blank models go first, so that the numbering has no gaps, and the key counter returns to
 * the header last.
 */
#include "masters/rules/car_make.h"

#include "schema/repair/vehicles.h"

namespace workshop {

void completeCarMake(Transaction& tx, Record& make)
{
    const auto& model = rv::carmitem;
    make.lines().removeIf([&](const Row& line) {
        return isBlank(line[model.cartype] + line[model.carsize] + line[model.carcap]);
    });
    const auto stored = tx.reread(make.header);
    // Another workstation may have renamed the make, or added models to it, since it was read.
    const auto current = [&](const Text& column) {
        // A name edited here wins; an unedited one follows the store.
        return stored && !make.header.isChanged(column) ? (*stored)[column] : make.header[column];
    };
    const QString name = current(rv::carmodel.carbrand);
    const QString englishName = current(rv::carmodel.ecarbrand);
    tx.update({{model.carbrand, name}, {model.ecarbrand, englishName}},
              model.mtradeno == make.header[rv::carmodel.mtradeno]);

    // From a stored counter of 7, two new lines get keys 8 and 9, and 9 is kept.
    int lastKey = stored ? (*stored)[rv::carmodel.imaxno] : 0;
    int number = 0;
    for (Row& line : make.lines()) {
        line.set(model.carbrand, name).set(model.ecarbrand, englishName).set(model.line_no, ++number);
        if (line.isNew())
            line.set(model.pkno, ++lastKey);
    }
    make.header.set(rv::carmodel.imaxno, lastKey);
}

QString withModels(const QString& list, const QStringList& models)
{
    if (models.isEmpty())
        return list;
    // "A,B" with C added becomes "A,B,C,".
    QString longer = trimmedRight(list);
    if (!longer.isEmpty() && !longer.endsWith(','))
        longer += ',';
    for (const QString& model : models)
        longer += model.trimmed() + ',';
    return longer;
}

} // namespace workshop

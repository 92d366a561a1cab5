// A make of car with its models, and the text in which a part names the models that it fits.
#pragma once

#include "store/record.h"
#include "store/store.h"

#include <QStringList>

namespace workshop {

/// Drops the empty models, and gives the others their make's names, their numbers and their keys. The keys
/// come from the make's counter as it is stored now, so two workstations never draw the same one.
void completeCarMake(Transaction& tx, Record& make);

/// `cCarlist` with further models, each ended by a comma.
QString withModels(const QString& list, const QStringList& models);

} // namespace workshop

// Creates the databases in the data file.
#pragma once

#include "schema/databases.h"

#include <functional>

namespace workshop {

class Store;

/// Hears each progress text before its step. The file is held meanwhile, so it must not wait for anybody.
using DisplayStatus = std::function<void(const QString& text)>;

/// Makes every table of the database anew and empty; the other databases keep their rows. A build that fails
/// throws and changes nothing. Inside a caller's transaction it stands or falls with that.
void buildDatabase(Store& store, const Database& database, const DisplayStatus& status = {});

void _indexst(Store& store, const DisplayStatus& status = {});
/// Needs ST, whose customers it joins.
void _indexrv(Store& store, const DisplayStatus& status = {});
void _indexsg(Store& store, const DisplayStatus& status = {});
void _indexga(Store& store, const DisplayStatus& status = {});
void _indexcr(Store& store, const DisplayStatus& status = {});
/// ST, GA and SG in turn: all three or none.
void _index(Store& store, const DisplayStatus& status = {});

/// The number of the data file's format, which the file keeps in its header. A program refuses a file of a
/// higher number, which a newer version made; raise it when older versions can no longer use the file.
inline constexpr qint32 dataFormat = 1;

/// For every start: creates the tables that are not there, and gives those of an older version the fields
/// and tags that they lack. No row is lost or changed. A file of a newer format throws Error and is left
/// alone.
void ensureDatabases(Store& store);

} // namespace workshop

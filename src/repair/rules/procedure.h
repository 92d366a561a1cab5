// Standard maintenance procedures: their steps, finding one, and bringing one into an order.
#pragma once

#include "documents/rules/lines.h"
#include "schema/repair/procedures.h"
#include "store/record.h"

namespace workshop {

inline const LineKeys procedureKeys{rv::rvsop.imaxno, rv::rvspitem.pkno};

/// The steps that every new procedure starts with. The program never makes or writes this table: a workshop
/// that wants it adds it to the data file.
extern const rv::ProcedureStep stdrvspitem;

/// A step says what is worked on, or what is done.
bool isFilled(const rv::Step& fields, const Row& step);
/// Takes out the steps that are not stored: those without a number or not filled.
void dropBlankSteps(const rv::Step& fields, RowSet& steps);

/// Gives a new procedure the template's steps, if there is a template.
void startProcedure(const Store& store, Record& procedure);
/// Drops its blank steps, and keys and dates the others.
void completeProcedure(Record& procedure);

/// The procedures whose make, year and model begin with those of the vehicle, a row of `ctmr`.
Query proceduresFor(const Row& vehicle);
/// The procedures that agree in every describing field that is filled in `pattern`.
Query proceduresLike(const Row& pattern);

/// Whether bringing in a procedure would overwrite something.
bool hasSteps(const Record& order);
/// Replaces the order's steps by the procedure's, which keep their numbers and get keys of the order.
void copyProcedure(const Reader& reader, const QString& sopno, Record& order);

} // namespace workshop

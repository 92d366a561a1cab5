/*
 * Serves the steps of procedures and of orders with the same code, told apart by the Step fields
 * and the LineKeys passed in. Steps come from the optional template into a new procedure, or from
 * a stored procedure into an order. Blank ones are copied too and go when the record is completed.
 */
#include "repair/rules/procedure.h"

#include "repair/rules/order.h"
#include "schema/repair/vehicles.h"

namespace workshop {
namespace {

using rv::ctmr;
using rv::orvitems;
using rv::rvsop;
using rv::rvspitem;

void replaceSteps(Row& header, RowSet& steps, const rv::Step& fields, const LineKeys& keys,
                  const RowSet& source)
{
    // The old steps go first, so `source` must be another row set.
    steps.clear();
    for (const Row& given : source) {
        Row& step = steps.append().copyFrom(given);
        // Drawn after the copying, so that the new key replaces one that came from the source.
        keys.draw(header, step);
        // The size already counts the row just added: a third step without a number gets 3.
        if (step[fields.line_no].isZero())
            step.set(fields.line_no, steps.size());
    }
}

} // namespace

const rv::ProcedureStep stdrvspitem{"stdrvspitem"};

bool isFilled(const rv::Step& fields, const Row& step)
{
    return !isBlank(step[fields.sopino]) || !isBlank(step[fields.sopiname]);
}

void dropBlankSteps(const rv::Step& fields, RowSet& steps)
{
    steps.removeIf([&](const Row& step) { return step[fields.line_no].isZero() || !isFilled(fields, step); });
}

void startProcedure(const Store& store, Record& procedure)
{
    // Without the table the procedure stays as it is; a table without rows would clear its steps.
    if (store.hasTable(stdrvspitem))
        replaceSteps(procedure.header, procedure.lines(), rvspitem, procedureKeys,
                     store.rows(from(stdrvspitem)));
}

void completeProcedure(Record& procedure)
{
    dropBlankSteps(rvspitem, procedure.lines());
    procedureKeys.complete(procedure.header, procedure.lines());
    stampLines(procedure.lines(), {{rvspitem.datadate, procedure.header[rvsop.datadate]}});
}

Query proceduresFor(const Row& vehicle)
{
    // The vehicle's text is the beginning: AB finds procedures for AB and ABC, while ABC does not
    // find AB. A blank field of the vehicle rules nothing out.
    return rv::rvsop_v.query().where(beginsWith(rvsop.carbrand, vehicle[ctmr.carbrand].trimmed()) &&
                                     beginsWith(rvsop.yearno, vehicle[ctmr.yearno].trimmed()) &&
                                     beginsWith(rvsop.carsize, vehicle[ctmr.carsize].trimmed()));
}

Query proceduresLike(const Row& pattern)
{
    Query procedures = rv::rvsop_v.query();
    // Each filled field narrows the query further; a pattern that is blank throughout finds every
    // procedure.
    for (const Column& column :
         Columns{rvsop.sopname, rvsop.carbrand, rvsop.yearno, rvsop.rvkindno, rvsop.carsize, rvsop.carcap})
        if (const QString wanted = toText(pattern.value(column)).trimmed(); !wanted.isEmpty())
            procedures = procedures.where(equals(column, wanted));
    return procedures;
}

bool hasSteps(const Record& order)
{
    return std::ranges::any_of(order.items.at(orderSteps),
                               [](const Row& step) { return isFilled(orvitems, step); });
}

void copyProcedure(const Reader& reader, const QString& sopno, Record& order)
{
    replaceSteps(order.header, order.items.at(orderSteps), orvitems, stepKeys,
                 reader.rows(rv::rvspitem_v.query(sopno)));
}

} // namespace workshop

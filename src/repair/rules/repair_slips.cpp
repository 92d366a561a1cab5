/*
 * Gathers the rows and named values that the printed repair papers show. Each of the three
 * document papers reads its document through stored(), which refuses an unknown number, and has
 * slip() join the lines with the values of the visit and the vehicle. checkoutSlip() and
 * estimateSlip() then add their own values to that result. RepairKind tells the helpers which
 * header columns to read, so orders and estimates share them. procedureSheet() stands apart and
 * reads a procedure and its steps directly.
 */
#include "repair/rules/repair_slips.h"

#include "documents/rules/settlement.h"
#include "repair/rules/estimate.h"
#include "repair/rules/order.h"
#include "schema/repair/procedures.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/codes.h"

namespace workshop {
namespace {

using rv::ctmr;

// The Refusal leaves here before a caller has built its listing, so the code after this call can
// count on a header.
Record stored(const Reader& reader, const RepairKind& kind, const QString& tradeno)
{
    const auto document = readDocument(reader, kind.document, tradeno);
    if (!document)
        throw Refusal("W此資料不在檔內");
    return *document;
}

// A plate that is not in the registry gives an empty ctmr row, so the paper still comes out,
// without vehicle values, instead of being refused.
Row vehicleOf(const Reader& reader, const RepairKind& kind, const Row& header)
{
    return reader.find(ctmr.carno, header[kind.header.carno]).value_or(Row(ctmr));
}

// Looks the name up by the number on the header, so a reprint shows the name that the staff codes
// hold at present.
QString adviserOf(const Reader& reader, const RepairKind& kind, const Row& header)
{
    return reader.lookUp(st::sales.salesname, st::sales.salesno, header[kind.header.salesno]);
}

// Takes a document that is already read, so that callers needing more of its header do not read it
// twice. The variables have the same names for both kinds; only the columns behind them differ.
Listed slip(const Reader& reader, const RepairKind& kind, const Record& document)
{
    const RepairHeader& fields = kind.header;
    const Row& header = document.header;
    const Row vehicle = vehicleOf(reader, kind, header);
    return {document.lines(),
            {{"cTradeno", header[fields.tradeno]},
             {"cCarno", header[fields.carno]},
             {"dTradedate", header[fields.tradedate]},
             {"dPoutdate", header[fields.poutdate]},
             {"dFoutdate", header[fields.foutdate]},
             {"cRvkindno", header[fields.rvkindno]},
             {"cRvchk", header[fields.rvchk]},
             {"nInmile", header[fields.inmile]},
             {"cCtmname", vehicle[ctmr.ctmname]},
             {"cAddresss", vehicle[ctmr.addresss]},
             {"cTel1", vehicle[ctmr.tel1]},
             {"cMobtel", vehicle[ctmr.mobtel]},
             {"cCarbrand", vehicle[ctmr.carbrand]},
             {"cCarsize", vehicle[ctmr.carsize]},
             {"cYearno", vehicle[ctmr.yearno]},
             {"cColorname", vehicle[ctmr.colorname]},
             {"cCarcap", vehicle[ctmr.carcap]},
             {"cEngno", vehicle[ctmr.engno]},
             {"cCarid", vehicle[ctmr.carid]},
             {"cCardrv", vehicle[ctmr.cardrv]}}};
}

} // namespace

Listed dispatchSheet(const Reader& reader, const RepairSlipCriteria& criteria)
{
    return slip(reader, repairOrders, stored(reader, repairOrders, criteria.tradeno));
}

Listed checkoutSlip(const Reader& reader, const RepairSlipCriteria& criteria)
{
    using rv::outrv;
    const Record order = stored(reader, repairOrders, criteria.tradeno);
    const Row& header = order.header;
    // slip() keeps its vehicle row to itself, so the row is looked up again for the two registry
    // values added below.
    const Row vehicle = vehicleOf(reader, repairOrders, header);
    Listed listed = slip(reader, repairOrders, order);
    // Compares row ids, not line numbers: lines with ids 10, 11, 12 and numbers 1, 3, 2 print as
    // 1, 3, 2. The other papers keep the order in which readDocument() gave the lines.
    std::ranges::sort(listed.rows, {}, &Row::id);
    // None of these names is among those that slip() sets, so nothing set there is affected.
    // nUnpay is worked out by openAmount(), not read from the order's unpay column.
    listed.variables.insert({{"cRvsug", header[outrv.rvsug]},
                             {"cRvdest", header[outrv.rvdest]},
                             {"nPsamount", header[outrv.psamount]},
                             {"nPwamount", header[outrv.pwamount]},
                             {"nPdamount", header[outrv.pdamount]},
                             {"nAmount", header[outrv.amount]},
                             {"nTax", header[outrv.tax]},
                             {"nTamount", header[outrv.tamount]},
                             {"nMoneypay", header[outrv.moneypay]},
                             {"nDiscount", header[outrv.discount]},
                             {"nUnpay", openAmount(outrv, header)},
                             {"cSalesno", header[outrv.salesno]},
                             {"cSalesname", adviserOf(reader, repairOrders, header)},
                             {"cIdno", vehicle[ctmr.idno]},
                             {"dStartdate", vehicle[ctmr.startdate]}});
    return listed;
}

Listed estimateSlip(const Reader& reader, const RepairSlipCriteria& criteria)
{
    const Record estimate = stored(reader, repairEstimates, criteria.tradeno);
    const Row& header = estimate.header;
    Listed listed = slip(reader, repairEstimates, estimate);
    listed.variables["cPouttime"] = header[rv::quotrv.pouttime];
    listed.variables["cSalesname"] = adviserOf(reader, repairEstimates, header);
    addFields(listed.variables, header);
    return listed;
}

// The header is looked for first, so an unknown number is refused rather than giving an empty
// sheet. A procedure without steps still gives its header values, with no rows.
Listed procedureSheet(const Reader& reader, const ProcedureSheetCriteria& criteria)
{
    using rv::rvsop;
    const auto found = reader.find(rvsop.sopno, criteria.sopno);
    if (!found)
        throw Refusal("W此資料不在檔內");
    const Row& procedure = *found;
    return {reader.rows(rv::rvspitem_v.query(criteria.sopno)),
            {{"lcSopno", procedure[rvsop.sopno]},
             {"lcSopname", procedure[rvsop.sopname]},
             {"lcCarbrand", procedure[rvsop.carbrand]},
             {"lcYearno", procedure[rvsop.yearno]},
             {"ldDatadate", procedure[rvsop.datadate]},
             {"lcRvkindno", procedure[rvsop.rvkindno]},
             {"lcCarsize", procedure[rvsop.carsize]},
             {"lcCarcap", procedure[rvsop.carcap]}}};
}

} // namespace workshop

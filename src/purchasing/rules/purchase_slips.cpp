/*
 * Gathers what the purchasing papers print: rows of lines together with named variables for the
 * header and supplier. Purchases and returns go through `slip`, which refuses an unknown number,
 * and then each adds the variables that only its own header has. A request is read directly and
 * tolerates a missing header, and the list of requested lines is rows alone.
 */
#include "purchasing/rules/purchase_slips.h"

#include "common/formats.h"
#include "purchasing/rules/purchase.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::inp;
using st::inpback;
using st::poitem;
using st::prepo;
using st::sup;

// A supplier who is not on file gives an empty row, so the paper still prints, with name and
// telephone blank.
Row supplierOf(const Reader& reader, const QString& supno)
{
    return reader.find(sup.supno, supno).value_or(Row(sup));
}

Listed slip(const Reader& reader, const PurchaseKind& kind, const QString& tradeno)
{
    const auto document = readDocument(reader, kind.document, tradeno);
    if (!document)
        throw Refusal("W此資料不在檔內");
    const Row& header = document->header;
    // The cast is unchecked: `slip` may only be given kinds whose header sums belong to a
    // SupplierHeader.
    const auto& fields = static_cast<const SupplierHeader&>(kind.entry.header.sums);
    const Row supplier = supplierOf(reader, header[fields.supno]);
    // The total is worked out here from amount and tax, and the numerals from the same sum, so the
    // two agree: 1000 and 50 give 1050 in both. A request prints its stored `tamount` instead.
    return {document->lines(),
            {{"cTradeno", header[fields.tradeno]},
             {"cCurtype", header[fields.curtype]},
             {"cSupno", header[fields.supno]},
             {"dTradedate", header[fields.tradedate]},
             {"cSupname", supplier[sup.supname]},
             {"cTel", supplier[sup.tel1]},
             {"cFax", supplier[sup.fax1]},
             {"cRecpno", header[fields.recpno]},
             {"cAddresss", header[fields.addresss]},
             {"cStno", header[fields.stno]},
             {"nAmount", header[fields.amount]},
             {"nTax", header[fields.tax]},
             {"nTamount", header[fields.amount] + header[fields.tax]},
             {"cCapprice", capprice(header[fields.amount] + header[fields.tax])},
             {"cMonthsec", header[fields.monthsec]},
             {"cSendtype", header[fields.sendtype]},
             {"cRemark", header[fields.remark]},
             {"cPono", header[fields.pono]}}};
}

} // namespace

Listed purchaseSlip(const Reader& reader, const PurchaseSlipCriteria& criteria)
{
    Listed listed = slip(reader, purchases, criteria.tradeno);
    // `slip` must run first: it throws the Refusal for an unknown number, so `value()` finds a
    // header here.
    const Row header = reader.find(inp.tradeno, criteria.tradeno).value();
    listed.variables.insert(
        {{"cPayment", header[inp.payment]}, {"cIIsod", QString()}, {"cIIsos", QString()}});
    return listed;
}

Listed purchaseReturnSlip(const Reader& reader, const PurchaseSlipCriteria& criteria)
{
    Listed listed = slip(reader, purchaseReturns, criteria.tradeno);
    const Row header = reader.find(inpback.tradeno, criteria.tradeno).value();
    // Only returns have `otradeno`, so it cannot be read through the shared SupplierHeader fields
    // in `slip`.
    listed.variables.insert({{"cOtradeno", header[inpback.otradeno]}});
    return listed;
}

Listed requestSlip(const Reader& reader, const RequestSlipCriteria& criteria)
{
    // With no such request, the empty row also leads to an empty supplier, and nothing is thrown.
    const Row header = reader.find(prepo.prepono, criteria.prepono).value_or(Row(prepo));
    const Row supplier = supplierOf(reader, header[prepo.supno]);
    Listed listed{
        reader.rows(from(poitem).where(poitem.prepono == criteria.prepono).orderBy({poitem.goodno})),
        {{"cPrepono", header[prepo.prepono]},
         {"cCurtype", header[prepo.curtype]},
         {"dDatadate", header[prepo.datadate]},
         {"cSupno", header[prepo.supno]},
         {"cSalesno", header[prepo.salesno]},
         {"cSalesname", QString()},
         {"cPayment", header[prepo.payment]},
         {"nAmount", header[prepo.amount]},
         {"nTax", header[prepo.tax]},
         {"nTamount", header[prepo.tamount]},
         {"cRem", header[prepo.rem]},
         {"cSupname", supplier[sup.supname]},
         {"cTel", supplier[sup.tel1]},
         {"cFax", supplier[sup.fax1]}}};
    return listed;
}

Listed requestedLines(const Reader& reader, const RequestedLinesCriteria& criteria)
{
    RowSet lines = reader.rows(from(poitem)
                                   .where(criteria.parts.covers(poitem.goodno) &&
                                          criteria.suppliers.covers(poitem.supno) &&
                                          criteria.period.covers(poitem.datadate))
                                   .orderBy({poitem.datadate}));
    // Sorting by date first and by request second leaves the dates in order within a request, as
    // long as sortBy keeps rows with equal numbers in their order. Lines R2 day 1, R1 day 2, R2
    // day 3 come out as R1 day 2, R2 day 1, R2 day 3.
    lines.sortBy({poitem.prepono});
    return lines;
}

} // namespace workshop

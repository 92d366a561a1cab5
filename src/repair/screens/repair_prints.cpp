// The dispatch sheet that goes with a vehicle into the workshop, and the checkout slip and the estimate that
// its owner takes home.
#include "documents/rules/settlement.h"
#include "framework/registry.h"
#include "repair/rules/estimate.h"
#include "repair/rules/order.h"
#include "reports/screens/report_screen.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using rv::ctmr;

/// The Opening's value is the document's number; without one, it prints the last document.
class RepairPrint : public ReportScreen {
protected:
    RepairPrint(const Opening& opening, const QString& caption, const RepairKind& kind)
        : ReportScreen(opening, caption), m_kind(kind),
          m_number(isBlank(opening.value) ? toText(store().highest(kind.header.tradeno)) : opening.value)
    {
    }

    Input numberBox(const QString& caption)
    {
        return field(m_number, caption).like(m_kind.header.tradeno).readOnly();
    }

    Record stored() const
    {
        const auto document = readDocument(store(), m_kind.document, m_number);
        if (!document)
            throw Refusal("W此資料不在檔內");
        return *document;
    }

    void setPrint(const QString& numberCaption, std::function<Report(const Record&)> make)
    {
        setReport(Group{"", numberBox(numberCaption)}, [this, make] { return make(stored()); },
                  {.pageLines = "_xpage_line"});
    }

    Row vehicleOf(const Row& header) const
    {
        return store().find(ctmr.carno, header[m_kind.header.carno]).value_or(Row(ctmr));
    }

    QString adviserOf(const Row& header) const
    {
        return store().lookUp(st::sales.salesname, st::sales.salesno, header[m_kind.header.salesno]);
    }

    /// The lines, with what all these layouts know of the visit and the vehicle.
    Report slip(const QString& layout, const Record& document) const
    {
        const RepairHeader& fields = m_kind.header;
        const Row& header = document.header;
        const Row vehicle = vehicleOf(header);
        return {
            .layout = layout,
            .rows = document.lines(),
            .variables = {{"cTradeno", header[fields.tradeno]},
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
                          {"cCardrv", vehicle[ctmr.cardrv]}},
            .relations = {{st::goods.goodno, m_kind.line.goodno}, {st::sales.salesno, m_kind.line.rvsalesno}},
            .costs = {"cost", "scost", "inprice", "amtcost"},
        };
    }

private:
    const RepairKind& m_kind;
    QString m_number;
};

class poutrv : public RepairPrint {
public:
    explicit poutrv(const Opening& opening) : RepairPrint(opening, "派工單列印視窗", repairOrders)
    {
        setPrint("進廠單號", [this](const Record& order) { return slip("rpoutrv", order); });
    }
};

class poutpay : public RepairPrint {
public:
    explicit poutpay(const Opening& opening) : RepairPrint(opening, "結帳單據列印", repairOrders)
    {
        setReport(Group{"", numberBox("進廠單號"), field(m_format, "結帳單格式").options({"A4", "中一刀"})},
                  [this] { return bill(stored()); }, {.pageLines = "xpage_line"});
    }

private:
    Report bill(const Record& order) const
    {
        using rv::outrv;
        const Row& header = order.header;
        const Row vehicle = vehicleOf(header);
        Report report = slip(m_format == 1 ? "rpoutpay1" : "rpoutpay2", order);
        std::ranges::sort(report.rows, {}, &Row::id); // as they were entered, whatever their numbers
        report.variables.insert({{"cRvsug", header[outrv.rvsug]},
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
                                 {"cSalesname", adviserOf(header)},
                                 {"cIdno", vehicle[ctmr.idno]},
                                 {"dStartdate", vehicle[ctmr.startdate]}});
        return report;
    }

    int m_format = 1;
};

class pquotrv : public RepairPrint {
public:
    explicit pquotrv(const Opening& opening) : RepairPrint(opening, "估價單列印視窗", repairEstimates)
    {
        setPrint("估價單號", [this](const Record& estimate) {
            const Row& header = estimate.header;
            Report report = slip("rpquotrv", estimate);
            report.variables["cPouttime"] = header[rv::quotrv.pouttime];
            report.variables["cSalesname"] = adviserOf(header);
            return report.add(header);
        });
    }
};

} // namespace

WORKSHOP_SCREENS(repair_repair_prints)
{
    registry.add<poutrv>("poutrv");
    registry.add<poutpay>("poutpay");
    registry.add<pquotrv>("pquotrv");
}

} // namespace workshop

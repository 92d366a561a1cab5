// The dispatch sheet that goes with a vehicle into the workshop, and the estimate that its owner takes home.
#include "repair/rules/estimate.h"
#include "repair/rules/order.h"
#include "repair/screens/screens.h"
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

    void setPrint(const QString& numberCaption, std::function<Report(const Record&)> make)
    {
        const auto ofStored = [this, make] {
            const auto document = readDocument(store(), m_kind.document, m_number);
            if (!document)
                throw Refusal("W此資料不在檔內");
            return make(*document);
        };
        setReport(Group{"", field(m_number, numberCaption).like(m_kind.header.tradeno).readOnly()}, ofStored,
                  {.pageLines = "_xpage_line"});
    }

    /// The lines, with what both layouts know of the visit and the vehicle.
    Report slip(const QString& layout, const Record& document) const
    {
        const RepairHeader& fields = m_kind.header;
        const Row& header = document.header;
        const Row vehicle = store().find(ctmr.carno, header[fields.carno]).value_or(Row(ctmr));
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

class pquotrv : public RepairPrint {
public:
    explicit pquotrv(const Opening& opening) : RepairPrint(opening, "估價單列印視窗", repairEstimates)
    {
        setPrint("估價單號", [this](const Record& estimate) {
            const Row& header = estimate.header;
            Report report = slip("rpquotrv", estimate);
            report.variables["cPouttime"] = header[rv::quotrv.pouttime];
            report.variables["cSalesname"] =
                store().lookUp(st::sales.salesname, st::sales.salesno, header[rv::quotrv.salesno]);
            return report.add(header);
        });
    }
};

} // namespace

void addRepairPrints(Registry& registry)
{
    registry.add<poutrv>("poutrv");
    registry.add<pquotrv>("pquotrv");
}

} // namespace workshop

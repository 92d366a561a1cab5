// `prvsop`: a standard procedure on paper.
#include "framework/registry.h"
#include "reports/screens/report_screen.h"
#include "schema/repair/procedures.h"

namespace workshop {
namespace {

using rv::rvsop;

/// The Opening's value is the procedure's number; without one, it prints the last procedure.
class prvsop : public ReportScreen {
public:
    explicit prvsop(const Opening& opening)
        : ReportScreen(opening, "維修標準程序單列印處理"),
          m_sopno(isBlank(opening.value) ? toText(store().highest(rvsop.sopno)) : opening.value)
    {
        setReport(Group{"", field(m_sopno, "程序單號").like(rvsop.sopno).readOnly()},
                  [this] { return sheet(); });
    }

private:
    Report sheet() const
    {
        const auto found = store().find(rvsop.sopno, m_sopno);
        if (!found)
            throw Refusal("W此資料不在檔內");
        const Row& procedure = *found;
        return {"rprvsop",
                store().rows(rv::rvspitem_v.query(m_sopno)),
                {{"lcSopno", procedure[rvsop.sopno]},
                 {"lcSopname", procedure[rvsop.sopname]},
                 {"lcCarbrand", procedure[rvsop.carbrand]},
                 {"lcYearno", procedure[rvsop.yearno]},
                 {"ldDatadate", procedure[rvsop.datadate]},
                 {"lcRvkindno", procedure[rvsop.rvkindno]},
                 {"lcCarsize", procedure[rvsop.carsize]},
                 {"lcCarcap", procedure[rvsop.carcap]}}};
    }

    QString m_sopno;
};

} // namespace

WORKSHOP_SCREENS(repair_procedure_print)
{
    registry.add<prvsop>("prvsop");
}

} // namespace workshop

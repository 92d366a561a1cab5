// The list of vehicles, and their cards.
#include "framework/range.h"
#include "framework/registry.h"
#include "reports/screens/report_screen.h"
#include "schema/repair/vehicles.h"

namespace workshop {
namespace {

const auto& car = rv::ctmr;

class pctmr : public ReportScreen {
public:
    explicit pctmr(const Opening& opening) : ReportScreen(opening, "車輛車藉資料列印")
    {
        setReport(
            Group{
                "列印條件",
                range(m_plates, "車牌號碼 從", "seekctmr", car.carno),
                field(m_owner, "車主名稱").like(car.ctmname).chinese(),
                field(m_cards, "印車藉卡"),
            },
            [this] { return report(); });
    }

private:
    Report report() const
    {
        const QString owner = m_owner.trimmed();
        return {m_cards ? "rpctmr1" : "rpctmr",
                store().rows(from(car)
                                 .where(m_plates.covers(car.carno) && contains(car.ctmname, owner))
                                 .orderBy({car.carno})),
                {{"cBcarno", m_plates.xbeginno},
                 {"cEcarno", m_plates.xendno},
                 {"cCtmname", owner},
                 {"cCarcard", m_cards}}};
    }

    Range<QString> m_plates = Range<QString>::of(store(), car.carno);
    QString m_owner;
    bool m_cards = false;
};

} // namespace

WORKSHOP_SCREENS(masters_vehicle_print)
{
    registry.add<pctmr>("pctmr");
}

} // namespace workshop

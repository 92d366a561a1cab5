// The reports over stock movements: one part's card, and the summary of a period.
#include "framework/registry.h"

#include "parts/rules/movement_reports.h"
#include "parts/screens/part_report.h"
#include "schema/repair/orders.h"

namespace workshop {
namespace {

using st::goods;

class pgio : public ReportScreen {
public:
    explicit pgio(const Opening& opening) : ReportScreen(opening, "貨品進出狀況列印")
    {
        setModeless();
        setReport(
            Group{
                "列印條件",
                field(m_lcGoodno, "貨品代號").like(goods.goodno).lookup("seekgood", goods.goodno),
                shown("貨品名稱", [this] { return nameOfPart(m_lcGoodno); }).like(goods.goodname),
                range(m_period, "查詢期間 從"),
                field(m_lcStockno, "庫        別")
                    .like(st::stock.stno)
                    .choices(st::stock.stno, st::stock.stname)
                    .suffix("(空白表全部)"),
                field(m_lnShowprice, "列印金額"),
            },
            [this] { return isSampling() && isBlank(m_lcGoodno) ? sample() : card(m_lcGoodno, m_period); });
    }

private:
    QString nameOfPart(const QString& goodno) const
    {
        return store().lookUp(goods.goodname, goods.goodno, goodno);
    }

    /// The last month of a part that has been fitted.
    Report sample() const
    {
        using rv::orvitem;
        const QString goodno = toText(store().lowest(orvitem.goodno, orvitem.goodno != ""));
        const Date last = std::get<Date>(store().highest(orvitem.tradedate, orvitem.goodno == goodno));
        return card(goodno, {last.addMonths(-1), last});
    }

    Report card(const QString& goodno, const Range<Date>& period) const
    {
        return {.layout = m_lnShowprice ? "rpgio2" : "rpgio",
                .rows = required(movementCard(store(), goodno, period.xbeginno, period.xendno, m_lcStockno)),
                .variables = {{"lcGoodno", goodno},
                              {"lcGoodname", nameOfPart(goodno).left(20)},
                              {"xBeginno", period.xbeginno},
                              {"xEndno", period.xendno},
                              {"lcStockno", m_lcStockno},
                              {"lnShowprice", Decimal(m_lnShowprice ? 1 : 0)}},
                .costs = {"priceb", "saleprice", "cost"}}; // on a purchase, `saleprice` is what was paid
    }

    QString m_lcGoodno;
    Range<Date> m_period{installation().today, installation().today};
    QString m_lcStockno;
    bool m_lnShowprice = false;
};

class pmonthg : public PartReport {
public:
    explicit pmonthg(const Opening& opening) : PartReport(opening, "貨品存貨進銷存明細表")
    {
        setReport(
            Group{
                "列印條件",
                range(m_period, "本期期間 從"),
                partRange(),
                field(m_lnChk, "結存為零").options({"顯示", "全部為零不顯示", " 本期結存為零不顯示"}),
            },
            [this] { return summary(); });
    }

private:
    Range<Date> firstPeriod() const
    {
        const Date today = installation().today;
        if (installation().dateFormat() != DateFormat::Roc)
            return {today, today};
        const Date first(today.year(), today.month(), 1);
        return {first, first.addMonths(1).addDays(-1)};
    }

    Report summary() const
    {
        return {"rpmonthg",
                movementSummary(store(), {m_parts.xbeginno, m_parts.xendno}, m_period.xbeginno,
                                m_period.xendno, static_cast<SummaryOmits>(m_lnChk)),
                {{"ldBdate", m_period.xbeginno},
                 {"ldEdate", m_period.xendno},
                 {"lcBgoodno", m_parts.xbeginno},
                 {"lcEgoodno", m_parts.xendno},
                 {"lnChk", Decimal(m_lnChk)}},
                {{goods.goodno, summaryLine.goodno}},
                partCostFields()};
    }

    Range<Date> m_period = firstPeriod();
    int m_lnChk = static_cast<int>(SummaryOmits::Nothing);
};

} // namespace

WORKSHOP_SCREENS(parts_movement_reports)
{
    registry.add<pgio>("pgio", RightsKey{9, 3});
    registry.add<pmonthg>("pmonthg");
}

} // namespace workshop

// The lists of what is in stock: in all, by warehouse, at its value, and below the safety stock.
#include "framework/registry.h"

#include "common/options/general.h"
#include "parts/rules/stock_lists.h"
#include "parts/screens/part_report.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::dgoods;
using st::goods;

enum YesOrNo { Yes = 1, No };

Input yesOrNo(int& answer, const QString& caption)
{
    return field(answer, caption).options({"是", "否"});
}

/// What the two lists that count in packs share.
class PackedStockReport : public PartReport {
protected:
    using PartReport::PartReport;

    Input levelBox() { return field(m_level, "單位種類").options({"大單位", "中單位", "單 位"}); }
    UnitLevel level() const { return static_cast<UnitLevel>(m_level); }
    Variables variables(Variables own) const
    {
        own.insert({{"cUnit", levelName(level())},
                    {"cKindno", m_kindno},
                    {"xBeginno", m_parts.xbeginno},
                    {"xEndno", m_parts.xendno}});
        return own;
    }

private:
    int m_level = static_cast<int>(UnitLevel::BaseUnit);
};

class pgqty : public PackedStockReport {
public:
    explicit pgqty(const Opening& opening) : PackedStockReport(opening, "貨品庫存報表列印")
    {
        setReport(
            Group{
                "列印條件",
                partRange(),
                kindBox(),
                levelBox(),
                yesOrNo(m_printsZero, "庫存為零是否列印"),
                yesOrNo(m_printsStopped, "停產是否列印"),
            },
            [this] { return list(); });
    }

private:
    Report list() const
    {
        RowSet rows = required(stockList(store(), chosenParts(), level()));
        const Variables totals{{"nTotcost", rows.sum(goods.cost)}, {"nTotprice", rows.sum(goods.listprice)}};
        rows.removeIf([this](const Row& row) {
            return (m_printsZero == No && row[goods.quantity].isZero()) ||
                   (m_printsStopped == No && row[goods.stopmark] == 1);
        });
        return {"rpgqty",
                rows,
                variables(totals),
                {{st::sup.supno, goods.supno}},
                partCostFields() << "nTotcost"};
    }

    int m_printsZero = Yes;
    int m_printsStopped = Yes;
};

class pdgqty : public PackedStockReport {
public:
    explicit pdgqty(const Opening& opening) : PackedStockReport(opening, "貨品分倉庫存列印")
    {
        setReport(
            Group{
                "列印條件",
                partRange(),
                range(m_warehouses, "庫別代號 從", "seekstock", st::stock.stno),
                kindBox(),
                levelBox(),
                field(m_nOptype, "列印方式").options({"庫存為零不印", "停產不印"}),
                field(m_llchkbox, "列印重量"),
            },
            [this] { return list(); });
    }

private:
    enum Omits { ZeroStock = 1, Discontinued };

    Report list() const
    {
        RowSet rows = warehouseStockList(
            store(), m_parts.covers(dgoods.goodno) && m_warehouses.covers(dgoods.stno) && isOfKind(m_kindno),
            level());
        rows.removeIf([this](const Row& row) {
            return m_nOptype == ZeroStock ? row[dgoods.quantity].isZero() : row[goods.stopmark] == 1;
        });
        return {m_llchkbox ? "rpdgqtyw" : "rpdgqty",
                required(rows),
                variables({{"cK", isBlank(m_kindno) ? "全部" : m_kindno},
                           {"xBstno", m_warehouses.xbeginno},
                           {"xEstno", m_warehouses.xendno},
                           {"nOptype", Decimal(m_nOptype)},
                           {"llchkbox", m_llchkbox}}),
                {{st::stock.stno, dgoods.stno}}};
    }

    Range<QString> m_warehouses = Range<QString>::of(store(), st::stock.stno);
    int m_nOptype = Discontinued;
    bool m_llchkbox = false;
};

class pdgtot : public PartReport {
public:
    explicit pdgtot(const Opening& opening) : PartReport(opening, "庫存總值明細表")
    {
        setModeless();
        setReport(
            Group{
                "列印條件",
                partRange("貸品代號 從"),
                yesOrNo(m_printsZero, "庫存為零列印"),
                field(m_format, "列印格式").options({"貨品名稱", "貨品名稱+規格"}),
            },
            [this] { return list(); });
    }

private:
    Report list() const
    {
        const Condition held = m_printsZero == No ? goods.quantity != 0 : Condition();
        return {.layout = m_format == 1 ? "rpdgtot" : "rpdgtot1",
                .rows = required(stockValues(store(), settings(), chosenParts() && held), "W無資料"),
                .variables = {{"cCosdec", settings()[option::amountDecimals]},
                              {"xBeginno", m_parts.xbeginno},
                              {"xEndno", m_parts.xendno}},
                .costs = partCostFields()};
    }

    int m_printsZero = Yes;
    int m_format = 1;
};

class pgsaftqty : public PartReport {
public:
    explicit pgsaftqty(const Opening& opening) : PartReport(opening, "貨品安全庫存明細表列印")
    {
        setModeless();
        setReport(
            Group{
                "列印條件",
                partRange(),
                field(m_margin, "過慮條件:庫存數小於安全存量數")
                    .like(goods.safeqty)
                    .quantity()
                    .suffix("(0表庫存數小於安全庫存數所有貨品)"),
            },
            [this] {
                return Report{
                    "rpgsaftqty",
                    required(shortParts(store(), chosenParts(), m_margin)),
                    {{"xBeginno", m_parts.xbeginno}, {"xEndno", m_parts.xendno}, {"nMargin", m_margin}}};
            });
    }

private:
    Decimal m_margin;
};

} // namespace

WORKSHOP_SCREENS(parts_stock_reports)
{
    registry.add<pgqty>("pgqty", RightsKey{9, 1});
    registry.add<pdgqty>("pdgqty", RightsKey{9, 2});
    registry.add<pdgtot>("pdgtot", RightsKey{9, 4});
    registry.add<pgsaftqty>("pgsaftqty", RightsKey{9, 5});
}

} // namespace workshop

// `pgoods`: the parts list, in seven layouts.
#include "framework/range.h"
#include "parts/rules/part.h"
#include "parts/screens/screens.h"
#include "reports/screens/report_screen.h"

namespace workshop {
namespace {

using st::goods;

struct ListType {
    const char* option;
    const char* title;
    const char* layout;
};

constexpr ListType listTypes[] = {
    {"一般表格", "貨品基本資料表", "rpgoods"},
    {"規格表", "貨品規格表", "rpgood1"},
    {"包裝表", "貨品包裝表", "rpgood2"},
    {"圖片表", "貨品圖片表", "rpgood3"},
    {"單價表", "貨品單價表", "rpgood4"},
    {"成本表", "貨品成本表", "rpgood5"},
    {"圖片表(含成本)", "貨品成本圖片表", "rpgood6"},
};

class pgoods : public ReportScreen {
public:
    explicit pgoods(const Opening& opening) : ReportScreen(opening, "貨品基本資料列印")
    {
        QStringList options;
        for (const ListType& type : listTypes)
            options << type.option;
        setReport(
            Group{
                "列印條件",
                range(m_codes, "貨品代號 從", "seekgood", goods.goodno),
                field(m_kind, "貨品類別").like(goods.kindno).choices(st::gkind.kindno),
                field(m_type, "報 表 類 型").options(options, 0),
            },
            [this] { return list(); });
    }

private:
    Report list() const
    {
        const Condition ofKind = isBlank(m_kind) ? Condition() : goods.kindno == m_kind;
        RowSet parts =
            store().rows(from(goods).where(m_codes.covers(goods.goodno) && ofKind).orderBy({goods.goodno}));
        if (parts.isEmpty())
            throw Refusal("W無此資料");
        const ListType& type = listTypes[m_type];
        return {.layout = type.layout,
                .rows = std::move(parts),
                .variables = {{"cPtype", QString(type.title)},
                              {"xBeginno", m_codes.xbeginno},
                              {"xEndno", m_codes.xendno},
                              {"cKindno", m_kind}},
                .costs = partCostFields()};
    }

    Range<QString> m_codes = Range<QString>::of(store(), goods.goodno);
    QString m_kind;
    int m_type = 0;
};

} // namespace

void addPartPrint(Registry& registry)
{
    registry.add<pgoods>("pgoods");
}

} // namespace workshop

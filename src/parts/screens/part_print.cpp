// `pgoods`: the parts list, in seven layouts.
#include "framework/registry.h"
#include "parts/screens/part_report.h"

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

class pgoods : public PartReport {
public:
    explicit pgoods(const Opening& opening) : PartReport(opening, "貨品基本資料列印")
    {
        QStringList options;
        for (const ListType& type : listTypes)
            options << type.option;
        setReport(
            Group{
                "列印條件",
                partRange(),
                kindBox(),
                field(m_type, "報 表 類 型").options(options, 0),
            },
            [this] { return list(); });
    }

private:
    Report list() const
    {
        const ListType& type = listTypes[m_type];
        return {.layout = type.layout,
                .rows = required(store().rows(from(goods).where(chosenParts()).orderBy({goods.goodno}))),
                .variables = {{"cPtype", QString(type.title)},
                              {"xBeginno", m_parts.xbeginno},
                              {"xEndno", m_parts.xendno},
                              {"cKindno", m_kindno}},
                .costs = partCostFields()};
    }

    int m_type = 0;
};

} // namespace

WORKSHOP_SCREENS(parts_part_print)
{
    registry.add<pgoods>("pgoods");
}

} // namespace workshop

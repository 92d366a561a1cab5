// `pgoods`: the parts list, in seven layouts.
#include "framework/registry.h"
#include "parts/rules/part_lists.h"
#include "parts/screens/part_report.h"
#include "reports/screens/range_report.h"

namespace workshop {
namespace {

using st::goods;

QStringList layoutsOfTypes()
{
    QStringList layouts;
    for (const PartListType& type : partListTypes)
        layouts << type.layout;
    return layouts;
}

const RangeReport<PartListCriteria> pgoods{
    .name = "pgoods",
    .caption = "貨品基本資料列印",
    .start =
        [](const Installation& installation) {
            return PartListCriteria{.parts = Range<QString>::of(installation.store, goods.goodno)};
        },
    .boxes = [](PartListCriteria& criteria, const Installation& installation) -> Element {
        // A user who may not see costs is not offered the lists that are about them. They stand last, so
        // the choice's place is the same among the lists offered as among them all.
        QStringList options;
        for (const PartListType& type : partListTypes)
            if (!type.isOfCosts || installation.maySeeCosts())
                options << type.option;
        return Group{
            "列印條件",
            partRange(criteria.parts),
            kindBox(criteria.kindno),
            field(criteria.type, "報 表 類 型").options(options, 0),
        };
    },
    .rows = partList,
    .layouts = layoutsOfTypes(),
    .chosenLayout = [](const PartListCriteria& criteria) { return criteria.type; },
    .costs = partCostFields(),
};

} // namespace

WORKSHOP_SCREENS(parts_part_print)
{
    registry.declare(pgoods);
}

} // namespace workshop

#include "parts/screens/part_fields.h"

#include "masters/screens/pickers.h"
#include "parts/rules/part.h"

namespace workshop {

using st::goods;

Button copyPartButton(Screen& screen, Row& part, const Columns& further)
{
    const auto copy = [&screen, &part, further] {
        if (isBlank(part[goods.goodno]))
            throw Refusal("S請先輸入零件代號");
        if (const auto source = screen.open("goodref"); source && !isBlank(*source))
            copyPartFields(screen.store(), *source, part, further);
    };
    return button("複製", copy).icon("copy").key('Q').tip("按此鈕可拷貝已存在資料").whileEditing();
}

Elements fitmentRows(Screen& screen, const Row& part)
{
    const Picker models = fittingModelsPicker(screen, [&part] { return part[goods.carbrand]; });
    return {
        Across{field(goods.carbrand, "車輛廠牌").phrases().search(makeCodePicker(screen), "選擇廠牌"),
               field(goods.yearno, "年份").phrases()},
        field(goods.carrem, "適用車型").memo(2).phrases("適用說明").search(models, "選擇車型"),
    };
}

} // namespace workshop

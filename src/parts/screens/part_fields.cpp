/*
 * Supplies the pieces that the windows for a part share: the button that copies a stored part, and
 * the rows for the vehicles it fits. Both work on a row owned by the calling screen. The copy goes
 * through the goodref prompt, which asks for the source part.
 */
#include "parts/screens/part_fields.h"

#include "masters/screens/copy_source.h"
#include "masters/screens/pickers.h"
#include "schema/trade/parts.h"

namespace workshop {

using st::goods;

const CodePrompt goodref{"goodref", "貨品基本拷貝資料輸入",
                         field(goods.goodno, "貨品代號").lookup("seekgood", goods.goodno)};

Button copyPartButton(Screen& screen, Row& part, const Columns& further)
{
    // The part number is not in the list, so the part being filled keeps its own code. A column
    // added here is copied for every window that uses the button.
    Columns copied{goods.goodname, goods.spec,     goods.kindno, goods.unit,  goods.listprice,
                   goods.safeqty,  goods.stocks,   goods.cost,   goods.desc2, goods.gbarcode,
                   goods.sgoodno,  goods.carbrand, goods.yearno, goods.carrem};
    copied.insert(copied.end(), further.begin(), further.end());
    return CopySource{goodref, "S請先輸入零件代號", copied}.buttonFor(screen, part, "複製");
}

Elements fitmentRows(Screen& screen, const Row& part, const QString& yearCaption)
{
    // The make is read when the picker asks for it, not when the rows are built, so the models
    // follow a make chosen later. `part` must outlive the picker.
    const Picker models = fittingModelsPicker(screen, [&part] { return part[goods.carbrand]; });
    return {
        Across{field(goods.carbrand, "車輛廠牌").phrases().search(makeCodePicker(screen), "選擇廠牌"),
               field(goods.yearno, yearCaption).phrases()},
        field(goods.carrem, "適用車型").memo(2).phrases("適用說明").search(models, "選擇車型"),
    };
}

} // namespace workshop

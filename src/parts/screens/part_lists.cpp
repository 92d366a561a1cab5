#include "framework/pick_list.h"
#include "parts/screens/screens.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

const auto& part = st::goods;

const PickList seekgood{
    .name = "seekgood",
    .caption = "貨品查詢視窗",
    .source = st::goods_sv,
    .columns = {{part.goodno, "貨品代號"},
                shown("貨品名稱／貨品規格",
                      [](const Row& row) {
                          return row[part.goodname].trimmed() + ' ' + row[part.spec].trimmed();
                      })
                    .chars(44),
                {part.unit, "單位"},
                field(part.quantity, "目前庫存量").quantity(),
                shown("適用車型", [](const Row& row) { return row[part.carrem].left(100); }).chars(30)},
};

} // namespace

void addPartLists(Registry& registry)
{
    registry.declare(seekgood);
}

} // namespace workshop

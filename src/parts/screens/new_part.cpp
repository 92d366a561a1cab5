// `newgoods`: adds a part without leaving the document whose line names it.
#include "framework/registry.h"
#include "masters/screens/quick_add.h"
#include "parts/screens/part_fields.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using st::goods;

/// The Opening's value is what was typed on the line: a new code, or a barcode that no part has yet.
class newgoods : public QuickAdd {
public:
    // The message for a blank code and the right to add are shared with the parts master through
    // part_fields.h, so both windows keep the same rule.
    explicit newgoods(const Opening& opening)
        : QuickAdd(opening, "貨品資料線上新增", goods.goodno, blankPartCode, partRights)
    {
        // The window cannot tell a code from a barcode, so the typed value is put in both fields
        // for the person to correct.
        added.set(goods.goodno, opening.value).set(goods.gbarcode, opening.value);
        setPreferredSize(860, 0);
        setDialog(Stack{identity(), Across{units(), prices()},
                        Across{Group{"產品描述", field(goods.desc2, "").named("產品描述").memo(3)}.stretch(2),
                               Group("適用車輛", fitmentRows(*this, added, "年　　份")).stretch(3)}});
    }

private:
    // Not static like the other two groups, because the copy button needs this window and the row
    // being added.
    Element identity()
    {
        // The four columns are copied on top of the common ones that copyPartButton copies itself.
        const Button copy =
            copyPartButton(*this, added, {goods.punit1, goods.punit2, goods.gw, goods.pquan1});
        return Group{
            "基本資料",
            Across{key(goods.goodno, "貨品代號").lookup("seekgood").then(copy),
                   field(goods.kindno, "類別").choices(st::gkind.kindno)},
            Across{field(goods.goodname, "貨品名稱").phrases().chinese(), field(goods.spec, "貨品規格")},
            Across{field(goods.gbarcode, "條碼編號"), field(goods.sgoodno, "原廠貨號")},
        };
    }

    // Names columns only and touches no member. The larger and middle units each stand beside
    // their conversion value, which takes ten digits with four decimals.
    static Element units()
    {
        return Group{
            "單位與庫存",
            Across{field(goods.unit, "計量單位"), field(goods.gw, "單位重量")},
            Across{field(goods.punit1, "大  單  位"), field(goods.pquan1, "換  算  值").digits(10, 4)},
            Across{field(goods.punit2, "中  單  位"), field(goods.pquan2, "換  算  值").digits(10, 4)},
            Across{field(goods.safeqty, "安全庫存").quantity(), field(goods.stocks, "存放位置")},
        };
    }

    // The two costs are marked as costs, while the list price and the discount are not.
    static Element prices()
    {
        return Group{
            "售價與成本",
            field(goods.listprice, "標準售價").price(),
            field(goods.discrate, "折        數").suffix("％"),
            field(goods.cost, "平均成本").price().cost(),
            field(goods.scost, "標準成本").price().cost(),
        };
    }
};

} // namespace

WORKSHOP_SCREENS(parts_new_part)
{
    // No rights key is given here, since the constructor already passes partRights to QuickAdd.
    registry.add<newgoods>("newgoods");
}

} // namespace workshop

// The seek lists behind every customer, supplier and staff code.
#include "framework/pick_list.h"
#include "masters/screens/screens.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

const PickList seekctm{
    .name = "seekctm",
    .caption = "客戶查詢視窗",
    .source = st::ctm_sv,
    .columns = {{st::ctm.ctmno, "客戶代號"}, {st::ctm.ctmname, "客  戶  名  稱"}, {st::ctm.outside, "*"}},
};

const PickList seeksup{
    .name = "seeksup",
    .caption = "廠商選擇視窗",
    .source = st::sup_sv,
    .columns = {{st::sup.supno, "廠商代號"}, {st::sup.supname, "廠商名稱"}},
};

const PickList seeksales{
    .name = "seeksales",
    .caption = "業務選擇視窗",
    .source = st::sales_sv,
    .columns = {{st::sales.salesno, "業務代號"}, {st::sales.salesname, "業務名稱"}},
};

} // namespace

void addPartnerLists(Registry& registry)
{
    registry.declare(seekctm, seeksup, seeksales);
}

} // namespace workshop

// The small code tables that are each edited in one grid.
#include "framework/code_list.h"
#include "masters/screens/screens.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

const CodeList ctmgrade{
    .name = "ctmgrade",
    .caption = "客戶等級建立系統",
    .rightsKey = RightsKey{1, 1},
    .view = st::ctmgrade_v,
    .columns = {{st::ctmgrade.gradeno, "等級代號"}, {st::ctmgrade.gradename, "客戶等級"}},
    .required = {st::ctmgrade.gradeno},
    .unique = &st::ctmgrade.gradeno,
    .modeless = true,
};

} // namespace

void addCodeLists(Registry& registry)
{
    registry.declare(ctmgrade);
}

} // namespace workshop

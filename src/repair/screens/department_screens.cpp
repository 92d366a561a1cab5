// The workshop's departments, which parts and repair lines refer to by name.
#include "framework/code_list.h"
#include "framework/pick_list.h"
#include "framework/registry.h"
#include "schema/repair/codes.h"

namespace workshop {
namespace {

// Edited through rvdept_v; the number is the one column that must be filled in.
const CodeList rvdept{
    .name = "rvdept",
    .caption = "維修部門建立系統",
    .rightsKey = RightsKey{1, 2},
    .view = rv::rvdept_v,
    .columns = {{rv::rvdept.rvdeptno, "部門代號"}, {rv::rvdept.rvdeptname, "部門名稱"}},
    .required = {rv::rvdept.rvdeptno},
    .help = "rvdept",
    .modeless = true,
};

// Puts the name before the number, the reverse of the code list, and reads a view of its own,
// rvdept_sv.
const PickList seekrvdept{
    .name = "seekrvdept",
    .caption = "維修部門資料瀏覽",
    .source = rv::rvdept_sv,
    .columns = {{rv::rvdept.rvdeptname, "維修部門"}, {rv::rvdept.rvdeptno, "部門編號"}},
};

} // namespace

WORKSHOP_SCREENS(repair_department_screens)
{
    // Both are constants at namespace scope and last as long as the program runs.
    registry.declare(rvdept, seekrvdept);
}

} // namespace workshop

// The lists that find a repair order or an estimate.
#include "framework/browse_list.h"
#include "repair/rules/lookups.h"
#include "repair/screens/screens.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

using rv::outrv;

Input ownerName(const RepairHeader& header)
{
    return shown("車主名稱",
                 [&header](Installation& installation, const Row& row) {
                     return getctmname(installation.store, row[header.carno], row[header.ctmno],
                                       st::ctm.ctmname);
                 })
        .chars(16);
}

const PickList seekoutrv{
    .name = "seekoutrv",
    .caption = "進廠維修單查詢視窗",
    .source = rv::outrv_sv,
    .columns = {{outrv.tradeno, "進廠單號"},
                {outrv.tradedate, "進廠日期"},
                {outrv.intime, "進廠時間"},
                {outrv.carno, "車牌號碼"},
                ownerName(outrv),
                field(outrv.tamount, "應收帳款").amount(),
                field(outrv.rvdest, "保養目地").chars(24),
                field(outrv.rvkindno, "保養類別").chars(12)},
};

} // namespace

void addRepairLists(Registry& registry)
{
    registry.declare(seekoutrv);
}

} // namespace workshop

// The small code tables that are each edited in one grid.
#include "framework/code_list.h"
#include "framework/registry.h"
#include "masters/rules/oil.h"
#include "schema/repair/codes.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

// This list and the others without a class are plain data, and declaring them in the registry is
// enough. Only carkind and caroil, which add behaviour, derive from CodeListScreen.
const CodeList ctmgrade{
    .name = "ctmgrade",
    .caption = "客戶等級建立系統",
    .rightsKey = RightsKey{1, 1},
    .view = st::ctmgrade_v,
    .columns = {{st::ctmgrade.gradeno, "等級代號"}, {st::ctmgrade.gradename, "客戶等級"}},
    .required = {st::ctmgrade.gradeno},
    .unique = &st::ctmgrade.gradeno,
    .help = "vehicle_codes",
    .modeless = true,
};

// The list bears the name of the code column, while the table is st::currency. The date of the
// last change is shown but cannot be typed here.
const CodeList curtype{
    .name = "curtype",
    .caption = "幣別資料建立",
    .rightsKey = RightsKey{1, 7},
    .view = st::cur_v,
    .columns = {{st::currency.curtype, "幣別代號"},
                field(st::currency.exrate, "匯        率").digits(10, 4),
                {st::currency.curname, "幣別名稱"},
                field(st::currency.datadate, "更新日期").readOnly()},
    .required = {st::currency.curtype},
    .unique = &st::currency.curtype,
    .help = "CH09",
};

// The customer form offers these codes as choices and shows the name that belongs to the chosen
// one.
const CodeList sales{
    .name = "sales",
    .caption = "業務員資料建立",
    .rightsKey = RightsKey{2, 7},
    .view = st::sales_v,
    .columns = {{st::sales.salesno, "業務代號"}, {st::sales.salesname, "業 務 名 稱"}},
    .required = {st::sales.salesno},
    .unique = &st::sales.salesno,
    .help = "CH07",
};

const CodeList colortype{
    .name = "colortype",
    .caption = "顏色資料建立系統",
    .rightsKey = RightsKey{1, 11},
    .view = rv::colortype_v,
    .columns = {{rv::colortype.colorno, "顏色代號"}, {rv::colortype.colorname, "顏色"}},
    .required = {rv::colortype.colorno},
    .unique = &rv::colortype.colorno,
    .help = "vehicle_codes",
    .modeless = true,
};

// Only the code is required, so the name and the remark may stay blank.
const CodeList risktype{
    .name = "risktype",
    .caption = "險種資料建立系統",
    .rightsKey = RightsKey{1, 12},
    .view = rv::risktype_v,
    .columns = {{rv::risktype.rtypeno, "險種代號"},
                {rv::risktype.rtypename, "險種名稱"},
                {rv::risktype.rem, "險種備註"}},
    .required = {rv::risktype.rtypeno},
    .unique = &rv::risktype.rtypeno,
    .help = "vehicle_codes",
    .modeless = true,
};

// The constant cannot be called carkind, because the class below has that name. The class is
// registered under the name and rights given here.
const CodeList vehicleKinds{
    .name = "carkind",
    .caption = "車輛類別建立系統",
    .rightsKey = RightsKey{1, 9},
    .view = rv::carkind_v,
    .columns = {{rv::carkind.ckdno, "車輛代號"},
                {rv::carkind.ckdname, "車輛種類"},
                field(rv::carkind.carchktype, "驗車方式").chars(8)},
    .required = {rv::carkind.ckdno},
    .unique = &rv::carkind.ckdno,
    .help = "vehicle_codes",
    .modeless = true,
};

class carkind : public CodeListScreen {
public:
    explicit carkind(const Opening& opening) : CodeListScreen(opening, vehicleKinds)
    {
        // The notes explain the values 1 to 3 of the inspection column and must stay in step with
        // the range that beforeSave accepts.
        setForm(Stack{grid, Group{"驗車方式", note("[1]滿五年一年一次,十年以上一年二次."),
                                  note("[2]每年一次,五年以上一年二次."), note("[3]每年一次.")}});
    }

private:
    // A rule outside 0 to 3 is turned into 0 instead of being refused, so 4 or -1 is saved as 0
    // while 2 stays.
    void beforeSave() override
    {
        for (Row& kind : rows)
            if (const int rule = kind[rv::carkind.carchktype]; rule < 0 || rule > 3)
                kind.set(rv::carkind.carchktype, 0);
    }
};

// The tick in updmark chooses the oils that are later copied to the parts.
const CodeList oils{
    .name = "caroil",
    .caption = "機油資料建立系統",
    .rightsKey = RightsKey{1, 10},
    .view = rv::caroil_v,
    .columns = {{rv::caroil.oilno, "機油代號"},
                {rv::caroil.oilname, "機油名稱"},
                {rv::caroil.unit, "單位"},
                field(rv::caroil.updmark, "更新").tick()},
    .required = {rv::caroil.oilno},
    .unique = &rv::caroil.oilno,
    .help = "vehicle_codes",
    .modeless = true,
};

// Adds two actions to the plain grid: marking all oils, offered while editing, and copying the
// marked ones to the parts, offered while browsing. The copy is given only the store and not the
// grid's rows, so it works from marks that have been saved.
class caroil : public CodeListScreen {
public:
    explicit caroil(const Opening& opening) : CodeListScreen(opening, oils)
    {
        grid.addButton(button("", [this] { markAll(); }).icon("checklist").tip("整批選擇").whileEditing());
        setForm(Stack{
            grid, Across{button("更新零件", [this] { copyToParts(); }).icon("part").key('G').whileBrowsing(),
                         note("將勾選「更新」的機油寫入零件檔")}});
    }

private:
    /// All take the opposite of the current row's mark.
    void markAll()
    {
        // Read before the loop, which changes the current row as well. If the current oil is
        // marked, all marks are cleared; if it is unmarked, or there is no current row, all are
        // set.
        const bool wasMarked = grid.current() && (*grid.current())[rv::caroil.updmark] == 1;
        for (Row& oil : rows)
            oil.set(rv::caroil.updmark, wasMarked ? 0 : 1);
        grid.goTo(0);
    }

    void copyToParts()
    {
        // The parts table stays in use until the function returns, so it is held during the whole
        // copy.
        const TableUse parts = openfile(installation(), st::goods);
        // The number of marked oils picks the message, and 0 reports that there was nothing to
        // update.
        msgbox(copyMarkedOilsToParts(store()) > 0 ? "S更新完成!" : "S無實際更新資料!");
        grid.goTo(0);
    }
};

} // namespace

// The two classes take name and rights from their lists, so each is written in one place.
WORKSHOP_SCREENS(masters_code_lists)
{
    registry.declare(ctmgrade, curtype, sales, colortype, risktype);
    registry.add<carkind>(vehicleKinds.name, vehicleKinds.rightsKey);
    registry.add<caroil>(oils.name, oils.rightsKey);
}

} // namespace workshop

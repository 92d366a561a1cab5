// The small tables of the parts side (kinds, warehouses, shelves, units), and the lists that pick from them.
#include "framework/code_list.h"
#include "framework/pick_list.h"
#include "framework/registry.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

// The first column is the running number of the row; only the name of the kind has to be filled
// in.
const CodeList gkind{
    .name = "gkind",
    .caption = "產品類別建立系統",
    .rightsKey = RightsKey{1, 3},
    .view = st::gkind_v,
    .columns = {{st::gkind.line_no, "項次"}, {st::gkind.kindno, "類 別 名 稱 "}},
    .required = {st::gkind.kindno},
    .help = "CH06",
};

// The code must be unique because other tables refer to a warehouse by it, and transferSlip()
// looks up the name with it.
const CodeList stock{
    .name = "stock",
    .caption = "庫別資料建立",
    .rightsKey = RightsKey{1, 5},
    .view = st::stock_v,
    .columns = {{st::stock.stno, "庫別代號  "}, {st::stock.stname, "庫   別   名   稱"}},
    .required = {st::stock.stno},
    .unique = &st::stock.stno,
    .help = "CH08",
};

// Unlike the other lists here, this one is modeless.
const CodeList sstock{
    .name = "sstock",
    .caption = "儲位資料建立系統",
    .rightsKey = RightsKey{1, 6},
    .view = st::sstock_v,
    .columns = {{st::sstock.sstno, "儲位代號"}, {st::sstock.sstname, "儲位"}},
    .required = {st::sstock.sstno},
    .help = "sstock",
    .modeless = true,
};

const CodeList gunit{
    .name = "gunit",
    .caption = "產品單位建立系統",
    .rightsKey = RightsKey{1, 4},
    .view = st::gunit_v,
    .columns = {{st::gunit.line_no, "項次"}, field(st::gunit.unit, "單 位 名 稱 ").chars(24)},
    .required = {st::gunit.unit},
    .help = "gunit",
};

// Each row reads as an equation across its columns, with a fixed sign in the middle that belongs
// to no field: 1 in pquan2 and 12 in pquan1 say that 1 sales unit equals 12 stock units. Both
// units are chosen from those kept in gunit, and neither may be blank.
const CodeList unitchg{
    .name = "unitchg",
    .caption = "產品單位換算建立系統",
    .view = st::unitchg_v,
    .columns = {{st::unitchg.line_no, "項次"},
                {st::unitchg.pquan2, "銷貨值"},
                field(st::unitchg.punit1, "銷貨單位").choices(st::gunit.unit),
                shown("*", [] { return QString("="); }).width(1),
                {st::unitchg.pquan1, "庫存值"},
                field(st::unitchg.unit, "庫存單位").choices(st::gunit.unit)},
    .required = {st::unitchg.punit1, st::unitchg.unit},
    .help = "gunit",
};

// Shows the same two columns as the stock list above, but only to choose from.
const PickList seekstock{
    .name = "seekstock",
    .caption = "庫別選擇視窗",
    .source = st::stock_sv,
    .columns = {{st::stock.stno, "庫別代號"}, {st::stock.stname, "庫別名稱"}},
};

const PickList seekgunit{
    .name = "seekgunit",
    .caption = "單位基本資料查詢視窗",
    .source = st::gunit_sv,
    .columns = {{st::gunit.unit, "單位名稱"}},
};

} // namespace

WORKSHOP_SCREENS(parts_code_lists)
{
    // The lists are local to this unit, so the registry is the only way for other screens to reach
    // them. A new list has to be added here as well.
    registry.declare(gkind, stock, sstock, gunit, unitchg, seekstock, seekgunit);
}

} // namespace workshop

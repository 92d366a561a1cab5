/*
 * Declares the lists and search windows in which parts, warehouse stock and unit conversions are
 * looked up. Most are plain data: a source, columns and captions, opened by their registered name
 * from boxes elsewhere. Those that other files use directly stand outside the unnamed namespace.
 * looksqty is the one function that opens a list itself, after checking that there is something to
 * show.
 */
#include "parts/screens/part_lists.h"

#include "framework/browse_list.h"
#include "framework/registry.h"
#include "framework/search_window.h"
#include "parts/rules/part.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

const auto& part = st::goods;
const auto& conversion = st::unitchg;

/// Each model is stored with a comma behind it, so that the next one can be appended; the list shows none
/// after the last.
Input carModels()
{
    return shown("適用車型",
                 [](const Row& row) {
                     // The text is cut to 100 characters first and tidied afterwards, so a long
                     // list may end in the middle of a model. The loop is needed because commas
                     // and blanks can alternate at the end: `A,B, ,` loses a comma, a blank and
                     // another comma to become `A,B`.
                     QString models = row[part.carrem].left(100).simplified();
                     while (models.endsWith(',') || models.endsWith(' '))
                         models.chop(1);
                     return models;
                 })
        .chars(18);
}

QString nameAndSpecification(const Row& row)
{
    // Both parts are trimmed so that padding does not push the specification out of sight. With no
    // specification the text ends in a single blank.
    return row[part.goodname].trimmed() + ' ' + row[part.spec].trimmed();
}

// Boxes for a part number refer to this list by name in their lookups, so the name must stay as it
// is. Its rows come from `goods_sv`, while the columns are named through `st::goods`.
const PickList seekgood{
    .name = "seekgood",
    .caption = "貨品查詢視窗",
    .source = st::goods_sv,
    .columns = {field(part.goodno, "貨品代號").chars(16),
                shown("貨品名稱／貨品規格", nameAndSpecification).chars(40),
                {part.unit, "單位"},
                field(part.quantity, "目前庫存量").quantity(),
                carModels()},
};

// Shows the results of `goodsfmt` below, and reads the parts table itself.
const PickList lookgood{
    .name = "lookgood",
    .caption = "貨品資料瀏覽視窗",
    .source = part,
    .columns = {field(part.goodno, "貨品代號").chars(16),
                {part.goodname, "貨品名稱"},
                field(part.spec, "規     格").chars(18),
                {part.supno, "主供應商"},
                field(part.sgoodno, "原廠貨號").chars(16),
                field(part.gbarcode, "條碼編號").chars(16),
                carModels()},
};

// The boxes do not all match alike: the part number by its beginning, the texts by any portion,
// and the supplier by all of its parts, listed in order of part number.
const SearchWindow goodsfmt{
    .name = "goodsfmt",
    .caption = "貨品查詢視窗",
    .criteria = {firstWith(field(part.goodno, "貨品代號").lookup("seekgood", part.goodno)),
                 containing(field(part.goodname, "貨品名稱").chinese()),
                 containing(field(part.spec, "規        格")),
                 allWith(field(part.supno, "主供應商").lookup("seeksup", st::sup.supno), part.goodno),
                 containing(field(part.sgoodno, "原廠貨號").width(25)),
                 containing(field(part.gbarcode, "條碼編號"))},
    .list = lookgood,
    .oneBoxAtATime = true,
    .nothingFound = "W查無此資料",
};

// The supplier is looked up for each part because the supplier's name is among the columns and is
// not stored with the part. The source takes an argument, as its type requires, but does not use
// it.
const BrowseList lookgoodbrs{
    .name = "lookgoodbrs",
    .caption = "貨品基本資料瀏覽",
    .source = [](const QString&) { return from(part).lookUp(st::sup.supno, part.supno); },
    .columns = {field(part.goodno, "貨品代號").chars(16),
                {part.goodname, "貨  品  名  稱"},
                field(part.spec, "貨  品  規  格").chars(18),
                {part.unit, "單位"},
                field(part.listprice, "標準售價").price(),
                field(part.quantity, "目前庫存").quantity(),
                field(part.safeqty, "安全庫存").quantity(),
                field(part.stocks, "存放位置").chars(10),
                field(part.cost, "平均成本").price().cost(),
                field(part.scost, "標準成本").price().cost(),
                {part.supno, "主供應商"},
                {st::sup.supname, "廠商名稱"},
                {part.model, "廠牌"},
                {part.size1, "型別"},
                field(part.gbarcode, "條碼編號").chars(16),
                field(part.sgoodno, "原商貨號").chars(16),
                {part.lastin, "最近入庫日"},
                {part.lastout, "最近出庫日"},
                {part.kindno, "類別"}},
    .sorts = {{"貨品代號", part.goodno},
              {"貨品名稱", part.goodname},
              {"規格", part.spec},
              {"主供應商", part.supno},
              {"原廠貨號", part.sgoodno},
              {"條碼編號", part.gbarcode}},
};

// Registered as `looksqty`, the name that the function further down has in the code. The source
// takes a part number and uses the same query as that function.
const PickList warehouseStock{
    .name = "looksqty",
    .caption = "分倉庫存查詢",
    .source = [](const QString& goodno) { return stockByWarehouse(goodno); },
    .columns = {{st::dgoods.stno, "庫別代號"}, field(st::dgoods.quantity, "分倉庫存").quantity()},
};

} // namespace

// Stands outside the unnamed namespace because the part search window picks from it when several
// parts match.
const PickList lookgetg{
    .name = "lookgetg",
    .caption = "貨品資料瀏覽視窗",
    .source = part,
    .columns = {field(part.goodno, "貨品代號").chars(16),
                {part.goodname, "貨品名稱"},
                field(part.spec, "規     格").chars(18),
                {part.supno, "主供應商"},
                carModels(),
                field(part.sgoodno, "原廠貨號").chars(16),
                field(part.gbarcode, "條碼編號").chars(16),
                field(part.quantity, "目前庫存").quantity()},
};

// The columns read as an equation, with a fixed sign in the middle. A row with pquan2 1, punit1
// `box`, pquan1 12 and unit `pc` shows as 1 box = 12 pc, so the order of the columns matters.
const PickList lookunchg{
    .name = "lookunchg",
    .caption = "換算單位資料轉帳瀏覽視窗",
    .source = st::unitchg_v,
    .columns = {{conversion.pquan2, "銷貨值"},
                {conversion.punit1, "銷貨單位"},
                shown("*", [] { return QString("="); }).width(1),
                {conversion.pquan1, "庫存值"},
                {conversion.unit, "庫存單位"}},
};

// Uses the same source as `lookunchg`, but shows the bare values without the stock unit.
const PickList lookunitchg{
    .name = "lookunitchg",
    .caption = "單位換算瀏覽視窗",
    .source = st::unitchg_v,
    .columns = {{conversion.punit1, "銷貨單位"},
                {conversion.pquan1, "子換算值"},
                {conversion.pquan2, "母換算值"}},
};

void looksqty(Screen& opener, const QString& goodno)
{
    // One query serves both the check and the list, so the two cannot disagree about which rows
    // count.
    const Query rows = stockByWarehouse(goodno);
    // A part without warehouse rows gets a message instead of an empty list. What is picked is not
    // used, since the list is only for looking.
    if (opener.store().exists(rows))
        warehouseStock.pick(opener, rows);
    else
        opener.msgbox("S 無分倉庫存");
}

WORKSHOP_SCREENS(parts_part_lists)
{
    // Lists that are opened by name have to be named here as well; defining the constant alone
    // does not register it.
    registry.declare(seekgood, lookgood, goodsfmt, lookgoodbrs, lookgetg, warehouseStock, lookunchg,
                     lookunitchg);
}

} // namespace workshop

/*
 * Holds the whole main menu as one constant tree and answers questions about it. Pads contain
 * entries, and an entry that has entries of its own is a sub-menu. The menu bar, the pop-up, the
 * maintenance at the start and the list of users' rights all draw on this tree, so a change here
 * reaches each of them. menuEntryOf looks at the direct entries of the pads, while menuFunctions
 * goes down into the sub-menus as well.
 */
#include "shell/menu_table.h"

#include "core/big5.h"
#include "core/error.h"
#include "schema/trade/users.h"

#include <QKeySequence>

namespace workshop {
namespace {

// Takes the entry by value and returns the changed copy, so a row can be wrapped where it stands
// in the table. The entry then follows the one above without a separator, as the units of parts
// follow the kinds of parts.
MenuEntry joined(MenuEntry entry)
{
    entry.lineAbove = false;
    return entry;
}

// These entries share the screen "advmark" and differ in page and key, so the right to each page
// can be given separately. With key {10, 7} and page 2, choosing the entry opens "advmark" with
// the value "2".
MenuEntry settingsPage(const QString& prompt, RightsKey key, int page)
{
    return {.prompt = prompt, .screen = "advmark", .key = key, .page = page};
}

} // namespace

QString MenuEntry::hotKeyName() const
{
    // Qt::Key_unknown marks an entry without a hot key and must be caught here, since it is no key
    // to be named. Qt::Key_F3 gives "F3".
    return hotKey == Qt::Key_unknown ? QString() : QKeySequence(hotKey).toString();
}

// Built at the first call and never changed afterwards. Callers keep references to single entries
// in their menu actions and shortcuts, so the table must stay constant and must not be returned as
// a copy.
const std::vector<MenuEntry>& menuPads()
{
    // A row without field names gives prompt, screen, key, command and hot key, in that order. The
    // keys are written out and not counted from the position, so moving a row within its pad
    // leaves the stored rights valid, whereas renumbering a key would attach them to another
    // function. The numbers need not be continuous: {11, 10} is followed by {11, 12}. The order of
    // the pads matters too, because crmmenu picks the seventh by its position. An entry without a
    // screen, such as Help or Exit, has no key and is open to everybody.
    static const std::vector<MenuEntry> pads{
        {.prompt = "參考檔案",
         .entries =
             {
                 {"客戶等級建立系統", "ctmgrade", {1, 1}},
                 {"維修部門建立系統", "rvdept", {1, 2}},
                 {"零件類別建立系統", "gkind", {1, 3}},
                 joined({"零件單位建立系統", "gunit", {1, 4}}),
                 {"分倉庫別建立系統", "stock", {1, 5}},
                 joined({"儲位資料建立系統", "sstock", {1, 6}}),
                 {"幣別資料建立系統", "curtype", {1, 7}},
                 {"廠牌車型建立系統", "carmodel", {1, 8}},
                 {"車輛類別建立系統", "carkind", {1, 9}},
                 {"機油資料建立系統", "caroil", {1, 10}},
                 {"顏色資料建立系統", "colortype", {1, 11}},
                 {"險種資料建立系統", "risktype", {1, 12}},
                 {"保險公司建立系統", "risksup", {1, 13}},
             }},
        {.prompt = "基本資料",
         .entries =
             {
                 {"車輛車籍資料管理系統", "ctmr", {2, 1}, MenuEntry::Open, Qt::Key_F3},
                 {"零件基本資料管理系統", "goods", {2, 2}},
                 {"廠商基本資料管理系統", "sup", {2, 3}},
                 {"客戶基本資料管理系統", "ctm", {2, 4}},
                 {"客戶郵寄標籤列印系統", "plabelc", {2, 5}},
                 {"貨品標籤列印處理系統", "plabelg", {2, 6}},
                 {"業務基本資料建立系統", "sales", {2, 7}},
                 {"貨品條碼列印處理系統", "plabelg2", {2, 8}},
             }},
        {.prompt = "進廠維修",
         .entries =
             {
                 {"車輛維修管理系統", "outrv", {3, 1}, MenuEntry::Open, Qt::Key_F4},
                 {"出廠結帳處理系統", "outpay", {3, 2}},
                 {"期間維修明細報表", "pdayrvo", {3, 3}},
                 {"車輛期間維修明細", "pdayrvc", {3, 4}},
                 {"期間零件維修明細", "pdayrvp", {3, 5}, MenuEntry::Open, Qt::Key_F5},
                 {"期間維修毛利明細", "prvprofit", {3, 6}},
                 {"員工期間業績明細", "pdayrvs", {3, 7}},
             }},
        {.prompt = "應收帳款",
         .entries =
             {
                 {"客戶應收對帳單總計表", "pctmderv", {4, 1}},
                 {"應收沖帳資料管理系統", "cashinrv", {4, 2}},
                 {"期間客戶收款明細報表", "pdaycic", {4, 3}},
                 {"客戶應收對帳單明細表", "pctmderv2", {4, 4}},
             }},
        {.prompt = "進貨管理",
         .entries =
             {
                 {"進貨資料管理系統", "input", {5, 1}, MenuEntry::Open, Qt::Key_F6},
                 {"進貨退出管理系統", "inpback", {5, 2}},
                 {"期間進貨明細報表", "pdayia", {5, 3}},
                 {"期間貨品進貨明細", "pdayig", {5, 4}},
                 {"期間進退明細報表", "pdayib", {5, 5}},
             }},
        {.prompt = "應付帳款",
         .entries =
             {
                 {"應付對帳單明細表", "psupde", {6, 1}},
                 {"應付對帳單總計表", "psupde3", {6, 2}},
                 {"應付沖帳管理系統", "cashout", {6, 3}},
                 {"期間付款沖帳明細", "pdaysis", {6, 4}},
             }},
        {.prompt = "客服作業",
         .entries =
             {
                 {"保險到期清單", "priskexp", {7, 1}},
                 {"驗車到期清單", "pverfcar", {7, 2}},
                 {"保養到期清單", "prexpdate", {7, 3}},
                 {"久未回廠清單", "puncarback", {7, 4}},
                 {"客戶生日清單", "pctmbrd", {7, 5}},
             }},
        {.prompt = "統計分析",
         .entries =
             {
                 {"期間進貨貨品總計報表", "ptdayi", {8, 1}},
                 {"應收帳款總計分析報表", "ptctmderv", {8, 2}},
                 {"應付帳款統計分析報表", "ptsupde", {8, 3}},
                 {"員工業績統計分析報表", "psoutot", {8, 4}},
                 {"期間車輛維修費用統計", "pcarfixc", {8, 5}},
                 {"年度月份營運分析報表", "pwyear", {8, 6}},
             }},
        {.prompt = "庫存分析",
         .entries =
             {
                 {"貨品庫存資料明細報表", "pgqty", {9, 1}},
                 {"貨品分倉庫存明細報表", "pdgqty", {9, 2}},
                 {"貨品進出狀況明細報表", "pgio", {9, 3}},
                 {"貨品庫存總值明細表", "pdgtot", {9, 4}},
                 {"貨品安全庫存明細表", "pgsaftqty", {9, 5}},
             }},
        {.prompt = "選購精靈",
         .entries =
             {
                 {"精靈參數設定", "advmark", {10, 1}},
                 {.prompt = "待辦精靈模組",
                  .entries = {settingsPage("待辦精靈參數設定", {10, 3}, 1),
                              {"待辦事項建立系統", "wkmsg", {10, 4}},
                              {"期間待辦事項明細", "pdwkmsg", {10, 5}}}},
                 {.prompt = "來電精靈模組",
                  .entries = {settingsPage("來電精靈設定處理", {10, 7}, 2),
                              {"留言記錄管理系統", "svevent", {10, 8}},
                              {"期間留言記錄明細", "pdaymsg", {10, 9}}}},
                 {.prompt = "簡訊精靈模組",
                  .entries = {settingsPage("簡訊精靈參數設定", {10, 11}, 3),
                              {"客戶整批簡訊發送", "smsgctm", {10, 12}},
                              {"廠商整批簡訊發送", "smsgsup", {10, 13}}}},
                 {.prompt = "郵件精靈模組",
                  .entries = {settingsPage("郵件精靈參數設定", {10, 15}, 4),
                              {"客戶整批郵件發送", "mailctm", {10, 16}},
                              {"廠商整批郵件發送", "mailsup", {10, 17}}}},
                 {.prompt = "保養程序精靈",
                  .entries = {settingsPage("保養程序參數設定", {10, 19}, 5),
                              {"保養程序管理系統", "rvsop", {10, 20}}}},
                 {.prompt = "提醒精靈模組",
                  .entries = {settingsPage("提醒精靈參數設定", {10, 22}, 6),
                              {"提醒作業處理系統", "hintform", {10, 23}}}},
                 {.prompt = "估價精靈模組",
                  .entries = {settingsPage("估價精靈參數設定", {10, 25}, 7),
                              {"維修估價管理系統", "quotrv", {10, 26}},
                              {"期間估價明細報表", "pdayquotrv", {10, 27}}}},
                 {.prompt = "調撥精靈模組",
                  .entries = {settingsPage("調撥精靈參數設定", {10, 29}, 8),
                              {"貨品調撥管理系統", "tran", {10, 30}},
                              {"期間調撥明細報表", "pdstno", {10, 31}}}},
                 {.prompt = "澄岳介接模組", .entries = {settingsPage("澄岳介接參數設定", {10, 32}, 9)}},
             }},
        {.prompt = "系統維護",
         .entries =
             {
                 {"系統資料索引", "autondx", {11, 1}},
                 {"片語資料建立", "phrase", {11, 2}},
                 {"系統密碼設定", "setpass", {11, 3}, MenuEntry::Password},
                 {"維修參數設定", "setrvmark", {11, 4}},
                 {"公司抬頭設定", "settitle", {11, 5}},
                 {"系統資料檢核", "chkqty", {11, 6}},
                 joined({"單據單號調整", "chgtradeno", {11, 7}}),
                 {"全省地址維護", "addredit", {11, 8}},
                 {"資料備份處理", "pbackup", {11, 9}},
                 joined({"資料還原處理", "preduce", {11, 10}}),
                 {"帳款資料檢核", "chkall", {11, 12}},
                 {.prompt = "系統操作說明", .command = MenuEntry::Help},
                 joined({"軟體版本說明", "versview", {11, 13}}),
                 {.prompt = "結束系統作業", .command = MenuEntry::Exit},
             }},
    };
    return pads;
}

// Sub-menus are not searched: "autondx" gives the entry with key {11, 1}, but "hintform" throws
// although a sub-menu offers it. For "advmark" the result is the direct entry {10, 1}, which has
// no page. The name must not be empty, because sub-menu entries have an empty screen and would
// match.
const MenuEntry& menuEntryOf(const QString& screen)
{
    for (const MenuEntry& pad : menuPads())
        for (const MenuEntry& entry : pad.entries)
            if (entry.screen == screen)
                return entry;
    // A screen missing from the table is a mistake in the program and not in the input, hence
    // Error and not Refusal.
    throw Error("No menu entry opens " + screen);
}

// Walks the tree depth first, so the rows come out in the order in which the menu shows them. A
// sub-menu yields no row of its own; its prompt only lengthens the note of the entries below it.
FunctionList menuFunctions()
{
    FunctionList functions;
    // A std::function with its type written out, because the lambda calls itself by name. It
    // captures by reference, which is enough as it runs only within this call.
    const std::function<void(const MenuEntry&, const QString&)> walk = [&](const MenuEntry& menu,
                                                                           const QString& where) {
        // Entries whose key has pad 0, such as Help and Exit, are left out, as there is no right
        // to give. The entry with key {10, 8} gets menucol 10, menurow 8 and the note
        // "選購精靈/來電精靈模組", cut to the width of the rem column.
        for (const MenuEntry& entry : menu.entries) {
            if (!entry.entries.empty())
                walk(entry, where + "/" + entry.prompt);
            else if (entry.key.pad != 0)
                functions.push_back({.funno = funnoOf(entry.key),
                                     .funname = entry.prompt,
                                     .menucol = entry.key.pad,
                                     .menurow = entry.key.bar,
                                     .rem = big5::left(where, st::useritem.rem.width())});
        }
    };
    // The note starts with the pad's prompt, so an entry directly on a pad has that prompt alone.
    for (const MenuEntry& pad : menuPads())
        walk(pad, pad.prompt);
    return functions;
}

} // namespace workshop

/*
 * Describes the ledger's parameter form as data: three pages of fields, tied to options or
 * Settings members and gathered in one sheet object. Small functions build the pages once, when
 * the sheet is initialised, and beforeSave tidies the typed folders and disk in the draft. The
 * options set here steer other ledger code, such as the closing, which reads the inventory method,
 * the date format and the account heads.
 */
#include "ledger/rules/ledger_parameters.h"

#include "common/options/general.h"
#include "common/options/ledger.h"
#include "common/options/reports.h"
#include "common/options/slips.h"
#include "common/parameter_draft.h"

namespace workshop::ledger {
namespace {

// The order of the captions decides what is kept: with "否" first, "是" is kept as "1". This list
// puts "是" first, so it cannot stand in for the other order.
const QStringList yesNo{"是", "否"};

/// Four boxes of one digit each, and the main account's "-000" behind them.
ParameterLine headLine(TextOption head, const QString& caption)
{
    ParameterLine line;
    for (int digit = 0; digit < head.width; ++digit) {
        // Each box edits one character of the same stored text: a head at position 20 with width 4
        // gets boxes at 20, 21, 22 and 23.
        ParameterRow row =
            textField(TextOption{head.string, head.position + digit, 1}, digit == 0 ? caption : QString());
        // The ending is only shown, not stored; headAccount adds it when it reads the digits.
        if (digit == head.width - 1)
            row = row.withHint("－000");
        line.push_back(row);
    }
    return line;
}

ParameterPage firstPage()
{
    // A choice is kept by its place among the captions, so inserting one in the middle would
    // change the meaning of values already kept. Choice [05] decides whether closeLedger demands
    // inventory values and an end date, and [01] how it writes the year in the history.
    return {
        "會計系統設定(一)",
        {{.lines =
              {{optionGroup(option::dateFormat, "[01]日期型態", {"台灣年", "月日年", "年月日", "日月年"})},
               {colourField("[02]背景顏色")},
               {settingField(&Settings::_xTemppath, "[03]暫存目錄", 20)},
               {spinner(option::ledgerDecimals, "[04]金額小數位數", 0, 4).withHint("位(0..4)")},
               {optionGroup(option::periodicInventory, "[05]盤點種類", {"永續盤存", "定期盤存"})},
               {optionGroup(option::voucherNumbering, "[06]傳票號碼",
                            {"年月+流水號", "自行輸入", "年月日+流水號", "年月日+流水號(年2碼)"})
                    .stackedOptions()},
               {optionGroup(option::voucherForm, "[07]傳票列印",
                            {"不套表(10行)", "套表(10行)LT", "A5(橫)", "A4"})},
               // "是" is kept as "1", which is what the trial balance and the income statement act on.
               {optionGroup(option::trialInventoryAdjustment, "[08]試算表增加商品存貨科目", {"否", "是"})},
               {optionGroup(option::trialBeforeClosing, "[09]試算表出現結轉前", yesNo)},
               {optionGroup(option::incomeKeepsClosingVouchers, "[10]損益表出現結轉後", {"否", "是"})},
               {optionGroup(option::ownAccountHeads, "[11]科目預設值", {"指定科目預設值", "可修改預設值"})}},
          .column = 0},
         {.lines =
              {{optionGroup(option::voucherUnruled, "[13]傳票列印", {"劃橫線", "無橫線"})},
               {optionGroup(option::skipEmptyLedgers, "[14]分類帳", {"印空帳", "不印空帳"})},
               {optionGroup(option::statementsUnruled, "[15]財務報表", {"劃直線", "不劃直線"})},
               {optionGroup(option::journalZeroShown, "[16]日記帳及分類帳金額為零時是否列印空白", yesNo)},
               {optionGroup(option::mainMemo, "[17]傳票管理系統中主要摘要處理方式",
                            {"不顯示", "顯示+預設資料", "顯示+不預設"})},
               {optionGroup(option::voucherLineCleanUp, "[18]處理傳票方式",
                            {"科目代號=空白 或 借貸金額=0 時，刪除", "科目代號=空白 且 借貸金額=0 時，不刪除",
                             "科目代號<>空白 且 借貸金額=0 時，不刪除"})
                    .stackedOptions()},
               {optionGroup(option::offerDifference, "[19]輸入傳票資料時，借貸金額是否自動計算",
                            {"自行輸入", "自動計算"})},
               {optionGroup(option::copyKeepsCursor, "[20]傳票管理系統複製資料時，游標位置",
                            {"移至新項次上", "停留在原項次上"})},
               {textField(option::memoCopyMark, "[21]傳票摘要複製符號")},
               {optionGroup(option::rightsOn, "[22]密碼檢查", {"不使用", "啟動密碼"})},
               {optionGroup(option::perUserLogin, "[23]使用者密碼方式", {"單一", "多組"})},
               {settingField(&Settings::_xBkdisk, "[24]備份磁碟", 16).withHint("[例如 C ]")},
               {settingField(&Settings::_xBkdir, "備份目錄", 16).withHint("[例如 VA_ZURU ]")}},
          .column = 1}}};
}

ParameterPage accountsPage()
{
    // Choice [11] of the first page limits these heads: while the built-in ones are in force,
    // headAccount ignores the digits typed here for statements. The closing uses them even then,
    // and falls back only where they are blank or 0000.
    return {"會計系統設定(二)",
            {{.title = "科目名稱 / 科目代號",
              .lines = {headLine(option::inventoryHead, "[01]商品存貨"),
                        headLine(option::currentProfitHead, "[02]本期損益"),
                        headLine(option::priorProfitHead, "[03]上期損益"),
                        headLine(option::salesHead, "[04]出        貨"),
                        headLine(option::costOfSalesHead, "[05]銷貨成本"),
                        headLine(option::openingStockHead, "[06]期初存貨"),
                        headLine(option::purchasesHead, "[07]進       貨"),
                        headLine(option::closingStockHead, "[08]期末存貨")}}}};
}

ParameterPage postingPage()
{
    // Each tax source pairs with the part number under it, which belongs to the choice "依據貨號".
    return {
        "自動分錄系統設定",
        {{.lines = {{optionGroup(option::postingOnDocumentDate, "[01]傳票日期", {"依輸入日", "依單別日"})},
                    {optionGroup(option::postingConvertsCurrency, "[02]匯率轉換", {"不轉", "轉換"})},
                    {optionGroup(option::inputTaxByPart, "[03]進項稅額來源", {"進貨單", "依據貨號"})},
                    {textField(option::inputTaxPart, "進項稅額貨號").withHint("(10個字元)")},
                    {optionGroup(option::outputTaxByPart, "[04]銷項稅額來源", {"銷貨單", "依據貨號"})},
                    {textField(option::outputTaxPart, "銷項稅額貨號").withHint("(10個字元)")}}}}};
}

void beforeSave(ParameterDraft& draft, const Installation&)
{
    // An empty scratch folder keeps the one in force; one typed gets its closing backslash.
    QString& folder = draft.at(&Settings::_xTemppath).text;
    // The reference changes the draft itself. Trimming comes first so that an entry of spaces
    // counts as empty.
    folder = folder.trimmed();
    if (folder.isEmpty())
        folder = draft.original()._xTemppath;
    else if (!folder.endsWith('\\') && !folder.endsWith('/'))
        folder += '\\';
    // These two may end up blank; unlike the scratch folder they have no fallback.
    for (QString Settings::*setting : {&Settings::_xBkdisk, &Settings::_xBkdir})
        draft.at(setting).text = draft.at(setting).text.trimmed();
}

} // namespace

// The fixed values concern options that the pages do not show. An option that gains a field on a
// page has to leave that list, or the typed choice and the fixed "0" would compete for the same
// place.
const ParameterSheet setgamark{
    .name = "setgamark",
    .caption = "系統參數設定處理",
    // It switches the login and its kind, so it is opened only with a right of its own.
    .rightsKey = RightsKey{12, 13},
    .scriptName = "Scr_setmark",
    .pages = {firstPage(), accountsPage(), postingPage()},
    .fixedValues = {{placeOf(option::defaultConversion), "0"},
                    {placeOf(option::exportLineType), "0"},
                    {placeOf(option::paperIntoLayouts), "0"},
                    {option::ledgerCleared, "0"},
                    {placeOf(option::secondLedgerLayouts), "0"}},
    .beforeSave = beforeSave,
    .logCommand = "g參數設定",
    .closingMessage = "S系統參數更新完成",
};

} // namespace workshop::ledger

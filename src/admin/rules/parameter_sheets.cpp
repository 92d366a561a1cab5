/*
 * Describes the two system parameter screens, one for the workshop and one for the trading
 * edition, as data: a sheet holds pages, a page groups, a group lines, and a line rows tied to an
 * option, a setting or a counter. Small builders make the rows and groups that both editions
 * share, and one function per page puts them together. What the user changes lives in a
 * ParameterDraft, which the hooks of each sheet adjust after opening and check before saving. The
 * sheets are built during static initialization, so the constants the page functions use must stay
 * defined above them.
 */
#include "admin/rules/parameter_sheets.h"

#include "admin/rules/users_rights.h"
#include "common/installation.h"
#include "common/options/desktop.h"
#include "common/options/general.h"
#include "common/options/labels.h"
#include "common/options/parts.h"
#include "common/options/repair.h"
#include "common/options/reports.h"
#include "common/options/screens.h"
#include "common/options/slips.h"
#include "common/options/trade.h"
#include "common/parameter_draft.h"
#include "core/error.h"
#include "schema/repair/counters.h"
#include "schema/trade/counters.h"
#include "schema/trade/users.h"

namespace workshop {
namespace {

// The texts carry no values of their own, so only their order ties them to what an option stores.
// Swapping two of them changes the meaning of parameters already saved, and a new choice belongs
// at the end.
const QStringList noYes{"否", "是"};
const QStringList withoutWith{"無", "有"};
const QStringList serialOrTyped{"流水號", "自行輸入"};
// The first two modes come in the same order as in serialOrTyped, since both lists serve options
// of the same NumberingMode. A list for a document with fewer modes may drop entries from the end
// but not from the middle.
const QStringList everyNumbering{"流水號", "自定", "年月日", "年月"};
const QStringList slipForms{"標準", "A5(橫式)", "300型"};
// Serves the selling price of both editions and the sales return price. Quotations have a list of
// their own, because their second choice is the last quoted price, not the last sale.
const QStringList partPrices{"依貨品檔標準售價", "依最近銷貨售價", "依盤商價"};
const QStringList purchasePrices{"依貨品檔平均成本", "依最近進貨價格"};
// The range in this text repeats the limits that decimals() gives its spinner, so the two have to
// be changed together.
const QString decimalsHint = "位(0..4)";
const QString namesHint = "(僅能輸入一個中文字或2個英文字)";

ParameterRow decimals(NumberOption option, const QString& caption)
{
    return spinner(option, caption, 0, 4).withHint(decimalsHint);
}

// Returns a whole line, not a row, so the pages list it without the inner braces that a single row
// needs.
ParameterLine priceLevelNames(const QString& caption)
{
    ParameterLine line;
    // Only the first field carries the caption: "[11]盤商價名稱" gives "[11]盤商價名稱(1)", and the other
    // four show just (2) to (5).
    for (int level = 0; level < 5; ++level)
        line.push_back(textField(option::priceLevelNames[level],
                                 (level == 0 ? caption : QString()) + QString("(%1)").arg(level + 1)));
    return line;
}

/// The factors of the multiplying quantity window, a name and its decimals each.
ParameterGroup quantityFactors(const QString& caption, int column)
{
    // The two lines must exist from the start, because the loop reaches them by index and does not
    // append them.
    ParameterGroup group{.title = caption, .lines = std::vector<ParameterLine>(2), .column = column};
    for (int factor = 0; factor < 5; ++factor) {
        // Factors 1 to 3 fill the first line and factors 4 and 5 the second, each as a name
        // followed by its decimals.
        ParameterLine& line = group.lines[factor < 3 ? 0 : 1];
        line.push_back(textField(option::quantityFactors[factor].name, QString("(%1)").arg(factor + 1)));
        // The first two factors may have up to 4 decimals, the other three up to 3.
        line.push_back(spinner(option::quantityFactors[factor].decimals, "小數", 0, factor < 2 ? 4 : 3));
    }
    return group;
}

// One document type's numbering: how its number is made, the letter it starts with and the running
// number. The first two are options, while the last is a field of a counter table, so one line
// edits two different places.
ParameterLine numberingLine(Choice<NumberingMode> mode, TextOption letter, const TextField& counter,
                            const QString& caption, const QStringList& modes)
{
    return {optionGroup(mode, caption, modes), textField(letter, "起始字元"),
            counterField(counter, "目前編號")};
}

/// Five custom fields of a master: a name and whether it is shown.
ParameterGroup ownFields(const QString& title, const OwnFields& fields)
{
    ParameterGroup group{.title = title, .note = "(英文8位)"};
    // The array counts from 0 and the captions from 1, so fields[0] shows as C1 and fields[4] as
    // C5. The name and its check box must come from the same place.
    for (int place = 0; place < 5; ++place)
        group.lines.push_back({textField(fields[place].caption, QString("自定(C%1)").arg(place + 1)),
                               checkBox(fields[place].shown, "顯示")});
    return group;
}

// Shared by the label pages of both editions. Its title holds the fixed number [03], so both pages
// have to leave that number free in their own captions.
ParameterGroup labelLengths()
{
    return {.title = "[03]條碼內容輸出長度設定",
            .lines = {
                {textField(option::labelBarcodeLength, "條碼編號").withHint("最長可設25個字元,至少5個字元")},
                {textField(option::labelNameLength, "貨品名稱").withHint("最長可設40個字元,至少10個字元")},
                {textField(option::labelPriceLength, "單　　價")
                     .withHint("最長可設14個字元(包含小數位數,小數位數參考單價小數)")}}};
}

// The same row stands on the general page of both editions. It is built once here, ahead of the
// sheets, because objects in one source file are initialized in the order of their definitions.
const ParameterRow taxBasis = optionGroup(option::taxBasis, "稅金計算依", {"單據", "明細"});

/// Refuses a login that nobody could pass: users and their passwords, while there are no users.
void refuseLockOut(const ParameterDraft& draft, const Installation& installation)
{
    // Both values come from the draft, so the check judges what is about to be saved and not what
    // is in force. With rights on and a single shared password, or with rights off, the users are
    // not looked at.
    const bool rightsOn = draft.at(placeOf(option::rightsOn)).number == 1;
    const bool perUser = draft.at(placeOf(option::perUserLogin)).number != 0;
    if (rightsOn && perUser)
        checkPerUserLoginPossible(installation.store);
}

/// "00", and for the workshop's screen also two blanks, stand for the default.
void fillDefault(ParameterDraft& draft, NumberOption option, const QString& value, bool blankToo)
{
    // A reference into the draft, so the assignment below changes the value that will be saved.
    QString& text = draft.at(placeOf(option)).text;
    // "00" has to match exactly, while blanks count only when blankToo is set. A reserve of "00"
    // becomes "20" in both editions, but two blanks become "20" only on the workshop's screen.
    if (text == "00" || (blankToo && text.trimmed().isEmpty()))
        text = value;
}

// Brings the typed folder into the form in which it is stored. Both editions call it before
// saving.
void takeScratchFolder(ParameterDraft& draft)
{
    QString& folder = draft.at(&Settings::_xTemppath).text;
    folder = scratchFolderToSave(folder);
}

// ---- The workshop's screen ----

ParameterPage workshopGeneral()
{
    // Two groups without titles, side by side: the second asks for column 1. The choices for the
    // company title on mailing labels start with "是", the reverse of noYes, because the option
    // means "without title" while the caption asks whether the title is printed. Using noYes there
    // would turn the stored meaning round.
    return {
        "一般設定",
        {{.lines =
              {{optionGroup(option::dateFormat, "[01]日期型態", {"台灣年", "月日年", "年月日", "日月年"})},
               {colourField("[02]背景顏色")},
               {settingField(&Settings::_xTemppath, "[03]暫存目錄", 20)},
               {decimals(option::quantityDecimals, "[04]數量小數")},
               {decimals(option::priceDecimals, "[05]單價小數")},
               {decimals(option::amountDecimals, "[06]總價小數")},
               {optionGroup(option::ruling, "[07]進貨單/進退單/請購單", {"劃線", "不劃線", "套表"})},
               {optionGroup(option::unruledReports, "[08]報表格線", {"劃線", "不劃線"})},
               {optionGroup(option::mailingLabelsWithoutTitle, "[09]郵寄標籤是否列印公司抬頭", {"是", "否"})},
               {optionGroup(option::priceLevelsOn, "[10]貨品檔有無盤商價", withoutWith)},
               priceLevelNames("[11]盤商價名稱"),
               {optionGroup(option::foreignCurrencies, "[12]]進貨/進退", {"無幣別", "有幣別"})},
               {textField(option::homeCurrency, "台幣別")}},
          .note = namesHint},
         {.lines = {{optionGroup(option::defaultTaxType, "[13]稅別預設值", {"外加", "內含", "免稅"})},
                    {optionGroup(option::taxMayBeTyped, "稅金是否可輸入", noYes)},
                    {textField(option::defaultTaxRate, "稅率%"),
                     textField(option::ownTaxRate, "稅率自訂啟動[!]")},
                    {taxBasis},
                    {optionGroup(option::rightsOn, "[14]密碼檢查", {"不使用", "啟動密碼"})},
                    {optionGroup(option::perUserLogin, "[15]使用者密碼方式", {"單一", "多組"})},
                    {optionGroup(option::profitWithTax, "[16]統計分析是否含稅金", noYes)},
                    {optionGroup(option::voucherTaxWorkedBack, "[17]二聯式產生傳票時是否反算稅金", noYes)},
                    {textField(option::batchFillReserve, "[18]貨品整批代入預留筆數")},
                    {optionGroup(option::logOn, "[19]異動記錄(銷)", {"不使用", "啟動記錄"})},
                    {textField(option::smsNameLength, "[20]簡訊檔客戶名稱長度")},
                    {optionGroup(option::billingMonthHasFullYear, "[21]帳款月份年份", {"二碼", "四碼"})},
                    {settingField(&Settings::_xBkdisk, "[22]備份磁碟", 16).withHint("[例如 C ]")},
                    {settingField(&Settings::_xBkdir, "備份目錄", 16).withHint("[例如 VA_ZURU ]")},
                    {textField(option::switchKeyboardLayout, "[23]預設注音輸入法啟動功能[!]")},
                    {optionGroup(option::paymentText, "[23]維修單結帳方式是否顯示日期和金額", noYes)},
                    {optionGroup(option::plateSetsOwnersTax, "[24]維修單稅別預設依客戶稅別", noYes)}},
          .column = 1}}};
}

// The factor group below takes its number [09] from the end of this list, and the right-hand group
// goes on from [10]. The numbers are plain text in the captions, so a row added in between means
// renumbering by hand.
ParameterPage workshopOperation()
{
    // The cost rule has three choices here and two on the trading edition's page. The two they
    // share come first and in the same order, so a stored value means the same on both screens.
    std::vector<ParameterLine> left{
        {optionGroup(option::costSource, "[01]單位成本規則",
                     {"依標準成本", "依移動加權平均", "依最近進貨價格"})},
        {optionGroup(option::purchasePriceSource, "[02]進貨單價預設", purchasePrices)},
        {optionGroup(option::purchaseReturnPriceSource, "[03]進退單價預設", purchasePrices)},
        {optionGroup(option::purchaseForm, "[04]進貨單列印格式", slipForms)},
        {optionGroup(option::purchaseReturnForm, "[05]進退單列印格式", slipForms)},
        {optionGroup(option::partsMatchByBarcode, "[06]單據明細輸入時,貨品比對的方式",
                     {"標準", "依貨品條碼編號"})},
        {optionGroup(option::addPartsFromLines, "[07]請購、進貨貨品資料是否線上新增", noYes)},
        {optionGroup(option::quantityAsProduct, "[08]進貨數量輔助輸入視窗", {"三單位式", "相乘式"})}};
    // The left column holds the titled price group and the factors below it, and the untitled
    // group goes to column 1. The history order lists descending first, which fits an option that
    // stands for newest first.
    return {
        "操作設定",
        {{.title = "單據單價/成本參數設定", .lines = left},
         quantityFactors("[09]相乘式名稱", 0),
         {.lines = {{optionGroup(option::showLineCost, "[10]進廠維修單成本欄位", withoutWith)},
                    {optionGroup(option::showLineReceiptDate, "[11]車輛維修單最近入庫日欄位", withoutWith)},
                    {optionGroup(option::showLineWarrantyDate, "車輛維修單廠商保修止日欄位", withoutWith)},
                    {optionGroup(option::costAsSymbols, "顯示符號成本", noYes)},
                    {textField(option::costSymbols, "成本符號").withHint("(０１２３４５６７８９．＋－)")},
                    {optionGroup(option::partNamesMatchFromStart, "[12]維修單貨品名稱查詢方式",
                                 {"模糊查詢", "尾字串模糊查詢"})},
                    {optionGroup(option::orderListStartsAtEnd, "[13]維修單瀏覽預設停留位置",
                                 {"第一筆", "最後一筆"})},
                    {optionGroup(option::historyNewestFirst, "[14]維修歷史依日期排序方式",
                                 {"由大到小", "由小到大"})},
                    {optionGroup(option::priceSource, "[15]維修單單價預設", partPrices).stackedOptions()},
                    {optionGroup(option::showLastCheckItems, "[16]維修單新增是否自動跳出最近一次檢查項目",
                                 noYes)}},
          .column = 1}}};
}

/// The numbering of requests, purchases, returns and payments, on both editions' numbering pages.
ParameterGroup purchaseNumbering()
{
    // The four counters are fields of st::stseqno. Requests and payments offer only a running or a
    // typed number, while purchases and returns can also be numbered by date.
    return {.title = "進貨管理",
            .lines = {numberingLine(option::purchaseRequestNumbering, option::purchaseRequestLetter,
                                    st::stseqno.ppseqno, "[01]請購單號", serialOrTyped),
                      numberingLine(option::purchaseNumbering, option::purchaseLetter, st::stseqno.inpseqno,
                                    "[02]進貨單號", everyNumbering),
                      numberingLine(option::purchaseReturnNumbering, option::purchaseReturnLetter,
                                    st::stseqno.inpbseqno, "[03]進退單號", everyNumbering),
                      numberingLine(option::paymentNumbering, option::paymentLetter, st::stseqno.icashseqno,
                                    "[04]付款單號", serialOrTyped)}};
}

// The page draws on two counter tables: repair orders and their receipts count in rv::rvseqno,
// purchases and parts in st::stseqno. Both tables have a field named ocashseqno, so the prefix
// decides which receipts are meant.
ParameterPage workshopNumbering()
{
    return {"單號設定",
            {purchaseNumbering(),
             {.title = "單號設定",
              .lines = {numberingLine(option::orderNumbering, option::orderLetter, rv::rvseqno.outseqno,
                                      "[01]進廠單號", everyNumbering),
                        numberingLine(option::repairReceiptNumbering, option::repairReceiptLetter,
                                      rv::rvseqno.ocashseqno, "[02]收款單號", serialOrTyped)}},
             {.title = "基本資料",
              .lines = {numberingLine(option::partNumbering, option::partLetter, st::stseqno.goodseqno,
                                      "[01]零件編號", {"流水號", "自定"})}}}};
}

// Only the workshop's page of own fields uses this group. The sheet's afterOpen hook fills the
// folder row when nothing useful is stored, with the same jpg folder that the hint gives as its
// example.
ParameterGroup desktopPictures()
{
    return {.title = "自訂系統圖面",
            .lines = {{optionGroup(option::ownPictures, "[1]自訂系統圖面", noYes)},
                      {textField(option::pictureFolder, "[2]圖檔存放目錄")
                           .withHint("(目錄總長度為40字元,例jpg\\)")},
                      {textField(option::headerPicture, "[3]標頭圖檔名").withHint("(尺寸:808x59)")},
                      {textField(option::logoPicture, "[4]LOGO圖檔名").withHint("(尺寸:219x59)")}},
            .note = "(圖檔名長度10字元含附檔名)",
            .hiddenByBranding = true};
}

ParameterPage workshopOwnFields()
{
    // ownFields() sets no column, so the groups meant for the right-hand side are made first and
    // moved before the page takes them.
    ParameterGroup suppliers = ownFields("廠   商   自   定", option::supplierOwnFields);
    suppliers.column = 1;
    ParameterGroup pictures = desktopPictures();
    pictures.column = 1;
    return {"自定欄位",
            {ownFields("貨   品   自   定", option::ownPartFields),
             ownFields("客   戶   自   定", option::customerOwnFields), suppliers, pictures}};
}

ParameterPage workshopLabels()
{
    // The first two outputs stand in the same order on the trading edition's page, whose third and
    // last choice is the supplier's program. A new printer goes at the end, so that stored choices
    // keep their meaning.
    return {"條碼列印",
            {{.lines = {{optionGroup(option::barcodeSource, "[01]條碼列印採", {"貨品代號", "條碼編號"})},
                        {optionGroup(option::labelOutput, "[02]服務程式採",
                                     {"條碼字型", "LabelView", "Sato(cx400)", "Argox(os-214)",
                                      "Godex(ez1000)", "CSV", "TSC(TTP)", "Brother QL500", "Wincode(C342)"})},
                        {optionGroup(option::labelsByScript, "[02]條碼列印程序檔", {"系統預設", "外部修改"})},
                        {textField(option::labelPrinterName, "[04]條碼列印機安裝名稱")
                             .withHint("(適用:Godex/Tsc)")}},
              .note = "(服務程式因原廠提版本(型號)不同,產生不同列印結果,非本公司軟體問題,須洽原廠)"},
             labelLengths()}};
}

/// What the workshop's screen writes although it does not show it. The trading edition's screen shows most
/// of these; this one writes its value there only where the position holds no digit, and so keeps what was
/// set there.
std::vector<FixedValue> workshopFixedValues()
{
    using enum FixedValue::When;
    // Entries without a third value use FixedValue's own default for when to write. The unit name
    // is the exception in this first block: it gets "0000" only where it is blank, so a name
    // entered on the trading edition's screen stays.
    std::vector<FixedValue> fixed{
        {placeOf(option::defaultConversion), "0"}, {placeOf(option::exportLineType), "0"},
        {placeOf(option::paperIntoLayouts), "0"},  {option::clearedAfterNumbering, "0"},
        {option::blankedBeforeTypes, " "},         {option::mainBeyond400, ""},
        {option::picturesBeyond400, ""},           {option::sixteenthsUnit, "0000", WhereBlank},
    };
    // placeOf() turns a choice or a switch into the TextOption that the loop needs, while the
    // letters are TextOptions already and go in as they are.
    for (const TextOption place :
         {placeOf(option::salesNumbering), placeOf(option::receiptNumbering),
          placeOf(option::quotationPriceSource), placeOf(option::quotationNumbering),
          placeOf(option::salesReturnNumbering), placeOf(option::statementsListSettled),
          option::quotationLetter, placeOf(option::salesSlipForm), option::salesReturnLetter,
          option::salesLetter, option::receiptLetter, placeOf(option::salesReturnPriceSource),
          placeOf(option::sixteenths), placeOf(option::warnBelowSafetyStock), placeOf(option::warnBelowCost),
          placeOf(option::salesReturnBillingMonth), placeOf(option::salesReturnForm)})
        fixed.push_back({place, "0", WhereNotDigit});
    // These are number fields two characters wide, so their filler is "00" and not the single "0"
    // used above.
    for (const NumberOption place : {option::goodsGroupFrom, option::goodsGroupTo, option::sizeFrom,
                                     option::sizeTo, option::quotationLinesPerPage})
        fixed.push_back({placeOf(place), "00", WhereNotDigit});
    return fixed;
}

void beforeWorkshopSave(ParameterDraft& draft, const Installation& installation)
{
    // The refusal comes before any change, so a rejected save leaves the draft as the user typed
    // it.
    refuseLockOut(draft, installation);
    takeScratchFolder(draft);
    // The two backup settings differ only in the member they name, so one loop over member
    // pointers trims both. Blank stays blank here, unlike the scratch folder, which falls back to
    // a default.
    for (QString Settings::*setting : {&Settings::_xBkdisk, &Settings::_xBkdir})
        draft.at(setting).text = draft.at(setting).text.trimmed();
    fillDefault(draft, option::batchFillReserve, "20", true);
    fillDefault(draft, option::smsNameLength, "10", true);
    // The copy has no row on any page. It is written from the chosen price source at each save of
    // this screen, which keeps the two digits equal. Without this line the copy would keep its old
    // value after a change.
    draft.alsoWrite(placeOf(option::repairPriceSourceCopy),
                    parameter::storedDigit(draft.at(placeOf(option::priceSource)).number));
}

/// A picture folder that holds nothing, or the zeros of a fresh string, shows the usual one.
void showPictureFolder(ParameterDraft& draft)
{
    QString& folder = draft.at(option::pictureFolder).text;
    // The second test compares the text with a run of zeros of the same length, so "0000" counts
    // as unset while a folder named "00a" is kept. Only the draft changes here.
    if (folder.trimmed().isEmpty() || folder.trimmed() == QString(folder.trimmed().size(), '0'))
        folder = "jpg\\";
}

// ---- The trading edition's screen ----

bool convertsUnits(const ParameterDraft& draft)
{
    // Looks at the draft, so the slip format picked on the operation page already counts before it
    // is saved. The general page uses this to decide whether its sixteenths row applies.
    return draft.at(placeOf(option::salesSlipForm)).number == static_cast<int>(SalesSlipForm::SalesUnits);
}

// The slip format is asked first because the sixteenths switch may still hold 1 from earlier, when
// its row was shown. With another format that leftover has no effect. The unit name's row and the
// check before saving both rely on this one rule.
bool countsSixteenths(const ParameterDraft& draft)
{
    return convertsUnits(draft) && draft.at(placeOf(option::sixteenths)).number == 1;
}

ParameterPage tradeGeneral()
{
    // The two sixteenths rows depend on each other in steps: the slip format brings up the switch,
    // and the switch brings up the unit name.
    std::vector<ParameterLine> right{
        {optionGroup(option::defaultTaxType, "[14]稅別預設值", {"外加", "內含", "免稅"})},
        {optionGroup(option::taxMayBeTyped, "稅金是否可輸入", noYes)},
        {textField(option::defaultTaxRate, "稅率%"), textField(option::ownTaxRate, "稅率自訂啟動[!]")},
        {taxBasis},
        {optionGroup(option::rightsOn, "[15]密碼檢查", {"不使用", "啟動密碼"})},
        {optionGroup(option::perUserLogin, "[16]使用者密碼方式", {"單一", "多組"})},
        {optionGroup(option::profitWithTax, "[17]統計分析是否含稅金", noYes)},
        {optionGroup(option::sixteenths, "[18]是否有16進位轉換", noYes).shownOnlyWhen(convertsUnits)},
        {textField(option::sixteenthsUnit, "十六進制單位名稱").shownOnlyWhen(countsSixteenths)},
        {optionGroup(option::voucherTaxWorkedBack, "[19]二聯式產生傳票時是否反算稅金", noYes)},
        {textField(option::batchFillReserve, "[20]貨品整批代入預留筆數")},
        {textField(option::quotationLinesPerPage, "[21]客戶報價列印空白筆數")},
        {optionGroup(option::logOn, "[22]異動記錄(銷)", {"不使用", "啟動記錄"})}};
    // Most rows edit the same options as the workshop's general page, but under other numbers: the
    // price level names are [12] here and [11] there. A change to a shared option's choices has to
    // be made on both pages.
    return {
        "一般設定",
        {{.lines =
              {{optionGroup(option::dateFormat, "[01]日期型態", {"台灣年", "月日年", "年月日", "日月年"})},
               {colourField("[02]背景顏色")},
               {settingField(&Settings::_xTemppath, "[03]暫存目錄", 20)},
               {decimals(option::quantityDecimals, "[04]數量小數")},
               {decimals(option::priceDecimals, "[05]單價小數")},
               {decimals(option::amountDecimals, "[06]總價小數")},
               {optionGroup(option::ruling, "[07]進貨單/銷貨單/進退單/銷退單/請購單/報價單",
                            {"劃線", "不劃線", "套表"})},
               {optionGroup(option::unruledReports, "[08]報表格線", {"劃線", "不劃線"})},
               {optionGroup(option::statementsListSettled, "[09]對帳單已收資料", {"不顯示", "顯示"})},
               {optionGroup(option::mailingLabelsWithoutTitle, "[10]郵寄標籤是否列印公司抬頭", {"是", "否"})},
               {optionGroup(option::priceLevelsOn, "[11]貨品檔有無盤商價", withoutWith)},
               priceLevelNames("[12]盤商價名稱"),
               {optionGroup(option::foreignCurrencies, "[13]採購/進貨/進退", {"無幣別", "有幣別"})},
               {textField(option::homeCurrency, "台幣別")}},
          .note = namesHint},
         {.lines = right, .column = 1}}};
}

ParameterPage tradeOperation()
{
    // The warning about low stock lists "是" first, unlike noYes, and so does the one about selling
    // below cost further down. Replacing either list with noYes would reverse what is stored.
    std::vector<ParameterLine> general{
        {optionGroup(option::salesReturnBillingMonth, "[01]銷退單對帳月份採", {"當月", "依結帳日"})},
        {optionGroup(option::partsMatchByBarcode, "[02]單據明細輸入時,貨品比對的方式",
                     {"標準", "依貨品條碼編號"})},
        {optionGroup(option::warnBelowSafetyStock, "[03]銷貨時庫存小於安全庫存是否提示", {"是", "否"})},
        {optionGroup(option::addPartsFromLines, "[04]報價、銷貨、請購、進貨貨品資料是否線上新增", noYes)},
        {optionGroup(option::quantityAsProduct, "[17]銷/進貨數量輔助輸入視窗", {"三單位式", "相乘式"})}};
    // The start and end positions of goods group and size are meant for the "尺寸式" slip format, as
    // their caption says, yet they stay visible with the other formats too. The factor group goes
    // to column 1 here and to column 0 on the workshop's page.
    return {
        "操作設定",
        {{.title = "單據單價/成本參數設定",
          .lines = {{optionGroup(option::showLineCost, "[01]銷貨處理單位成本", withoutWith)},
                    {optionGroup(option::costSource, "[02]單位成本規則", {"依標準成本", "依移動加權平均"})},
                    {optionGroup(option::warnBelowCost, "[03]銷貨單價小於單位成本是否提示", {"是", "否"})},
                    {optionGroup(option::priceSource, "[04]銷貨單價預設", partPrices)},
                    {optionGroup(option::quotationPriceSource, "[05]報價單價預設",
                                 {"依貨品檔標準售價", "依最近報價單價", "依盤商價"})},
                    {optionGroup(option::salesReturnPriceSource, "[06]銷退單價預設", partPrices)},
                    {optionGroup(option::purchasePriceSource, "[08]進貨單價預設", purchasePrices)},
                    {optionGroup(option::purchaseReturnPriceSource, "[09]進退單價預設", purchasePrices)}}},
         {.title = "報表操作參數設定",
          .lines = {{optionGroup(option::salesSlipForm, "[01]銷貨單列印格式",
                                 {"標準", "單尾三行", "單尾八行", "300型", "A5(橫式)", "長寬式", "換算式",
                                  "中二刀(21x9.33)", "尺寸式"})},
                    {textField(option::goodsGroupFrom, "[02]銷貨單格式為尺寸式,貨組碼起始位置"),
                     textField(option::goodsGroupTo, "終止位置")},
                    {textField(option::sizeFrom, ",尺寸碼起始位置"),
                     textField(option::sizeTo, "終止位置").withHint("(碼數最大可輸2位數)")},
                    {optionGroup(option::salesReturnForm, "[03]銷退單列印格式", slipForms)},
                    {optionGroup(option::purchaseForm, "[04]進貨單列印格式", slipForms)},
                    {optionGroup(option::purchaseReturnForm, "[05]進退單列印格式", slipForms)}},
          .column = 1},
         {.title = "一般操作參數設定", .lines = general},
         quantityFactors("[18]相乘式名稱", 1)}};
}

// The sales side has its numbering only on this screen. The workshop's screen does not show these
// four modes and merely fills them with "0" where no digit is stored, so what is chosen here
// survives a save there.
ParameterPage tradeNumbering()
{
    return {"單號設定",
            {{.title = "銷貨管理",
              .lines = {numberingLine(option::quotationNumbering, option::quotationLetter,
                                      st::stseqno.quoseqno, "[01]報價單號", serialOrTyped),
                        numberingLine(option::salesNumbering, option::salesLetter, st::stseqno.outseqno,
                                      "[02]銷貨單號", everyNumbering),
                        numberingLine(option::salesReturnNumbering, option::salesReturnLetter,
                                      st::stseqno.outbseqno, "[03]銷退單號", everyNumbering),
                        numberingLine(option::receiptNumbering, option::receiptLetter, st::stseqno.ocashseqno,
                                      "[04]收款單號", serialOrTyped)}},
             purchaseNumbering()}};
}

// The same three groups as on the workshop's page, without the desktop pictures. That is why this
// edition's sheet needs no hook for the picture folder.
ParameterPage tradeOwnFields()
{
    ParameterGroup suppliers = ownFields("廠   商   自   定", option::supplierOwnFields);
    suppliers.column = 1;
    return {"自定欄位",
            {ownFields("貨   品   自   定", option::ownPartFields),
             ownFields("客   戶   自   定", option::customerOwnFields), suppliers}};
}

ParameterPage tradeLabels()
{
    // A shorter list of label programs than the workshop's, followed by the same group of lengths.
    return {"條碼列印",
            {{.lines = {{optionGroup(option::barcodeSource, "[01]條碼列印採", {"貨品代號", "條碼編號"})},
                        {optionGroup(option::labelOutput, "[02]服務程式採",
                                     {"條碼字型", "LabelView", "廠商提供"})}},
              .note = "註:目前廠商提供只支援SATO系列"},
             labelLengths()}};
}

// Repeats the repair numbering group of the workshop's numbering page, with the same options and
// counters. A change to the modes or captions there is needed here as well.
ParameterPage tradeRepair()
{
    return {"維修管理",
            {{.title = "單號設定",
              .lines = {numberingLine(option::orderNumbering, option::orderLetter, rv::rvseqno.outseqno,
                                      "[01]進廠單號", everyNumbering),
                        numberingLine(option::repairReceiptNumbering, option::repairReceiptLetter,
                                      rv::rvseqno.ocashseqno, "[02]收款單號", serialOrTyped)}}}};
}

void beforeTradeSave(ParameterDraft& draft, const Installation& installation)
{
    refuseLockOut(draft, installation);
    takeScratchFolder(draft);
    // Blanks are left alone here, and only "00" turns into "20". The length of names in text
    // messages gets no default, because this screen has no row for it.
    fillDefault(draft, option::batchFillReserve, "20", false);
    // The unit is demanded only while its row is shown, since countsSixteenths() decides both.
    // Otherwise the user would be refused over a field that is not on the screen.
    if (countsSixteenths(draft) && draft.at(option::sixteenthsUnit).text.trimmed().isEmpty())
        throw Refusal("S 為十六進位制，單位不可為空白");
}

const QString closing = "S系統參數更新完成,請關閉本系統,重新進入";

} // namespace

QString scratchFolderToSave(const QString& typed)
{
    const QString folder = typed.trimmed();
    // A blank entry gets the default that a freshly made Settings object holds, so the default is
    // kept in one place only.
    if (folder.isEmpty())
        return Settings()._xTemppath;
    return folder.endsWith('\\') || folder.endsWith('/') ? folder : folder + '\\';
}

// The workshop's sheet. It is the only one with an afterOpen hook, as only its pages show the
// picture folder. Its long list of fixed values covers options that belong to the trading
// edition's pages.
const ParameterSheet setrvmark{
    .name = "setrvmark",
    .caption = "系統參數設定處理",
    .rightsKey = RightsKey{11, 4},
    .scriptName = "Scr_setmark",
    .pages = {workshopGeneral(), workshopOperation(), workshopNumbering(), workshopOwnFields(),
              workshopLabels()},
    .fixedValues = workshopFixedValues(),
    .afterOpen = showPictureFolder,
    .beforeSave = beforeWorkshopSave,
    .logCommand = "s參數設定",
    .closingMessage = closing,
};

// The trading edition's sheet, with the same rights key, script name and log command as the
// workshop's. Its fixed values are fewer because the sales, quotation and sixteenths options have
// rows of their own here. An option that gets a row on these pages should not stand in this list
// as well.
const ParameterSheet setstmark{
    .name = "setstmark",
    .caption = "系統參數設定處理",
    .rightsKey = RightsKey{11, 4},
    .scriptName = "Scr_setmark",
    .pages = {tradeGeneral(), tradeOperation(), tradeNumbering(), tradeOwnFields(), tradeLabels(),
              tradeRepair()},
    .fixedValues = {{placeOf(option::defaultConversion), "0"},
                    {placeOf(option::exportLineType), "0"},
                    {placeOf(option::paperIntoLayouts), "0"},
                    {option::clearedAfterNumbering, "0"},
                    {option::blankedBeforeTypes, " "},
                    {option::mainBeyond400, ""}},
    .beforeSave = beforeTradeSave,
    .logCommand = "s參數設定",
    .closingMessage = closing,
};

} // namespace workshop

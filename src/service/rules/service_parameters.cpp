/*
 * Describes the sheet of advanced options as data. Each page function returns groups of rows that
 * tie a caption to a setting or a counter, and `advmark` puts the pages together. Many rows name
 * their setting by position and length within `Sysmark::Seven`, and the rules read the same
 * places, so a position changed here must change there too. The text-message page also has a
 * button, which runs `showSmsBalance`.
 */
#include "service/rules/service_parameters.h"

#include "common/installation.h"
#include "core/error.h"
#include "schema/repair/counters.h"
#include "schema/service/counters.h"
#include "schema/trade/counters.h"
#include "service/rules/sms.h"

namespace workshop {
namespace {

// These texts must stay above `advmark`. It is built at start-up by calling the page functions,
// and the objects of one file are initialised from top to bottom, so a list placed below it would
// not exist yet when a page copies it.
const QStringList noYes{"否", "是"};
const QStringList everyNumbering{"流水號", "自定", "年月日", "年月"};
const QString daysNote = "註:最大可輸入999，0表不提醒";

/// The name of a number, and beside its mode its start letter and its counter.
ParameterGroup numbering(const QString& name, ParameterRow mode, ParameterRow letter,
                         const TextField& counter)
{
    return {.title = name, .lines = {{mode, letter, counterField(counter, "目前編號")}}};
}

ParameterRow days(int position, const QString& caption)
{
    // Three characters hold at most 999, the limit that `daysNote` tells the user.
    return textField(TextOption{Sysmark::Seven, position, 3}, caption).withHint("天前");
}

ParameterPage todos()
{
    return {"待辦精靈",
            {numbering("[01]待辦單號", optionGroup(option::todoNumbering, "功能選擇", everyNumbering),
                       textField(option::todoLetter, "起始字元"), cr::crseqno.wkmsgno)}};
}

ParameterPage calls()
{
    // The places adjoin: 42 is the way of setting, 43 to 47 the extension number and 48 the
    // automatic answer. A longer extension would run into the mark at 48.
    return {
        "來電精靈",
        {{.lines = {{textField(option::exchangeFolder, "[02]伺服器位置")
                         .withHint("(伺服器位置設定如:Z:\\ZADAZ\\DATA\\,最長40碼)")},
                    {optionGroup(TextOption{Sysmark::Seven, 42, 1}, "[03]分機號碼設定方式",
                                 {"依參數", "依帳號"})},
                    {textField(TextOption{Sysmark::Seven, 43, 5}, "[04]參數分機號碼").withHint("(最長5碼)")},
                    {optionGroup(TextOption{Sysmark::Seven, 48, 1}, "[05]自動接聽電話", noYes)}}},
         numbering("[01]留言單號", optionGroup(option::messageNumbering, "功能選擇", everyNumbering),
                   textField(option::messageLetter, "起始字元"), cr::crseqno.sveventno)}};
}

ParameterPage texts()
{
    // The password is tied to a member of `Settings`, unlike the text options around it, and is
    // masked on the screen. The sending interval has two characters, at 112 and 113, so 99 is its
    // largest number.
    return {"簡訊精靈",
            {{.lines = {{optionGroup(option::smsGateway, "[02]簡訊ISP", {"ISP1", "ISP2", "ISP3"})},
                        {textField(option::smsAccount, "[03]簡訊帳號").withHint("最長輸入20碼英數字")},
                        {settingField(&Settings::smsPassword, "簡訊密碼", 20)
                             .maskedText()
                             .withHint("最長輸入20碼英數字")},
                        {textField(TextOption{Sysmark::Seven, 112, 2}, "[04]批次發送時間隔秒數")
                             .withHint("最長輸入2碼英數字")},
                        {actionButton("簡訊餘額查詢", showSmsBalance)}}}}};
}

ParameterPage mail()
{
    return {
        "郵件精靈",
        {{.lines = {{optionGroup(TextOption{Sysmark::Seven, 94, 1}, "[02]發送郵件出現郵件視窗", noYes)}}}}};
}

ParameterPage reminders()
{
    // `ReminderDays::of` reads these same five places. The page shows them out of their stored
    // order: the mark at 108 lies between the two counts of the last group, 105 and 109. There, it
    // takes "0" at 108 for the stored date and anything else for the kind's schedule.
    return {"提醒精靈",
            {{.title = "[02]提醒精靈項目",
              .lines = {{days(99, "◎保養到期")}, {days(102, "◎驗車到期")}},
              .note = daysNote},
             {.lines = {{optionGroup(TextOption{Sysmark::Seven, 108, 1}, "[03]驗車依據",
                                     {"依下次驗車日", "依驗車方式"})}}},
             {.title = "最近出場",
              .lines = {{textField(TextOption{Sysmark::Seven, 105, 3}, "依今天日期").withHint("天內不提醒"),
                         days(109, "")}}}}};
}

ParameterPage estimates()
{
    // Mode, letter and default price follow each other at 115, 116 and 117.
    return {"估價精靈",
            {numbering("[01]估價單號",
                       optionGroup(TextOption{Sysmark::Seven, 115, 1}, "功能選擇", everyNumbering),
                       textField(TextOption{Sysmark::Seven, 116, 1}, "起始字元"), rv::rvseqno.quotseqno),
             {.lines = {{optionGroup(TextOption{Sysmark::Seven, 117, 1}, "[02]估價單價預設",
                                     {"依貨品檔標準售價", "依最近估價價格", "依盤商價"})}}}}};
}

ParameterPage transfers()
{
    // Here the letter comes before the mode, 119 and then 120, the reverse of the estimates. There
    // are two modes to choose from, so `everyNumbering` does not fit.
    return {"調撥精靈",
            {numbering("[01]調撥單號",
                       optionGroup(TextOption{Sysmark::Seven, 120, 1}, "功能選擇", {"流水號", "自行輸入"}),
                       textField(TextOption{Sysmark::Seven, 119, 1}, "起始字元"), st::stseqno.transeqno)}};
}

ParameterPage invoices()
{
    // The item code fills 122 to 141 and the folder starts right behind it at 142, so neither
    // length can change alone.
    return {"澄岳介接",
            {{.title = "[02]車輛維修單介接電子發票管理系統匯出發票內容方式採總目",
              .lines = {{textField(TextOption{Sysmark::Seven, 122, 20}, "總目貨號")
                             .withHint("(此貨號最長20個字元，需在貨品基本資料建立)")},
                        {textField(TextOption{Sysmark::Seven, 142, 60}, "[03]匯出目錄")
                             .withHint("(此路徑最長60個字元)")}}}}};
}

} // namespace

void showSmsBalance(const Installation& installation)
{
    const SmsClient client(installation);
    // Without a gateway the button ends here and shows nothing.
    if (!client.hasGateway())
        return;
    // Put up before the request, because `balance` does not return until the gateway has answered
    // or the time is up.
    installation.prompter.note("網頁讀取中....", false);
    // An answer that names no balance shows no box. A failed request arrives as an `Error`, whose
    // text is shown here, so it does not reach the caller.
    try {
        if (const std::optional<QString> count = client.balance())
            installation.msgbox("S 目前簡訊剩餘" + *count + "通");
    } catch (const Error& failure) {
        installation.msgbox(failure.message());
    }
}

// The pages stand in the order of this list. The page without groups holds its place; taking it
// out would move the pages behind it forward by one.
const ParameterSheet advmark{
    .name = "advmark",
    .caption = "進階系統參數設定",
    .rightsKey = RightsKey{10, 1},
    .pages = {todos(),
              calls(),
              texts(),
              mail(),
              {"保養程序", {}},
              reminders(),
              estimates(),
              transfers(),
              invoices()},
    .closingMessage = "S進階參數更新完成,請關閉本系統,重新進入",
    .modeless = true,
    .opensOnPage = true,
};

} // namespace workshop

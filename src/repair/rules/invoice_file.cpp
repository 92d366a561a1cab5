/*
 * Writes one order as a two-row CSV file: the column names, then their values. The cells are built
 * as pairs of name and value and split up at the end, so the two rows cannot drift apart.
 */
#include "repair/rules/invoice_file.h"

#include "common/files.h"
#include "common/options/repair.h"
#include "documents/rules/totals.h"
#include "repair/rules/lookups.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using rv::outrv;

constexpr int textWidth = 60;

/// Each column's name, with its value as the file spells it.
using Cells = std::vector<std::pair<QString, QString>>;

// The cut comes before the quotes are doubled, so that it cannot split a doubled pair; the
// finished cell may therefore be longer than `textWidth`. The value ab"c becomes "ab""c".
QString text(const QString& value)
{
    return '"' + trimmedRight(big5::left(value, textWidth)).replace('"', "\"\"") + '"';
}

QString number(const Decimal& value)
{
    return value.rounded(2).toString(2);
}

/// Positions that were never set hold zeros.
QString required(const QString& setting, const char* refusal)
{
    // The setting "0000" is blank without its zeros and is refused; "A100" leaves "A1", passes,
    // and is returned whole.
    if (isBlank(QString(setting).remove('0')))
        throw Refusal(refusal);
    return setting.trimmed();
}

Cells summaryLine(const Installation& installation, const Row& order, const QString& goodno)
{
    const auto owners = [&](const TextField& field) {
        return text(getctmname(installation.store, order[outrv.carno], order[outrv.ctmno], field));
    };
    // The whole order counts as one piece of the summary part. The sales amount is the total less
    // the tax: 1050 with a tax of 50 gives 1000.00 and 50.00.
    Cells cells{
        {"單據號碼", text(order[outrv.tradeno])},
        {"銷貨日期", installation.platform.now().toString("yyyyMMdd")},
        {"客戶代號", text(order[outrv.ctmno])},
        {"買受人", owners(st::ctm.ctmname)},
        {"統編", owners(st::ctm.idno)},
        {"項次", text("1")},
        {"貨品代號", text(goodno)},
        {"貨品名稱", text(installation.store.lookUp(st::goods.goodname, st::goods.goodno, goodno))},
        {"數量", number(1)},
        {"單價", number(order[outrv.amount])},
        {"發票種類", text(order[outrv.taxmark] == taxAdded ? "外加" : "內含")},
        {"銷售金額", number(order[outrv.tamount] - order[outrv.tax])},
        {"營業稅", number(order[outrv.tax])},
        {"總計金額", number(order[outrv.tamount])},
    };
    const auto fill = [&](const QStringList& names, const QString& value) {
        for (const QString& name : names)
            cells.emplace_back(name, text(value));
    };
    fill({"地址", "幣別", "匯率", "外幣單價", "外幣金額"}, "");
    fill({"備註1", "備註2", "備註3", "備註4", "備註5", "email", "發票號碼", "發票時間"}, "");
    fill({"稅別", "對象類別"}, "1");
    fill({"載具顯碼", "愛心碼", "A", "S", "D", "F", "列表機名稱"}, "");
    return cells;
}

} // namespace

void writeInvoiceFile(const Installation& installation, const Row& order)
{
    const Settings& settings = installation.settings;
    // Both settings are checked before anything is written, so a missing one leaves an earlier
    // file as it was.
    const QString goodno = required(settings[option::invoicePart], "S 總目貨號參數未設定,請先設定");
    const QString folder = required(settings[option::invoiceFolder], "S 匯出目錄參數未設定,請先設定");

    QStringList names, values;
    for (const auto& [name, value] : summaryLine(installation, order, goodno)) {
        names << name;
        values << value;
    }
    try {
        // The setting ends with its own separator, or else begins the file's name.
        replaceFile(installation.path(folder + "outpimport.csv"),
                    big5::encode(names.join(',') + "\r\n" + values.join(',') + "\r\n"));
    } catch (const Error& error) {
        // Covers the encoding and the writing; an error from the lookups above passes on as it is.
        throw Refusal("W無法送至電子發票列印系統\n" + error.message());
    }
}

} // namespace workshop

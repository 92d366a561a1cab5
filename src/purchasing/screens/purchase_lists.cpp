// The browse lists of purchases and purchase returns, with their voucher columns.
#include "framework/browse_list.h"
#include "framework/registry.h"
#include "schema/ledger/vouchers.h"
#include "schema/trade/codes.h"
#include "schema/trade/purchases.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using st::inp;
using st::inpback;
using st::sup;

/// "進貨" or "退貨" and the like lead the captions of a document's number, date and total.
struct Listed {
    // Null for purchases. For returns it is the same table as `header`, kept in its own type
    // because SupplierHeader gives no access to `otradeno`.
    const st::PurchaseReturn* returns;
    const SupplierHeader& header;

    ListSource browseSource() const
    {
        // Captures the table that `header` refers to, not `this`, so the function does not depend
        // on the Listed that made it. The text it is called with is ignored.
        return [&header = header](const QString&) {
            // The supplier's name, the salesman's name and the voucher's fields are not in the
            // header, so whatever browseColumns or sorts takes from those tables must be added
            // here and have its lookUp below.
            Columns wanted = header.columns();
            wanted.insert(wanted.end(),
                          {sup.supname, st::sales.salesname, ga::acc.accdate, ga::acc.indate, ga::acc.memo});
            return from(header)
                .lookUp(sup.supno, header.supno)
                .lookUp(st::sales.salesno, header.salesno)
                .lookUp(ga::acc.accno, header.accno)
                .select(wanted);
        };
    }

    Inputs browseColumns(const char* number, const char* date, const char* total) const
    {
        // Mark 1 shows 三聯 and mark 2 shows 二聯; every other value, zero included, shows 零稅. The
        // text is computed for each row and is no stored field, which is why `sorts` has no entry
        // for it.
        const auto taxKind = [&header = header](const Row& row) {
            const Decimal mark = row[header.taxmark];
            return QString(mark == 1 ? "三聯" : mark == 2 ? "二聯" : "零稅");
        };
        Inputs columns{{header.tradeno, number},
                       {header.tradedate, date},
                       {header.supno, "廠商代號"},
                       field(sup.supname, "廠商名稱").chars(20),
                       {header.monthsec, "帳款月份"},
                       {header.recpno, "發票號碼"},
                       {header.stno, "出貨庫別"},
                       shown("加值稅", taxKind).chars(5),
                       {header.curtype, "幣別"},
                       {header.exrate, "匯率"},
                       field(header.amount, "金額小計").amount(),
                       field(header.tax, "營業稅").amount(),
                       field(header.tamount, total).amount(),
                       {header.salesno, "業務代號"},
                       {st::sales.salesname, "業務人員"}};
        // Pushed before the voucher columns are added, so the purchase's number stands between the
        // salesman and the voucher.
        if (returns)
            columns.push_back({returns->otradeno, "進貨單號"});
        columns.insert(columns.end(), {{header.accno, "傳票編號"},
                                       {ga::acc.accdate, "傳票日期"},
                                       {ga::acc.indate, "登入日期"},
                                       field(ga::acc.memo, "主要摘要").chars(20)});
        return columns;
    }

    std::vector<BrowseList::Sort> sorts(const char* number, const char* date) const
    {
        // The captions repeat those of browseColumns, so a caption changed in one place must be
        // changed in the other.
        std::vector<BrowseList::Sort> sorts{{number, header.tradeno},      {date, header.tradedate},
                                            {"廠商代號", header.supno},    {"廠商名稱", sup.supname},
                                            {"帳款月份", header.monthsec}, {"發票號碼", header.recpno}};
        if (returns)
            sorts.push_back({"進貨單號", returns->otradeno});
        sorts.insert(sorts.end(), {{"傳票編號", header.accno},
                                   {"傳票日期", ga::acc.accdate},
                                   {"登入日期", ga::acc.indate},
                                   {"主要摘要", ga::acc.memo}});
        return sorts;
    }
};

// Must stay above the two lists, whose initializers call its methods: globals of one source file
// are built in the order of their definition.
const Listed purchases{nullptr, inp};
const Listed returns{&inpback, inpback};

const BrowseList lookinpbrs{
    .name = "lookinpbrs",
    .caption = "廠商進貨資料瀏覽",
    .source = purchases.browseSource(),
    .columns = purchases.browseColumns("進貨單號", "進貨日期", "進貨總計"),
    .sorts = purchases.sorts("進貨單號", "進貨日期"),
};

// The return's own number is captioned 進退單號, since 進貨單號 is taken in this list by `otradeno`.
const BrowseList lookinpbbrs{
    .name = "lookinpbbrs",
    .caption = "廠商進貨退回資料瀏覽",
    .source = returns.browseSource(),
    .columns = returns.browseColumns("進退單號", "進退日期", "進退總計"),
    .sorts = returns.sorts("進退單號", "進退日期"),
};

} // namespace

WORKSHOP_SCREENS(purchasing_purchase_lists)
{
    // The purchase screen names lookinpbrs as its browse list, so the name has to stay the same on
    // both sides.
    registry.declare(lookinpbrs, lookinpbbrs);
}

} // namespace workshop

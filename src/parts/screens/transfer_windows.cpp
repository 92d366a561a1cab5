// Around the stock transfer: its search, its lists and its prints.
#include "framework/registry.h"

#include "common/formats.h"
#include "framework/browse_list.h"
#include "parts/rules/transfer_lists.h"
#include "parts/screens/part_report.h"
#include "reports/screens/range_report.h"
#include "schema/trade/codes.h"
#include "schema/trade/transfers.h"

namespace workshop {
namespace {

using st::dgoods;
using st::goods;
using st::stock;
using st::tran;
using st::tritem;

// Shared by both pick lists below, so a column added here appears in each.
Inputs transferColumns()
{
    return {{tran.tradeno, "調撥單號 "}, {tran.tradedate, "調撥日期"}, {tran.stno, "調出庫別"}};
}

const PickList seektran{"seektran", " 貨品調撥單瀏覽      ", st::tran_sv, transferColumns()};
// Differs from seektran in its source, the table itself and not tran_sv. transfmt picks from this
// one, handing it a query of its own.
const PickList looktran{"looktran", "貨品調撥單瀏覽", tran, transferColumns()};

// The remark is computed for each row as it is shown and is no column of the table, which is why
// it is not among the sorts.
const BrowseList looktranbrs{
    .name = "looktranbrs",
    .caption = "貨品調撥資料瀏覽",
    .source = tran,
    .columns = {{tran.tradeno, "調撥單號"},
                {tran.stno, "調出庫別"},
                {tran.tradedate, "調撥日期"},
                shown("備註", [](const Row& row) { return getmemotrim(remarkOf(row)); }).chars(30)},
    .sorts = {{"調撥單號", tran.tradeno}, {"調出庫別", tran.stno}},
};

// A blank warehouse gives an empty condition, which leaves the rows of all warehouses in. Sorting
// by part and then by warehouse keeps the rows of one part together.
Query warehouseStockRows(const QString& stno)
{
    return from(dgoods)
        .lookUp(goods.goodno, dgoods.goodno)
        .select({dgoods.goodno, goods.goodname, goods.unit, dgoods.quantity, dgoods.stno})
        .where(isBlank(stno) ? Condition() : dgoods.stno == stno)
        .orderBy({dgoods.goodno, dgoods.stno});
}

Inputs stockColumns(bool withWarehouse)
{
    Inputs columns{{dgoods.goodno, "貨品代號"},
                   {goods.goodname, "貨品名稱"},
                   {goods.unit, "單位"},
                   field(dgoods.quantity, "目前庫存數").quantity()};
    // Goes in second place, so the order becomes part number, warehouse, name, unit, quantity.
    if (withWarehouse)
        columns.insert(columns.begin() + 1, field(dgoods.stno, "庫別"));
    return columns;
}

/// It is opened with the warehouse; opened without one, it lists the stock of every warehouse, each row
/// telling which.
const PickList lookstrg{"lookstrg", "貨品資料瀏覽視窗", warehouseStockRows, stockColumns(false)};
// Bears the same name as the list above; the registration at the end chooses between them by the
// opening value.
const PickList lookstrgEveryWarehouse{"lookstrg", "貨品資料瀏覽視窗", warehouseStockRows, stockColumns(true)};

// Finds a transfer by its number, or by source warehouse and dates through a list. Either way the
// dialog finishes with the transfer's number, or with an empty text when none was picked.
class transfmt : public Dialog {
public:
    explicit transfmt(const Opening& opening) : Dialog(opening, "貨品調撥查詢處理")
    {
        // Binds a box to m_decided, so that warehouse and dates can be typed only while no number
        // has settled them.
        const auto undecided = [this](Input& box) { box.enabledWhen([this] { return !m_decided; }); };
        Input warehouse =
            field(m_stno, "調撥庫別").like(stock.stno).lookup("seekstock", stock.stno).onType([] {});
        undecided(warehouse);
        Input from = field(m_period.xbeginno, "從:");
        Input to = field(m_period.xendno, "至:");
        undecided(from);
        undecided(to);
        // The number box drives the others: entering it frees them, and leaving it runs
        // showTransfer, which fills and locks them when the number is found.
        setDialog(Stack{
            Group{
                "",
                field(m_tradeno, "調撥單號")
                    .like(tran.tradeno)
                    .lookup("seektran")
                    .onEnter([this] { m_decided = false; })
                    .onLeave([this] { showTransfer(); }),
                warehouse,
                shown("庫別名稱", [this] { return store().lookUp(stock.stname, stock.stno, m_stno); })
                    .like(stock.stname),
            },
            Group{"查詢調撥日期範圍", from.then(to)},
        });
    }

private:
    void showTransfer()
    {
        // Reset first, so a blank or unknown number leaves the other boxes open.
        m_decided = false;
        if (isBlank(m_tradeno))
            return;
        const auto found = store().find(tran.tradeno, m_tradeno);
        if (!found)
            throw Refusal("S此編號不存在檔內");
        m_stno = (*found)[tran.stno];
        // The period shrinks to the single day of the transfer found.
        m_period = {(*found)[tran.tradedate], (*found)[tran.tradedate]};
        m_decided = true;
    }

    void confirm() override
    {
        // A typed number wins over warehouse and dates, which are then not searched at all.
        if (!isBlank(m_tradeno))
            return finish(m_tradeno);
        // Blank means any source warehouse. With nothing typed, the query asks for today's
        // transfers from all warehouses, since the period starts as today to today.
        const Condition leaving = isBlank(m_stno) ? Condition() : tran.stno == m_stno;
        const Query found =
            from(tran).where(m_period.covers(tran.tradedate) && leaving).orderBy({tran.tradedate});
        // Closing the list without a choice finishes with an empty text.
        finish(looktran.pick(*this, found).value_or(""));
    }

    QString m_tradeno, m_stno;
    Range<Date> m_period{installation().today, installation().today};
    bool m_decided = false; ///< a number has been typed, so the other boxes only describe its transfer
};

/// Opened with the transfer's number; without one, it prints the last transfer.
const RangeReport<TransferSlipCriteria> ptran{
    .name = "ptran",
    .caption = "貨品調撥列印",
    .start =
        [](const Installation& installation) {
            // The highest number stands for the last transfer. It is only the starting value: a
            // number handed over on opening goes into the same field.
            return TransferSlipCriteria{.tradeno = toText(installation.store.highest(tran.tradeno))};
        },
    .opened = &TransferSlipCriteria::tradeno,
    .boxes = [](TransferSlipCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", field(criteria.tradeno, "調撥單號").like(tran.tradeno).readOnly()};
    },
    .empty = "S無資料",
    .rows = transferSlip,
    .layouts = {"rptran"},
    .relations = {{goods.goodno, tritem.goodno}, {stock.stno, tritem.istno}},
    .costs = partCostFields(),
    .options = {.pageLines = "xpage_line"},
};

const RangeReport<TransferListCriteria> pdstno{
    .name = "pdstno",
    .caption = "期間調撥明細列印",
    .rightsKey = RightsKey{10, 31},
    .start =
        [](const Installation& installation) {
            // Both warehouse ranges start from the same values, read from the stock table, and the
            // period starts from the dates of the transfers themselves.
            const auto warehouses = Range<QString>::of(installation.store, stock.stno);
            return TransferListCriteria{.from = warehouses,
                                        .to = warehouses,
                                        .period = Range<Date>::of(installation.store, tran.tradedate)};
        },
    .boxes = [](TransferListCriteria& criteria, const Installation&) -> Element {
        return Group{
            "列印條件",
            range(criteria.from, "調出庫別 從", "seekstock", stock.stno),
            range(criteria.to, "調入庫別 從", "seekstock", stock.stno),
            range(criteria.period, "調撥期間 從"),
            field(criteria.description, "說明條件").like(tritem.desc2),
            field(criteria.order, "排序方式").options({"依貨號", "依日期"}),
        };
    },
    .rows = transferList,
    .layouts = {"rpdstno"},
    .relations = {{goods.goodno, tritem.goodno}},
    .costs = partCostFields(),
};

} // namespace

WORKSHOP_SCREENS(parts_transfer_windows)
{
    registry.declare(seektran, looktran, looktranbrs);
    // Registered through a function because two lists share this name. A blank opening value gets
    // the list with the warehouse column; with a warehouse given, that column would repeat one
    // value on each row.
    registry.add("lookstrg", [](const Opening& opening) {
        return (isBlank(opening.value) ? lookstrgEveryWarehouse : lookstrg).make(opening);
    });
    registry.add<transfmt>("transfmt");
    registry.declare(ptran, pdstno);
}

} // namespace workshop

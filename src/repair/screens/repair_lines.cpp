/*
 * Builds the line grid that repair orders and estimates share. The constructor first turns the
 * document kind and the caller's windows into a GoodsLines, then asks that object for a grid over
 * the columns put together here. Columns that GoodsLines works with, such as quantity, price and
 * totals, come from it, while department, stock, staff and supplier are plain fields of the line.
 * Settings and the installation's cost mode decide where a line ends and how its cost looks.
 */
#include "repair/screens/repair_lines.h"

#include "common/options/repair.h"
#include "parts/screens/line_windows.h"
#include "parts/screens/part_code.h"
#include "repair/rules/lookups.h"
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"
#include "schema/trade/suppliers.h"

namespace workshop {

// The order of the members in the class matters: `windows()` reads `m_kind`, and `columns()` needs
// `m_goods` finished, so `grid` must stay declared last. `this->` is needed because the parameter
// hides the method of the same name.
RepairLines::RepairLines(RecordScreen& screen, const RepairKind& kind, const RepairWindows& windows)
    : m_screen(screen), m_kind(kind), m_item(kind.line),
      m_goods(screen, goodsEntryOf(kind), this->windows(windows)), grid(m_goods.makeGrid(columns()))
{
    grid.setVisibleRows(8);
    grid.startLinesAt(m_item.goodno);
    // With line costs switched off, a line ends at the staff code. With them on, it ends at the
    // cost if that is plain, and otherwise at the supplier. The cast gives both branches one type.
    const bool typesCost = costColumn(screen.installation()) == CostColumn::Plain;
    if (!screen.settings()[option::showLineCost])
        grid.endLinesAt(m_item.rvsalesno);
    else
        grid.endLinesAt(typesCost ? static_cast<const Column&>(m_item.cost) : m_item.supno);
}

// The rate windows keep no rate: on a repair line `discrate` is the discount.
LineWindows RepairLines::windows(const RepairWindows& own)
{
    // The addresses taken from `own` are those of the editors it refers to, not of the struct, so
    // `own` may be a temporary. The lambdas hold `this`, so this object must stay where it is
    // while the grid lives.
    return lineWindows(
        goodsEntryOf(m_kind).line,
        {.search = [this](Screen& screen,
                          const Row& line) { return getgoods(screen, line[m_item.rvdeptname]); },
         .quantity = &getoqty,
         .picker = &orvgoodadd,
         .remark = &own.remark,
         .cost = &own.cost,
         .priceByRate = getprice,
         .costByRate = true,
         .earlierPrices = &own.earlierPrices,
         .taxRate = &getitax,
         .history = [this](const QString& goodno,
                           const QString& owner) { return priceHistory(m_kind, goodno, owner); }});
}

Inputs RepairLines::columns()
{
    Input number = m_goods.number("項次");
    // `monthsec` belongs to the billed kind of document, so the F5 jump from the line number is
    // left out for the other kind.
    if (m_kind.isBilled)
        number.onKey(Qt::Key_F5, [this] { m_screen.focus(m_kind.header.monthsec); });
    Inputs all{
        number,
        field(m_item.rvdeptname, "維修部門").chars(8).lookup("seekrvdept"),
        m_goods.code("零件編號", "seekgood"),
        m_goods.name("零件名稱"),
        m_goods.unit("單位"),
        m_goods.quantity("數量"),
        m_goods.price("單     價"),
        m_goods.subtotal("金額小計"),
        m_goods.discountRate("折扣%"),
        m_goods.discount("折扣額"),
        m_goods.labour("工資金額"),
        m_goods.total("金額合計"),
    };
    for (const Input& source : sourceColumns())
        all.push_back(source);
    return all;
}

Inputs RepairLines::sourceColumns()
{
    const Settings& settings = m_screen.settings();
    using Look = GoodsLines::CostLook;
    // The cost column stays in the list in each mode and changes just its look; a mode other than
    // Plain or Symbols hides it.
    const CostColumn column = costColumn(m_screen.installation());
    const Look look = column == CostColumn::Plain     ? Look::Plain
                      : column == CostColumn::Symbols ? Look::Symbols
                                                      : Look::Hidden;
    return {
        field(m_item.stno, "庫別代號").chars(7).lookup("seekstock", st::stock.stno),
        field(m_item.rvsalesno, "維修人員").chars(7).lookup("seeksales", st::sales.salesno),
        nameOf(m_item.rvsalesno, st::sales.salesno, st::sales.salesname, "人員姓名").chars(8),
        field(m_item.supno, "廠商代號").lookup("seeksup", st::sup.supno),
        nameOf(m_item.supno, st::sup.supno, st::sup.supname, "廠商名稱").chars(16),
        m_goods.cost("單位進價成本", look),
        field(m_item.lastin, "最近入庫日").shownIf(settings[option::showLineReceiptDate]),
        field(m_item.supdate, "廠商保修止日").shownIf(settings[option::showLineWarrantyDate]),
    };
}

} // namespace workshop

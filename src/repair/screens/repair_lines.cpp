#include "repair/screens/repair_lines.h"

#include "common/options/repair.h"
#include "documents/rules/prices.h"
#include "parts/screens/batch_picker.h"
#include "parts/screens/part_code.h"
#include "parts/screens/quantity_calculator.h"
#include "parts/screens/rate_dialogs.h"
#include "repair/rules/lookups.h"
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"
#include "schema/trade/suppliers.h"

namespace workshop {

using st::goods;

RepairLines::RepairLines(RecordScreen& screen, const RepairKind& kind, const LineWindows& windows)
    : m_screen(screen), m_kind(kind), m_item(kind.line), m_windows(windows),
      grid(screen.make<LineGrid>(screen.lines(), columns()))
{
    grid.setVisibleRows(8);
    grid.startLinesAt(m_item.goodno);
    const bool typesCost = workshop::costColumn(screen.installation()) == CostColumn::Plain;
    if (!screen.settings()[option::showLineCost])
        grid.endLinesAt(m_item.rvsalesno);
    else
        grid.endLinesAt(typesCost ? static_cast<const Column&>(m_item.cost) : m_item.supno);

    grid.onRemove = [this] { entry().recalculate(Tax::KeepTyped); };
    grid.onAdd = [this](Row& line) {
        if (!line[m_item.gamount].isZero()) // a copy
            entry().recalculate(Tax::KeepTyped);
    };
}

Inputs RepairLines::columns()
{
    Inputs all;
    for (const Inputs& some : {partColumns(), moneyColumns(), sourceColumns()})
        all.insert(all.end(), some.begin(), some.end());
    return all;
}

Inputs RepairLines::partColumns()
{
    const auto name = [this](const Row& line) { return nameAndRemark(m_screen.store(), m_item, line); };
    Input number = field(m_item.line_no, "項次").chars(3).onEnter([this](Row& line) {
        if (line[m_item.line_no].isZero())
            line.set(m_item.line_no, grid.currentRow() + 1);
    });
    if (m_kind.isBilled)
        number.onKey(Qt::Key_F5, [this] { m_screen.focus(m_kind.header.monthsec); });
    return {
        number,
        field(m_item.rvdeptname, "維修部門").chars(8).lookup("seekrvdept"),
        field(m_item.goodno, "零件編號")
            .chars(13)
            .lookup("seekgood")
            .tip("按右鍵可搜尋貨品")
            .onRightClick(whileEditing(&RepairLines::searchPart))
            .check([this](Row& line) {
                line.set(m_item.goodno, checkedPartNumber(m_screen, line[m_item.goodno]));
            })
            .onChange([this](Row& line) { entry().partEntered(line, true); })
            .onLeave([this](Row& line) { entry().partEntered(line, false); }),
        shown("零件名稱", name)
            .like(m_item.rem)
            .chars(23)
            .tip("按右鍵輸入貨品備註")
            .onRightClick(whileEditing(&RepairLines::editRemark)),
        nameOf(m_item.goodno, goods.goodno, goods.unit, "單位"),
    };
}

Inputs RepairLines::moneyColumns()
{
    const auto subtotal = [this](const Row& line) { return lineSubtotal(m_screen.settings(), m_item, line); };
    const auto amountEntered = [this](Row& line) { entry().amountEntered(line); };
    return {
        field(m_item.tradeqty, "數量")
            .quantity()
            .chars(6)
            .tip("按右鍵可計算數量")
            .onRightClick(whileEditing(&RepairLines::countQuantity))
            .onChange([this](Row& line) { entry().quantityEntered(line, true); })
            .onLeave([this](Row& line) { entry().quantityEntered(line, false); }),
        field(m_item.saleprice, "單     價")
            .price()
            .chars(7)
            .tip("點左鍵兩下可選擇客戶歷進廠價格")
            .onDoubleClick(whileEditing(&RepairLines::takeEarlierPrice))
            .onRightClick(whileEditing(&RepairLines::priceByRate))
            .onLeave(amountEntered),
        shown("金額小計", subtotal).like(m_item.gamount).amount().chars(8),
        field(m_item.discrate, "折扣%")
            .digits(6, 2)
            .onRightClick(whileEditing(&RepairLines::costByRate))
            .onLeave([this](Row& line) { entry().discountRateEntered(line); }),
        field(m_item.disprice, "折扣額").amount().chars(7).onLeave(amountEntered),
        field(m_item.wkprice, "工資金額").amount().chars(8).onLeave(amountEntered),
        field(m_item.gamount, "金額合計").amount().chars(8).onLeave([this](Row& line) {
            entry().lineTotalEntered(line);
        }),
    };
}

/// Where the part came from and who fitted it.
Inputs RepairLines::sourceColumns()
{
    const Settings& settings = m_screen.settings();
    return {
        field(m_item.stno, "庫別代號").chars(7).lookup("seekstock", st::stock.stno),
        field(m_item.rvsalesno, "維修人員").chars(7).lookup("seeksales", st::sales.salesno),
        nameOf(m_item.rvsalesno, st::sales.salesno, st::sales.salesname, "人員姓名").chars(8),
        field(m_item.supno, "廠商代號").lookup("seeksup", st::sup.supno),
        nameOf(m_item.supno, st::sup.supno, st::sup.supname, "廠商名稱").chars(16),
        costColumn(),
        field(m_item.lastin, "最近入庫日").shownIf(settings[option::showLineReceiptDate]),
        field(m_item.supdate, "廠商保修止日").shownIf(settings[option::showLineWarrantyDate]),
    };
}

Input RepairLines::costColumn()
{
    const CostColumn look = workshop::costColumn(m_screen.installation());
    const auto symbols = [this](const Row& line) { return sscost(m_screen.settings(), line[m_item.cost]); };
    Input cost = look == CostColumn::Symbols ? shown("單位進價成本", symbols).width(14)
                                             : field(m_item.cost, "單位進價成本").price();
    return cost.shownIf(look != CostColumn::Hidden).onRightClick([this](Row& line) {
        m_windows.cost(m_screen, line);
    });
}

Hook RepairLines::whileEditing(void (RepairLines::*window)(Row&))
{
    return [this, window](Row& line) {
        if (m_screen.isEditing())
            (this->*window)(line);
    };
}

void RepairLines::searchPart(Row& line)
{
    if (const auto goodno = getgoods(m_screen, line[m_item.rvdeptname]))
        line.set(m_item.goodno, *goodno);
}

void RepairLines::editRemark(Row& line)
{
    m_windows.remark(m_screen, line);
}

void RepairLines::countQuantity(Row& line)
{
    if (const auto counted = getoqty(m_screen, m_item, line))
        counted->storeIn(m_item, line);
}

// These two keep no rate: on a repair line `discrate` is the discount.
void RepairLines::priceByRate(Row& line)
{
    if (const auto rated = getprice(m_screen, line[m_item.saleprice2]))
        line.set(m_item.saleprice, rated->price);
}

void RepairLines::costByRate(Row& line)
{
    if (const auto rated = getcost(m_screen, line[m_item.goodno]))
        line.set(m_item.cost, rated->price);
}

void RepairLines::takeEarlierPrice(Row& line)
{
    if (const auto price =
            m_windows.earlierPrices(m_screen, m_item, priceHistory(m_kind, line[m_item.goodno], owner())))
        line.set(m_item.saleprice, *price);
}

Element RepairLines::batchButtons()
{
    return Across{
        button("整批代入", [this] { addPickedParts(); })
            .icon("batch")
            .key('1')
            .tip("整批代入資料做代入")
            .whileEditing(),
        button("整批折數", [this] { discountAll(); })
            .icon("percent")
            .key('2')
            .tip("整批單價折數")
            .whileEditing(),
    };
}

void RepairLines::addPickedParts()
{
    if (const auto picked = orvgoodadd(m_screen, owner())) {
        batch().addParts(*picked);
        grid.goTo(0);
    }
}

void RepairLines::discountAll()
{
    if (const auto percent = getdiscrate(m_screen))
        batch().discountAll(*percent);
    grid.goTo(0);
}

} // namespace workshop

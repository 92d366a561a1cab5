/*
 * Builds the cells, the batch buttons and the barcode box through which goods lines are entered.
 * The hooks of the cells hand their line to a GoodsEntry, and the buttons and scans go to a
 * GoodsBatch; both are made afresh from the screen's installation and record at each call. Windows
 * are optional, and a cell whose window is empty gets no tip or click for it. makeGrid has to run
 * before a line is numbered or a batch is added, because those steps use m_grid. The scan button,
 * its box and takeScan share m_scanning and m_barcode.
 */
#include "documents/screens/goods_lines.h"

#include "common/options/documents.h"
#include "documents/rules/prices.h"
#include "framework/line_grid.h"
#include "schema/trade/parts.h"

namespace workshop {

using st::goods;

// m_item refers to the line inside m_kind, not inside the moved-from argument, so m_kind must stay
// declared before m_item. The hooks capture `this`, so the object must stay at its address for as
// long as the screen can call them.
GoodsLines::GoodsLines(RecordScreen& screen, GoodsEntryKind kind, LineWindows windows)
    : m_screen(screen), m_kind(std::move(kind)), m_item(m_kind.line), m_windows(std::move(windows))
{
}

LineGrid& GoodsLines::makeGrid(const Inputs& columns)
{
    m_grid = &m_screen.make<LineGrid>(m_screen.lines(), columns);
    m_grid->onRemove = [this] { entry().recalculate(Tax::KeepTyped); };
    // A new line that is worth nothing leaves the sums alone, so typed figures are not
    // recalculated for it. A copied line with a gamount of 100 does change them. Shapes without
    // gamount are judged by their computed subtotal.
    m_grid->onAdd = [this](Row& line) {
        const Decimal worth =
            m_item.gamount ? line[*m_item.gamount] : lineSubtotal(m_screen.settings(), m_item.priced, line);
        if (!worth.isZero()) // a copy
            entry().recalculate(Tax::KeepTyped);
    };
    return *m_grid;
}

// The mode is tested at each click, not when the cell is declared, so one hook serves browsing and
// editing. The window is captured by copy, as the argument may be gone by then.
Hook GoodsLines::whileEditing(const std::function<void(Row&)>& window)
{
    return [this, window](Row& line) {
        if (m_screen.isEditing())
            window(line);
    };
}

// The line's shape must have line_no, which is dereferenced without a test. The same holds for the
// optional fields behind discountRate, discount, labour, total and cost.
Input GoodsLines::number(const QString& caption)
{
    return field(*m_item.line_no, caption).chars(3).onEnter([this](Row& line) {
        entry().numberLine(line, m_grid->currentRow());
    });
}

// partEntered is told true when the code has changed and false when the cell is merely left.
Input GoodsLines::code(const QString& caption, const QString& lookup)
{
    Input cell = field(m_item.priced.goodno, caption)
                     .chars(13)
                     .lookup(lookup)
                     .onChange([this](Row& line) { entry().partEntered(line, true); })
                     .onLeave([this](Row& line) { entry().partEntered(line, false); });
    if (const auto search = m_windows.searchPart)
        cell.tip("按右鍵可搜尋貨品").onRightClick(whileEditing([this, search](Row& line) {
            // A cancelled search returns nothing, and the code on the line stays as it was.
            if (const auto goodno = search(m_screen, line))
                line.set(m_item.priced.goodno, *goodno);
        }));
    if (const auto checked = m_windows.checkCode)
        cell.check([this, checked](Row& line) {
            // The checked number replaces what was typed, so a barcode ends up as the part's
            // number. When the check throws its Refusal, the line is not written.
            line.set(m_item.priced.goodno, checked(m_screen, line[m_item.priced.goodno]));
        });
    return cell;
}

Input GoodsLines::name(const QString& caption)
{
    // Both texts are trimmed and joined by two spaces: "Filter " with the remark "left" shows as
    // "Filter  left". The outer trim drops the gap when either of them is empty.
    const auto name = [this](const Row& line) {
        const QString part =
            m_screen.store().lookUp(goods.goodname, goods.goodno, line[m_item.priced.goodno]);
        return m_item.rem ? (part.trimmed() + "  " + line[*m_item.rem].trimmed()).trimmed() : part;
    };
    Input cell = shown(caption, name);
    if (m_item.rem)
        cell.like(*m_item.rem);
    cell.chars(23);
    if (const auto remark = m_windows.remark)
        cell.tip("按右鍵輸入貨品備註").onRightClick(whileEditing([this, remark](Row& line) {
            remark(m_screen, line);
        }));
    return cell;
}

Input GoodsLines::partName(const QString& caption)
{
    Input cell = nameOf(m_item.priced.goodno, goods.goodno, goods.goodname, caption).chars(23);
    if (const auto remark = m_windows.remark)
        cell.tip("按右鍵輸入貨品備註").onRightClick([this, remark](Row& line) { remark(m_screen, line); });
    return cell;
}

Input GoodsLines::unit(const QString& caption)
{
    return nameOf(m_item.priced.goodno, goods.goodno, goods.unit, caption);
}

Input GoodsLines::quantity(const QString& caption)
{
    Input cell = field(m_item.priced.tradeqty, caption)
                     .quantity()
                     .chars(6)
                     .onChange([this](Row& line) { entry().quantityEntered(line, true); })
                     .onLeave([this](Row& line) { entry().quantityEntered(line, false); });
    if (const auto count = m_windows.countQuantity)
        cell.tip("按右鍵可計算數量").onRightClick(whileEditing([this, count](Row& line) {
            count(m_screen, line);
        }));
    return cell;
}

Input GoodsLines::price(const QString& caption)
{
    // This refers into m_kind, not to a local, so the hooks below can keep using it after the
    // method has returned.
    const PricedLine& item = m_item.priced;
    Input cell = field(item.saleprice, caption).price().chars(7).onLeave([this](Row& line) {
        entry().amountEntered(line);
    });
    // Wraps a price window as a hook that works only while editing and writes saleprice only if a
    // price came back.
    const auto priceFrom = [this, &item](const std::function<std::optional<Decimal>(Row&)>& window) {
        return whileEditing([&item, window](Row& line) {
            if (const auto price = window(line))
                line.set(item.saleprice, *price);
        });
    };
    // The partner is read at the double-click, so the window gets the one that the header holds by
    // then.
    if (const auto earlier = m_windows.earlierPrice)
        cell.tip("點左鍵兩下可選擇客戶歷進廠價格").onDoubleClick(priceFrom([this, earlier](Row& line) {
            return earlier(m_screen, line, partner());
        }));
    if (const auto byRate = m_windows.priceByRate)
        cell.onRightClick(priceFrom([this, byRate](Row& line) { return byRate(m_screen, line); }));
    return cell;
}

Input GoodsLines::subtotal(const QString& caption)
{
    const auto subtotal = [this](const Row& line) {
        return lineSubtotal(m_screen.settings(), m_item.priced, line);
    };
    Input cell = shown(caption, subtotal);
    if (m_item.gamount)
        cell.like(*m_item.gamount);
    return cell.amount().chars(8);
}

Input GoodsLines::discountRate(const QString& caption)
{
    Input cell = field(*m_item.discrate, caption).digits(6, 2).onLeave([this](Row& line) {
        entry().discountRateEntered(line);
    });
    // The window sits behind the discount rate but writes the line's cost, so it needs a shape
    // that has a cost field.
    if (const auto window = m_windows.costByRate; window && m_item.cost)
        cell.onRightClick(whileEditing([this, window](Row& line) {
            if (const auto cost = window(m_screen, line))
                line.set(*m_item.cost, *cost);
        }));
    return cell;
}

Input GoodsLines::discount(const QString& caption)
{
    return field(*m_item.disprice, caption).amount().chars(7).onLeave([this](Row& line) {
        entry().amountEntered(line);
    });
}

Input GoodsLines::labour(const QString& caption)
{
    return field(*m_item.wkprice, caption).amount().chars(8).onLeave([this](Row& line) {
        entry().amountEntered(line);
    });
}

Input GoodsLines::total(const QString& caption)
{
    return field(*m_item.gamount, caption).amount().chars(8).onLeave([this](Row& line) {
        entry().lineTotalEntered(line);
    });
}

// Symbols shows text computed from the cost instead of the field itself. Hidden builds the same
// cell as Plain and then keeps it out of view. The cost window is not wrapped in whileEditing, so
// it opens in every mode.
Input GoodsLines::cost(const QString& caption, CostLook look)
{
    const auto symbols = [this](const Row& line) { return sscost(m_screen.settings(), line[*m_item.cost]); };
    Input cell =
        look == CostLook::Symbols ? shown(caption, symbols).width(14) : field(*m_item.cost, caption).price();
    cell.shownIf(look != CostLook::Hidden);
    if (const auto window = m_windows.cost)
        cell.onRightClick([this, window](Row& line) { window(m_screen, line); });
    return cell;
}

Element GoodsLines::batchButtons(bool discounts)
{
    Elements buttons{button("整批代入", [this] { addPickedParts(); })
                         .icon("batch")
                         .key('1')
                         .tip("整批代入資料做代入")
                         .whileEditing()};
    if (discounts)
        buttons.push_back(button("整批折數", [this] { discountAll(); })
                              .icon("percent")
                              .key('2')
                              .tip("整批單價折數")
                              .whileEditing());
    return Across(buttons);
}

void GoodsLines::addPickedParts()
{
    if (!m_windows.pickParts)
        return;
    // A cancelled window adds nothing and leaves the grid on its row.
    if (const auto picked = m_windows.pickParts(m_screen, partner())) {
        batch().addParts(*picked);
        m_grid->goTo(0);
    }
}

void GoodsLines::discountAll()
{
    if (!m_windows.discountRate)
        return;
    if (const auto percent = m_windows.discountRate(m_screen))
        batch().discountAll(*percent);
    // The grid returns to its first row whether or not a rate was chosen.
    m_grid->goTo(0);
}

// Whether the tax may be typed is a test that can be asked again, while ownTaxRate is read once,
// as the box is built.
Input GoodsLines::taxBox(int chars)
{
    Input box = field(m_kind.header.sums.tax, "")
                    .amount()
                    .chars(chars)
                    .enabledWhen([this] { return m_screen.settings()[option::taxMayBeTyped]; })
                    .onLeave([this] { entry().taxEntered(); });
    if (m_windows.taxRate)
        box.then(button("", [this] { askTaxRate(); })
                     .named("setTaxRate")
                     .icon("more")
                     .tip("按此鈕可自行輸入稅率 (Alt+0)")
                     .key('0')
                     .whileEditing()
                     .shownIf(m_screen.settings()[option::ownTaxRate]));
    return box;
}

// Reached only from the button in taxBox, which exists only where the taxRate window is set;
// calling an empty one would throw.
void GoodsLines::askTaxRate()
{
    const EntryHeader& head = m_kind.header;
    // Lets the window show the tax for a rate before it is accepted. The rate first passes through
    // taxRate with the settings, and the result is applied to the header's present sums.
    const auto taxAt = [this, &head](const Decimal& rate) {
        return computedTax(head.sums, m_screen.header(), taxRate(m_screen.settings(), rate));
    };
    const auto current = head.taxrate ? std::optional(m_screen.header()[*head.taxrate]) : std::nullopt;
    if (const auto rate = m_windows.taxRate(m_screen, current, taxAt))
        entry().setTaxRate(*rate);
}

Elements GoodsLines::scanner(const Column& after, char key)
{
    // Only the address is kept, so the column must outlive the scanning.
    m_afterScan = &after;
    const auto begin = [this] {
        // Set before the focus moves, because the box is shown only while scanning.
        m_scanning = true;
        m_screen.focus("Getkey23");
    };
    return {
        button("條碼輸入", begin)
            .named("Readbarcode")
            .icon("barcode")
            .key(key)
            .whileEditing()
            .enabledWhen([this] { return !m_scanning; }),
        field(m_barcode, "條碼編號")
            .named("Getkey23")
            .width(25)
            .tip("留空白按 Enter 結束")
            .shownWhen([this] { return m_scanning; })
            .onLeave([this] { takeScan(); }),
    };
}

/// A code adds a line and keeps the focus for the next.
void GoodsLines::takeScan()
{
    // Reading the code empties the box in the same step, so it is ready for the next one even if
    // the scan throws. A code of blanks counts as empty and ends the scanning.
    const QString code = std::exchange(m_barcode, {}).trimmed();
    if (code.isEmpty()) {
        batch().totalAll();
        m_scanning = false;
        m_screen.focus(*m_afterScan);
        return;
    }
    batch().scan(code);
    // Rows count from 0: when the scan has brought the list to four lines, the grid goes to row 3.
    m_grid->goTo(m_screen.lines().size() - 1);
    m_screen.focus("Getkey23");
}

} // namespace workshop

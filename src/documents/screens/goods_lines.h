// The goods lines of a document as they are entered: the grid, its usual columns with what their cells do,
// the windows behind the cells, and batch entry. A document lists the columns it shows, its own among them.
#pragma once

#include "documents/rules/goods_batch.h"
#include "framework/record_screen.h"

namespace workshop {

/// The windows behind a line's cells, which the parts screens offer. A cell whose window is empty has none.
/// Each returns nothing when it was cancelled.
struct LineWindows {
    /// A search from the code cell: a part's number.
    std::function<std::optional<QString>(Screen&, const Row& line)> searchPart;
    /// The code cell's check: the part's number for a typed code or barcode. Throws Refusal.
    std::function<QString(Screen&, const QString& typed)> checkCode;
    std::function<void(Screen&, Row& line)> remark;
    /// Counts the quantity, and writes it to the line.
    std::function<void(Screen&, Row& line)> countQuantity;
    /// The unit price by a rate of the reference price, or from the partner's earlier documents.
    std::function<std::optional<Decimal>(Screen&, const Row& line)> priceByRate;
    std::function<std::optional<Decimal>(Screen&, const Row& line, const QString& partner)> earlierPrice;
    std::function<std::optional<Decimal>(Screen&, const Row& line)> costByRate;
    /// Types the unit cost into the line.
    std::function<void(Screen&, Row& line)> cost;
    /// The batch window, and the per cent of the batch discount.
    std::function<std::optional<std::vector<PickedPart>>(Screen&, const QString& partner)> pickParts;
    std::function<std::optional<Decimal>(Screen&)> discountRate;
    /// A tax rate of the document's own, starting from `current` where the header keeps one, and showing the
    /// tax that a rate comes to.
    std::function<std::optional<Decimal>(Screen&, std::optional<Decimal> current,
                                         const std::function<Decimal(const Decimal& rate)>& taxAt)>
        taxRate;
};

class GoodsLines {
public:
    GoodsLines(RecordScreen& screen, GoodsEntryKind kind, LineWindows windows);

    GoodsEntry entry() { return {m_screen.installation(), m_kind, m_screen.record()}; }
    GoodsBatch batch() { return {m_screen.installation(), m_kind, m_screen.record()}; }
    QString partner() const { return m_screen.header()[m_kind.header.partner]; }

    /// The usual columns, of the fields that the line's shape has. Each computes the line and the header as
    /// its cell is left.
    Input number(const QString& caption);
    Input code(const QString& caption, const QString& lookup);
    /// The part's name and the line's remark.
    Input name(const QString& caption);
    /// The part's name alone. The remark window opens on a right-click in every mode, and edits in the
    /// screen's.
    Input partName(const QString& caption);
    Input unit(const QString& caption);
    Input quantity(const QString& caption);
    Input price(const QString& caption);
    Input subtotal(const QString& caption);
    Input discountRate(const QString& caption);
    Input discount(const QString& caption);
    Input labour(const QString& caption);
    Input total(const QString& caption);
    enum class CostLook { Hidden, Symbols, Plain };
    Input cost(const QString& caption, CostLook look);

    /// The grid of these columns, which lives as long as the screen. Made once.
    LineGrid& makeGrid(const Inputs& columns);
    LineGrid& grid() { return *m_grid; }

    /// Batch add and, unless left out, batch discount.
    Element batchButtons(bool discounts = true);
    /// The header's tax, typed where the installation allows that, with the button of the tax-rate window
    /// where documents have a rate of their own.
    Input taxBox(int chars);
    /// A button that opens a barcode box. Each code read there adds a line of one of its part at the list
    /// price; an empty box ends the scanning, totals every line and moves the focus to `after`.
    Elements scanner(const Column& after, char key = '3');
    /// Another record is shown.
    void stopScanning() { m_scanning = false; }

private:
    Hook whileEditing(const std::function<void(Row&)>& window);
    void addPickedParts();
    void discountAll();
    void takeScan();
    void askTaxRate();

    RecordScreen& m_screen;
    const GoodsEntryKind m_kind;
    const EntryLine& m_item;
    const LineWindows m_windows;
    LineGrid* m_grid = nullptr;
    QString m_barcode;
    bool m_scanning = false;
    const Column* m_afterScan = nullptr;
};

} // namespace workshop

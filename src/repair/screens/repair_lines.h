// The lines of a repair order or an estimate: their columns, and the windows behind their cells.
#pragma once

#include "documents/screens/goods_lines.h"
#include "parts/screens/line_editors.h"
#include "parts/screens/price_history.h"
#include "repair/rules/batch.h"

namespace workshop {

/// The windows in which the two kinds of document differ.
struct RepairWindows {
    const LineEditor& remark;
    const LineEditor& cost;
    const PriceHistory& earlierPrices;
};

class RepairLines {
public:
    RepairLines(RecordScreen& screen, const RepairKind& kind, const RepairWindows& windows);

    /// Batch add and batch discount.
    Element batchButtons() { return m_goods.batchButtons(); }
    RepairBatch batch() { return {m_screen.installation(), m_kind, m_screen.record()}; }
    /// Scanning, which orders have.
    Elements scanner(const Column& after) { return m_goods.scanner(after); }
    void stopScanning() { m_goods.stopScanning(); }

private:
    LineWindows windows(const RepairWindows& own);
    Inputs columns();
    /// Where the part came from and who fitted it.
    Inputs sourceColumns();

    RecordScreen& m_screen;
    const RepairKind& m_kind;
    const RepairLine& m_item;
    GoodsLines m_goods;

public:
    LineGrid& grid;
};

} // namespace workshop

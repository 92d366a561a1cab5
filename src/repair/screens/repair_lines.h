// The lines of a repair order or an estimate: their columns, and the windows behind their cells.
#pragma once

#include "documents/screens/goods_lines.h"
#include "parts/screens/line_editors.h"
#include "parts/screens/price_history.h"
#include "repair/rules/entry.h"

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

    /// The columns, the batch buttons, the scanning and the tax box.
    GoodsLines& goods() { return m_goods; }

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

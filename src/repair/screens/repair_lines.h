// The lines of a repair order or an estimate: the grid, the windows behind its cells, and batch entry.
#pragma once

#include "framework/record_screen.h"
#include "parts/screens/line_editors.h"
#include "parts/screens/price_history.h"
#include "repair/rules/batch.h"

namespace workshop {

/// The windows in which the two kinds of document differ.
struct LineWindows {
    const LineEditor& remark;
    const LineEditor& cost;
    const PriceHistory& earlierPrices;
};

class RepairLines {
public:
    RepairLines(RecordScreen& screen, const RepairKind& kind, const LineWindows& windows);

    /// Batch add and batch discount.
    Element batchButtons();
    RepairBatch batch() { return {m_screen.installation(), m_kind, m_screen.record()}; }

private:
    RepairEntry entry() { return {m_screen.installation(), m_kind, m_screen.record()}; }
    QString owner() const { return m_screen.header()[m_kind.header.ctmno]; }
    Inputs columns();
    Inputs partColumns();
    Inputs moneyColumns();
    Inputs sourceColumns();
    Input costColumn();

    /// The windows behind the cells.
    Hook whileEditing(void (RepairLines::*window)(Row&));
    void searchPart(Row& line);
    void editRemark(Row& line);
    void countQuantity(Row& line);
    void priceByRate(Row& line);
    void takeEarlierPrice(Row& line);
    void costByRate(Row& line);

    void addPickedParts();
    void discountAll();

    RecordScreen& m_screen;
    const RepairKind& m_kind;
    const RepairLine& m_item;
    const LineWindows m_windows;

public:
    LineGrid& grid;
};

} // namespace workshop

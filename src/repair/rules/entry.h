// What is filled in and recalculated while a repair order or an estimate is entered. Nothing here writes to
// the store.
#pragma once

#include "documents/rules/goods_entry.h"
#include "repair/rules/repair_kind.h"

namespace workshop {

/// The lines of an order or an estimate as goods lines: stamped with the plate, in the home currency, taxed
/// only on top.
GoodsEntryKind goodsEntryOf(const RepairKind& kind);

/// Works on the caller's record; make one whenever it is needed. What the lines compute is a GoodsEntry's.
class RepairEntry : public GoodsEntry {
public:
    RepairEntry(const Installation& installation, const RepairKind& kind, Record& record);

    /// The date, time, tax rate and tax tick of a new document.
    void startNew();

    /// These two follow the leaving of the plate box and the owner box. In a stored document they fill in
    /// only when the box was `changed`; a blank or unknown code fills in nothing.
    void fillFromVehicle(bool changed);
    void fillFromOwner(bool changed);

    /// As for every goods document, and the second tax, which repairs do not have, is 0.
    void complete();

    LineKeys lineKeys() const { return {m_repair.header.imaxno, m_repair.line.pkno}; }

private:
    const RepairKind& m_repair;
};

} // namespace workshop

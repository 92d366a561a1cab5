/*
 * Lays out the shared frame of the purchase editors and wires its boxes to the entry rules. A
 * derived screen hands its own parts to layOut from its constructor; the line grid is made first,
 * then the supplier's card, the tools and the totals are composed around it. Leaving the supplier
 * or currency box runs a rule function that works on the header, and changing the tax type
 * recalculates through the line entry.
 */
#include "purchasing/screens/purchase_screen.h"

#include "common/options/documents.h"
#include "common/options/masters.h"
#include "purchasing/rules/purchase_entry.h"
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"
#include "schema/trade/suppliers.h"

namespace workshop {

using st::sup;

// The kind is kept by reference and m_head points into it, so the kind must outlive the screen.
PurchaseScreen::PurchaseScreen(const Opening& opening, const DocumentForm& form, const PurchaseKind& kind,
                               const PartLineWindows& windows)
    : DocumentScreen(opening, form), m_kind(kind), m_head(kind.entry.header),
      m_lines(*this, kind.entry, lineWindows(kind.entry.line, windows))
{
}

void PurchaseScreen::layOut(const OwnParts& own)
{
    LineGrid& grid = m_lines.makeGrid(own.columns);
    grid.startLinesAt(m_kind.entry.line.priced.goodno);
    Elements tools;
    if (own.batch)
        tools.push_back(m_lines.batchButtons());
    tools.insert(tools.end(), own.lineTools.begin(), own.lineTools.end());
    const Elements scanner = m_lines.scanner(m_head.partner);
    tools.insert(tools.end(), scanner.begin(), scanner.end());

    Elements supplier{Across{supplierBox("廠商代號"), ofSupplier(sup.supname, "廠商名稱").chars(24)}};
    supplier.insert(supplier.end(), own.aboutSupplier.begin(), own.aboutSupplier.end());
    setPreferredSize(1280, 740);
    setForm(Stack{
        Across{own.identity.stretch(0), Group("廠商", supplier).stretch(1), own.delivery.stretch(0)}.stretch(
            0),
        grid,
        Across{Stack(tools).stretch(0), totalsCard(own).stretch(0)}.stretch(0),
    });
}

Input PurchaseScreen::supplierBox(const QString& caption)
{
    // A cancelled search leaves the box as it was.
    const auto search = [this](const QString&) { return open("supssfmt"); };
    return field(m_head.partner, caption)
        .lookup("seeksup", sup.supno)
        .search(search, "廠商多重查詢", "supssfmt")
        .onLeave([this] { fillFromSupplier(installation(), m_kind, header()); });
}

Input PurchaseScreen::ofSupplier(const Column& wanted, const QString& caption)
{
    return nameOf(m_head.partner, sup.supno, wanted, caption);
}

Input PurchaseScreen::warehouseBox(const QString& caption)
{
    return field(*m_kind.stno, caption)
        .choices(st::stock.stno, st::stock.stname)
        .then(nameOf(*m_kind.stno, st::stock.stno, st::stock.stname).chars(10));
}

Elements PurchaseScreen::currencyBoxes()
{
    // Read once while the boxes are made, so a setting changed later shows only in a screen laid
    // out after that.
    const bool foreign = settings()[option::foreignCurrencies];
    // The handlers below capture this reference. It is bound to the kind's header and not to a
    // local copy, so it stays valid after the function returns.
    const GoodsHeader& sums = m_head.sums;
    return {
        field(sums.curtype, "幣        別")
            .choices(st::currency.curtype, st::currency.exrate)
            .shownIf(foreign)
            .onEnter([this, &sums] { m_currency = header()[sums.curtype]; })
            .onLeave([this, &sums] {
                // The rule gets the new currency through the header and the former one as noted on
                // entry. The note is renewed afterwards, so leaving the box again hands over the
                // latest currency and not a stale one.
                currencyChosen(store(), settings(), sums, header(), m_currency);
                m_currency = header()[sums.curtype];
            }),
        field(sums.exrate, "匯率NT$").digits(10, 4).shownIf(foreign),
    };
}

Button PurchaseScreen::netPricesButton()
{
    return button("含稅轉未稅", [this] { pricesToNet(installation(), m_kind, record()); })
        .icon("percent")
        .tip("將單價含稅轉未稅")
        .whileEditing()
        .shownIf(settings()[option::taxMayBeTyped]);
}

Element PurchaseScreen::totalsCard(const OwnParts& own)
{
    constexpr int wide = 15;
    const GoodsHeader& sums = m_head.sums;
    const Elements currency = currencyBoxes();
    return Group{
        "",
        Across{field(sums.taxmark, "稅別").options(own.taxTypes).onChange([this] {
                   // A new tax type computes the tax afresh, where Tax::KeepTyped would leave a
                   // typed one standing.
                   entry().recalculate(Tax::Computed);
               }),
               netPricesButton()},
        Across(currency),
        Across{field(sums.amount, own.subtotal).amount().readOnly().chars(wide), note("加  值  稅"),
               m_lines.taxBox(wide).named("稅額")},
        field(sums.tamount, "總計金額").amount().readOnly().chars(wide).prominent(),
    };
}

void PurchaseScreen::fillNew()
{
    startPurchase(installation(), m_kind, header());
}

void PurchaseScreen::recordShown()
{
    // An override has to call this one, or scanning would carry on into the next record shown.
    m_lines.stopScanning();
}

} // namespace workshop

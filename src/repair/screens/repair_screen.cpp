/*
 * Lays out the screen that repair orders and estimates have in common: the vehicle, schedule and
 * totals cards around the line grid. The constructor prepares the header and the lines but sets no
 * form; that happens in `layOut`, which fits the derived screen's own parts into the shared frame.
 * Boxes write to the bound header, and their change and leave handlers call `entry()`, which fills
 * in vehicle and owner data and recalculates the sums.
 */
#include "repair/screens/repair_screen.h"

#include "repair/rules/lookups.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

using rv::ctmr;
using st::ctm;
using st::sales;

// Takes the first list by value and extends that copy, so the lists of the caller stay as they
// were.
Elements joined(Elements first, const Elements& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

// The lines are built from `*this` while this constructor runs. They can do so because
// DocumentScreen is already complete by then, but they must not rely on anything a derived class
// sets up.
RepairScreen::RepairScreen(const Opening& opening, const DocumentForm& form, const RepairKind& kind,
                           const RepairWindows& windows)
    : DocumentScreen(opening, form), m_kind(kind), m_head(kind.header), m_lines(*this, kind, windows)
{
}

void RepairScreen::layOut(const OwnParts& own)
{
    // The batch buttons common to both documents lead, and the derived screen's tools follow them.
    const Element lineTools = Stack(joined({m_lines.goods().batchButtons()}, own.lineTools));
    setPreferredSize(1350, 760);
    setForm(Stack{
        Across{own.identity.stretch(0), vehicleCard().stretch(1), scheduleCard(own.schedule).stretch(0)},
        Across{Stack{m_lines.grid,
                     Across{lineTools.stretch(0), own.besideTotals, totalsCard().stretch(0)}.stretch(0)},
               buttonColumn(own.buttons)},
    });
}

Input RepairScreen::ofOwner(const QString& caption, const TextField& field)
{
    // The value is looked up from the plate and owner code in the header and is not stored there,
    // so it follows both. `field` is held by reference and must outlive the box, which the columns
    // of `ctm` do.
    const auto value = [this, &field] {
        return getctmname(store(), header()[m_head.carno], header()[m_head.ctmno], field);
    };
    return shown(caption, value).like(field);
}

Input RepairScreen::sumBox(const Number& column, const QString& caption)
{
    return field(column, caption).amount().readOnly().chars(9);
}

Element RepairScreen::vehicleCard()
{
    // Makes a search handler that opens the named window and ignores the text passed to it. The
    // name is kept as a bare pointer, so pass a literal.
    const auto searchIn = [this](const char* window) {
        return [this, window](const QString&) { return open(window); };
    };
    return Group{
        "車輛",
        Across{field(m_head.carno, "車牌號碼")
                   .lookup("seekctmr", ctmr.carno)
                   .search(searchIn("ctmrsfmt"), "車輛資料查詢")
                   .onChange([this] { entry().fillFromVehicle(true); })
                   .onLeave([this] {
                       // The fill comes first, so that `plateLeft()` finds the vehicle's data
                       // already in the header. The argument tells `entry()` whether the plate was
                       // changed or merely left.
                       entry().fillFromVehicle(false);
                       plateLeft();
                   }),
               field(m_head.ctmno, "車主代號")
                   .lookup("seekctm", ctm.ctmno)
                   .search(searchIn("outpcsfmt"), "客戶資料查詢")
                   .onChange([this] { fillFromOwner(true); })
                   .onLeave([this] { fillFromOwner(false); })},
        Across{ofOwner("車主名稱", ctm.ctmname), ofOwner("電       話", ctm.tel1)},
        Across{field(m_head.inmile, "進廠里程").then(nameOf(m_head.carno, ctmr.carno, ctmr.wayunit).chars(5)),
               field(m_head.rvkindno, "維修類別").phrases().chinese()},
        field(m_head.rvdest, "進廠原因")
            .phrases()
            .chinese()
            .then(
                field(m_head.chk5k, "保養").tick().onChange([this] { entry().recalculate(Tax::KeepTyped); })),
    };
}

/// Once for each owner: the focus comes back here after scanning, and must not undo a tax tick set since.
void RepairScreen::fillFromOwner(bool changed)
{
    // Leaving the box with owner A01 fills once and remembers A01; leaving it again with A01 does
    // nothing. A change always fills, even when the code is the remembered one.
    const QString owner = header()[m_head.ctmno];
    if (changed || owner != m_filledOwner)
        entry().fillFromOwner(changed);
    m_filledOwner = owner;
}

Element RepairScreen::scheduleCard(const Elements& furtherRows)
{
    const Elements rows{
        Across{field(m_head.salesno, "業務人員").choices(sales.salesno, sales.salesname),
               nameOf(m_head.salesno, sales.salesno, sales.salesname, "業務名稱").chars(10)},
        Across{field(m_head.poutdate, "預計出廠").todayWhenEmpty(),
               field(m_head.pouttime, "預出時間").phrases()},
    };
    return Group("作業", joined(rows, furtherRows));
}

Element RepairScreen::totalsCard()
{
    // As wide as the total in its larger type.
    constexpr int wide = 15;
    // Created before the tick, because `labelling` attaches the tick to this box; the tax box
    // reaches the card through `addsTax` and is not placed separately.
    const Input tax = m_lines.goods().taxBox(wide);
    const Input addsTax =
        field(m_head.taxmark, "外加稅").labelling(tax).focusKey(Qt::Key_F9).onChange([this] {
            // Whether tax is added has just changed, so the tax is computed anew. The 保養 tick
            // passes `Tax::KeepTyped` instead, so as not to replace a tax typed by hand.
            entry().recalculate(Tax::Computed);
        });
    return Group{
        "",
        Across{sumBox(m_head.psamount, "零件"), sumBox(m_head.amount, "應收小計").chars(wide)},
        Across{sumBox(m_head.pwamount, "工資"), addsTax},
        Across{sumBox(m_head.pdamount, "折扣"), sumBox(m_head.tamount, "應收總計").prominent()},
    };
}

Button RepairScreen::vehicleButton(const QString& caption)
{
    // The visit is logged under the current document before the other window opens. The plate is
    // read at the click, so it is the one then in the header.
    const auto show = [this] {
        log(currentKey(), "車籍資料");
        open("ctmr", header()[m_head.carno]);
    };
    return button(caption, show).icon("car").key('V').opens("ctmr");
}

Button RepairScreen::ownerButton(const QString& caption)
{
    // As with the vehicle, the log entry comes first, and the owner's code is read from the header
    // at the moment of the click.
    const auto show = [this] {
        log(currentKey(), "車主資料");
        open("ctm", header()[m_head.ctmno]);
    };
    return button(caption, show).icon("person").key('W').opens("ctm");
}

} // namespace workshop

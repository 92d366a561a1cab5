/*
 * Shows the vehicle and the procedure steps of one repair order, and fills the steps from a
 * standard procedure. The dialog works on its own copy of the record: editOrderSteps() passes the
 * opener's record in and takes the header and steps back after the run, while opening by name
 * loads a stored order for browsing. A procedure can be typed or picked from those that suit the
 * vehicle, and both ways end in bringIn().
 */
#include "repair/screens/order_steps_window.h"

#include "framework/registry.h"
#include "repair/rules/order.h"
#include "repair/rules/procedure.h"
#include "repair/screens/procedure_lists.h"
#include "repair/screens/step_grid.h"
#include "schema/repair/vehicles.h"

namespace workshop {
namespace {

using rv::ctmr;
using rv::outrv;

// A number that is not on file gives a new, empty order, so the window still opens.
Record storedOrder(const Reader& reader, const QString& tradeno)
{
    return readDocument(reader, repairOrders.document, tradeno).value_or(newDocument(repairOrders.document));
}

class orvitems : public Dialog {
public:
    /// Opened by name, it shows the stored order that the value names.
    explicit orvitems(const Opening& opening)
        : orvitems(opening, Mode::Browse, storedOrder(opening.workspace.installation.store, opening.value))
    {
    }

    // `shown` is moved from at once, so the vehicle and the grid are built from the member
    // `order`. It must stay declared before them, as members are initialised in that order.
    orvitems(const Opening& opening, Mode mode, Record shown)
        : Dialog(opening, "維修程序建立處理", mode), order(std::move(shown)),
          m_vehicle(store().find(ctmr.carno, order.header[outrv.carno]).value_or(Row(ctmr))),
          m_grid(makeStepGrid(
              *this, order.header, order.items.at(orderSteps),
              {rv::orvitems, stepKeys, field(rv::orvitems.remark, "備        註").chars(18), "getsopmemo2"}))
    {
        bindRow(order.header);
        bindRow(m_vehicle);
        setPreferredSize(0, 600);
        setBand("procedures");
        setEditor(Stack{Across{vehicle(), procedure().stretch(0)}, m_grid});
    }

    // Public because editOrderSteps() reads the result from it once the window has closed.
    Record order;

private:
    static Element vehicle()
    {
        return Group{
            "車輛",
            Across{field(outrv.carno, "車牌號碼").readOnly(), field(outrv.rvkindno, "維修類別").readOnly()},
            Across{field(ctmr.carbrand, "廠        牌").readOnly(),
                   field(ctmr.carsize, "型        別").readOnly(),
                   field(ctmr.yearno, "年        份").readOnly()},
        };
    }

    Element procedure()
    {
        return Group{
            "標準程序",
            field(m_sopno, "程序單號").like(rv::rvsop.sopno).chars(20).lookup("seekrvsop", rv::rvsop.sopno),
            Stack{Across{button("程序代入", [this] { bringIn(m_sopno); })
                             .icon("import")
                             .key('I')
                             .whileEditing()
                             .primary(),
                         button("程序查詢", [this] { choose(); }).icon("search").key('R').whileEditing()}},
        };
    }

    // Brings in the picked procedure directly and leaves the number box as it was.
    void choose()
    {
        if (const auto sopno = lookrvsop.pick(*this, proceduresFor(m_vehicle)))
            bringIn(*sopno);
    }

    void bringIn(const QString& sopno)
    {
        if (isBlank(sopno))
            throw Refusal("W未輸入程序單號");
        // Asked only when there are steps to lose.
        if (hasSteps(order) && !installation().confirms("Y是否重新帶入資料?"))
            return;
        // Must come before the copy: the focused field may belong to a step that is about to be
        // replaced, and is not to be checked.
        focusChain().abandon();
        copyProcedure(store(), sopno, order);
        m_grid.rewind();
        focus(m_grid);
    }

    Row m_vehicle;
    QString m_sopno;
    LineGrid& m_grid;
};

} // namespace

void editOrderSteps(Screen& opener, Record& order)
{
    orvitems window(opener.child("orvitems"), opener.mode(), order);
    window.run();
    // Only the header and the steps go back; the record's other item lists are left alone. The
    // header is included because copyProcedure() was given the whole record.
    order.header = window.order.header;
    order.items.at(orderSteps) = window.order.items.at(orderSteps);
}

WORKSHOP_SCREENS(repair_order_steps_window)
{
    registry.add<orvitems>("orvitems");
}

} // namespace workshop

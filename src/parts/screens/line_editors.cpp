/*
 * Opens small dialogs that each change one field of a document line in place. The constants
 * declare name, caption, box and closing text; calling one puts an EditorWindow over the caller's
 * row, so nothing has to be handed back. Whether the user may see costs is checked in that call,
 * not in the window. The registry goes through make, where no line is given and the window uses a
 * blank row of its own.
 */
#include "parts/screens/line_editors.h"

#include "framework/dialog.h"
#include "framework/registry.h"
#include "schema/repair/orders.h"
#include "schema/trade/purchases.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

class EditorWindow : public Dialog {
public:
    /// Opened by name, it has a blank line of its own.
    EditorWindow(const Opening& opening, const LineEditor& declared, Mode mode = Mode::Edit,
                 Row* line = nullptr)
        : Dialog(opening, declared.caption, mode), m_blank(declared.box.spec().column->table())
    {
        // The blank row is built from the table of the box's own column, so the box finds its
        // field whichever row is bound. A line passed in is bound directly, so it must outlive the
        // window.
        bindRow(line ? *line : m_blank);
        setPreferredSize(280, 0);
        setEditor(Group{"", declared.box}, {}, declared.closes);
    }

private:
    Row m_blank;
};

Input remark(const Column& column)
{
    // The box is as wide as the column but at most 60 characters: a width of 40 stays 40, a width
    // of 100 gives 60.
    return field(column, "備註").chars(std::min(column.width(), 60));
}

LineEditor costEditor(const char* name, const RepairLine& line)
{
    return {name, "成本輸入視窗", field(line.cost, "單位成本").price().cost()};
}

} // namespace

const LineEditor outrvrem{"outrvrem", "備註", remark(rv::orvitem.rem).chinese()};
const LineEditor quotrvrem{"quotrvrem", "備註", remark(rv::qrvitem.rem).chinese()};
const LineEditor quotrem{"quotrem", "備註", remark(st::qitem.gnote15)};
const LineEditor outrem{"outrem", "備註", remark(st::opitem.rem)};
// This one closes with a text of its own in place of the default from LineEditor.
const LineEditor outbrem{"outbrem", "備註", remark(st::obitem.rem), "確定"};
const LineEditor inprem{"inprem", "備註", remark(st::ipitem.rem)};
const LineEditor inpbrem{"inpbrem", "備註", remark(st::ibitem.rem)};
const LineEditor getrvcost = costEditor("getrvcost", rv::orvitem);
const LineEditor getqrvcost = costEditor("getqrvcost", rv::qrvitem);

void LineEditor::operator()(Screen& opener, Row& line) const
{
    // The right is asked for only when the box is marked as a cost, so remarks open for everyone.
    // Without the right the call returns silently. The opener's mode is passed on, so the window
    // is no more editable than the document.
    if (!box.spec().isCost || opener.installation().maySeeCosts())
        EditorWindow(opener.child(name), *this, opener.mode(), &line).run();
}

std::unique_ptr<Screen> LineEditor::make(const Opening& opening) const
{
    // Leaves the mode and line at their defaults: edit mode, on the window's blank row.
    return std::make_unique<EditorWindow>(opening, *this);
}

WORKSHOP_SCREENS(parts_line_editors)
{
    registry.declare(outrvrem, quotrvrem, quotrem, outrem, outbrem, inprem, inpbrem, getrvcost, getqrvcost);
}

} // namespace workshop

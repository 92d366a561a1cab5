/*
 * Builds the editable grid of maintenance steps over the caller's rows. Double-clicking a text
 * cell appends a picked phrase, while the 詳述 cell and the describe button both open a dialog on
 * the step's long description. That dialog works on its own copy of the text, which reaches the
 * row only through describe.
 */
#include "repair/screens/step_grid.h"

#include "common/formats.h"
#include "framework/phrases.h"
#include "framework/registry.h"
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

/// It is opened with the text, and hands it back.
class DescriptionWindow : public Dialog {
public:
    explicit DescriptionWindow(const Opening& opening, Mode mode = Mode::Edit)
        : Dialog(opening, "詳細說明視窗", mode), m_text(opening.value)
    {
        setPreferredSize(620, 420);
        setEditor(Group{"詳細說明",
                        field(m_text, "").named("sopmemo").like(rv::rvspitem.sopmemo).memo(8).chinese()});
    }

private:
    void confirm() override { finish(m_text); }

    QString m_text;
};

void describe(Screen& screen, const StepColumns& columns, Row& step)
{
    // The window runs whether or not the screen is being edited; the test after it keeps a run
    // outside editing from changing the row.
    DescriptionWindow window(screen.child(columns.descriptionWindow, step[columns.fields.sopmemo]),
                             screen.mode());
    if (window.run() && screen.isEditing())
        step.set(columns.fields.sopmemo, *window.pKeyvalue);
}

} // namespace

Input stepText(Screen& screen, const TextField& column, const QString& caption)
{
    // The column is held by reference and must outlive the input; the caption is copied because
    // the double-click comes long after this call.
    const auto appendPhrase = [&screen, &column, caption](Row& step) {
        if (!screen.isEditing())
            return;
        const auto& group = st::phrase.phmstno;
        // With the caption 動作程序 the list holds that group and the two shared ones, 共用片語 and
        // COMMDATA.
        const Query phrases =
            from(st::phrase).where(group == caption || group == "共用片語" || group == "COMMDATA");
        // The phrase goes straight behind the cell's text without a separator: 更換 and 機油 give
        // 更換機油. Picking nothing leaves the cell alone.
        if (const auto phrase = lookphrase.pick(screen, phrases))
            step.set(column, step[column] + phrase->trimmed());
    };
    return field(column, caption).chars(22).chinese().phrases().onDoubleClick(appendPhrase);
}

LineGrid& makeStepGrid(Screen& screen, Row& header, RowSet& steps, const StepColumns& columns)
{
    const rv::Step& step = columns.fields;
    const auto opening = [&step](const Row& row) {
        return isBlank(row[step.sopmemo]) ? QString("...") : getmemotrim(row[step.sopmemo]);
    };
    // The copy of columns still refers to the caller's fields and keys, so those two must live as
    // long as the grid.
    const auto describeStep = [&screen, columns](Row& row) { describe(screen, columns, row); };
    auto& grid = screen.make<LineGrid>(
        steps, Inputs{field(step.line_no, "項次").chars(4), stepText(screen, step.sopino, "維修項目"),
                      stepText(screen, step.sopiname, "動作程序"),
                      shown("詳述", opening).width(60).chars(14).onDoubleClick(describeStep), columns.remark,
                      field(step.goodno, "零件編號").chars(14).lookup("seekgood", st::goods.goodno),
                      field(step.tradeqty, "數     量").quantity()});
    grid.copiesWhole = true;
    grid.onAdd = [&header, &keys = columns.keys](Row& added) { keys.draw(header, added); };
    // The handler dereferences the current row, so the button has to stay disabled while there is
    // none.
    grid.addButton(button("", [&grid, describeStep] { describeStep(*grid.current()); })
                       .named("describe")
                       .icon("note")
                       .key('N')
                       .tip("詳細說明 (Alt+N)")
                       .enabledWhen([&grid] { return grid.current() != nullptr; }));
    return grid;
}

WORKSHOP_SCREENS(repair_step_grid)
{
    // One dialog answers to two names; StepColumns::descriptionWindow says which of them a grid
    // uses.
    registry.add<DescriptionWindow>("getsopmemo");
    registry.add<DescriptionWindow>("getsopmemo2");
}

} // namespace workshop

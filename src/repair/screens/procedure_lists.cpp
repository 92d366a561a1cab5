/*
 * Lists for finding a standard repair procedure, a search dialog built on them, and the set of
 * input boxes that describes a procedure. The dialog returns a typed number at once; otherwise its
 * boxes serve as a pattern and the user picks among the matches. The boxes work on whichever
 * procedure row their screen has bound, so a screen has to bind one before their buttons are used.
 */
#include "repair/screens/procedure_lists.h"

#include "framework/browse_list.h"
#include "framework/registry.h"
#include "masters/screens/pickers.h"
#include "repair/rules/procedure.h"

namespace workshop {
namespace {

using rv::rvsop;

// Shared by both pick lists, which differ in the heading of the model column.
Inputs pickColumns(const char* model)
{
    return {{rvsop.sopno, "程序單號"},    {rvsop.carbrand, "廠        牌"},
            {rvsop.yearno, "年   份"},    {rvsop.carsize, model},
            {rvsop.rvkindno, "維修類別"}, field(rvsop.carcap, "排氣量").chars(10)};
}

const PickList seekrvsop{
    .name = "seekrvsop",
    .caption = "維修標準程序查詢視窗",
    .source = rv::rvsop_sv,
    .columns = pickColumns("型          號"),
};

const BrowseList lookrvsopbrs{
    .name = "lookrvsopbrs",
    .caption = "維修標準程序查詢瀏灠視窗",
    .source = rvsop,
    .columns = {{rvsop.sopno, "單        號"},
                {rvsop.datadate, "建檔日期"},
                {rvsop.carbrand, "廠牌"},
                {rvsop.yearno, "年     份"},
                {rvsop.carsize, "車  型"},
                {rvsop.rvkindno, "維修類別"},
                field(rvsop.carcap, "排氣量").chars(10)},
    .sorts = {{"單號", rvsop.sopno},
              {"廠牌", rvsop.carbrand},
              {"年份", rvsop.yearno},
              {"型號", rvsop.carsize},
              {"維修類別", rvsop.rvkindno}},
};

/// Unlike most search windows, it asks for every box that is filled.
class rvsopsfmt : public Dialog {
public:
    explicit rvsopsfmt(const Opening& opening) : Dialog(opening, "維修標準程序查詢視窗")
    {
        bindRow(m_pattern);
        const ProcedureBoxes box(*this);
        setPreferredSize(480, 0);
        setDialog(Group{"", field(rvsop.sopno, "程序單號").lookup("seekrvsop", rvsop.sopno), box.make,
                        box.model, box.year, box.displacement, box.kind, box.name});
    }

private:
    void confirm() override
    {
        // A typed number wins: it is returned as it stands, without a search, and the other boxes
        // are not looked at. Only an empty number leads to the list.
        const QString typed = m_pattern[rvsop.sopno].trimmed();
        const auto found = typed.isEmpty() ? lookrvsop.pick(*this, proceduresLike(m_pattern)) : typed;
        // Leaving the list without a choice closes the search as cancelled.
        found ? finish(*found) : reject();
    }

    Row m_pattern{rvsop};
};

} // namespace

// Outside the unnamed namespace, because the window for an order's steps picks from it too.
const PickList lookrvsop{
    .name = "lookrvsop",
    .caption = "維修標準程序瀏覽視窗",
    .source = rv::rvsop_v,
    .columns = pickColumns("車          型"),
};

ProcedureBoxes::ProcedureBoxes(Screen& screen)
    : name(field(rvsop.sopname, "程序名稱").phrases().chinese()),
      make(field(rvsop.carbrand, "廠　　牌").phrases()),
      model(field(rvsop.carsize, "車        型").phrases()),
      year(field(rvsop.yearno, "年        份").phrases()),
      displacement(field(rvsop.carcap, "排 氣 量").phrases()),
      kind(field(rvsop.rvkindno, "維修類別").phrases().chinese())
{
    // Finds the row at each press instead of keeping it from construction. The result is
    // dereferenced unchecked, so the screen must have a row of this table bound by then.
    const auto procedure = [&screen]() -> Row& { return *screen.rowFor(&rvsop.sopno); };
    // The handlers outlive this constructor and often the ProcedureBoxes object, which may be a
    // local. So they copy `procedure` and `pick`; the column is held by reference, which works
    // because callers pass members of the global table. The screen must outlive the boxes.
    const auto fills = [&](const char* caption, const TextField& column, const Picker& pick) {
        return button(caption,
                      [procedure, &column, pick] {
                          // A cancelled pick leaves the column as it was.
                          if (const auto picked = pick(procedure()[column]))
                              procedure().set(column, *picked);
                      })
            .whileEditing();
    };
    // The brand is passed as a function, so that the picker can ask for the one entered at that
    // time and not the one present when the boxes were made.
    const Picker pickModel = modelPicker(screen, [procedure] { return procedure()[rvsop.carbrand]; });
    make.then(fills("廠牌代入", rvsop.carbrand, makePicker(screen)).key('B').tip("查詢車輛廠牌"));
    model.then(fills("車型代入", rvsop.carsize, pickModel).key('T').tip("查詢車型"));
}

WORKSHOP_SCREENS(repair_procedure_lists)
{
    registry.add<rvsopsfmt>("rvsopsfmt");
    registry.declare(seekrvsop, lookrvsop, lookrvsopbrs);
}

} // namespace workshop

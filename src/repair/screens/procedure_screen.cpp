// `rvsop`: the standard maintenance procedures, whose steps orders copy.
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "repair/rules/procedure.h"
#include "repair/screens/procedure_lists.h"
#include "repair/screens/step_grid.h"

namespace workshop {
namespace {

// Inside the class below, the plain name `rvsop` means the class itself, so the table goes by this
// alias.
const auto& procedure = rv::rvsop;
const auto& step = rv::rvspitem;

class rvsop : public RecordScreen {
public:
    explicit rvsop(const Opening& opening)
        : RecordScreen(opening, {.caption = "維修保養程序建立系統",
                                 .key = procedure.sopno,
                                 .items = {&rv::rvspitem_v},
                                 .search = "rvsopsfmt",
                                 .browse = "lookrvsopbrs",
                                 .print = "prvsop",
                                 .checksHeader = true,
                                 .help = "procedures"})
    {
        // Built before the form, because the layout below takes its boxes one at a time and places
        // them among the screen's own key and date boxes.
        const ProcedureBoxes box(*this);
        setPreferredSize(0, 640);
        setForm(Stack{
            Group{
                "",
                Across{key(procedure.sopno, "程序單號").lookup("seekrvsop"),
                       field(procedure.datadate, "建檔日期").todayWhenEmpty(), box.kind},
                Across{box.make, box.model, box.year},
                Across{Input(box.name).span(2), box.displacement},
            },
            makeStepGrid(*this, header(), lines(),
                         {step, procedureKeys, stepText(*this, step.remark, "程序備註"), "getsopmemo"}),
        });
    }

private:
    // Works on the record in memory, with the store at hand for whatever a new procedure has to
    // look up.
    void fillNew() override { startProcedure(store(), record()); }
    // Leaves the transaction unused: completing a procedure changes the record it is given, with
    // no further writes from here.
    void complete(Transaction&, Record& record) override { completeProcedure(record); }
};

} // namespace

WORKSHOP_SCREENS(repair_procedure_screen)
{
    registry.add<rvsop>("rvsop", RightsKey{10, 20});
}

} // namespace workshop

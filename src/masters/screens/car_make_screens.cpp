// The makes of car, each with its list of models.
#include "framework/browse_list.h"
#include "framework/range.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "masters/rules/car_make.h"
#include "schema/repair/vehicles.h"

namespace workshop {
namespace {

// The table rv::carmodel holds one row for each make; its models are the lines in rv::carmitem.
const auto& carMake = rv::carmodel;
const auto& model = rv::carmitem;

// Shared by both pick lists and the browse list below, so a change here shows in all three.
const Inputs makeColumns{
    {carMake.mtradeno, "編號"},
    {carMake.datadate, "建檔日期"},
    {carMake.carbrand, "廠牌"},
    {carMake.ecarbrand, "英文"},
};

// Edits a make as the header and its models as the lines of the grid. The search and browse
// windows are given as strings, which must match the names registered at the end.
class carmodel : public RecordScreen {
public:
    explicit carmodel(const Opening& opening)
        : RecordScreen(opening, {.caption = "車牌車型建立系統",
                                 .key = carMake.mtradeno,
                                 .items = {&rv::carmitem_v},
                                 .search = "cmsfmt",
                                 .browse = "lookcarmodelbrs",
                                 .adjustable = false,
                                 .help = "carmodel"})
    {
        setModeless();
        setPreferredSize(860, 600);
        setForm(Stack{
            Group{
                "廠牌",
                Across{key(carMake.mtradeno, "編　　號").lookup("seekcm"),
                       field(carMake.datadate, "建檔日期").todayWhenEmpty()},
                Across{field(carMake.carbrand, "廠　　牌").phrases(),
                       field(carMake.ecarbrand, "英　　文").phrases()},
            },
            make<LineGrid>(lines(), Inputs{{model.line_no, "項次"},
                                           {model.cartype, "車型類別"},
                                           {model.carsize, "車型"},
                                           {model.carcap, "排器量"},
                                           {model.remark, "備註"}}),
        });
    }

private:
    // A new make starts with the installation's current date.
    void fillNew() override { header().set(carMake.datadate, installation().today); }
    void complete(Transaction& tx, Record& record) override { completeCarMake(tx, record); }
};

// Opened by name, both from the key box of the make and from the code box of the search.
const PickList seekcm{
    .name = "seekcm",
    .caption = "廠牌車型選擇視窗",
    .source = rv::carmodel_sv,
    .columns = makeColumns,
};

// The search passes its own query to this list, so its conditions decide which makes are shown.
const PickList lookcm{
    .name = "lookcm",
    .caption = "廠牌車型瀏覽視窗",
    .source = carMake,
    .columns = makeColumns,
};

/// A code decides alone; without one, the period and the whole name of the make do.
class cmsfmt : public Dialog {
public:
    explicit cmsfmt(const Opening& opening) : Dialog(opening, "廠牌車型查詢視窗")
    {
        setDialog(Group{
            "",
            field(m_code, "編　　號").like(carMake.mtradeno).lookup("seekcm", carMake.mtradeno),
            range(m_entered, "查詢建檔日期範圍 從"),
            field(m_name, "廠　　牌").like(carMake.carbrand),
        });
    }

private:
    // Ends with the code of a make on either path. A typed code is handed back as it stands,
    // without a lookup and without regard to the period or the name. Otherwise the user picks from
    // the makes that match, and leaving that list without a choice rejects the dialog.
    void confirm() override
    {
        if (!isBlank(m_code))
            return finish(m_code);
        // A blank name adds an empty condition, which leaves the period alone to limit the rows.
        // Makes of the same date are sorted by code.
        const auto code =
            lookcm.pick(*this, from(carMake)
                                   .where(m_entered.covers(carMake.datadate))
                                   .where(isBlank(m_name) ? Condition() : carMake.carbrand == m_name)
                                   .orderBy({carMake.datadate, carMake.mtradeno}));
        code ? finish(*code) : reject();
    }

    QString m_code;
    // Both ends start at today, so a search with nothing changed lists only the makes dated today.
    Range<Date> m_entered{installation().today, installation().today};
    QString m_name;
};

const BrowseList lookcarmodelbrs{
    .name = "lookcarmodelbrs",
    .caption = "車牌車型資料查詢",
    .source = carMake,
    .columns = makeColumns,
    .sorts = {{"編號", carMake.mtradeno},
              {"建檔日期", carMake.datadate},
              {"廠牌", carMake.carbrand},
              {"英文", carMake.ecarbrand}},
};

} // namespace

// The names cmsfmt and lookcarmodelbrs are the ones that the options of carmodel refer to.
WORKSHOP_SCREENS(masters_car_make_screens)
{
    registry.add<carmodel>("carmodel", RightsKey{1, 8});
    registry.add<cmsfmt>("cmsfmt");
    registry.declare(seekcm, lookcm, lookcarmodelbrs);
}

} // namespace workshop

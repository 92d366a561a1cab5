/*
 * Finds vehicles and yields a plate. The search window takes either a plate, which is decisive, or
 * conditions on its other boxes, and leaves a choice between matches to a pick list. Part of a
 * plate goes through pickPlateContaining(), which is also open to other screens. The lists
 * themselves are constants that describe source, columns and sorts, and the registration at the
 * end makes them known by name.
 */
#include "masters/screens/vehicle_lists.h"

#include "framework/browse_list.h"
#include "framework/registry.h"
#include "schema/repair/vehicles.h"

namespace workshop {
namespace {

const auto& car = rv::ctmr;

// Reads rv::ctmr_sv, not the table that the other two lists use, yet names its columns by that
// table's fields. The source must therefore carry columns of these names.
const PickList seekctmr{
    .name = "seekctmr",
    .caption = "車籍資料查詢視窗",
    .source = rv::ctmr_sv,
    .columns = {{car.carno, "車牌號碼"},
                {car.ctmname, "車主名稱"},
                {car.carbrand, "車輛廠牌"},
                {car.carsize, "車       型"}},
};

/// A plate decides alone; without one, every box that is filled must match.
class ctmrsfmt : public Dialog {
public:
    explicit ctmrsfmt(const Opening& opening) : Dialog(opening, "車籍資料查詢視窗")
    {
        bindRow(m_typed);
        // These boxes work only while the plate is blank, because find() does not look at them
        // once a plate is typed.
        const auto detail = [this](const Column& column, const char* caption) {
            return field(column, caption).enabledWhen([this] { return typed(car.carno).isEmpty(); });
        };
        setPreferredSize(460, 0);
        setDialog(Group{
            "",
            field(car.carno, "車牌號碼")
                .lookup("seekctmr", car.carno)
                .acceptsUnknownWhen([this] { return m_takesAnyPlate; })
                .onType([] {})
                .then(field(m_partOfPlate, "模糊查詢").onChange([this] { m_takesAnyPlate = true; })),
            detail(car.ctmname, "車主名稱").chinese(),
            detail(car.carsize, "車　　型"),
            detail(car.carbrand, "車輛廠牌"),
            detail(car.carid, "車  身  碼"),
            detail(car.yearno, "年　　份"),
        });
    }

private:
    QString typed(const TextField& column) const { return m_typed[column].trimmed(); }

    std::optional<QString> find()
    {
        // A full plate goes back as it stands in the row; the trimmed copy serves for the test and
        // for the search by part.
        if (const QString plate = typed(car.carno); !plate.isEmpty())
            return m_partOfPlate ? pickPlateContaining(*this, plate) : m_typed[car.carno];
        // With 王 as the owner and 20 as the year, the vehicles left are those whose owner's name
        // contains 王 and whose year begins with 20.
        Condition matches = contains(car.ctmname, typed(car.ctmname));
        for (const TextField* column :
             std::initializer_list<const TextField*>{&car.carsize, &car.carbrand, &car.carid, &car.yearno})
            matches = matches && beginsWith(*column, typed(*column));
        return lookctmr.pickIfSeveral(*this, from(car).where(matches).orderBy({car.ctmname}));
    }

    void confirm() override
    {
        const auto plate = find();
        // No choice and a blank plate both end in reject(), so the opener does not receive an
        // empty key as a result.
        plate && !isBlank(*plate) ? finish(*plate) : reject();
    }

    Row m_typed{car};
    bool m_partOfPlate = false;
    // Turned on by a change of the tick box, so that the plate box lets through text that is not a
    // registered plate.
    bool m_takesAnyPlate = false;
};

// Each sort column is also shown. The driver is the one column shown that cannot be sorted by.
const BrowseList lookctmrbrs{
    .name = "lookctmrbrs",
    .caption = "車籍基本資料瀏覽",
    .source = car,
    .columns = {{car.carno, "車牌號碼"},
                field(car.ctmname, "車主名稱").chars(20),
                {car.pidno, "身份證號"},
                field(car.tel1, "電    話").chars(13),
                field(car.mobtel, "行動電話").chars(13),
                field(car.cardrv, "駕駛人").chars(8),
                {car.startdate, "領牌日"},
                field(car.ckdname, "車輛種類").chars(11),
                field(car.carbrand, "車輛廠牌").chars(9),
                field(car.carsize, "車     型").chars(12),
                field(car.colorname, "顏    色").chars(7),
                field(car.yearno, "年      份").chars(6),
                field(car.carcap, "排汽量").chars(6)},
    .sorts = {{"車牌號碼", car.carno},
              {"車主名稱", car.ctmname},
              {"身份證號", car.pidno},
              {"電話", car.tel1},
              {"行動電話", car.mobtel},
              {"領牌日", car.startdate},
              {"車輛種類", car.ckdname},
              {"廠牌", car.carbrand},
              {"車型", car.carsize},
              {"排器量", car.carcap},
              {"顏色", car.colorname},
              {"年份", car.yearno}},
};

} // namespace

const PickList lookctmr{
    .name = "lookctmr",
    .caption = "車輛車籍資料瀏覽視窗",
    .source = car,
    .columns = {{car.carno, "車牌號碼"},
                {car.ctmno, "車主編號"},
                {car.ctmname, "車主名稱"},
                {car.ckdname, "車輛種類"},
                {car.carbrand, "車輛廠牌"},
                {car.carsize, "車型"},
                {car.carcap, "排氣量"}},
};

std::optional<QString> pickPlateContaining(Screen& opener, const QString& text)
{
    // The text is trimmed first, since a space around it would otherwise have to occur in the
    // plate too.
    const auto plate =
        lookctmr.pick(opener, from(car).where(contains(car.carno, text.trimmed())).orderBy({car.carno}));
    // A blank plate counts as no choice, so callers need to test only for nullopt.
    return plate && !isBlank(*plate) ? plate : std::nullopt;
}

WORKSHOP_SCREENS(masters_vehicle_lists)
{
    registry.add<ctmrsfmt>("ctmrsfmt");
    registry.declare(seekctmr, lookctmr, lookctmrbrs);
}

} // namespace workshop

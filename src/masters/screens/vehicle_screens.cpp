// The vehicle registry, and the window that changes a plate.
#include "framework/dialog.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "masters/rules/vehicle.h"
#include "masters/screens/copy_source.h"
#include "masters/screens/pickers.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

const auto& car = rv::ctmr;
// Shared by the vehicle screen and its copy window, so both refuse a missing plate in the same
// words.
constexpr char blankPlate[] = "S請先輸入車牌號碼";

// The plate, the former plate, the remarks and the entry date are not in the list, so the new
// vehicle keeps its own. A column added to the form is copied only when it is added here too.
const CopySource ctmrref{
    .prompt = {"ctmrref", "車籍車輛拷貝資料輸入", field(car.carno, "車牌號碼").lookup("seekctmr", car.carno)},
    .blankKey = blankPlate,
    .copied = {car.ctmno,    car.ctmname,   car.shortname, car.pidno,     car.gradeno,  car.tel1,
               car.mobtel,   car.birthdate, car.cardrv,    car.startdate, car.ckdname,  car.carbrand,
               car.carsize,  car.engno,     car.carcap,    car.carid,     car.oilname,  car.colorname,
               car.yearno,   car.wayunit,   car.svmonth,   car.addresss,  car.ctmname2, car.addressc,
               car.idno,     car.telc,      car.rsupname,  car.rtypename, car.ramount,  car.lastin,
               car.rvlastin, car.rchkdate,  car.rexpdate,  car.areano},
};

/// Nearly every box of a vehicle offers phrases.
Input text(const TextField& column, const QString& caption)
{
    return field(column, caption).phrases();
}

// The form is put together from one method for each group of boxes. Callbacks read header() when
// they run, not when the form is built, so they see the vehicle then on the screen.
class ctmr : public RecordScreen {
public:
    explicit ctmr(const Opening& opening)
        : RecordScreen(
              opening,
              {.caption = "車輛車籍資料管理系統",
               .key = car.carno,
               .search = "ctmrsfmt",
               .browse = "lookctmrbrs",
               .print = "pctmr",
               .noChoiceShowsFirst = true,
               .blankKey = blankPlate,
               .help = "ctmr",
               .buttons = {opens(this, "車主資料", "ctm", &car.ctmno).icon("person").key('W'),
                           opens(this, "維修歷史", "lookoutrvhis", &car.carno).icon("history").key('H'),
                           opens(this, "維修程序", "rvsop").icon("checklist").key('N')}})
    {
        const Input plate = key(car.carno, "車牌號碼")
                                .lookup("seekctmr")
                                .prominent()
                                .then(ctmrref.buttonFor(*this, header(), "複製"));
        // After a change of plate, the former one is registered no longer.
        const Input formerPlate =
            field(car.ocarno, "原始車牌").lookup("seekctmr", car.carno).acceptsUnknownWhen([this] {
                // While the box is unchanged, a plate that the table does not know passes, and an
                // old record can still be saved. Once somebody edits it, the plate must be a
                // registered one.
                return !header().isChanged(car.ocarno);
            });
        setPreferredSize(1220, 0);
        setForm(Stack{
            Across{Stack{Group{"", plate}, ownerGroup().stretch(1)}.stretch(1),
                   Stack{vehicleGroup(), serviceGroup(), insuranceGroup().stretch(1)}.stretch(1)}
                .stretch(0),
            Across{Group{"", field(car.rem, "車況說明").memo(2).phrases("車況說明").chinese()}.stretch(1),
                   Group{"", formerPlate, field(car.datadate, "建檔日期")}.stretch(0)},
        });
    }

private:
    void fillNew() override { header().set(car.datadate, installation().today); }

    /// A button that opens another screen, on what the vehicle holds in `value`.
    static Button opens(ctmr* self, const char* caption, const char* screen, const TextField* value = nullptr)
    {
        // The constructor calls this while the base class is not yet built, so `self` is only
        // stored here and first followed when the button is pressed. The captures are copies,
        // because the parameters are gone by then. A button without a column, such as the one for
        // rvsop, opens its screen with an empty text.
        return button(caption, [=] { self->open(screen, value ? self->header()[*value] : QString()); })
            .opens(screen);
    }

    Element ownerGroup()
    {
        // Choosing a customer and merely leaving the box are separate events: the first calls
        // replaceOwner(), the second fillOwner(). Both get the vehicle's row itself and can change
        // its other columns, so the owner's boxes below depend on them.
        const Input owner =
            field(car.ctmno, "車主編號")
                .lookup("seekctm", st::ctm.ctmno)
                .search([this](const QString&) { return open("outpcsfmt"); }, "按右鍵可查詢客戶資料")
                .onChosen([this](Row& vehicle) { replaceOwner(store(), vehicle); })
                .onLeave([this](Row& vehicle) { fillOwner(store(), vehicle); });
        return Group{
            "車主",
            owner,
            text(car.ctmname, "車主名稱").chinese(),
            Across{text(car.shortname, "車主簡稱").chinese(), text(car.cardrv, "駕  駛  人").chinese()},
            Across{text(car.tel1, "電        話"), text(car.mobtel, "行動電話")},
            Across{text(car.pidno, "身分證號"), field(car.birthdate, "出生日期")},
            text(car.addresss, "車主地址").chinese(),
            text(car.ctmname2, "公        司").chinese(),
            Across{text(car.idno, "統一編號"), text(car.telc, "公司電話")},
            text(car.addressc, "公司地址").chinese(),
            Across{text(car.gradeno, "等        級").search(gradePicker(*this)),
                   text(car.areano, "區       別")},
        };
    }

    Element vehicleGroup()
    {
        // A function and not a value, so that the model picker starts from the make in the box at
        // that moment. A copy taken here would be the make held while the form was being built.
        const auto make = [this] { return header()[car.carbrand]; };
        return Group{
            "車輛",
            Across{text(car.ckdname, "車輛種類").search(vehicleKindPicker(*this), "查詢車輛種類"),
                   field(car.startdate, "領  牌  日")},
            Across{text(car.carbrand, "車輛廠牌").search(makePicker(*this), "查詢車輛廠牌"),
                   text(car.carsize, "車        型").search(modelPicker(*this, make), "查詢車型")},
            Across{text(car.yearno, "年        份"), text(car.carcap, "排  氣  量")},
            Across{text(car.colorname, "顏        色").search(colourPicker(*this), "查詢顏色檔"),
                   text(car.oilname, "使用機油").search(oilPicker(*this), "查詢機油檔")},
            Across{text(car.engno, "引擎代號"), text(car.carid, "車  身  碼")},
        };
    }

    Element serviceGroup()
    {
        // The check lets a digit stand for a unit, as the tip offers, and puts the unit's name in
        // its place.
        const Input unit = text(car.wayunit, "里程單位")
                               .tip("1.km,2mi")
                               .search(unitPicker(*this), "查詢單位檔")
                               .check([this] { spellOutMileageUnit(); });
        return Group{
            "保養與驗車",
            Across{unit, field(car.svmonth, "保養週期").suffix("月")},
            Across{field(car.lastin, "最近進廠日"), field(car.rvlastin, "最近保養日")},
            field(car.rchkdate, "下次驗車日"),
        };
    }

    Element insuranceGroup()
    {
        return Group{
            "保險",
            Across{text(car.rsupname, "保險公司").search(insurerPicker(*this), "選取保險公司檔"),
                   field(car.ramount, "保險金額")},
            Across{text(car.rtypename, "險       種").search(insuranceTypePicker(*this), "選取保險險種"),
                   field(car.rexpdate, "保險到期日")},
        };
    }

    /// The focus stays, so that the person sees what the digit has become.
    void spellOutMileageUnit()
    {
        // The row is touched only when the unit's name differs from what was typed. If 1 becomes
        // km, the focus returns once; on the next check km equals km and the person can move on.
        // For that, mileageUnit() must leave its own results unchanged.
        if (const QString unit = mileageUnit(header()[car.wayunit]); unit != header()[car.wayunit]) {
            header().set(car.wayunit, unit);
            focus(car.wayunit);
        }
    }
};

// Both plates are held in plain strings, apart from any vehicle's row, and nothing is stored
// before the window is confirmed.
class chgcarno : public Dialog {
public:
    explicit chgcarno(const Opening& opening) : Dialog(opening, "車牌號碼更新處理")
    {
        // Only the old plate is looked up among the vehicles. The new one takes just the form of
        // the plate column, since it need not be registered yet.
        setDialog(Group{
            "",
            field(m_oldPlate, "原始車牌").like(car.carno).lookup("seekctmr", car.carno),
            field(m_newPlate, "車牌更新為").like(car.carno),
            note("注意：不建議使用本功能，可能會造成資料混亂"),
        });
    }

private:
    void confirm() override
    {
        try {
            // A StoreError becomes a message and closes the window as cancelled. An exception of
            // another kind leaves the method here, before success can be reported.
            changePlate(store(), m_oldPlate, m_newPlate);
        } catch (const StoreError& error) {
            msgbox("S車牌更新不成功！\n" + error.message());
            return reject();
        }
        msgbox("S更新完成！");
        accept();
    }

    QString m_oldPlate;
    QString m_newPlate;
};

} // namespace

WORKSHOP_SCREENS(masters_vehicle_screens)
{
    registry.add<ctmr>("ctmr", RightsKey{2, 1});
    // It belongs to the data check, whose right it needs however it is opened.
    registry.add<chgcarno>("chgcarno", RightsKey{11, 6});
    registry.declare(ctmrref.prompt);
}

} // namespace workshop

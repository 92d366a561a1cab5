/*
 * Makes the pickers behind the search buttons for makes, models, colours, insurers and other code
 * tables. A picker builds a query, either from the typed text or for the whole table, lets
 * nonEmpty refuse it when no row fits, and only then shows a pick list. Pickers hold the screen by
 * reference and run long after they are made, so the screen must outlive them. The helpers hold
 * their list and column the same way, which works because those are lasting objects.
 */
#include "masters/screens/pickers.h"

#include "framework/registry.h"
#include "masters/screens/insurer_screens.h"
#include "schema/repair/codes.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

const PickList lookcarkind{
    .name = "lookcarkind",
    .caption = "車輛種類查詢視窗",
    .source = rv::carkind,
    .columns = {{rv::carkind.ckdname, "車輛種類"}, {rv::carkind.ckdno, "種類代號"}},
};

const PickList lookcaroil{
    .name = "lookcaroil",
    .caption = "機油查詢視窗",
    .source = rv::caroil,
    .columns = {{rv::caroil.oilname, "機油名稱"}, {rv::caroil.oilno, "機油代號"}},
};

const PickList lookcarcolor{
    .name = "lookcarcolor",
    .caption = "顏色查詢視窗",
    .source = rv::colortype,
    .columns = {{rv::colortype.colorname, "顏色名稱"}, {rv::colortype.colorno, "代號"}},
};

const PickList lookunit{
    .name = "lookunit",
    .caption = "單位查詢視窗",
    .source = st::gunit,
    .columns = {field(st::gunit.unit, "單位名稱").chars(24), {st::gunit.line_no, "項次"}},
};

const PickList lookrisktype{
    .name = "lookrisktype",
    .caption = "險種查詢視窗",
    .source = rv::risktype,
    .columns = {{rv::risktype.rtypename, "險   種   名   稱"}, {rv::risktype.rtypeno, "險種代號"}},
};

const PickList lookctmgrade{
    .name = "lookctmgrade",
    .caption = "客戶等級查詢視窗",
    .source = st::ctmgrade,
    .columns = {{st::ctmgrade.gradeno, "等級代號"}, {st::ctmgrade.gradename, "等級名稱"}},
};

// Reads the same table as lookcarmodel2 but leads with the English name, for fields that store the
// make by name. lookcarmodel2 leads with the code.
const PickList lookcarmodel{
    .name = "lookcarmodel",
    .caption = "車輛廠牌查詢視窗",
    .source = rv::carmodel,
    .columns = {{rv::carmodel.ecarbrand, "廠牌(英文)"}, {rv::carmodel.carbrand, "廠牌(中文)"}},
    .secondColumnToo = true,
};

const PickList lookcarmodel2{
    .name = "lookcarmodel2",
    .caption = "車輛廠牌查詢視窗",
    .source = rv::carmodel,
    .columns = {{rv::carmodel.mtradeno, "廠牌代號"}, {rv::carmodel.carbrand, "廠牌名稱"}},
    .secondColumnToo = true,
};

// The two make columns get a double click that does nothing, so that the ordinary double click
// applies only to the size and type.
const PickList lookcarmitem{
    .name = "lookcarmitem",
    .caption = "車輛型別查詢視窗",
    .source = rv::carmitem,
    .columns = {{rv::carmitem.carsize, "車型型別"},
                {rv::carmitem.cartype, "車型類別"},
                field(rv::carmitem.ecarbrand, "廠牌(英文)").onDoubleClick([] {}),
                field(rv::carmitem.carbrand, "廠牌(中文)").onDoubleClick([] {})},
    .secondColumnToo = true,
};

// The two messages differ only in the exclamation mark; the second is for makes and models.
constexpr char nothingFound[] = "S 查無資料!";
constexpr char noMakeFound[] = "S 查無資料";

// Hands back the very query it was given, so that it can be wrapped around an argument. The result
// must be used within the same expression, since the callers pass temporaries. When there are no
// rows it throws, and the list is never opened.
const Query& nonEmpty(const Screen& screen, const Query& rows, const char* message = nothingFound)
{
    if (!screen.store().exists(rows))
        throw Refusal(message);
    return rows;
}

// For short tables: what has been typed is ignored and the whole list is shown.
Picker everyRow(Screen& screen, const PickList& list)
{
    return [&](const QString&) { return list.pick(screen, nonEmpty(screen, list.source({}))); };
}

Picker fromTypedOn(Screen& screen, const PickList& list, const TextField& column,
                   const char* message = nothingFound)
{
    // The message is copied because it is a local pointer of this function and would be gone when
    // the picker runs. The test is a starting point and not a match: typing C lists C and D but
    // not B, and a refusal comes only when nothing lies at or after the text.
    return [&, message](const QString& typed) {
        return list.pick(screen, nonEmpty(screen, list.source({}).where(column >= typed.trimmed()), message));
    };
}

Picker containingTyped(Screen& screen, const PickList& list, const TextField& name)
{
    return [&](const QString& typed) {
        // Matches the text anywhere in the name, so the rows can be scattered through the table,
        // and sorting by name puts them in a readable order.
        const Query rows = list.source({}).where(contains(name, typed.trimmed())).orderBy({name});
        return list.pickIfSeveral(screen, nonEmpty(screen, rows));
    };
}

} // namespace

Picker unitPicker(Screen& screen)
{
    return everyRow(screen, lookunit);
}

Picker vehicleKindPicker(Screen& screen)
{
    return fromTypedOn(screen, lookcarkind, rv::carkind.ckdname);
}

Picker oilPicker(Screen& screen)
{
    return fromTypedOn(screen, lookcaroil, rv::caroil.oilname);
}

Picker colourPicker(Screen& screen)
{
    return fromTypedOn(screen, lookcarcolor, rv::colortype.colorname);
}

// Starts from the grade's code, whereas the kind, oil and colour pickers start from a name.
Picker gradePicker(Screen& screen)
{
    return fromTypedOn(screen, lookctmgrade, st::ctmgrade.gradeno);
}

Picker insurerPicker(Screen& screen)
{
    // This list belongs to the insurer screens and is therefore not among those registered below.
    return containingTyped(screen, lookrisksup2, rv::risksup.rsupname);
}

Picker insuranceTypePicker(Screen& screen)
{
    return containingTyped(screen, lookrisktype, rv::risktype.rtypename);
}

Picker makePicker(Screen& screen)
{
    return fromTypedOn(screen, lookcarmodel, rv::carmodel.ecarbrand, noMakeFound);
}

// Shows every make whatever is in the box, so a code already entered does not narrow the choice.
Picker makeCodePicker(Screen& screen)
{
    return everyRow(screen, lookcarmodel2);
}

// Ignores the text in the model box and asks makeName for the make at each use, so a make changed
// in the meantime counts. makeName must hold a function, as calling an empty one throws.
Picker modelPicker(Screen& screen, std::function<QString()> makeName)
{
    return [&screen, makeName](const QString&) {
        const auto& model = rv::carmitem;
        // The make is a starting point here too: for B the models of B come first and those of C
        // follow. This relies on ecarbrand leading the sort order.
        const Query rows = from(model)
                               .where(model.ecarbrand >= makeName().trimmed())
                               .orderBy({model.ecarbrand, model.cartype, model.carsize});
        return lookcarmitem.pick(screen, nonEmpty(screen, rows, noMakeFound));
    };
}

WORKSHOP_SCREENS(masters_pickers)
{
    // Registration makes these lists available by name; the pickers above use the objects
    // directly.
    registry.declare(lookcarkind, lookcaroil, lookcarcolor, lookunit, lookrisktype, lookctmgrade,
                     lookcarmodel, lookcarmodel2, lookcarmitem);
}

} // namespace workshop

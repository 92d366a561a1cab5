// `carnosfmt`: finds one vehicle of the registry by plate, tax id, telephone, owner or address, for the
// plate box of a repair report.
#include "repair/screens/vehicle_chooser.h"
#include "framework/dialog.h"
#include "framework/registry.h"
#include "masters/screens/vehicle_lists.h"
#include "schema/repair/vehicles.h"

namespace workshop {
namespace {

const auto& car = rv::ctmr;

/// The first box that is filled decides, and the boxes behind it are ignored. A telephone begins with what is
/// typed, a name or an address contains it, and in those three "%" and "_" are wildcards.
class carnosfmt : public Dialog {
public:
    explicit carnosfmt(const Opening& opening) : Dialog(opening, "車輛車籍資料選擇視窗")
    {
        setPreferredSize(460, 0);
        setDialog(Group{"", field(m_plate, "車牌號碼").lookup("seekctmr", car.carno).chars(10),
                        field(m_taxId, "統一編號").chars(8), field(m_telephone, "電        話").chars(20),
                        field(m_owner, "車主名稱").chars(50).chinese(),
                        field(m_address, "車主地址").chars(60).chinese()});
    }

private:
    std::optional<QString> find()
    {
        if (!isBlank(m_plate))
            return m_plate.trimmed();
        if (!isBlank(m_taxId)) {
            const auto first = store().first(from(car).where(car.idno == m_taxId).orderBy({car.carno}));
            return first ? std::optional((*first)[car.carno]) : std::nullopt;
        }
        const auto listed = [this](const Column& column, const QString& pattern) {
            return lookctmr.pickIfSeveral(*this,
                                          from(car).where(matchesPattern(column, pattern)).orderBy({column}));
        };
        if (!isBlank(m_telephone))
            return listed(car.tel1, m_telephone.trimmed() + "%");
        if (!isBlank(m_owner))
            return listed(car.ctmname, "%" + m_owner.trimmed() + "%");
        if (!isBlank(m_address))
            return listed(car.addresss, "%" + m_address.trimmed() + "%");
        return std::nullopt;
    }

    /// Closes in every case; without a find, the opener's plate box keeps what it held.
    void confirm() override
    {
        const auto plate = find();
        plate && !isBlank(*plate) ? finish(*plate) : reject();
    }

    QString m_plate, m_taxId, m_telephone, m_owner, m_address;
};

} // namespace

Element boxWithChooser(QString& value, const Input& box, const QString& window, const ChooserButton& look)
{
    return Element(Element::Builder([&value, box, window, look](Screen& screen) {
        const QString caption = box.spec().caption;
        Button chooser =
            button(look.icon.isEmpty() ? look.caption : QString(), [&screen, &value, window, caption, look] {
                const auto chosen = screen.open(window);
                if (chosen && !isBlank(*chosen) &&
                    (look.refused.isEmpty() || !chosen->startsWith(look.refused))) {
                    value = *chosen;
                    screen.refresh();
                }
                screen.focus(caption);
            });
        chooser.named(window).opens(window).unchecked();
        if (!look.icon.isEmpty())
            chooser.icon(look.icon);
        if (!look.tip.isEmpty())
            chooser.tip(look.tip);
        // The box keeps its caption in the group's column of captions, with the button behind it.
        Input withChooser = box;
        withChooser.then(chooser);
        return Element(withChooser).build(screen);
    }));
}

Element plateWithChooser(QString& plate, const ChooserButton& look)
{
    return boxWithChooser(plate, field(plate, "車牌號碼").lookup("seekctmr", car.carno).chars(10),
                          "carnosfmt", look);
}

WORKSHOP_SCREENS(repair_vehicle_chooser)
{
    registry.add<carnosfmt>("carnosfmt");
}

} // namespace workshop

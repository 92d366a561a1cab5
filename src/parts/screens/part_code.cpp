/*
 * Finds the part that a document line means, by a search window or by checking what was typed. The
 * search window fills a PartSearch, runs its query and lets the person pick from lookgetg when
 * several parts match. getgoods and getgoods1 open it by registered name, one with the boxes for
 * vehicles and one without. checkedPartNumber looks a typed code up and, where allowed, goes on to
 * the `newgoods` window. The searches return nothing when there is no choice, whereas the check
 * throws Refusal.
 */
#include "parts/screens/part_code.h"

#include "common/options/documents.h"
#include "documents/rules/prices.h"
#include "framework/registry.h"
#include "masters/screens/pickers.h"
#include "parts/rules/part_search.h"
#include "parts/screens/part_lists.h"
#include "schema/repair/codes.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using st::goods;

/// The Opening's value is the department to start with.
class PartSearchWindow : public Dialog {
public:
    // With `forVehicles` the window gets two more boxes and reads the Opening's value as a
    // department; without it that value is not used.
    PartSearchWindow(const Opening& opening, bool forVehicles) : Dialog(opening, "貨品資料查詢選擇")
    {
        Elements boxes{
            box(m_search.sgoodno, "原廠代號").width(30),
            box(m_search.gbarcode, "條碼編號").width(30),
            box(m_search.goodname, "貨品名稱").width(50).chinese(),
            box(m_search.kindno, "貨品類別").like(goods.kindno).choices(st::gkind.kindno),
        };
        if (forVehicles) {
            // The car model can always be added to what else is known.
            boxes.push_back(box(m_search.carrem, "車        型")
                                .width(50)
                                .enabledWhen({})
                                .search(modelFilterPicker(*this), "選擇車型"));
            boxes.push_back(box(m_search.rvdeptname, "維修部門")
                                .like(goods.rvdeptname)
                                .choices(rv::rvdept.rvdeptname, rv::rvdept.rvdeptno));
            // Setting the value from code does not count as typing, so the change is noted by
            // hand. A department given at the opening thus shuts the other boxes from the start,
            // while a blank one leaves them open.
            m_search.rvdeptname = opening.value;
            noteChangeOf(m_search.rvdeptname);
        }
        setPreferredSize(480, 0);
        setDialog(Group("", boxes));
    }

private:
    // Every box made here reports its typing and is enabled only while no box, or this one, holds
    // the value. The lambdas keep the address of `text`, so it must be a member of m_search and
    // not a copy.
    Input box(QString& text, const char* caption)
    {
        return field(text, caption).onType([this, &text] { noteChangeOf(text); }).enabledWhen([this, &text] {
            return !m_only || m_only == &text;
        });
    }

    // Clearing the box in use sets this to null, which opens the others again.
    void noteChangeOf(const QString& text) { m_only = isBlank(text) ? nullptr : &text; }

    void confirm() override
    {
        // Three cases end in a reject: criteria that give no query, nothing picked, and a blank
        // number. Only a real part number finishes the window.
        const auto parts = m_search.query(settings());
        const auto found = parts ? lookgetg.pickIfSeveral(*this, *parts) : std::nullopt;
        found && !isBlank(*found) ? finish(*found) : reject();
    }

    PartSearch m_search;
    /// The box that was last given a value, which shuts the others.
    const QString* m_only = nullptr;
};

} // namespace

std::optional<QString> getgoods(Screen& opener, const QString& rvdeptname)
{
    // An opener that is not being edited gets the same empty result as a cancelled search.
    return opener.isEditing() ? opener.open("getgoods", rvdeptname) : std::nullopt;
}

std::optional<QString> getgoods1(Screen& opener)
{
    return opener.isEditing() ? opener.open("getgoods1") : std::nullopt;
}

// The steps go from cheap to costly: a blank passes as blank, a known code or barcode becomes its
// part number, and only then is adding considered. The result may therefore differ from what was
// typed, and the caller should store the result.
QString checkedPartNumber(Screen& opener, const QString& typed)
{
    if (isBlank(typed))
        return {};
    if (const auto known = partNumberFor(opener.installation(), typed))
        return *known;
    if (!opener.settings()[option::addPartsFromLines])
        throw Refusal("S 資料不存在,請重新輸入");
    if (opener.installation().confirms("Y 資料不在檔內,是否新增?"))
        if (const auto added = opener.open("newgoods", typed))
            return *added;
    // Also reached when `newgoods` was opened but gave no part back. The message is empty because
    // the person already knows why.
    throw Refusal(QString()); // the person has just said no
}

WORKSHOP_SCREENS(parts_part_code)
{
    // One class serves both names. The flag is captured by value, since the factory runs long
    // after this loop has ended.
    for (const bool forVehicles : {true, false})
        registry.add(forVehicles ? "getgoods" : "getgoods1", [forVehicles](const Opening& opening) {
            return std::make_unique<PartSearchWindow>(opening, forVehicles);
        });
}

} // namespace workshop

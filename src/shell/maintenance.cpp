#include "shell/maintenance.h"

#include "admin/rules/maintenance_pass.h"
#include "common/options/general.h"
#include "common/table_use.h"
#include "framework/workspace.h"
#include "schema/repair/orders.h"
#include "shell/menu_table.h"

namespace workshop {
namespace {

/// Moves the orders to the end of the table one by one, and drops those whose number has been moved already.
void rewrite(Store& store, const std::vector<RowId>& byNumber)
{
    Transaction tx(store);
    std::optional<QString> previous;
    for (const RowId id : byNumber) {
        const auto order = tx.first(from(rv::outrv).where(hasId(rv::outrv, id)));
        if (!order)
            continue;
        tx.remove(*order);
        if (const QString number = (*order)[rv::outrv.tradeno]; std::exchange(previous, number) != number)
            tx.insert(*order);
    }
    tx.commit();
}

} // namespace

bool rewriteOrdersOnce(Installation& installation)
{
    Settings& settings = installation.settings;
    if (!settings[option::startUpMaintenance] || settings[option::ordersRewritten])
        return true;

    auto alone = TableUse::tryOpen(installation, rv::outrv, FileLock::Exclusive);
    if (!alone) {
        installation.msgbox("W維修單系統目前仍有使用者未離線,請確認後再執行!");
        return false;
    }
    const auto announce = [&](int stage) {
        installation.msgbox(QString("C資料庫重整中,請稍後!......%1/4").arg(stage));
    };
    announce(1);
    const auto byNumber = installation.store.ids(from(rv::outrv).orderBy({rv::outrv.tradeno}));
    announce(2);
    rewrite(installation.store, byNumber);
    announce(3);
    settings.set(option::ordersRewritten, true);
    settings.save();
    announce(4);
    alone.reset();
    installation.msgbox("S維修單重整完成,請重新進入系統");
    return false;
}

bool checkVersion(Workspace& workspace)
{
    Installation& installation = workspace.installation;
    Settings& settings = installation.settings;
    const MenuEntry& maintenance = menuEntryOf("autondx");
    // Without the window there is no rebuild to record, so the check stays due.
    if (!settings[option::startUpMaintenance] || settings._xOldVerno == _xVerno ||
        !workspace.has(maintenance.screen))
        return true;

    // A user who may not run the maintenance is not asked to confirm it.
    if (installation.isgetright(maintenance.key))
        throw Refusal("S 使用權限不足,不可使用此功能");
    if (!installation.confirms("Y請確認已先作備份及所有使用者已離線,是否繼續")) {
        installation.msgbox("S請重新確認後再執行本系統!");
        return false;
    }
    // The version counts as updated only once the window has done a pass or a structure update.
    if (!workspace.open(maintenance.screen, startUpOpening, maintenance.key))
        return true;
    settings._xOldVerno = _xVerno;
    settings.save();
    installation.msgbox(QString("S版本已更新為") + _xVerno);
    return true;
}

} // namespace workshop

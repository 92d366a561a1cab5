/*
 * Resolves stored paths and wording through the installation, then hands each request to its
 * platform. A shortcut that fails is thrown as Error; the sound and the keyboard report by their
 * returned flag.
 */
#include "common/desktop_services.h"

#include "common/installation.h"

namespace workshop {

void genlnk(const Installation& installation, const QString& name, const QString& target, const QString& icon,
            const QString& workingFolder)
{
    // A blank icon stays empty, since resolving it would give the program folder itself.
    const Shortcut shortcut{
        name.trimmed(), installation.path(target), isBlank(icon) ? QString() : installation.path(icon),
        installation.path(workingFolder),
        installation.wording("澄岳ERP執行捷徑 2005.05.10", "Veltrix ERP run path 2005.05.10")};
    if (!installation.platform.createShortcut(shortcut))
        throw Error("無法建立捷徑 " + shortcut.name);
}

bool bellbox(const Installation& installation, const QString& file)
{
    return installation.platform.playSound(installation.path(file));
}

bool decl_activekb(const Installation& installation)
{
    return installation.platform.activateKeyboard(Keyboard::Chinese);
}

} // namespace workshop

/*
 * Builds the paths of scripts and creates the caption scripts that a workshop lacks. The folder is
 * listed once, and the names found are compared with the screens of the catalogue and those of the
 * caller; a starter is written for each screen without a script.
 */
#include "reports/adjust/caption_scripts.h"

#include "common/files.h"
#include "common/installation.h"
#include "reports/adjust/catalogue.h"

namespace workshop {

QString scriptFile(const QString& name)
{
    return "prg\\" + bareFileName(name) + ".prg";
}

QByteArray starterScript(const QString& screen)
{
    return readFile(":/scripts/starter.prg").replace("%1", screen.toUtf8());
}

void writeStarterScripts(const Installation& installation, const QStringList& otherScreens)
{
    const QDir folder(installation.path("prg"));
    QSet<QString> present;
    // Names are compared in lower case, so Scr_ctm.prg on the disk counts as scr_ctm.prg.
    for (const QString& file : folder.entryList(QDir::Files, QDir::NoSort))
        present << file.toLower();
    QStringList screens = otherScreens;
    for (const Adjustment& adjustment : adjustments())
        screens << adjustment.scriptedScreens();

    for (const QString& screen : screens) {
        if (present.contains("scr_" + screen + ".prg"))
            continue;
        // Never over a file that another workstation has just made. A comment needs no flush to the disk.
        QFile file(folder.filePath("Scr_" + screen + ".prg"));
        // NewOnly fails on an existing file, so a failed open is an error only if there is still
        // no file. The explicit flush brings a write error out here, where it can be reported.
        const bool made = file.open(QIODevice::NewOnly);
        if (made ? file.write(starterScript(screen)) < 0 || !file.flush() : !file.exists())
            throw Error("無法建立 " + QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString());
    }
}

} // namespace workshop

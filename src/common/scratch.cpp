/*
 * Makes random names for scratch files and later deletes whatever was written under such a name.
 */
#include "common/scratch.h"

#include "common/installation.h"

#include <QDir>
#include <QRandomGenerator>

namespace workshop {
namespace {

QDir scratchFolder(const Installation& installation)
{
    return installation.path(installation.settings._xTemppath);
}

} // namespace

QString tempfile()
{
    // Base 36 yields digits and letters; short numbers are padded with zeros, long ones keep their
    // last nine places.
    const QString digits = QString::number(QRandomGenerator::system()->generate64(), 36);
    return '_' + digits.rightJustified(9, '0').right(9).toUpper();
}

QString tempfile(const Installation& installation)
{
    return scratchFolder(installation).filePath(tempfile());
}

void erasetemp(const Installation& installation, const QString& name)
{
    const QString stem = QFileInfo(name).fileName();
    // An empty stem would match each file whose name begins with a dot.
    if (stem.isEmpty())
        return;
    QDir folder = scratchFolder(installation);
    for (const QString& file : folder.entryList(QDir::Files, QDir::NoSort))
        if (file == stem || file.startsWith(stem + '.'))
            folder.remove(file);
}

} // namespace workshop

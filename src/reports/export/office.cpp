/*
 * Has the platform open a file and turns a failure into a Refusal; a sheet is first saved as
 * `.xlsx` under a temporary name, then opened the same way.
 */
#include "reports/export/office.h"

#include "common/installation.h"
#include "common/scratch.h"

namespace workshop {

void openDocument(const Installation& installation, const QString& path)
{
    if (!installation.platform.openFile(path))
        throw Refusal("W無法開啟檔案,請確認已安裝可開啟它的程式:" + QDir::toNativeSeparators(path));
}

void showSheet(const Installation& installation, const Sheet& sheet)
{
    const QString path = tempfile(installation) + ".xlsx";
    sheet.save(path, installation.dateFormat());
    openDocument(installation, path);
}

} // namespace workshop

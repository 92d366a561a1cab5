// "資料匯出": a report's rows through the screen's export script, or as they are.
#pragma once

#include "reports/report.h"

namespace workshop {

class Installation;
class Workspace;

/// `script` is a bare name such as "ex_pctm". Without such a script the person chooses between the raw rows
/// and a new script.
void exportReport(Workspace& workspace, const Report& report, const QString& script);

/// Makes the script in the `prg` folder as a copy of `stdrptexport`, the installation's or else ours.
void createExportScript(const Installation& installation, const QString& script);

} // namespace workshop

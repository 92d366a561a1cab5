// Hands files to the system's spreadsheet program and word processor.
#pragma once

#include "reports/output/sheet.h"

namespace workshop {

class Installation;

/// `excelopen` and `wordopen`. Throws Refusal, with the file's name, when no program opens it.
void openDocument(const Installation& installation, const QString& path);
/// Saves it under a fresh name in the scratch folder, and opens it.
void showSheet(const Installation& installation, const Sheet& sheet);

} // namespace workshop

// Lays a report out on pages.
#pragma once

#include "reports/layout/layout.h"
#include "reports/pages/pages.h"
#include "reports/report.h"

namespace workshop {

class Installation;

/// With the layout that the report names. A report without rows has one page, unless it is a sheet of labels.
/// Throws LayoutError and Cancelled.
Printout paginate(const Installation& installation, const Report& report, const Advance& advance = {});
/// With a layout in memory.
Printout paginate(const Installation& installation, const Report& report, const Layout& layout,
                  const Advance& advance = {});

} // namespace workshop

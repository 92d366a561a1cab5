// Setting the printer up, and the printer settings that layouts keep.
#pragma once

#include "store/row.h"

#include <optional>

namespace workshop {

class Installation;

/// What a page set-up chose, a row for each setting.
struct PageSetupRecord : Table {
    using Table::Table;
    Text src{this, "src", 20}; ///< the structure that Windows keeps it in
    Text name{this, "name", 40};
    Text value{this, "value", 80};
};
inline const PageSetupRecord csResult{"csResult"};

/// Shows the page set-up and gives what was chosen, without applying it. Nothing when it was cancelled.
std::optional<RowSet> setprinter(Installation& installation);
/// What the set-up buttons of report screens do.
void setUpPrinter(Installation& installation);
/// The printer's set-up or the choice of a printer, as the parameters say.
void getPrn(Installation& installation);

/// Brings the paper, source and copies that a layout has saved in line with the current printer's.
void set92pzno(Installation& installation, const QString& layout);
/// Takes the saved printer settings out of a layout of the `rpt` folder. Throws Error.
void forgetPrinter(const Installation& installation, const QString& layout);

} // namespace workshop

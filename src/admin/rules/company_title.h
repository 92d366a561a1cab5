// The company's title: its names, addresses and contacts, which the caption, the login and every print read.
#pragma once

#include "common/settings.h"

namespace workshop {

struct TitleField {
    QString Settings::*setting;
    int width;
};

/// The nine settings in the order of the window, with their widths.
const std::vector<TitleField>& titleFields();

/// Stores the title that `edited` holds, taking nothing else of it, into the settings and their file.
/// What another workstation saved meanwhile stays. Throws Error when the file cannot be written.
void saveCompanyTitle(Settings& settings, const Settings& edited);

} // namespace workshop

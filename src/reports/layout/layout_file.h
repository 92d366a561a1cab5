// Layouts as JSON, and where they are kept: shipped as resources, overridden by files in the `rpt` folder.
#pragma once

#include "core/error.h"
#include "reports/layout/layout.h"

#include <optional>

namespace workshop {

class Installation;

class LayoutError : public Error {
public:
    LayoutError(const QString& file, const QString& place, const QString& cause);
};

/// Throws LayoutError, with the line or the member that is wrong.
Layout parseLayout(const QByteArray& json, const QString& fileName);
/// Reads back as an equal layout. Members at their defaults are left out.
QByteArray toJson(const Layout& layout);
/// The first member that holds `text`, such as "columns[2].field".
QString placeInLayout(const Layout& layout, const QString& text);

/// "rpctm" is "rpctm.frx", unless there is only a label layout "rpctm.lbx".
QString layoutFileName(const Installation& installation, const QString& name);
Layout loadLayout(const Installation& installation, const QString& name);
/// Into the `rpt` folder, whole or not at all.
void saveLayout(const Installation& installation, const QString& name, const Layout& layout);
/// As it comes with the program, whatever the installation has made of it.
std::optional<Layout> shippedLayout(const QString& fileName);
/// The file names of the layouts that come with the program.
QStringList shippedLayouts();

} // namespace workshop

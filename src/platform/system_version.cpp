/*
 * Turns the running system into a short label. current writes the version as text, with systems
 * other than Windows under their kernel's name, and getOS searches the table for the first row
 * whose version occurs in that text. The word size is added in either case.
 */
#include "platform/system_version.h"

#include <QOperatingSystemVersion>
#include <QSysInfo>

namespace workshop {
namespace {

// A row for workstations only is passed over on a server, so 6.01 gives WIN7 on a workstation and
// WIN2008R2, the next row, on a server.
struct Label {
    const char* version;
    const char* name;
    bool workstationOnly = false;
};

/// The first that matches counts.
constexpr Label labels[] = {
    {"6.02", "WIN8", true}, {"6.01", "WIN7", true}, {"6.01", "WIN2008R2"}, {"6.00", "VISTA", true},
    {"6.00", "WIN2008"},    {"5.02", "WIN2003"},    {"5.01", "WINXP"},     {"5.0", "WIN2000"},
    {"NT", "WINNT"},        {"4.0", "WIN95"},       {"3.9", "WIN95"},      {"4.1", "WIN98"},
    {"4.9", "WINME"},       {"3.", "WIN31"},
};

} // namespace

SystemVersion SystemVersion::current()
{
    // Two digits for the minor version let 6.1 match the table's 6.01.
    const auto system = QOperatingSystemVersion::current();
    // Another system's version number would be taken for that of a Windows.
    const QString text =
        system.type() == QOperatingSystemVersion::Windows
            ? QString::asprintf("Windows %d.%02d", system.majorVersion(), system.minorVersion())
            : QSysInfo::kernelType();
    return {text, !QSysInfo::productVersion().startsWith("Server"),
            QSysInfo::currentCpuArchitecture().contains("64")};
}

QString getOS(const SystemVersion& system)
{
    const auto found = std::ranges::find_if(labels, [&](const Label& label) {
        return system.text.contains(label.version) && (system.isWorkstation || !label.workstationOnly);
    });
    return QString(found == std::end(labels) ? "(Unknown)" : found->name) +
           (system.is64Bit ? " (64-bit)" : " (32-bit)");
}

} // namespace workshop

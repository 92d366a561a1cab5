// A short label for the operating system.
#pragma once

#include <QString>

namespace workshop {

struct SystemVersion {
    QString text; ///< "Windows 6.01"
    bool isWorkstation = true;
    bool is64Bit = true;

    static SystemVersion current();
};

/// "WIN7 (64-bit)". A system that has no label of its own is "(Unknown)".
QString getOS(const SystemVersion& system = SystemVersion::current());

} // namespace workshop

// The library of an Argox, Godex or TSC label printer, called by the names of its functions.
#pragma once

#include "common/installation.h"
#include "common/options/labels.h"
#include "platform/native_library.h"

namespace workshop {

/// Without control characters, which would end a printer's command or a file's line and begin another.
QString printable(QString text);

class LabelLibrary {
public:
    /// Nothing is loaded before the first call. The program's own folder is looked in first, then the
    /// system's library path; the installation's folder never.
    LabelLibrary(const Installation& installation, LabelOutput output);

    /// None for an output that needs no library.
    QStringList functions() const { return m_parameters.keys(); }
    /// Each argument becomes what the function takes there, a number or printable Big5 text; those that are
    /// left out are blank. Returns 0 for a function without a result. Throws Error when it is not installed.
    int call(const QString& function, const QVariantList& arguments = {});

private:
    QString m_file;
    QMap<QString, QString> m_parameters;
    std::optional<NativeLibrary> m_library;
};

} // namespace workshop

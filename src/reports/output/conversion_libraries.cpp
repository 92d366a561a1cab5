/*
 * Chooses the file that each conversion library is loaded from, the one set at run time or else
 * the built one, under one lock so that threads may read and set it together.
 */
#include "reports/output/conversion_libraries.h"

namespace workshop {
namespace {

struct Files {
    std::mutex guard;
    std::map<ConversionLibrary, QString> chosen;
};

Files& files()
{
    static Files files;
    return files;
}

QString builtFile(ConversionLibrary library)
{
    switch (library) {
    case ConversionLibrary::Pdf:
        return WORKSHOP_QPDF_FILE;
    case ConversionLibrary::Spreadsheet:
        return WORKSHOP_XLSXWRITER_FILE;
    case ConversionLibrary::Tiff:
        return WORKSHOP_TIFF_FILE;
    }
    return {};
}

} // namespace

QString libraryFile(ConversionLibrary library)
{
    const std::scoped_lock lock(files().guard);
    const QString chosen = files().chosen[library];
    // Empty means never set or set back, so both lead to the built file.
    return chosen.isEmpty() ? builtFile(library) : chosen;
}

void setLibraryFile(ConversionLibrary library, const QString& file)
{
    const std::scoped_lock lock(files().guard);
    files().chosen[library] = file;
}

} // namespace workshop

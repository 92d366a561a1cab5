// The libraries that only some conversions need: passwords for a PDF, a .xlsx workbook and a TIF picture.
// Each is loaded at the first conversion that needs it, so that starting the program waits for none of them.
#pragma once

#include "core/error.h"
#include "platform/native_library.h"

namespace workshop {

enum class ConversionLibrary { Pdf, Spreadsheet, Tiff };

/// The file that the library is loaded from: by default the one that the program was built with, by the name
/// that the system's loader knows it by.
QString libraryFile(ConversionLibrary library);
/// Loads the library from `file` from now on, or from the built one again when `file` is empty: a file that
/// is not there shows how a machine without the library fares.
void setLibraryFile(ConversionLibrary library, const QString& file);

/// The library's functions, loaded at the first call. Throws Error that begins with `failure` and names the
/// file.
template <class Functions>
const Functions& conversionLibrary(ConversionLibrary library, const QString& failure)
{
    try {
        return loadedOnce<Functions>(libraryFile(library));
    } catch (const Error& error) {
        throw Error(failure + "\n" + error.message());
    }
}

} // namespace workshop

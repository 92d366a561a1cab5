// Pages as one TIFF file, a picture for each page.
#include "reports/output/conversions.h"

#include "core/error.h"
#include "reports/output/conversion_libraries.h"
#include "reports/pages/page_painter.h"

#include <QBuffer>
#include <tiffio.h>

namespace workshop {
namespace {

// In dots per inch. The pages are painted at this resolution and the file states the same one, so
// they print at their true size: the 210 mm of an A4 page become about 1654 pixels.
constexpr int tiffResolution = 200;

struct Tiff : LibraryFunctions {
    using LibraryFunctions::LibraryFunctions;
    WORKSHOP_LIBRARY_FUNCTION(TIFFClientOpen);
    WORKSHOP_LIBRARY_FUNCTION(TIFFSetField);
    WORKSHOP_LIBRARY_FUNCTION(TIFFDefaultStripSize);
    WORKSHOP_LIBRARY_FUNCTION(TIFFWriteScanline);
    WORKSHOP_LIBRARY_FUNCTION(TIFFWriteDirectory);
    WORKSHOP_LIBRARY_FUNCTION(TIFFClose);
};

// The handle is the address that openInMemory passed on, so the buffer must stay in place until
// the TIFF is closed.
QBuffer& bufferOf(thandle_t handle)
{
    return *static_cast<QBuffer*>(handle);
}

/// The library works on the buffer through these, and the file is written whole, as every other file is.
TIFF* openInMemory(const Tiff& library, QBuffer& buffer)
{
    // Reading is needed although the mode is "w", because the library goes back to earlier
    // directories to link a new page to them. The last two functions decline memory mapping, which
    // leaves the library with the read function.
    return library.TIFFClientOpen(
        "pages", "w", &buffer,
        [](thandle_t handle, void* data, tmsize_t size) -> tmsize_t {
            return bufferOf(handle).read(static_cast<char*>(data), size);
        },
        [](thandle_t handle, void* data, tmsize_t size) -> tmsize_t {
            return bufferOf(handle).write(static_cast<const char*>(data), size);
        },
        [](thandle_t handle, toff_t offset, int whence) -> toff_t {
            QBuffer& buffer = bufferOf(handle);
            // A backward offset arrives as a huge unsigned number and becomes negative again in
            // the cast: -8 from the end of 1000 bytes gives 992. A failed seek is reported as -1.
            const qint64 from = whence == SEEK_CUR ? buffer.pos() : whence == SEEK_END ? buffer.size() : 0;
            return buffer.seek(from + static_cast<qint64>(offset)) ? static_cast<toff_t>(buffer.pos())
                                                                   : static_cast<toff_t>(-1);
        },
        [](thandle_t) { return 0; },
        [](thandle_t handle) { return static_cast<toff_t>(bufferOf(handle).size()); },
        [](thandle_t, void**, toff_t*) { return 0; }, [](thandle_t, void*, toff_t) {});
}

// Writes one page as a directory of its own. The tags must be set before the first line of pixels,
// as they tell the library how to store it.
bool writePage(const Tiff& library, TIFF* tiff, const QImage& page, int number, int count)
{
    // Three bytes for each pixel, as the tags below declare. Qt pads its lines to four bytes, so
    // they are handed over one by one.
    const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
    library.TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    // The field function takes variable arguments, so nothing converts a value to the type its tag
    // expects; the casts do that here and below.
    library.TIFFSetField(tiff, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(number),
                         static_cast<uint16_t>(count));
    library.TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(rgb.width()));
    library.TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rgb.height()));
    library.TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    library.TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    library.TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    library.TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    library.TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    // Storing differences between neighbouring pixels helps the compression. The tag belongs to
    // the compression method and is known only once that has been set.
    library.TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    // The library works out the strip size from the width and the sample layout, so those come
    // first.
    library.TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, library.TIFFDefaultStripSize(tiff, 0));
    library.TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(tiffResolution));
    library.TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(tiffResolution));
    library.TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    for (int y = 0; y < rgb.height(); ++y)
        if (library.TIFFWriteScanline(tiff, const_cast<uchar*>(rgb.constScanLine(y)),
                                      static_cast<uint32_t>(y), 0) < 0)
            return false;
    // Ends this page's directory; fields set afterwards belong to the next page.
    return library.TIFFWriteDirectory(tiff) == 1;
}

} // namespace

QByteArray toTiff(const Printout& pages, const Advance& advance)
{
    // A TIFF needs at least one picture, so a report without pages is refused before anything is
    // opened.
    if (pages.count() == 0)
        throw Error("報表沒有任何一頁,無法產生 TIF 圖檔");
    const Tiff& library = conversionLibrary<Tiff>(ConversionLibrary::Tiff, "無法產生 TIF 圖檔");
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TIFF* tiff = openInMemory(library, buffer);
    if (!tiff)
        throw Error("無法產生 TIF 圖檔");
    const PagePainter painter(pages);
    bool written = true;
    // Cancelling or painting may throw. The TIFF has to be closed while the buffer it works on
    // still exists, before the exception goes on.
    try {
        for (int index = 0; index < pages.count() && written; ++index) {
            advanceOrCancel(advance, index, pages.count());
            written =
                writePage(library, tiff, painter.picture(index, tiffResolution), index + 1, pages.count());
        }
    } catch (...) {
        library.TIFFClose(tiff);
        throw;
    }
    // Closing may still write to the buffer, so its data is taken only afterwards. A failed page
    // ends the loop early and comes through here too, so the TIFF is released before the error is
    // thrown.
    library.TIFFClose(tiff);
    if (!written)
        throw Error("無法產生 TIF 圖檔");
    return buffer.data();
}

} // namespace workshop

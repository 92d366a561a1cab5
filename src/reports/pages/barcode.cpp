/*
 * Encodes text with Zint and copies the symbol's modules into a greyscale image, black as 0 and
 * white as 255.
 */
#include "reports/pages/barcode.h"

#include <zint.h>

namespace workshop {

QStringList barcodeSymbologies()
{
    return {"code128", "code39", "ean13", "qr"};
}

QImage barcodeModules(const QString& symbology, const QString& content)
{
    // In the order of barcodeSymbologies(), whose index picks the number; an unknown name gives
    // -1, and `at` throws.
    constexpr std::array numbers{BARCODE_CODE128, BARCODE_CODE39, BARCODE_EANX, BARCODE_QRCODE};
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = numbers.at(barcodeSymbologies().indexOf(symbology));
    symbol->input_mode = UNICODE_MODE;
    const QByteArray bytes = content.toUtf8();
    // Codes below ZINT_ERROR are warnings, and the symbol is still used.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<int>(bytes.size())) >= ZINT_ERROR)
        return {};
    QImage modules(symbol->width, symbol->rows, QImage::Format_Grayscale8);
    // Bits count from the lowest: module 10 is bit 2 of byte 1.
    for (int y = 0; y < symbol->rows; ++y)
        for (int x = 0; x < symbol->width; ++x)
            modules.scanLine(y)[x] = (symbol->encoded_data[y][x / 8] >> (x % 8)) & 1 ? 0 : 255;
    return modules;
}

} // namespace workshop

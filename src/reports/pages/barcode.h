// Barcodes, as images with one pixel for each module.
#pragma once

#include <QImage>

namespace workshop {

/// "code128", "code39", "ean13" and "qr".
QStringList barcodeSymbologies();
/// Null when the symbology cannot hold the content.
QImage barcodeModules(const QString& symbology, const QString& content);

} // namespace workshop

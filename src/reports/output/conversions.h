// Pages as files of other kinds.
#pragma once

#include "reports/output/sheet.h"
#include "reports/pages/pages.h"

namespace workshop {

/// `Document` is a word processor's, `PageFile` and `Xml` the two that the preview opens again. `Tiff` is one
/// file of all the pages, `Pictures` a JPG file for each.
enum class FileKind { Spreadsheet, Html, Pdf, Document, PageFile, Xml, Text, Tiff, Pictures };

/// "XLSX", "HTML" and so on.
QString extensionOf(FileKind kind);
/// Pictures are named by putting their number, counted from 1, before the extension.
QString pictureName(const QString& path, int number);
/// A file that converting to `path` might replace; empty when there is none.
QString fileInTheWay(const QString& path, FileKind kind);
/// `path`, or else with (2), (3) and so on before its extension, so that it replaces nothing.
QString unusedPath(const QString& path, FileKind kind);

/// Throws Error and Cancelled.
void convert(const Printout& pages, FileKind kind, const QString& path, DateFormat dates,
             const Advance& advance = {});
/// Reads XML when the extension says so, and a page file otherwise. Throws Error.
Printout openPages(const QString& path);

QByteArray toPdf(const Printout& pages, const Advance& advance);
/// Encrypted with AES-256: opening it needs `user` when that is given, and changing it needs `owner`, or else
/// `user`. Throws Error.
QByteArray lockedPdf(const QByteArray& pdf, const QString& user, const QString& owner);
QByteArray toRichText(const Printout& pages, const Advance& advance);
QByteArray toHtml(const Printout& pages, const Advance& advance);
QByteArray toPlainText(const Printout& pages, const Advance& advance);
/// Throws Error when there is no page.
QByteArray toTiff(const Printout& pages, const Advance& advance);
QByteArray toXml(const Printout& pages, const Advance& advance);
Printout fromXml(const QByteArray& xml);
/// One continuous table: a heading that only repeats is left out, and so are the page footers.
Sheet toSheet(const Printout& pages, const Advance& advance);

QByteArray encodedImage(const QImage& image, const char* format = "PNG");

} // namespace workshop

/*
 * Writes a printout as a file of the chosen kind and opens page files and XML again. convert has
 * the content made in memory and then replaces the file, except that a sheet saves itself and
 * pictures go out page by page. It replaces without asking, so a caller who wants to keep old
 * files calls fileInTheWay or unusedPath first.
 */
#include "reports/output/conversions.h"

#include "common/files.h"
#include "core/error.h"
#include "reports/pages/page_painter.h"

#include <QBuffer>
#include <QRegularExpression>

namespace workshop {
namespace {

// Starts every page file; openPages looks for it and cuts it off before unpacking the rest.
const QByteArray pageFileMark = "WORKSHOP PAGES 1\n";
constexpr int pictureResolution = 200;
constexpr int jpegQuality = 80;

void writePictures(const Printout& pages, const QString& path, const Advance& advance)
{
    const PagePainter painter(pages);
    for (int index = 0; index < pages.count(); ++index) {
        // Cancelling here leaves the pictures of the earlier pages on the disk.
        advanceOrCancel(advance, index, pages.count());
        replaceFile(pictureName(path, index + 1),
                    encodedImage(painter.picture(index, pictureResolution), "JPG"));
    }
}

} // namespace

QString extensionOf(FileKind kind)
{
    // Stands in the order of FileKind, whose value is the index.
    constexpr std::array extensions{"XLSX", "HTML", "PDF", "DOC", "WRP", "XML", "TXT", "TIF", "JPG"};
    return extensions.at(static_cast<size_t>(kind));
}

QString pictureName(const QString& path, int number)
{
    // "A.jpg" and "A" both give "A3.JPG" for number 3.
    return (path.endsWith(".JPG", Qt::CaseInsensitive) ? path.chopped(4) : path) + QString::number(number) +
           ".JPG";
}

QString fileInTheWay(const QString& path, FileKind kind)
{
    if (kind != FileKind::Pictures)
        return QFile::exists(path) ? path : QString();
    // Takes "1.JPG" off the first picture's name, which leaves what all the numbered names begin
    // with.
    const QFileInfo stem(pictureName(path, 1).chopped(5));
    // Any number without a leading zero counts, however many pages there are: for "A.JPG", A12.JPG
    // is in the way and A01.JPG is not. Escaping keeps signs in the name from acting as a pattern.
    const QRegularExpression numbered('^' + QRegularExpression::escape(stem.fileName()) + R"([1-9]\d*\.JPG$)",
                                      QRegularExpression::CaseInsensitiveOption);
    const QStringList pictures = stem.dir().entryList(QDir::Files).filter(numbered);
    return pictures.isEmpty() ? QString() : stem.dir().filePath(pictures.first());
}

QString unusedPath(const QString& path, FileKind kind)
{
    const QFileInfo wanted(path);
    QString unused = path;
    // Each try starts from the wanted name, so "A.PDF" leads to "A(2).PDF" and then "A(3).PDF".
    for (int number = 2; !fileInTheWay(unused, kind).isEmpty(); ++number)
        unused =
            wanted.dir().filePath(wanted.completeBaseName() + QString("(%1).").arg(number) + wanted.suffix());
    return unused;
}

void convert(const Printout& pages, FileKind kind, const QString& path, DateFormat dates,
             const Advance& advance)
{
    switch (kind) {
    case FileKind::Spreadsheet:
        return toSheet(pages, advance).save(path, dates);
    case FileKind::Html:
        return replaceFile(path, toHtml(pages, advance));
    case FileKind::Pdf:
        return replaceFile(path, toPdf(pages, advance));
    case FileKind::Document:
        return replaceFile(path, toRichText(pages, advance));
    case FileKind::PageFile:
        return replaceFile(path, pageFileMark + qCompress(toXml(pages, advance)));
    case FileKind::Xml:
        return replaceFile(path, toXml(pages, advance));
    case FileKind::Text:
        return replaceFile(path, toPlainText(pages, advance));
    case FileKind::Tiff:
        return replaceFile(path, toTiff(pages, advance));
    case FileKind::Pictures:
        return writePictures(pages, path, advance);
    }
}

Printout openPages(const QString& path)
{
    const QByteArray content = readFile(path);
    try {
        if (path.endsWith(".XML", Qt::CaseInsensitive))
            return fromXml(content);
        // Without the mark the content is not unpacked, and fromXml gets an empty document
        // instead.
        return fromXml(content.startsWith(pageFileMark) ? qUncompress(content.mid(pageFileMark.size()))
                                                        : QByteArray());
    } catch (const Error& error) {
        throw Error(error.message() + ':' + QDir::toNativeSeparators(path));
    }
}

QByteArray encodedImage(const QImage& image, const char* format)
{
    QBuffer buffer;
    // The format is compared as a QByteArray because comparing two char pointers would not compare
    // their letters. -1 leaves the quality to Qt.
    if (!image.save(&buffer, format, format == QByteArray("JPG") ? jpegQuality : -1))
        throw Error(QString("無法產生 %1 圖檔").arg(format));
    return buffer.data();
}

} // namespace workshop

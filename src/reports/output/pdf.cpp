/*
 * Draws a printout into a PDF in memory and can then encrypt a finished PDF with passwords.
 * toPdf() paints all pages first and only then corrects the character codes in the file's glyph
 * maps, so that searching and copying give the characters that were printed. lockedPdf() is a
 * separate step on any PDF bytes and calls the qpdf library through a table of functions. Both
 * work on whole byte arrays and report failure by throwing Error.
 */
#include "reports/output/conversions.h"

#include "core/error.h"
#include "reports/output/conversion_libraries.h"
#include "reports/pages/page_painter.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <bitset>
#include <qpdf/qpdf-c.h>

namespace workshop {
namespace {

/// For each glyph of the font that the pages show, the character that it stands for there.
QHash<quint32, char16_t> charactersByGlyph(const Printout& pages, const QRawFont& font)
{
    // One bit for each UTF-16 unit. Halves of surrogate pairs are marked too, but the loop below
    // stops before them.
    std::bitset<0x10000> used;
    for (const Page& page : pages.pages)
        for (const Strip& strip : page)
            for (const PageText& text : strip.texts)
                for (const QChar character : text.text)
                    used.set(character.unicode());
    QHash<quint32, char16_t> characters;
    // Runs upwards, so when two used characters share a glyph the higher code wins. A used 車
    // (8ECA) thus replaces the radical 2F9E.
    for (char16_t code = 0x2e80; code < 0xd800; ++code)
        if (used[code])
            characters[font.glyphIndexesForString(QChar(code)).value(0)] = code;
    // Glyph 0 stands for a character that the font lacks. Left in, it would give every missing
    // character the code of the last one found.
    characters.remove(0);
    return characters;
}

/// Qt names each glyph after the lowest character that the font draws with it. For 車, 金 or 日 that is a
/// dictionary radical, which no search finds. The codes are mended in place, so no offset in the file moves.
void makeSearchable(QByteArray& pdf, const Printout& pages)
{
    // Glyph numbers do not depend on the type size, so any size will do here. The font must be the
    // one that the pages were painted with, or the numbers would not match.
    const QRawFont font =
        QRawFont::fromFont(Typesetter(pages.font).font(10, false), QFontDatabase::TraditionalChinese);
    const QHash<quint32, char16_t> characters = charactersByGlyph(pages, font);
    // Matches four upper-case hex digits in angle brackets, from 2E00 to 33FF.
    static const QRegularExpression radical(R"(<(2[EF][0-9A-F]{2}|3[0-3][0-9A-F]{2})>)");
    // Searches the raw bytes, so it finds only maps that are stored uncompressed. Stepping on by
    // one keeps the next search from finding the same map again.
    for (qsizetype start = 0; (start = pdf.indexOf("beginbfrange", start)) >= 0; ++start) {
        // Latin-1 turns each byte into one character, so a position in the map is also a byte
        // offset from start.
        const QString map = QString::fromLatin1(pdf.mid(start, pdf.indexOf("endbfrange", start) - start));
        for (const QRegularExpressionMatch& match : radical.globalMatch(map)) {
            const QChar named(match.captured(1).toUShort(nullptr, 16));
            // Every code in the table is at least 2E80 and so has four digits, which keeps the
            // length: <2F9E> becomes <8ECA>. A glyph that no used character maps to gives 0 and is
            // left alone.
            if (const char16_t meant = characters.value(font.glyphIndexesForString(named).value(0)))
                pdf.replace(start + match.capturedStart(1), 4, QByteArray::number(meant, 16).toUpper());
        }
    }
}

// Every qpdf function that lockedPdf() calls needs its line here.
struct Qpdf : LibraryFunctions {
    using LibraryFunctions::LibraryFunctions;
    WORKSHOP_LIBRARY_FUNCTION(qpdf_init);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_cleanup);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_silence_errors);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_set_suppress_warnings);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_has_error);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_get_error);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_get_error_full_text);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_read_memory);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_init_write_memory);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_set_r6_encryption_parameters2);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_write);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_get_buffer_length);
    WORKSHOP_LIBRARY_FUNCTION(qpdf_get_buffer);
};

} // namespace

QByteArray toPdf(const Printout& pages, const Advance& advance)
{
    QByteArray pdf;
    {
        // This block must close before the bytes are used: painter, writer and buffer are
        // destroyed in that order, which finishes the file.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(pages.title);
        writer.setResolution(720);
        // Always portrait, because the paper size of a landscape printout is already wider than
        // high. Turning the page as well would swap its sides again.
        writer.setPageLayout({QPageSize(pages.paper, QPageSize::Millimeter), QPageLayout::Portrait, {}});
        QPainter painter;
        if (!painter.begin(&writer))
            throw Error("無法產生 PDF");
        PagePainter(pages).paintAll(painter, writer, advance);
    }
    makeSearchable(pdf, pages);
    return pdf;
}

QByteArray lockedPdf(const QByteArray& pdf, const QString& user, const QString& owner)
{
    const QString failure = "無法加密 PDF";
    const Qpdf& qpdf = conversionLibrary<Qpdf>(ConversionLibrary::Pdf, failure);
    // An empty owner password would open the file as its owner without the user's.
    const QByteArray userPassword = user.toUtf8();
    const QByteArray ownerPassword = owner.isEmpty() ? userPassword : owner.toUtf8();
    qpdf_data document = qpdf.qpdf_init();
    // Frees the document on every way out, including the throw at the end.
    const auto release = qScopeGuard([&] { qpdf.qpdf_cleanup(&document); });
    qpdf.qpdf_silence_errors(document);
    qpdf.qpdf_set_suppress_warnings(document, QPDF_TRUE);
    // A code with only the warning bit set is no failure. The second test catches errors from
    // calls that return no code, such as the one that sets the encryption.
    const auto failed = [&](QPDF_ERROR_CODE code) {
        return (code & QPDF_ERRORS) || qpdf.qpdf_has_error(document);
    };
    // The order is fixed: the document is read, the output is prepared, the encryption is set on
    // that output, and only then is it written. The name "report" serves only for error messages.
    if (!failed(qpdf.qpdf_read_memory(document, "report", pdf.constData(), static_cast<size_t>(pdf.size()),
                                      nullptr)) &&
        !failed(qpdf.qpdf_init_write_memory(document))) {
        // Whoever may open it may read, copy and print it; changing it needs the owner's password.
        qpdf.qpdf_set_r6_encryption_parameters2(document, userPassword.constData(), ownerPassword.constData(),
                                                QPDF_TRUE, QPDF_TRUE, QPDF_FALSE, QPDF_FALSE, QPDF_FALSE,
                                                QPDF_FALSE, qpdf_r3p_full, QPDF_TRUE);
        // The buffer belongs to the document, so the bytes are copied into the result before the
        // guard releases it.
        if (!failed(qpdf.qpdf_write(document)))
            if (const unsigned char* locked = qpdf.qpdf_get_buffer(document))
                return {reinterpret_cast<const char*>(locked),
                        static_cast<qsizetype>(qpdf.qpdf_get_buffer_length(document))};
    }
    // Also reached when no error was recorded, for instance when the buffer is null, hence the
    // fallback text.
    const qpdf_error error = qpdf.qpdf_has_error(document) ? qpdf.qpdf_get_error(document) : nullptr;
    throw Error(QString("%1 (%2)").arg(
        failure,
        error ? QString::fromLocal8Bit(qpdf.qpdf_get_error_full_text(document, error)) : "不明的錯誤"));
}

} // namespace workshop

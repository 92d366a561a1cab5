#include "reports/output/conversions.h"

#include "core/error.h"
#include "reports/pages/page_painter.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <bitset>

#define POINTERHOLDER_TRANSITION 4 // the library's own pointers are plain shared pointers
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace workshop {
namespace {

/// For each glyph of the font that the pages show, the character that it stands for there.
QHash<quint32, char16_t> charactersByGlyph(const Printout& pages, const QRawFont& font)
{
    std::bitset<0x10000> used;
    for (const Page& page : pages.pages)
        for (const Strip& strip : page)
            for (const PageText& text : strip.texts)
                for (const QChar character : text.text)
                    used.set(character.unicode());
    QHash<quint32, char16_t> characters;
    for (char16_t code = 0x2e80; code < 0xd800; ++code)
        if (used[code])
            characters[font.glyphIndexesForString(QChar(code)).value(0)] = code;
    characters.remove(0);
    return characters;
}

/// Qt names each glyph after the lowest character that the font draws with it. For 車, 金 or 日 that is a
/// dictionary radical, which no search finds. The codes are mended in place, so no offset in the file moves.
void makeSearchable(QByteArray& pdf, const Printout& pages)
{
    const QRawFont font =
        QRawFont::fromFont(Typesetter(pages.font).font(10, false), QFontDatabase::TraditionalChinese);
    const QHash<quint32, char16_t> characters = charactersByGlyph(pages, font);
    static const QRegularExpression radical(R"(<(2[EF][0-9A-F]{2}|3[0-3][0-9A-F]{2})>)");
    for (qsizetype start = 0; (start = pdf.indexOf("beginbfrange", start)) >= 0; ++start) {
        const QString map = QString::fromLatin1(pdf.mid(start, pdf.indexOf("endbfrange", start) - start));
        for (const QRegularExpressionMatch& match : radical.globalMatch(map)) {
            const QChar named(match.captured(1).toUShort(nullptr, 16));
            if (const char16_t meant = characters.value(font.glyphIndexesForString(named).value(0)))
                pdf.replace(start + match.capturedStart(1), 4, QByteArray::number(meant, 16).toUpper());
        }
    }
}

} // namespace

QByteArray toPdf(const Printout& pages, const Advance& advance)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(pages.title);
        writer.setResolution(720);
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
    // An empty owner password would open the file as its owner without the user's.
    const QByteArray userPassword = user.toUtf8();
    const QByteArray ownerPassword = owner.isEmpty() ? userPassword : owner.toUtf8();
    try {
        QPDF document;
        document.processMemoryFile("report", pdf.constData(), static_cast<size_t>(pdf.size()));
        QPDFWriter writer(document);
        writer.setOutputMemory();
        // Whoever may open it may read, copy and print it; changing it needs the owner's password.
        writer.setR6EncryptionParameters(userPassword.constData(), ownerPassword.constData(), true, true,
                                         false, false, false, false, qpdf_r3p_full, true);
        writer.write();
        const std::shared_ptr<Buffer> locked = writer.getBufferSharedPointer();
        return {reinterpret_cast<const char*>(locked->getBuffer()),
                static_cast<qsizetype>(locked->getSize())};
    } catch (const std::exception& failure) {
        throw Error(QString("無法加密 PDF (%1)").arg(QString::fromLocal8Bit(failure.what())));
    }
}

} // namespace workshop

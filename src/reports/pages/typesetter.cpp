/*
 * Works out how wide a text runs in millimetres and, from that, where its lines break or how far
 * its size must drop. Widths are sums of character advances, which are measured once at a large
 * size, cached by weight and scaled. shrink() repeats wrap(), which either breaks lines through
 * breakLines() and fitting() or lowers the size a little. The outcome is written back into the
 * PageText: its size, its wrapped lines and the height of its box.
 */
#include "reports/pages/typesetter.h"

namespace workshop {
namespace {

constexpr double measuringSize = 100;
constexpr double smallestSize = 4;
constexpr double slightShrink = 0.88;
constexpr double tolerance = 0.01;

bool isWordCharacter(QChar character)
{
    return character.unicode() < 0x2000 && !character.isSpace();
}

/// Not within a Latin word or a number, and not before closing punctuation.
bool mayBreakBefore(QStringView text, qsizetype at)
{
    // "3,5" stays whole, as digits and ASCII punctuation count as word characters too, while two
    // Chinese characters may be parted. Refusing a low surrogate keeps a pair together. `at` must
    // be at least 1.
    return !(isWordCharacter(text[at - 1]) && isWordCharacter(text[at])) && !text[at].isLowSurrogate() &&
           !QStringView(u"，。、；：）」！？,.;:)").contains(text[at]);
}

/// Fonts come in tenths of a point.
double roundedDown(double size)
{
    // The floor of 0.1 keeps the pixel size in font() at 1 or more.
    return std::max(std::floor(size * 10) / 10, 0.1);
}

} // namespace

// m_metrics is built by font(), which reads m_family, so m_family must stay declared before it.
Typesetter::Typesetter(const QString& family)
    : m_family(family), m_metrics{QFontMetricsF(font(measuringSize, false)),
                                  QFontMetricsF(font(measuringSize, true))}
{
}

QFont Typesetter::font(double size, bool bold) const
{
    QFont font(QStringList{m_family, "Noto Sans CJK TC", "Microsoft JhengHei"});
    font.setPixelSize(qRound(size * 10));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Unshaped, a width is the sum of its characters', and each glyph in a PDF is the character that it
    // shows.
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return font;
}

double Typesetter::advance(char32_t character, bool bold) const
{
    auto known = m_advances[bold].constFind(character);
    if (known == m_advances[bold].cend()) {
        // At size 100 the font is 1000 units high: a character 500 units wide gives 500 / 10 / 100
        // = 0.5 points for each point of size.
        const double tenths = m_metrics[bold].horizontalAdvance(QString::fromUcs4(&character, 1));
        known = m_advances[bold].insert(character, tenths / 10 / measuringSize * millimetresPerPoint);
    }
    return *known;
}

double Typesetter::width(QStringView text, double size, bool bold) const
{
    double sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        sum += advance(pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode(), bold);
        i += pair;
    }
    return sum * size;
}

/// How much of the paragraph goes on one line: at least one character.
qsizetype Typesetter::fitting(QStringView paragraph, const PageText& text) const
{
    qsizetype length = 0;
    for (double used = 0; length < paragraph.size();) {
        const qsizetype step = paragraph[length].isHighSurrogate() ? 2 : 1;
        used += width(paragraph.mid(length, step), text.size, text.bold);
        // The first character is taken even if it is wider than the box; otherwise breakLines()
        // would never get to the end.
        if (used > text.box.width() + tolerance && length > 0)
            break;
        length += step;
    }
    if (length >= paragraph.size())
        return paragraph.size();
    for (qsizetype at = length; at > 0; --at)
        if (mayBreakBefore(paragraph, at))
            return at;
    return length;
}

void Typesetter::breakLines(PageText& text) const
{
    text.wrapped.clear();
    for (QStringView paragraph : QStringView(text.text).split('\n')) {
        // The body runs once even for an empty paragraph, so a blank line in the text stays a
        // line.
        do {
            const qsizetype length = fitting(paragraph, text);
            text.wrapped << trimmedRight(paragraph.left(length).toString());
            paragraph = paragraph.mid(length).trimmed();
        } while (!paragraph.isEmpty());
    }
}

void Typesetter::wrap(PageText& text) const
{
    const double needed = width(text.text, text.size, text.bold);
    // In a box 100 wide, a text of 115 is broken, since 115 * 0.88 = 101.2. One of 110 gives 96.8
    // and stays on one line: size 10 becomes 9.09, rounded down to 9.0.
    if (text.text.contains('\n') || needed * slightShrink > text.box.width())
        breakLines(text);
    else if (needed > text.box.width() + tolerance)
        text.size = roundedDown(text.size * text.box.width() / needed);
    text.box.setHeight(text.height());
}

void Typesetter::shrink(PageText& text, bool mayWrap) const
{
    // Taken before wrap() overwrites the height of the box.
    const double room = text.box.height() + tolerance;
    if (text.lineHeight() > room)
        text.size = roundedDown(text.size * room / text.lineHeight());
    if (!mayWrap) {
        text.text.replace('\n', ' ');
        const double needed = width(text.text, text.size, text.bold);
        if (needed > text.box.width() + tolerance)
            text.size = roundedDown(text.size * text.box.width() / needed);
        text.box.setHeight(text.height());
        return;
    }
    for (wrap(text); text.height() > room && text.size > smallestSize; wrap(text)) {
        // With the rounding, 10 becomes 9.7 and then 9.4. The last step may end just below the
        // smallest size, as from 4.1 to 3.8.
        text.size = roundedDown(text.size - 0.25);
        // At the smaller size wrap() may choose a single line, and it would then leave the old
        // lines in place.
        text.wrapped.clear();
    }
    if (text.height() > room && text.lineCount() > 1) {
        // Still too high at the smallest size, the text keeps the whole lines that fit, at least
        // one, and an ellipsis replaces its last character.
        text.wrapped.resize(std::max(static_cast<int>(room / text.lineHeight()), 1));
        text.wrapped.last() = text.wrapped.last().chopped(text.wrapped.last().isEmpty() ? 0 : 1) + "…";
        text.box.setHeight(text.height());
    }
}

} // namespace workshop

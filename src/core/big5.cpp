/*
 * Measures, cuts, orders and converts text by Big5 rules, whether it arrives as UTF-16 or UTF-8.
 * Two overloads of next() turn either form into code points, and the templates above them need no
 * other knowledge of the encoding. Order rests on rank(), which looks characters up in a table
 * built once, on first need, from Qt's Big5 codec. Comparison, sort keys and encode() all use that
 * rank, so they agree with one another.
 */
#include "core/big5.h"

#include "core/error.h"

#include <QTextCodec>
#include <vector>

namespace workshop {

// Only U+0020 is removed; tabs and full-width spaces stay.
QString trimmedRight(QString text)
{
    qsizetype size = text.size();
    while (size > 0 && text.at(size - 1) == u' ')
        --size;
    if (size < text.size())
        text.truncate(size);
    return text;
}

// An empty text is blank. A full-width space (U+3000) counts as content, because only characters
// below 0x80 can be blank here.
bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar character) { return character.unicode() < 0x80 && character.isSpace(); });
}

namespace big5 {
namespace {

constexpr char32_t planeSize = 0x10000;

const QTextCodec& codec()
{
    static const QTextCodec* const found = QTextCodec::codecForName("Big5");
    if (!found)
        throw Error("此電腦缺少 Big5 編碼表");
    return *found;
}

/// The Big5 code of every character of the basic plane; 0 where there is none.
std::vector<quint16> makeCodes()
{
    // Both lists grow in step: line i of the decoded text belongs to candidates[i]. A newline is
    // never a valid trail byte, so it separates the codes without merging into one.
    std::vector<quint16> candidates;
    QByteArray lines;
    for (int code = 0xA140; code <= 0xF9FE; ++code) {
        const int trail = code & 0xFF;
        const bool repeatsIdeograph = code == 0xA2CC || code == 0xA2CE; // 十 and 卅 among the numerals
        // Trail bytes run from 0x40 to 0x7E and from 0xA1 to 0xFE; the gap between them and 0xFF
        // are passed over.
        if (repeatsIdeograph || trail < 0x40 || (trail > 0x7E && trail < 0xA1) || trail == 0xFF)
            continue;
        candidates.push_back(code);
        lines.append(static_cast<char>(code >> 8)).append(static_cast<char>(trail)).append('\n');
    }
    std::vector<quint16> codes(planeSize);
    const QString decoded = codec().toUnicode(lines);
    const auto characters = QStringView(decoded).split(u'\n');
    for (size_t i = 0; i < candidates.size(); ++i) {
        const QStringView character = characters.value(i);
        // Codes that decode to nothing usable are dropped. Where two codes give the same
        // character, the lower one stays, since candidates ascend.
        if (character.size() == 1 && character[0] != QChar::ReplacementCharacter &&
            codes[character[0].unicode()] == 0)
            codes[character[0].unicode()] = candidates[i];
    }
    return codes;
}

/// The character's place in the order: its Big5 code, or beyond all of those.
char32_t rank(char32_t character)
{
    if (character < 0x80)
        return character;
    static const std::vector<quint16> codes = makeCodes();
    // For example, 一 ranks 0xA440, while U+1F600 ranks 0x10000 + 0x1F600 = 0x2F600, above every
    // two-byte code.
    return character < planeSize && codes[character] != 0 ? codes[character] : planeSize + character;
}

/// These two read the character at `at` and step over it.
char32_t next(QStringView text, qsizetype& at)
{
    const QChar first = text[at++];
    // A surrogate without its partner is returned as a character of its own, so the position still
    // advances.
    if (first.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[at++]);
    return first.unicode();
}

char32_t next(std::string_view text, qsizetype& at)
{
    const auto first = static_cast<unsigned char>(text[at++]);
    // The lead byte tells how many bytes follow, and the mask keeps its payload bits. E4 B8 80 has
    // two followers: 0xE4 & 0x0F is 4, and adding six bits twice gives 0x4E00. A text that ends
    // early ends the loop too.
    int following = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    char32_t character = following == 0 ? first : first & (0x3F >> following);
    for (; following > 0 && at < std::ssize(text); --following)
        character = character << 6 | (text[at++] & 0x3F);
    return character;
}

int widthOf(char32_t character)
{
    return character < 0x80 ? 1 : 2;
}

template <class View>
int compareRanks(View left, View right)
{
    qsizetype inLeft = 0;
    qsizetype inRight = 0;
    while (inLeft < std::ssize(left) && inRight < std::ssize(right)) {
        const char32_t a = next(left, inLeft);
        const char32_t b = next(right, inRight);
        // Ranks are looked up only at the first difference. Different characters have different
        // ranks, so no tie is possible here.
        if (a != b)
            return rank(a) < rank(b) ? -1 : 1;
    }
    return (inLeft < std::ssize(left)) - (inRight < std::ssize(right));
}

QString blanksToFill(QStringView text, int wanted)
{
    return QString(std::max(wanted - width(text), 0), u' ');
}

} // namespace

int width(QStringView text)
{
    int total = 0;
    for (qsizetype at = 0; at < text.size();)
        total += widthOf(next(text, at));
    return total;
}

QString left(QStringView text, int width)
{
    return mid(text, 1, width);
}

QString mid(QStringView text, int position, int width)
{
    // A wide character that straddles the start is skipped whole, but its places still count. For
    // "中文A" from position 2 with width 3, 中 is skipped and place is 2; 文 brings it to 4, which is
    // the limit 1 + 3, and A would make 5, so the result is "文".
    const qint64 from = position - 1;
    qint64 place = 0;
    qsizetype start = 0;
    while (start < text.size() && place < from)
        place += widthOf(next(text, start));
    qsizetype end = start;
    for (qsizetype at = start; at < text.size(); end = at) {
        place += widthOf(next(text, at));
        if (place > from + width)
            break;
    }
    return text.sliced(start, end - start).toString();
}

QString padRight(QStringView text, int width)
{
    // The cut can leave one place over when a wide character does not fit: "A中" at width 2 becomes
    // "A" and one blank.
    const QString kept = left(text, width);
    return kept + blanksToFill(kept, width);
}

QString padLeft(QStringView text, int width)
{
    const QString kept = left(text, width);
    return blanksToFill(kept, width) + kept;
}

int compare(QStringView left, QStringView right)
{
    return compareRanks(left, right);
}

int compareUtf8(std::string_view left, std::string_view right)
{
    // A sort compares mostly texts that begin alike, and what they share need not be decoded.
    size_t shared = std::ranges::mismatch(left, right).in1 - left.begin();
    // The first differing byte may lie inside a character. 一 (E4 B8 80) and 丁 (E4 B8 81) differ at
    // byte 2, and decoding from there would lose the character, so this steps back to E4.
    while (shared > 0 && shared < left.size() && (left[shared] & 0xC0) == 0x80)
        --shared; // back to the start of the character
    return compareRanks(left.substr(shared), right.substr(shared));
}

template <class View>
QByteArray sortKeyOf(View text)
{
    QByteArray key;
    key.reserve(text.size() * 2);
    for (qsizetype at = 0; at < std::ssize(text);) {
        const char32_t character = next(text, at);
        const char32_t code = rank(character);
        // First bytes keep the three groups apart: below 0x80, then 0xA1 to 0xF9, then 0xFE. That
        // is why plain byte order follows rank().
        if (code < 0x80) {
            key.append(static_cast<char>(code));
        } else if (code < planeSize) {
            key.append(static_cast<char>(code >> 8)).append(static_cast<char>(code & 0xFF));
        } else {
            key.append('\xFE').append(static_cast<char>(character >> 16 & 0xFF));
            key.append(static_cast<char>(character >> 8 & 0xFF)).append(static_cast<char>(character & 0xFF));
        }
    }
    return key;
}

QByteArray sortKey(QStringView text)
{
    return sortKeyOf(text);
}

QByteArray sortKeyOfUtf8(std::string_view text)
{
    return sortKeyOf(text);
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size();) {
        const char32_t code = rank(next(text, at));
        if (code >= 0x80 && code < planeSize)
            bytes.append(static_cast<char>(code >> 8));
        bytes.append(code < planeSize ? static_cast<char>(code & 0xFF) : '?');
    }
    return bytes;
}

QString decode(const QByteArray& bytes)
{
    return codec().toUnicode(bytes);
}

} // namespace big5
} // namespace workshop

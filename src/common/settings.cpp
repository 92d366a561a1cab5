/*
 * Keeps the parameter strings in memory with one UTF-16 unit for each position, so that an
 * option's position is a plain index. A double-width character takes two places: itself and a
 * filler, or the two halves of a surrogate pair. Text becomes places on its way in and loses the
 * fillers on its way out. A cut through a wide character blanks both its places, so that later
 * positions stay put. Positions count from 1 for callers and from 0 in the stored text.
 */
#include "common/settings.h"

#include "common/options/first_start.h"
#include "core/error.h"

#include <QDir>

namespace workshop {
namespace {

/// Stands in the second position of a wide character.
constexpr QChar secondHalf{0xFFFF};
// Less than stringLength: a string filled this way has 400 zeros, and setString pads the other 100
// places.
constexpr int zeroFill = 400;

bool isContinuation(QChar place)
{
    return place == secondHalf || place.isLowSurrogate();
}

// "A中B" becomes four places: A, 中, the filler, B. Surrogates get no filler, since a pair already
// fills two places.
QString toPlaces(const QString& text)
{
    QString places;
    for (const QChar unit : text) {
        places += unit;
        if (unit.unicode() >= 0x80 && !unit.isSurrogate() && big5::width(QStringView(&unit, 1)) == 2)
            places += secondHalf;
    }
    return places;
}

/// Blanks the wide character, if any, that a cut before `index` would split.
void makeCut(QString& places, qsizetype index)
{
    if (index > 0 && index < places.size() && isContinuation(places[index]))
        places.replace(index - 1, 2, "  ");
}

// The enum values are the characters that name the strings, so this comparison goes by character
// code.
bool isLettered(Sysmark which)
{
    return which >= Sysmark::A;
}

} // namespace

// The main string gets its zeros here because setString leaves a blank main string blank. The
// presets come after, as they write into strings that must already exist.
Settings::Settings()
{
    for (const Sysmark which : everySysmark)
        setString(which, which == Sysmark::Main ? QString(zeroFill, '0') : QString());
    for (const auto& preset : option::firstStart)
        set(preset.run, preset.text);
    _xOldVerno = _xVerno;
    // "C:/work" gives "C"; a path without a colon gives an empty text.
    _xBkdisk = QDir::currentPath().section(':', 0, -2);
    fillEmptySettings();
}

// Runs after the first-start values and again after each read, so a blank entry in the file also
// ends up with a usable value.
void Settings::fillEmptySettings()
{
    const auto fill = [](QString& setting, const char* value) {
        if (isBlank(setting))
            setting = value;
    };
    fill(_xTemppath, "tmp\\");
    fill(_xPrgver, "DBF");
    fill(_xsyspath, "rpt,prg,udf;jpg;scx;lib");
    if (_xformrgb == 0)
        _xformrgb = defaultFormColour;
}

QString Settings::string(Sysmark which) const
{
    return QString(m_places.at(which)).remove(secondHalf);
}

// Lettered strings are stored at their own length and may be shorter than stringLength; the others
// are brought to exactly that length.
void Settings::setString(Sysmark which, const QString& text)
{
    QString filled = text;
    if (isBlank(text) && which != Sysmark::Main)
        filled = QString(isLettered(which) ? stringLength : zeroFill, '0');
    m_places[which] = toPlaces(isLettered(which) ? filled : big5::padRight(filled, stringLength));
}

// Outside the string the mark is the null character, so beyond the end a Flag with an ordinary
// mark reads as off and a FlagUnless as on.
QChar Settings::markAt(Sysmark string, int position) const
{
    const QString& places = m_places.at(string);
    return position >= 1 && position <= places.size() ? places[position - 1] : QChar();
}

// A Choice casts this number straight to its enum, so a mark that is no digit arrives there as the
// value -1.
int Settings::digitAt(Sysmark string, int position) const
{
    const QChar mark = markAt(string, position);
    return mark >= '0' && mark <= '9' ? mark.digitValue() : -1;
}

// Works on a copy, so the cuts do not touch the stored string. In "A中B", position 3 with length 2
// starts inside 中, and the result is a blank and B.
QString Settings::run(Sysmark string, int position, int length) const
{
    const auto found = m_places.find(string);
    if (found == m_places.end() || position < 1 || length < 1)
        return {};
    QString places = found->second;
    makeCut(places, position - 1);
    // Widened before adding, so that a very large length cannot overflow int.
    makeCut(places, qsizetype(position) - 1 + length);
    return places.mid(position - 1, length).remove(secondHalf);
}

bool Settings::operator[](Flag option) const
{
    return markAt(option.string, option.position) == option.mark;
}

bool Settings::operator[](FlagUnless option) const
{
    return markAt(option.string, option.position) != option.mark;
}

QString Settings::operator[](TextOption option) const
{
    return trimmedRight(run(option.string, option.position, option.width));
}

Decimal Settings::operator[](NumberOption option) const
{
    return Decimal::leading(run(option.string, option.position, option.width));
}

void Settings::set(Flag option, bool on)
{
    // Off needs a mark that differs from the option's own: "0" normally, but "1" when the option's
    // mark is itself "0".
    const char other = option.mark == '0' ? '1' : '0';
    set(TextOption{option.string, option.position}, QChar(on ? option.mark : other));
}

void Settings::set(FlagUnless option, bool on)
{
    set(Flag{option.string, option.position, option.mark}, !on);
}

// The range is checked before anything changes. The new text must fill exactly the option's width,
// or every later option in the string would shift.
void Settings::set(TextOption option, const QString& text)
{
    const int start = option.position - 1;
    const int end = start + option.width;
    if (start < 0 || option.width < 1 || end > stringLength)
        throw Error(QString("參數位置 %1 (長度 %2) 超出範圍").arg(option.position).arg(option.width));
    QString& places = m_places.at(option.string);
    // A lettered string may end before the option; blanks extend it. A longer string is not
    // shortened.
    places = places.leftJustified(end);
    makeCut(places, start);
    makeCut(places, end);
    places.replace(start, option.width, toPlaces(big5::padRight(text, option.width)));
}

// A number that is too long is refused, since cutting it would store another number: 1234 does not
// fit a width of 3.
void Settings::set(NumberOption option, const Decimal& number)
{
    const QString digits = number.toString();
    if (digits.size() > option.width)
        throw Refusal(QString("W數值 %1 超過 %2 位,請重新輸入").arg(digits).arg(option.width));
    set(TextOption{option.string, option.position, option.width}, digits);
}

QString Settings::homeCurrency() const
{
    const QString code = (*this)[option::homeCurrency];
    return code.isEmpty() ? "NTD" : code;
}

QString Settings::getmark(int position, int length) const
{
    return run(Sysmark::Main, position, length);
}

QString Settings::get2mark(int position, int length) const
{
    return run(Sysmark::Two, position, length);
}

QString Settings::getNmark(const QString& key, int position, int length) const
{
    const auto string = stringOf(key);
    return string ? run(*string, position, length) : QString();
}

// The single character is taken as the enum value without checking that such a string exists. The
// readers look it up with find, so an unknown one gives empty text.
std::optional<Sysmark> Settings::stringOf(const QString& key)
{
    const QString letter = key.trimmed().toLower();
    return letter.size() == 1 ? std::optional(Sysmark(letter[0].toLatin1())) : std::nullopt;
}

// Blanks the secrets in a copy of the whole string first and cuts out the run afterwards, so a run
// that covers part of a secret shows blanks there.
QString Settings::withoutSecrets(Sysmark string, int position, int length,
                                 std::span<const TextOption> secrets) const
{
    const auto found = m_places.find(string);
    if (found == m_places.end() || position < 1 || length < 1)
        return {};
    QString places = found->second;
    for (const TextOption& secret : secrets) {
        if (secret.string != string)
            continue;
        // Both ends stop at the string's end, so the string does not grow: a secret at position 6
        // of width 4 in 7 places blanks just the last two.
        const qsizetype start = std::min<qsizetype>(secret.position - 1, places.size());
        const qsizetype end = std::min<qsizetype>(start + secret.width, places.size());
        makeCut(places, start);
        makeCut(places, end);
        places.replace(start, end - start, QString(end - start, ' '));
    }
    makeCut(places, position - 1);
    makeCut(places, qsizetype(position) - 1 + length);
    return places.mid(position - 1, length).remove(secondHalf);
}

} // namespace workshop

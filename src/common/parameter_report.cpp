/*
 * Compares the first ten parameter strings with a snapshot held in the installation and puts the
 * differences into one text. chksysMark drives it: "INIT" copies the current strings into
 * _ysysmark, and "COMP" has sectionOf split the old and new text of each string into positions and
 * list those that differ. "INIT" should come first, because a string without a snapshot is
 * compared with a run of zeros.
 */
#include "common/parameter_report.h"

#include "common/installation.h"
#include "common/options/general.h"
#include "common/options/library.h"

#include <span>

namespace workshop {
namespace {

/// The lettered strings are neither kept nor compared.
constexpr std::span compared = std::span(everySysmark).first<10>();

/// A wide character stands at both its positions.
QStringList byPosition(const QString& text)
{
    // Goes by code point, so a surrogate pair stays one character. A character of width 2 is added
    // twice: after it, the next one stands at position 3.
    QStringList marks;
    for (const char32_t code : text.toStdU32String()) {
        const QString character = QString::fromUcs4(&code, 1);
        marks += QStringList(big5::width(character), character);
    }
    return marks;
}

QString tagOf(const Installation& installation, Sysmark which)
{
    const bool isAlwaysChinese = which >= Sysmark::Main && which <= Sysmark::Three;
    const QString word = isAlwaysChinese ? "參" : installation.wording("參", "Parameter");
    return '<' + word + (which == Sysmark::Main ? ' ' : static_cast<char>(which)) + '>';
}

QString sectionOf(const Installation& installation, Sysmark which)
{
    const auto snapshot = installation._ysysmark.find(which);
    const QStringList before = byPosition(
        snapshot == installation._ysysmark.end() ? QString(Settings::stringLength, '0') : snapshot->second);
    const QStringList now = byPosition(installation.settings.string(which));
    QString section;
    if (before.size() != now.size())
        section = installation.wording("原長:%1新長:%2,", "Original length:%1New length:%2,")
                      .arg(before.size())
                      .arg(now.size());
    // Positions count from 1, the lists from 0. Past the end of the shorter list "^" stands in, so
    // a change there still shows. Position 12 going from 0 to 1 gives "  12:0/1,".
    for (int position = 1; position <= std::max(before.size(), now.size()); ++position) {
        const QString was = before.value(position - 1, "^");
        const QString is = now.value(position - 1, "^");
        if (was != is)
            section += QString::number(position).rightJustified(4) + ':' +
                       (isSecretPosition(which, position) ? "*/*" : was + '/' + is) + ',';
    }
    return section.isEmpty() ? section : tagOf(installation, which) + section;
}

} // namespace

std::span<const TextOption> secretOptions()
{
    static constexpr std::array secrets{option::smsPassword, option::singlePasswordInClear};
    return secrets;
}

bool isSecretPosition(Sysmark string, int position)
{
    // A run at position 5 with width 3 covers 5, 6 and 7, but not 8.
    return std::ranges::any_of(secretOptions(), [&](TextOption run) {
        return string == run.string && position >= run.position && position < run.position + run.width;
    });
}

QString chksysMark(Installation& installation, const QString& type)
{
    if (type == "INIT")
        for (const Sysmark which : compared)
            installation._ysysmark[which] = installation.settings.string(which);
    if (type != "COMP")
        return "INIT";

    QString report;
    for (const Sysmark which : compared)
        report += sectionOf(installation, which);
    // With this option on, an unchanged set returns the "no change" text; with it off, an empty
    // one.
    if (installation.settings[option::showChangeReport]) {
        if (report.isEmpty())
            report = installation.wording("參數無異動", "Parameter no change");
        installation.msgbox('S' + report);
    }
    return report;
}

} // namespace workshop

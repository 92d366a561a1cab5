// Widths, cuts and order of text as Big5 counts them. A character outside Big5 is kept and counts 2.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace workshop {

QString trimmedRight(QString text);
bool isBlank(QStringView text);

namespace big5 {

int width(QStringView text);
/// As much of the text as fits in `width`; a cut falls between characters.
QString left(QStringView text, int width);
/// The whole characters within `width` places from `position`, which counts from 1.
QString mid(QStringView text, int position, int width);
/// Cut or padded with blanks to exactly `width`.
QString padRight(QStringView text, int width);
QString padLeft(QStringView text, int width);

/// Negative, zero or positive, by Big5 code. Characters outside Big5 come last.
int compare(QStringView left, QStringView right);
int compareUtf8(std::string_view left, std::string_view right);
/// Bytes whose plain order is the order of compare(): a Big5 character is its two bytes, one outside Big5
/// is FE and its code point in three. No character begins with FF, so a key followed by FF is above every
/// key that begins with it.
QByteArray sortKey(QStringView text);
QByteArray sortKeyOfUtf8(std::string_view text);

/// Code page 950, for the files of other programs. What it cannot hold becomes "?".
QByteArray encode(QStringView text);
QString decode(const QByteArray& bytes);

} // namespace big5
} // namespace workshop

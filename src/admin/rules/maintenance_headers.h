// Mends the header of a damaged .dbf table file or memo file in place, working on the file's bytes. A
// maintainer runs these from the console of the maintenance window.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace workshop {

class Installation;

/// Results of UFIXDBF beyond the file type and 0.
namespace fixResult {
inline constexpr int tooSmall = -11;    ///< 64 bytes or fewer
inline constexpr int unknownType = -12; ///< not one of the twelve type bytes
inline constexpr int badHeaderLength = -13;
inline constexpr int badRecordLength = -14; ///< a record length of 0 counts nothing
} // namespace fixResult

/// Sets a table file's record count from its size. 0 when it was right; the type byte when it was rewritten;
/// a fixResult for a header that cannot be trusted, or the negated error of the failed opening (−2 no such
/// file, −5 access denied). Nothing is written unless the count was wrong.
int UFIXDBF(const QString& path);
/// Sets a memo file's next free block from its size: 0 after rewriting, −11 for a file shorter than its
/// header (left as it is), or the negated error of the failed opening.
int UFIXFPT(const QString& path);
/// The type byte and the record count step by step: −1 no file named or picked, −2 the file cannot be opened,
/// −3 its header cannot be trusted (nothing is written), else the number of fixes, 0 to 2. `backup` keeps a
/// copy with the extension FIX first; `display` tells each step.
int FixTable(Installation& installation, QString path, bool backup, bool display);

QByteArray Dec2Word(int number);
int Word2Dec(const QByteArray& bytes);
qint64 UnMSBLSB(const QByteArray& bytes);
QByteArray ToMSBLSB(qint64 number, int count = 1);

} // namespace workshop

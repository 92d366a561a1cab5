// Traditional and simplified characters, and the Big5 and GB files of other programs.
#pragma once

#include <QString>

namespace workshop {

class Installation;
class Table;

/// Character for character, so a text keeps its width.
QString toSimplified(const QString& text);
/// The same. Characters that are everyday ones in Taiwan too (台, 里, 后) stay as they are.
QString toTraditional(const QString& text);

/// Code page 950 to code page 936, and back.
QByteArray big2gb(const QByteArray& big5Text, bool simplify);
QByteArray gb2big(const QByteArray& gbText);

/// Converts every text of a table, all or nothing, once no other workstation has it open: to traditional
/// characters for the target "BIG", to simplified ones for "GB". Tables hold Unicode, so "GB2" (the same
/// characters in the other code page) changes as little as an unknown target does.
void setdb_code(Installation& installation, const Table& table, const QString& target);

} // namespace workshop

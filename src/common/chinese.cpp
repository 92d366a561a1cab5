/*
 * Converts text between traditional and simplified characters through OpenCC, and between Big5 and
 * GBK bytes by way of Unicode. Both directions pass through `converted`, which insists on one
 * character for one character. setdb_code applies the same conversions to a whole table in one
 * transaction.
 */
#include "common/chinese.h"

#include "common/installation.h"
#include "common/table_use.h"

#include <QTextCodec>
#include <opencc/SimpleConverter.hpp>

namespace workshop {
namespace {

opencc::SimpleConverter loadConverter(const char* configuration)
try {
    return opencc::SimpleConverter(configuration);
} catch (const std::exception& error) {
    throw Error(QString("此電腦缺少繁簡轉換表 (%1)").arg(error.what()));
}

const QTextCodec& gbCodec()
{
    // Looked up once and remembered, so a missing codec makes every later call throw too.
    static const QTextCodec* const codec = QTextCodec::codecForName("GBK");
    if (!codec)
        throw Error("此電腦缺少 GB 編碼表");
    return *codec;
}

/// The words around a character choose among its forms; `isKept` characters are left alone.
QString converted(const opencc::SimpleConverter& converter, const QString& text, bool (*isKept)(char32_t))
{
    // Compared as UTF-32, where a rare character outside the 16-bit range is still one place. In
    // UTF-16 it would be two, and the places would not be characters.
    const std::u32string before = text.toStdU32String();
    std::u32string after = QString::fromStdString(converter.Convert(text.toStdString())).toStdU32String();
    if (after.size() != before.size())
        throw Error("無法轉換文字: " + text);
    for (size_t place = 0; place < after.size(); ++place)
        if (after[place] != before[place] && isKept(before[place]))
            after[place] = before[place];
    return QString::fromStdU32String(after);
}

/// Big5 lists the characters of everyday use first, from 一 to 籲.
bool isEverydayTraditional(char32_t character)
{
    const QString text = QString::fromUcs4(&character, 1);
    return big5::compare(text, u"一") >= 0 && big5::compare(text, u"籲") <= 0;
}

} // namespace

QString toSimplified(const QString& text)
{
    // Loaded at the first call and then shared. If loading throws, the next call tries again.
    static const opencc::SimpleConverter converter = loadConverter("tw2s.json");
    return converted(converter, text, [](char32_t) { return false; });
}

QString toTraditional(const QString& text)
{
    static const opencc::SimpleConverter converter = loadConverter("s2tw.json");
    return converted(converter, text, isEverydayTraditional);
}

QByteArray big2gb(const QByteArray& big5Text, bool simplify)
{
    const QString text = big5::decode(big5Text);
    return gbCodec().fromUnicode(simplify ? toSimplified(text) : text);
}

QByteArray gb2big(const QByteArray& gbText)
{
    return big5::encode(toTraditional(gbCodec().toUnicode(gbText)));
}

void setdb_code(Installation& installation, const Table& table, const QString& target)
{
    // Held until the function returns, so the table is still reserved while the transaction
    // commits. It is taken before the target is looked at, so an unknown target needs it as well.
    const auto exclusive = openonly(installation, table);
    const QString wanted = target.trimmed().toUpper();
    if (wanted != "BIG" && wanted != "GB")
        return;
    const auto convert = wanted == "BIG" ? toTraditional : toSimplified;
    Transaction tx(installation.store);
    for (Row& row : tx.rows(from(table))) {
        // Blank fields and columns that are not text keep their values.
        for (const Column& column : table.columns())
            if (column.isText() && !isBlank(row.value(column)))
                row.setValue(column, convert(toText(row.value(column))));
        tx.write(row);
    }
    tx.commit();
}

} // namespace workshop

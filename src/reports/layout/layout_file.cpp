/*
 * Reads layouts from JSON, writes them back and finds their files. read(), write() and find()
 * recurse over the types, and forEachMember() gives them the members of a struct with their names.
 * A mistake is thrown with its place and becomes a LayoutError in parseLayout(), which knows the
 * file name. A layout may start from a shipped one, and a file in the rpt folder goes before the
 * shipped file of the same name.
 */
#include "reports/layout/layout_file.h"

#include "common/files.h"
#include "common/installation.h"
#include "reports/layout/layout_members.h"

namespace workshop {
namespace {

using namespace layout_members;

const QString shippedFolder = ":/layouts/";

// Carries no file name, as the readers do not know it. It is no Error either, so it has to be
// caught in parseLayout().
struct Mistake {
    QString place;
    QString cause;
};

void require(bool holds, const QString& place, const QString& cause)
{
    if (!holds)
        throw Mistake{place, cause};
}

QString memberPlace(const QString& place, const QString& name)
{
    return place.isEmpty() ? name : place + '.' + name;
}

/// People count from 1.
QString elementPlace(const QString& place, qsizetype index)
{
    return QString("%1[%2]").arg(place).arg(index + 1);
}

template <class T>
void read(const QJsonValue& json, T& value, const QString& place)
{
    if constexpr (std::same_as<T, QString>) {
        require(json.isString(), place, "應為文字");
        value = json.toString();
    } else if constexpr (std::same_as<T, bool>) {
        require(json.isBool(), place, "應為 true 或 false");
        value = json.toBool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        require(json.isDouble() && json.toDouble() >= 0 && json.toDouble() <= 5000, place,
                "應為 0 至 5000 的數字");
        value = static_cast<T>(json.toDouble());
    } else if constexpr (std::is_enum_v<T>) {
        const QStringList words = wordsOf(value);
        require(words.contains(json.toString()), place, "應為 " + words.join("、") + " 之一");
        // The index becomes the enumerator, so the words have to stand in the order of the enum,
        // which counts from 0.
        value = static_cast<T>(words.indexOf(json.toString()));
    } else if constexpr (Sequence<T>) {
        require(json.isArray(), place, "應為 [ ] 清單");
        // A list in the file replaces the inherited one, and its elements start from the defaults,
        // not from those that stood there.
        value.clear();
        for (const QJsonValue& element : json.toArray()) {
            // Taken before emplace_back() adds the element, since the order of arguments within
            // one call is not fixed.
            const QString at = elementPlace(place, static_cast<qsizetype>(value.size()));
            read(element, value.emplace_back(), at);
        }
    } else {
        require(json.isObject(), place, "應為 { } 物件");
        // Known members are taken out, so what remains is a name that the struct does not have,
        // such as a misspelt one. A member that the file leaves out keeps its value, be it the
        // default or that of the base.
        QJsonObject unread = json.toObject();
        forEachMember(value, [&](const char* name, auto member) {
            if (unread.contains(name))
                read(unread.take(name), value.*member, memberPlace(place, name));
        });
        if (!unread.isEmpty())
            throw Mistake{memberPlace(place, unread.begin().key()), "沒有這個項目"};
    }
}

QByteArray literal(const QJsonValue& value)
{
    // A QJsonDocument holds an array or an object, so a bare value is wrapped in an array and the
    // brackets are cut off again: ["A4"] becomes "A4".
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

/// Written by hand to keep the members in their order and each column or item on one line.
template <class T>
QByteArray write(const T& value, const QByteArray& indent)
{
    if constexpr (std::is_enum_v<T>) {
        return literal(wordsOf(value)[static_cast<int>(value)]);
    } else if constexpr (std::same_as<T, QString> || std::is_arithmetic_v<T>) {
        return literal(value);
    } else if constexpr (Sequence<T>) {
        QByteArrayList elements;
        for (const auto& element : value)
            elements << indent + "  " + write(element, indent + "  ");
        return "[\n" + elements.join(",\n") + '\n' + indent + ']';
    } else {
        // Members equal to those of a new T are left out, and read() gets them back from the same
        // defaults. So a default changed in the struct also changes layouts already saved without
        // that member.
        const T standard;
        QByteArrayList members;
        constexpr bool whole = std::same_as<T, Layout>;
        forEachMember(value, [&](const char* name, auto member) {
            if (value.*member != standard.*member)
                members << literal(name) + ": " + write(value.*member, whole ? "  " : indent);
        });
        return whole ? "{\n  " + members.join(",\n  ") + "\n}\n" : '{' + members.join(", ") + '}';
    }
}

template <class T>
QString find(const T& value, const QString& text, const QString& place)
{
    QString found;
    // Comes first because QString is a class too. Numbers, truth values and enums match no branch
    // and are passed over.
    if constexpr (std::same_as<T, QString>) {
        found = value == text ? place : QString();
    } else if constexpr (Sequence<T>) {
        for (qsizetype i = 0; i < std::ssize(value) && found.isEmpty(); ++i)
            found = find(value[i], text, elementPlace(place, i));
    } else if constexpr (std::is_class_v<T>) {
        forEachMember(value, [&](const char* name, auto member) {
            if (found.isEmpty())
                found = find(value.*member, text, memberPlace(place, name));
        });
    }
    return found;
}

void check(const Layout& layout)
{
    const Layout::Paper& paper = layout.paper;
    const QSizeF size = paper.millimetres();
    require(!size.isEmpty(), "paper.size", "應為 A4 等紙張名稱,或如 215x140 的寬與高");
    // The size is taken as the paper lies. A4 upright is 210 wide, so margins of 200 and 12 are
    // refused.
    require(size.width() > paper.left + paper.right && size.height() > paper.top + paper.bottom, "paper",
            "邊界超出紙張");
    require(layout.size >= 4, "size", "字級不可小於 4");
    require(layout.headerAcross > 0, "headerAcross", "至少為 1");
    require(layout.labels.across > 0, "labels.across", "至少為 1");
    require(layout.labels.width == 0 || layout.detail.height > 0, "detail.height", "標籤應有高度");
    for (qsizetype i = 0; i < std::ssize(layout.columns); ++i)
        require(layout.columns[i].width > 0, elementPlace("columns", i) + ".width", "應大於 0");
    // Bands are picked out by their type, so a further band needs no line here once
    // forEachMember() lists it.
    forEachMember(layout, [&](const char* name, auto member) {
        if constexpr (std::same_as<std::remove_cvref_t<decltype(layout.*member)>, Layout::Band>) {
            const auto& items = (layout.*member).items;
            for (qsizetype i = 0; i < std::ssize(items); ++i) {
                const Layout::Item& item = items[i];
                const QString place = elementPlace(memberPlace(name, "items"), i);
                if (item.kind != Layout::Item::Kind::Chart)
                    continue;
                require(!item.category.trimmed().isEmpty(), place + ".category", "圖表應有類別欄位");
                require(!item.series.trimmed().isEmpty(), place + ".series", "圖表應有數列欄位");
                require(item.width > 0 && item.height > 0, place, "圖表應有寬與高");
            }
        }
    });
}

} // namespace

LayoutError::LayoutError(const QString& file, const QString& place, const QString& cause)
    : Error(QString("報表格式 %1 有誤,%2:%3").arg(file, place, cause))
{
}

Layout parseLayout(const QByteArray& json, const QString& fileName)
{
    QJsonParseError error;
    QJsonObject members = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError)
        throw LayoutError(fileName, QString("第 %1 行").arg(json.left(error.offset - 1).count('\n') + 1),
                          error.errorString());
    try {
        Layout layout;
        if (members.contains("like")) {
            // Taken out because read() would refuse it as an unknown member. The base is parsed by
            // this same function, so it may name a base of its own, and a mistake in it is
            // reported under its own file name.
            const QString base = members.take("like").toString();
            require(shippedLayouts().contains(base), "like", "沒有這個內建格式");
            layout = *shippedLayout(base);
        }
        read(members, layout, {});
        // Checked only when base and file are joined: a new paper size has to fit the margins that
        // the base set.
        check(layout);
        return layout;
    } catch (const Mistake& mistake) {
        throw LayoutError(fileName, mistake.place, mistake.cause);
    }
}

QByteArray toJson(const Layout& layout)
{
    return write(layout, {});
}

QString placeInLayout(const Layout& layout, const QString& text)
{
    return find(layout, text, {});
}

QString layoutFileName(const Installation& installation, const QString& name)
{
    const QString bare = name.toLower();
    if (bare.endsWith(".frx") || bare.endsWith(".lbx"))
        return bare;
    const auto exists = [&](const QString& file) {
        return QFile::exists(installation.path("rpt/" + file)) || QFile::exists(shippedFolder + file);
    };
    // With neither file in rpt or among the shipped ones the ending is .frx, so a new name is
    // saved as a .frx file.
    return bare + (!exists(bare + ".frx") && exists(bare + ".lbx") ? ".lbx" : ".frx");
}

Layout loadLayout(const Installation& installation, const QString& name)
{
    const QString file = layoutFileName(installation, name);
    // The first file that exists decides: a mistake in the rpt file is thrown, and the shipped one
    // does not step in.
    for (const QString& path : {installation.path("rpt/" + file), shippedFolder + file})
        if (QFile::exists(path))
            return parseLayout(readFile(path), file);
    throw Error("找不到報表格式 " + file);
}

void saveLayout(const Installation& installation, const QString& name, const Layout& layout)
{
    makeFolder(installation.path("rpt"));
    // Named in the same way as in loadLayout(), which then finds this file before the shipped one.
    replaceFile(installation.path("rpt/" + layoutFileName(installation, name)), toJson(layout));
}

std::optional<Layout> shippedLayout(const QString& fileName)
{
    const QString path = shippedFolder + fileName;
    return QFile::exists(path) ? std::optional(parseLayout(readFile(path), fileName)) : std::nullopt;
}

QStringList shippedLayouts()
{
    // These names, with their endings, are the ones that a layout can give as its base.
    return QDir(shippedFolder).entryList({"*.frx", "*.lbx"});
}

} // namespace workshop

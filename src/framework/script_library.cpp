/*
 * Offers the program's C++ procedures to scripts under fixed names. The table pairs a name with a
 * function of a Call, and addSharedProcedures() defines every entry on a Script. A Call reads
 * arguments by place, converts them to the program's own values and turns results back into what
 * JavaScript understands. Lookups find their tables and columns by name, and a column that the
 * user may not see yields a blank instead of its content. An unknown table or column throws, which
 * reaches the script as an exception.
 */
#include "framework/script_library.h"

#include "common/change_log.h"
#include "common/chart_data.h"
#include "common/chinese.h"
#include "common/desktop_services.h"
#include "common/fax.h"
#include "common/formats.h"
#include "common/identity_number.h"
#include "common/installation.h"
#include "common/lookups.h"
#include "common/mail.h"
#include "common/parameter_report.h"
#include "common/scratch.h"
#include "common/server/server.h"
#include "common/server/server_list.h"
#include "common/server/server_settings.h"
#include "common/settings.h"
#include "framework/script.h"
#include "platform/system_version.h"
#include "schema/databases.h"

#include <QLocale>

namespace workshop {
namespace {

/// One call from a script: its arguments, counted from 0, and the installation that it works on.
struct Call {
    // These are references, so a Call must not be kept beyond the one call that it was made for.
    Installation& installation;
    Fax& fax;
    const QVariantList& given;

    // A place beyond the given arguments reads as empty text, and as 0 in whole(), so a script may
    // leave out trailing arguments.
    QString operator[](int place) const { return given.value(place).toString(); }
    int whole(int place) const { return given.value(place).toInt(); }
    Decimal number(int place) const { return Decimal::leading(toText(value(place))); }

    // Chooses the type by what the script passed, not by the column it will be compared with. A
    // missing argument, like any type not listed, becomes text.
    Value value(int place) const
    {
        const QVariant argument = given.value(place);
        switch (argument.typeId()) {
        case QMetaType::Int:
        case QMetaType::Double:
            // The shortest text that still names the same double keeps a decimal as it was
            // written: 0.1 becomes "0.1", not a long row of digits.
            return Decimal::leading(
                QString::number(argument.toDouble(), 'f', QLocale::FloatingPointShortest));
        case QMetaType::QDateTime:
            // Local time matters for the day: midnight on 5 March in a zone eight hours ahead of
            // UTC is still 4 March in UTC.
            return Date(argument.toDateTime().toLocalTime().date());
        case QMetaType::Bool:
            return argument.toBool();
        default:
            return argument.toString();
        }
    }

    Date date(int place) const
    {
        // A JavaScript date and a text both pass through the installation's date format, so a text
        // must be written in it. What cannot be parsed gives an empty-constructed Date, not an
        // error.
        return Date::parse(toText(value(place), installation.dateFormat()), installation.dateFormat())
            .value_or(Date());
    }

    const Table& table(int place) const
    {
        // The name is trimmed for the search, but the message shows it as the script gave it.
        if (const Table* found = findTable((*this)[place].trimmed()))
            return *found;
        throw Error("沒有資料表 " + (*this)[place]);
    }

    static const Column& column(const Table& table, const QString& name)
    {
        if (const Column* found = table.findColumn(name.trimmed()))
            return *found;
        throw Error("沒有欄位 " + name);
    }

    // Decimals become JavaScript numbers and truths stay truths. All else becomes text, so a date
    // comes back in the installation's date format, which date() can read again.
    QVariant result(const Value& value) const
    {
        if (const auto* number = std::get_if<Decimal>(&value))
            return number->toDouble();
        if (const auto* truth = std::get_if<bool>(&value))
            return *truth;
        return toText(value, installation.dateFormat());
    }

    Server& server() const { return installation.server(); }
    bool reveals(const Column& field) const { return mayReveal(installation, field); }

    /// Positions of a parameter string, with blanks where a password stands.
    QString positions(std::optional<Sysmark> string, int position, int length) const
    {
        // No parameter string gives an empty text, which getNmark relies on when stringOf() finds
        // none for the given name.
        return string ? installation.settings.withoutSecrets(*string, position, length, secretOptions())
                      : QString();
    }
};

/// The arguments are the codes, the table, as many key fields, and the result field.
template <int keyCount>
QVariant localLookup(const Call& call)
{
    // With two keys the places are 0 and 1 for the codes, 2 for the table, 3 and 4 for the key
    // fields, and 2 * 2 + 1 = 5 for the result.
    const Table& table = call.table(keyCount);
    const Column& result = Call::column(table, call[2 * keyCount + 1]);
    bool revealed = call.reveals(result);
    Condition keys;
    for (int key = 0; key < keyCount; ++key) {
        const Column& column = Call::column(table, call[keyCount + 1 + key]);
        // The key fields must be visible too, since a hit or a miss would tell whether a hidden
        // field holds the code.
        revealed = revealed && call.reveals(column);
        // All keys must match: the code at place key belongs to the field at place keyCount + 1 +
        // key.
        keys = keys && equals(column, call.value(key));
    }
    // The blank is that of the result's own column, so the script gets the same type whether or
    // not the user may see the field.
    return call.result(revealed ? firstValue(call.installation.store, result, keys) : result.blank());
}

// Takes the code, the table, the key field and the result field, in that order. If either field is
// hidden the answer is empty text, and the store is not asked.
QVariant nameLookup(const Call& call)
{
    const Table& table = call.table(1);
    const Column& key = Call::column(table, call[2]);
    const Column& result = Call::column(table, call[3]);
    if (!call.reveals(key) || !call.reveals(result))
        return call.result(QString());
    return call.result(getname1(call.installation.store, call.value(0), key, result));
}

/// The fields know their own types, so the fifth argument, the result's type, is not needed.
QVariant joinedLookup(const Call& call)
{
    const Table& table = call.table(1);
    const Column& key = Call::column(table, call[2]);
    Columns results;
    // Several result fields are joined by a plus sign: "name+phone" asks for two. Blanks around a
    // name are trimmed by column().
    for (const QString& name : call[3].split('+'))
        results.push_back(Call::column(table, name));
    // One hidden field withholds the whole answer. A single result keeps its column's own blank,
    // while several would have been joined, so their blank is empty text.
    if (!call.reveals(key) ||
        !std::ranges::all_of(results, [&](const Column& result) { return call.reveals(result); }))
        return call.result(results.size() == 1 ? results.front()->blank() : Value(QString()));
    return call.result(getbfldname(call.installation.store, call.value(0), key, results, call.whole(5),
                                   call.installation.dateFormat()));
}

/// A null code gives one blank, and the server is not asked.
template <int keyCount>
QVariant serverLookup(const Call& call)
{
    // A missing argument counts as null here as well; an empty text does not and goes to the
    // server.
    if (call.given.value(0).isNull())
        return " ";
    Server& server = call.server();
    // The codes come first and keep their types, and the rest are texts. Each further code brings
    // one more text: places 1 to 4 for one code, 2 to 6 for two, 3 to 8 for three.
    if constexpr (keyCount == 1)
        return call.result(server.getsqlname(call.value(0), call[1], call[2], call[3], call[4]));
    if constexpr (keyCount == 2)
        return call.result(
            server.get2sqlname(call.value(0), call.value(1), call[2], call[3], call[4], call[5], call[6]));
    return call.result(server.get3sqlname(call.value(0), call.value(1), call.value(2), call[3], call[4],
                                          call[5], call[6], call[7], call[8]));
}

/// sqlrun(statement, parameters...) gives the rows as a list of objects, or false.
QVariant runOnServer(const Call& call)
{
    std::vector<Value> parameters;
    // Starts at 1 because place 0 is the statement. The parameters keep the script's order and the
    // types that value() gives them.
    for (int place = 1; place < call.given.size(); ++place)
        parameters.push_back(call.value(place));
    const auto answer = call.server().sqlrun(call[0], parameters);
    // False marks a statement that gave no answer. One that found no rows gives an empty list,
    // which counts as true in JavaScript, so a script can tell the two apart with a plain if.
    if (!answer)
        return false;
    QVariantList rows;
    for (const std::vector<Value>& values : answer->rows) {
        QVariantMap row;
        // The map is keyed by column name, so of two columns with the same name the later one
        // remains; a statement should give them different names.
        for (qsizetype place = 0; place < answer->columns.size(); ++place)
            row[answer->columns[place]] = call.result(values[place]);
        rows << row;
    }
    return rows;
}

/// Gengraph(table, x title, x field, series fields between commas, chart type) gives each chart's data.
QVariant chartData(const Call& call)
{
    // The series are looked up before any row is read, so a misspelt field name fails early.
    const Table& table = call.table(0);
    Columns series;
    for (const QString& name : call[3].split(','))
        series.push_back(Call::column(table, name));
    // A series that the user may not see is drawn as zeros.
    RowSet data = call.installation.store.rows(from(table));
    // Blanks go into the rows in memory before Gengraph() sees them; the stored table stays as it
    // is.
    for (const Column& field : series)
        if (!call.reveals(field))
            for (Row& row : data)
                row.setValue(field, field.blank());
    QStringList charts;
    for (const Row& chart :
         Gengraph(call.installation, data, call[1], Call::column(table, call[2]), series, call.whole(4)))
        charts << chart[graphxy.olegraph];
    // The list holds one text per chart, in the order in which Gengraph() gave them.
    return charts;
}

struct Procedure {
    /// Takes a function of a Call, whatever it returns.
    template <class Body>
    Procedure(const char* name, Body body) : name(name)
    {
        // A body that returns nothing cannot be converted to a QVariant, so it is run first and an
        // invalid value is returned in its place. The choice is made when compiling, for each body
        // by itself.
        run = [body](const Call& call) -> QVariant {
            if constexpr (std::is_void_v<decltype(body(call))>)
                return body(call), QVariant();
            else
                return body(call);
        };
    }
    const char* name;
    std::function<QVariant(const Call&)> run;
};

using In = const Call&;

// The names are what scripts write, so changing one breaks the scripts that use it. Where getcnt,
// sqlsettrans and sqlsetcomi answer 1 or -1, a script must compare the number, because -1 also
// counts as true in JavaScript.
const Procedure procedures[] = {
    {"getmark", [](In in) { return in.positions(Sysmark::Main, in.whole(0), in.whole(1)); }},
    {"get2mark", [](In in) { return in.positions(Sysmark::Two, in.whole(0), in.whole(1)); }},
    {"getNmark", [](In in) { return in.positions(Settings::stringOf(in[0]), in.whole(1), in.whole(2)); }},
    {"isgetright",
     [](In in) {
         // The two numbers are put together into a single argument.
         return in.installation.isgetright({in.whole(0), in.whole(1)});
     }},
    {"chksysMark", [](In in) { return chksysMark(in.installation, in[0]); }},
    {"tempfile", [](In in) { return in[0] == "F" ? tempfile(in.installation) : tempfile(); }},
    {"erasetemp", [](In in) { erasetemp(in.installation, in[0]); }},
    {"insertlog",
     [](In in) {
         // The last three do not follow the script's order: place 7 comes first, then whether
         // place 6 reads exactly "SQL", then place 5.
         in.installation.log().insertlog({in[0], in[1], in[2], in[3], in[4], in[7], in[6] == "SQL", in[5]});
     }},
    {"Crtvxlog", [](In in) { in.installation.log().Crtvxlog(); }},

    {"getname1", nameLookup},
    {"getfldname", localLookup<1>},
    {"get2fldname", localLookup<2>},
    {"get3fldname", localLookup<3>},
    {"getbfldname", joinedLookup},

    {"getimk", [](In in) { return getimk(in.whole(0), in.whole(1)); }},
    {"getpiccomma", [](In in) { return getpiccomma(in.whole(0), in.whole(1)); }},
    {"getcomma", [](In in) { return getcomma(in.number(0), in.whole(1), in.whole(2)); }},
    {"capprice", [](In in) { return capprice(in.number(0)); }},
    {"ntop", [](In in) { return ntop(in.number(0), in[1], in.whole(2)); }},
    {"GetMmaxday", [](In in) { return GetMmaxday(DateFormat(in.whole(0)), in.whole(1), in.whole(2)); }},
    {"capdate", [](In in) { return capdate(in.date(0)); }},
    {"getspnote", [](In in) { return getspnote(in[0], in[1], in.whole(2)); }},
    {"getmemotrim", [](In in) { return getmemotrim(in[0]); }},
    {"M_Carray", [](In in) { return M_Carray(in[0], in[1], in.whole(2)); }},
    {"Gengraph", chartData},
    {"chkid", [](In in) { return chkid(in[0], in[1]); }},

    // A script's texts are Unicode, so of these two only the choice of characters remains.
    {"big2gb", [](In in) { return in.whole(1) ? toSimplified(in[0]) : in[0]; }},
    {"gb2big", [](In in) { return toTraditional(in[0]); }},
    {"setdb_code", [](In in) { setdb_code(in.installation, in.table(0), in[1]); }},

    {"getcnt", [](In in) { return in.server().getcnt(in[0], in[1], in[2]) ? 1 : -1; }},
    {"sqlrun", runOnServer},
    {"getsqlname", serverLookup<1>},
    {"get2sqlname", serverLookup<2>},
    {"get3sqlname", serverLookup<3>},
    // There is one connection, so the handle in the first place is not looked at.
    {"sqlsettrans", [](In in) { return in.server().sqlsettrans(Server::Mode(in.whole(1))) ? 1 : -1; }},
    {"sqlsetcomi", [](In in) { return in.server().sqlsetcomi() ? 1 : -1; }},
    {"savesqlmark", [](In in) { return savesqlmark(in.installation, in[0], in[1]); }},
    {"getsqlmark", [](In in) { return getsqlmark(in.installation, in[0]); }},
    {"GetSQLServersList", [](In in) { return GetSQLServersList(in.installation); }},

    {"vxmail", [](In in) { vxmail(in.installation, in[0], in[1], in[2], in[3]); }},
    {"SendMailByGmail",
     [](In in) {
         // Takes seven texts in the script's order; those left out are empty.
         return SendMailByGmail(in.installation, {in[0], in[1], in[2], in[3], in[4], in[5], in[6]});
     }},
    {"MSFaxon", [](In in) { return in.fax.MSFaxon(in[0]); }},
    {"MSFaxSetdoc", [](In in) { return in.fax.MSFaxSetdoc(in[0]); }},
    {"MSFaxsend", [](In in) { return in.fax.MSFaxsend(in[0], in[1], in[2], in[3]); }},
    {"MSFaxoff", [](In in) { in.fax.MSFaxoff(); }},
    {"njobno", [](In in) { return in.fax.njobno; }},

    {"bellbox", [](In in) { return bellbox(in.installation, in[0]); }},
    {"decl_activekb", [](In in) { return decl_activekb(in.installation); }},
    {"genlnk", [](In in) { genlnk(in.installation, in[0], in[1], in[2], in[3]); }},
    {"getOS", [](In) { return getOS(); }},
};

} // namespace

// The functions keep a reference to the installation, so it must outlive the script. Defining a
// name again afterwards replaces the shared procedure, as Script::define() overwrites.
void addSharedProcedures(Script& script, Installation& installation)
{
    // All functions of one script share this Fax, so MSFaxon, MSFaxSetdoc, MSFaxsend, MSFaxoff and
    // njobno work on the same object from call to call. It lives until the last function that
    // holds it is gone; another script gets its own.
    const auto fax = std::make_shared<Fax>(installation);
    // Keeping a reference to the entry is sound because the table lasts as long as the program.
    for (const Procedure& procedure : procedures)
        script.define(procedure.name, [&installation, &procedure, fax](const QVariantList& given) {
            // A new Call is made for each call, around the arguments of that call alone.
            return procedure.run({installation, *fax, given});
        });
}

} // namespace workshop

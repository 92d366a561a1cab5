/*
 * Finds who is ringing an extension and asks the telephone program to dial out, through two dBASE
 * files shared with that program. An incoming call is read from the first table by waitingCall,
 * and identify turns a number into a customer or supplier. An outgoing call goes through dial,
 * which writes the same row to both tables. File names are joined straight onto the folder, so the
 * folder must end with its separator.
 */
#include "service/rules/caller.h"

#include "common/dbf.h"
#include "common/options/modules.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

#include <QFileInfo>
#include <QLockFile>

namespace workshop {
namespace {

constexpr auto incomingTable = "fstatus.dbf";
constexpr auto dialTable = "tfstatus.dbf";

/// The exchange program's file, kept apart from other writers while this one changes it.
QString lockOf(const QString& path)
{
    return path + ".lck";
}

// Compares only as far as the shorter text reaches, so "12" agrees with "1203", and an empty text
// agrees with any extension.
bool agrees(const QString& extension, const QString& other)
{
    const qsizetype reach = std::min(extension.size(), other.size());
    return extension.left(reach) == other.left(reach);
}

QString withoutDashes(QString text)
{
    return text.remove('-');
}

template <class Partners>
std::optional<Caller> holder(const Reader& reader, const Partners& table, const Code& code, const Text& name,
                             const Memo& tellist, PartyKind kind, const QString& number)
{
    // The order by code makes the first match the one with the lowest code. The numbers are
    // compared here and not in the query because the dashes must come out of the stored text
    // first.
    const RowSet rows = reader.rows(
        from(table).select({code, name, table.tel1, table.tel2, table.mobtel, tellist}).orderBy({code}));
    for (const Row& row : rows)
        for (const QString& held : {row[table.tel1], row[table.tel2], row[tellist], row[table.mobtel]})
            if (withoutDashes(held).contains(number))
                return Caller{kind, row[code], row[name]};
    return std::nullopt;
}

} // namespace

QString exchangeFolder(const Settings& settings)
{
    return settings[option::exchangeFolder].trimmed();
}

std::optional<QString> waitingCall(const QString& folder, const QString& extension)
{
    const QString path = folder + incomingTable;
    if (folder.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    const dbf::Table table = dbf::Table::read(path);
    for (const char* column : {"callid", "telidno", "wstatus", "DateM"})
        if (!table.hasColumn(column))
            throw Error(path + " 缺欄位 " + column);
    std::optional<int> first;
    for (int row = 0; row < table.count(); ++row) {
        // Status "1" marks a waiting call. The rows that dial adds carry "2", so they are not
        // taken for incoming ones.
        if (table.isDeleted(row) || table.text(row, "wstatus").trimmed() != "1" ||
            !agrees(extension.trimmed(), table.text(row, "telidno").trimmed()))
            continue;
        // DateM is compared as text, and the strict comparison keeps the earlier row when two are
        // equal.
        if (!first || table.text(row, "DateM") < table.text(*first, "DateM"))
            first = row;
    }
    if (!first)
        return std::nullopt;
    return table.text(*first, "callid").trimmed();
}

Caller identify(const Reader& reader, const QString& number)
{
    // Every text contains the empty one, so without this test a call with no number would be given
    // to the first customer.
    if (!number.isEmpty()) {
        if (auto customer = holder(reader, st::ctm, st::ctm.ctmno, st::ctm.ctmname, st::ctm.tellist,
                                   PartyKind::Customer, number))
            return *customer;
        if (auto supplier = holder(reader, st::sup, st::sup.supno, st::sup.supname, st::sup.tellist,
                                   PartyKind::Supplier, number))
            return *supplier;
    }
    return {PartyKind::None, {}, "未知來電"};
}

void appendToExchange(const QString& path, const std::vector<std::pair<QString, QString>>& texts,
                      const Date& date)
{
    // The file is read and written back whole, so the lock has to span both steps; a row added by
    // another writer in between would be lost. It is released when the function ends, also by an
    // exception.
    QLockFile lock(lockOf(path));
    lock.setStaleLockTime(10'000);
    if (!lock.tryLock(10'000))
        throw Error(path + " 正由別人使用,請稍後再試");
    dbf::Table table = dbf::Table::read(path);
    const int row = table.append();
    for (const auto& [column, value] : texts)
        if (table.hasColumn(column))
            table.setText(row, column, value);
    if (table.hasColumn("datadate"))
        table.setDate(row, "datadate", date);
    table.setUpdated(date);
    table.write(path);
}

void dial(const QString& folder, const QString& extension, const QString& number, const QDateTime& now)
{
    // Both files are checked before either is written, so a missing one cannot leave the request
    // in one table only.
    if (folder.isEmpty() || !QFileInfo(folder + incomingTable).isFile() ||
        !QFileInfo(folder + dialTable).isFile())
        throw Refusal("S 撥號主機設定錯誤,請檢查");
    const QString dialled = withoutDashes(number).trimmed();
    if (dialled.isEmpty())
        return;
    const std::vector<std::pair<QString, QString>> texts{{"callid", dialled},
                                                         {"telidno", extension.trimmed()},
                                                         {"wstatus", "2"},
                                                         {"ttime", now.time().toString("HH:mm")}};
    const Date day = Date(now.date());
    appendToExchange(folder + incomingTable, texts, day);
    appendToExchange(folder + dialTable, texts, day);
}

} // namespace workshop

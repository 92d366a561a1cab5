// What every ledger report and the closing share: lines and openings summed by account, codes folded to their
// main account, amounts grouped by kind, the inventory values and the accounts that the parameters name.
#pragma once

#include "common/settings.h"
#include "store/store.h"

#include <map>
#include <optional>

namespace workshop::ledger {

enum class Level { Detail = 1, Summary };
/// "細科目" or "總科目".
QString levelName(Level level);
/// At the summary level, the main account: the first four characters and "-000".
QString folded(const QString& code, Level level);

/// A closing voucher holds `nines` nines from its second character on.
bool isClosingVoucher(const QString& accno, int nines);
/// The voucher lines that are not of such a voucher.
Condition notOfClosingVouchers(int nines);

/// A debit and a credit, added up.
struct Sides {
    Decimal debit;
    Decimal credit;

    Decimal net() const { return debit - credit; }
    Sides& operator+=(const Sides& other)
    {
        debit += other.debit;
        credit += other.credit;
        return *this;
    }
};
using ByAccount = std::map<QString, Sides>;

/// The voucher lines that pass, summed by account folded to the level. The file adds them up.
ByAccount sumLines(const Reader& reader, const Condition& condition, Level level);
/// The chart's openings of the accounts that pass, by account folded to the level.
ByAccount sumOpenings(const Reader& reader, const Condition& condition, Level level);
void addTo(ByAccount& into, const ByAccount& more);

/// What the statements need of an account of the chart.
struct ChartAccount {
    QString name;
    QString kind;
    QString side;
};
/// The whole chart by code, read once for a report.
std::map<QString, ChartAccount> chartByCode(const Reader& reader);
/// The names of the kinds by code.
std::map<QString, QString> kindNames(const Reader& reader);

/// Where the parameters leave the head of an account blank, some readers take a built-in one.
enum class Heads {
    AsStored,   ///< always the stored digits
    Statements, ///< built-in unless the parameters choose their own
    Closing     ///< built-in where the stored ones are blank or "0000"
};
/// The main account of a head: four digits and "-000".
QString headAccount(const Settings& settings, TextOption head, const char* builtIn, Heads rule);

/// The inventory value typed for the day; none when none was.
std::optional<Decimal> inventoryValue(const Reader& reader, const Date& day);
/// The value of the earliest day; none when no value is recorded.
std::optional<Decimal> firstInventoryValue(const Reader& reader);
/// The value of the day, or a refusal "S<day>未建立存貨總值<ending>".
Decimal requiredInventoryValue(const Reader& reader, const Date& day, DateFormat format,
                               const QString& ending);

/// The earliest and the latest day of the voucher lines; blank when there are none.
std::pair<Date, Date> lineDays(const Reader& reader);

} // namespace workshop::ledger

/*
 * Turns voucher lines and chart openings into sums per account, and reads the few values around
 * them. sumLines and sumOpenings return the same kind of map, with codes passed through folded,
 * which lets addTo merge them. Both must be asked for the same level, or main and detail codes end
 * up side by side. The other functions look up names, account heads, inventory values and the
 * voucher period.
 */
#include "ledger/rules/ledger_core.h"

#include "common/options/ledger.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"

namespace workshop::ledger {

using ga::acitem;
using ga::items;

QString levelName(Level level)
{
    return level == Level::Summary ? "總科目" : "細科目";
}

QString folded(const QString& code, Level level)
{
    // Memo lines, which name no account, stay together under a blank code.
    if (level == Level::Detail || code.trimmed().isEmpty())
        return code;
    // Padding comes before the cut so that the hyphen stays in fifth place: "1101-002" gives
    // "1101-000", and "11" gives "11  -000".
    return code.leftJustified(4).left(4) + "-000";
}

bool isClosingVoucher(const QString& accno, int nines)
{
    return accno.mid(1, nines) == QString(nines, '9');
}

Condition notOfClosingVouchers(int nines)
{
    // The same test as isClosingVoucher in pattern form: for three nines it is "_999%", one
    // character, the nines, then anything. The two must change together.
    return !matchesPattern(acitem.accno, "_" + QString(nines, '9') + "%");
}

ByAccount sumLines(const Reader& reader, const Condition& condition, Level level)
{
    ByAccount sums;
    // The reader groups by full code, so folding can bring several groups to one key: 1101-001
    // with 100 and 1101-002 with 50 add up to 150 under 1101-000.
    for (const auto& [code, sides] :
         reader.sumsBy(acitem.itemno, {&acitem.pricea, &acitem.priceb}, from(acitem).where(condition)))
        sums[folded(toText(code), level)] += {sides[0], sides[1]};
    return sums;
}

ByAccount sumOpenings(const Reader& reader, const Condition& condition, Level level)
{
    ByAccount sums;
    reader.forEach(
        from(items).select({items.itemno, items.remaina, items.remainb}).where(condition),
        [&](const Row& account) {
            sums[folded(account[items.itemno], level)] += {account[items.remaina], account[items.remainb]};
        });
    return sums;
}

void addTo(ByAccount& into, const ByAccount& more)
{
    for (const auto& [code, sides] : more)
        into[code] += sides;
}

std::map<QString, ChartAccount> chartByCode(const Reader& reader)
{
    std::map<QString, ChartAccount> chart;
    reader.forEach(
        from(items).select({items.itemno, items.itemname, items.kindno, items.short_}), [&](const Row& row) {
            // Should a code occur twice, the first row read stays.
            chart.try_emplace(row[items.itemno],
                              ChartAccount{row[items.itemname], row[items.kindno], row[items.short_]});
        });
    return chart;
}

std::map<QString, QString> kindNames(const Reader& reader)
{
    std::map<QString, QString> names;
    for (const Row& row : reader.rows(from(ga::kind)))
        names.try_emplace(row[ga::kind.kindno], row[ga::kind.kindname]);
    return names;
}

QString headAccount(const Settings& settings, TextOption head, const char* builtIn, Heads rule)
{
    QString digits = settings[head].leftJustified(4).left(4);
    const bool blank = digits.trimmed().isEmpty();
    // With 1305 stored and 1201 built in, Closing gives 1305-000, while Statements gives 1201-000
    // unless own heads are switched on. AsStored never replaces, so a blank head ends as four
    // spaces and "-000".
    if ((rule == Heads::Statements && !settings[option::ownAccountHeads]) ||
        (rule == Heads::Closing && (blank || digits == "0000")))
        digits = builtIn;
    return digits + "-000";
}

std::optional<Decimal> inventoryValue(const Reader& reader, const Date& day)
{
    if (day.isEmpty())
        return std::nullopt;
    if (const auto row = reader.first(from(ga::totst).where(ga::totst.datadate == day)))
        return (*row)[ga::totst.stvalue];
    return std::nullopt;
}

std::optional<Decimal> firstInventoryValue(const Reader& reader)
{
    if (const auto row = reader.first(from(ga::totst).orderBy({ga::totst.datadate}).limit(1)))
        return (*row)[ga::totst.stvalue];
    return std::nullopt;
}

Decimal requiredInventoryValue(const Reader& reader, const Date& day, DateFormat format,
                               const QString& ending)
{
    if (const auto value = inventoryValue(reader, day))
        return *value;
    throw Refusal("S" + day.toString(format) + "未建立存貨總值" + ending);
}

std::pair<Date, Date> lineDays(const Reader& reader)
{
    return {Field<Date>::from(reader.lowest(acitem.accdate)),
            Field<Date>::from(reader.highest(acitem.accdate))};
}

} // namespace workshop::ledger

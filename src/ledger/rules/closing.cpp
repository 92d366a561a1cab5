/*
 * Carries out the two operations that rewrite the whole ledger. Both closeLedger and importLedger
 * first collect what they need and refuse bad input, then call secureLedger for sole use and a
 * backup, and only then open a transaction that ends in a single commit. The closing keeps amounts
 * as net debit, so a profit is a negative number until setOpening splits it into sides. The import
 * holds its sources in a list that runs parallel to importedTables.
 */
#include "ledger/rules/closing.h"

#include "common/dbf.h"
#include "common/options/general.h"
#include "common/options/ledger.h"
#include "ledger/rules/ledger_core.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"

#include <QDir>
#include <QFileInfo>

namespace workshop::ledger {

using namespace ga;

SoleUse secureLedger(Installation& installation, const QString& backupName)
{
    // Sole use comes before the copy, so the backup shows the data that the caller then changes.
    // The caller must keep the returned object for as long as it writes.
    SoleUse sole = SoleUse::take(installation);
    const QString folder = installation.path("bak");
    if (!QDir().mkpath(folder))
        throw Refusal("W無法建立備份資料夾 " + folder);
    const QString target = QDir(folder).filePath(backupName + ".db");
    QFile::remove(target);
    try {
        installation.store.copyTo(target);
    } catch (const Error& error) {
        throw Refusal("W備份失敗,未做任何變更:" + error.message());
    }
    return sole;
}

ClosingPeriod closingPeriod(const Reader& reader)
{
    const auto [first, last] = lineDays(reader);
    return {first, last};
}

namespace {

bool isReal(const QString& code)
{
    // This compares text by the first character: "1101-000" is real, "5110-000" is nominal, and a
    // blank code counts as real.
    return code.left(1) < "4";
}

/// Sets the openings of the account to a balance, debit when it is 0 or more.
void setOpening(Row& account, const Decimal& balance)
{
    account.set(items.remaina, balance.isNegative() ? Decimal() : balance)
        .set(items.remainb, balance.isNegative() ? -balance : Decimal());
}

Decimal balanceOf(const Row& account)
{
    return account[items.remaina] - account[items.remainb];
}

} // namespace

void closeLedger(Installation& installation, const Date& end)
{
    const Settings& settings = installation.settings;
    Store& store = installation.store;
    const DateFormat format = installation.dateFormat();
    const bool periodic = settings[option::periodicInventory];
    const auto [start, last] = closingPeriod(store);

    const Date through = end.isEmpty() ? start : end;
    const int year = through.isEmpty() ? installation.today.year() : through.year();
    // In the Roc format 2024 is filed as "0113", otherwise as "2024".
    const QString itemyear =
        QString::number(settings[option::dateFormat] == DateFormat::Roc ? year - 1911 : year)
            .rightJustified(4, '0');
    const Condition closed = acitem.accdate <= through;
    // Both parts must hold: a year may be closed in several steps while lines remain, and a first
    // closing without lines still goes through.
    if (!store.exists(from(acitem).where(closed)) &&
        store.exists(from(hitems).where(hitems.itemyear == itemyear)))
        throw Refusal("S此年度已結轉開帳,無資料可結轉");

    if (!start.isEmpty() && !end.isEmpty() && start.year() != end.year())
        throw Refusal("S不可跨年度結轉，請先結轉上一年度");
    if (!start.isEmpty() && !end.isEmpty() && end < start)
        throw Refusal("S結轉截止日期不可早於起始日期");
    Decimal opening;
    Decimal closing;
    if (periodic) {
        if (!firstInventoryValue(store))
            throw Refusal("S檔內無存貨總值資料");
        if (end.isEmpty())
            throw Refusal("S請輸入結轉截止日期");
        if (start.isEmpty() || end > last)
            throw Refusal("S結轉截止日期須在傳票起迄日期之間");
        const QString ending = ",無法進行結轉開帳";
        // A period from 1 January takes its opening value from 31 December, the day under which
        // the previous periodic closing leaves its value.
        opening = requiredInventoryValue(store, start.addDays(-1), format, ending);
        closing = requiredInventoryValue(store, end, format, ending);
    }
    const QString inventory = headAccount(settings, option::inventoryHead, "1201", Heads::Closing);
    const QString currentProfit = headAccount(settings, option::currentProfitHead, "3219", Heads::Closing);
    const QString priorProfit = headAccount(settings, option::priorProfitHead, "3218", Heads::Closing);
    const QString openingStock = headAccount(settings, option::openingStockHead, "5110", Heads::Closing);
    const QString closingStock = headAccount(settings, option::closingStockHead, "5210", Heads::Closing);
    const auto kindOfNew = [&](const QString& code) {
        return settings[option::ownAccountHeads] ? code.left(2) : QString("32");
    };

    // Declared before the transaction and so destroyed after it, which keeps others out until the
    // work has ended.
    const SoleUse sole =
        secureLedger(installation, "ledger" + (end.isEmpty() ? installation.today : end).toDigits());
    Transaction tx(store);
    RowSet chart = tx.rows(from(items).orderBy({items.itemno}));
    // Copied before any opening changes, so the history keeps the chart with its old openings.
    for (const Row& account : chart)
        tx.insert(Row(hitems).copyFrom(account).set(hitems.itemyear, itemyear));

    // The period's movements by account; lines with neither account nor amount only continue a memo.
    ByAccount moved = sumLines(tx, closed && acitem.itemno != QString(), Level::Detail);
    Decimal profit;
    // Debits count as plus: sales of 1000 and costs of 600 give -400. Lines on the two stock heads
    // are left out because the periodic step below brings in the recorded values, and both
    // together would count the stock change twice.
    for (const auto& [code, sides] : moved)
        if (!isReal(code) && code != openingStock && code != closingStock)
            profit += sides.net();
    // Openings typed on nominal accounts are zeroed below, so they go into the profit too.
    for (const Row& account : chart)
        if (!isReal(account[items.itemno]))
            profit += balanceOf(account);
    // Opening stock is a cost and closing stock reduces it: 200 and 300 add -100, which is 100
    // more profit.
    if (periodic)
        profit += opening - closing;
    // The result joins the movements as if it had been posted: -400 becomes a credit of 400. The
    // loop over `moved` then adds it to the account's opening.
    moved[currentProfit] +=
        {profit.isNegative() ? Decimal() : profit, profit.isNegative() ? -profit : Decimal()};

    const auto accountRow = [&](const QString& code, const QString& name, const QString& kind) -> Row& {
        for (Row& account : chart)
            if (account[items.itemno] == code)
                return account;
        return chart.append().set(items.itemno, code).set(items.itemname, name).set(items.kindno, kind);
    };
    // Both rows must exist before the loop, which could otherwise add a missing one as "** Unknown
    // **". The later calls pass no name or kind because they count on finding these rows.
    accountRow(currentProfit, "本期損益", kindOfNew(currentProfit));
    accountRow(priorProfit, "上期損益", kindOfNew(priorProfit));
    for (const auto& [code, sides] : moved) {
        if (!isReal(code))
            continue;
        Row& account = accountRow(code, "** Unknown **", {});
        setOpening(account, balanceOf(account) + sides.net());
    }
    Row& current = accountRow(currentProfit, {}, {});
    // Read before the account is cleared. It holds any balance left there earlier as well as this
    // period's profit; the order also works when both heads name one account.
    const Decimal carried = balanceOf(current);
    setOpening(current, {});
    Row& prior = accountRow(priorProfit, {}, {});
    setOpening(prior, balanceOf(prior) + carried);
    for (Row& account : chart)
        if (!isReal(account[items.itemno]))
            setOpening(account, {});
    if (periodic)
        setOpening(accountRow(inventory, "存貨", inventory.left(2)), closing);
    // Unbalanced old openings or vouchers surface here, before the commit, so the history rows
    // inserted so far are not kept.
    if (chart.sum(items.remaina) != chart.sum(items.remainb))
        throw Refusal("W結轉後期初餘額借貸不平衡,結轉取消,請先檢查科目期初餘額及傳票");
    tx.write(chart);

    for (const Row& header : tx.rows(from(acc).where(acc.accdate <= through)))
        tx.insert(Row(hacc).copyFrom(header));
    for (const Row& line : tx.rows(from(acitem).where(closed)))
        tx.insert(Row(hacitem).copyFrom(line));
    tx.removeWhere(acitem, closed);
    tx.removeWhere(acc, acc.accdate <= through);

    for (const Row& value : tx.rows(from(totst).where(totst.datadate <= through)))
        tx.insert(Row(htotst).copyFrom(value));
    // The history gets the values under either method, but only the periodic one clears them. The
    // removal includes the row of the end date, so the new row does not stand beside an old one.
    if (periodic) {
        tx.removeWhere(totst, totst.datadate <= through);
        // Dated the end: the next period looks its opening value up on the day before it starts.
        tx.insert(Row(totst).set(totst.datadate, end).set(totst.stvalue, closing));
    }
    tx.commit();
}

namespace {

/// The four tables in the order of the import.
const std::vector<const Table*>& importedTables()
{
    static const std::vector<const Table*> tables{&acc, &acitem, &items, &seqno};
    return tables;
}

QString fileIn(const QString& folder, const QString& name)
{
    QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name + ".dbf", Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

/// The rows of a table file, field by field by name; fields that the file lacks stay blank.
RowSet rowsOf(const dbf::Table& file, const Table& table)
{
    RowSet rows(table);
    for (int row = 0; row < file.count(); ++row) {
        if (file.isDeleted(row))
            continue;
        Row& target = rows.append();
        for (const ColumnRef& ref : table.columns()) {
            const Column& column = ref;
            const QString name = column.name();
            if (!file.hasColumn(name))
                continue;
            // The type of the column's blank value picks the reader; whatever is not a number,
            // date or logical is read as text.
            const Value blank = column.blank();
            if (std::holds_alternative<Decimal>(blank))
                target.setValue(column, file.number(row, name));
            else if (std::holds_alternative<Date>(blank))
                target.setValue(column, file.date(row, name));
            else if (std::holds_alternative<bool>(blank))
                target.setValue(column, file.logical(row, name));
            else
                target.setValue(column, file.text(row, name));
        }
    }
    return rows;
}

} // namespace

void importLedger(Installation& installation, const QString& typed)
{
    const QString folder = typed.trimmed();
    if (folder.isEmpty())
        throw Refusal("W請輸入匯入檔案路徑");
    const QFileInfo chosen(folder);
    // Canonical paths resolve links and relative parts, so the installation's own folder is
    // recognised however it is typed.
    const QString ownData = QFileInfo(installation.store.path()).absoluteDir().canonicalPath();
    if (!chosen.isDir())
        throw Refusal("W找不到匯入檔案路徑 " + folder);
    if (chosen.canonicalFilePath() == ownData)
        throw Refusal("W不可匯入本系統自己的資料");

    // Everything is read before anything is replaced.
    std::vector<RowSet> sources;
    const QString ownFile = QDir(folder).filePath(QFileInfo(installation.store.path()).fileName());
    if (QFileInfo::exists(ownFile)) {
        const auto other = Store::openToRead(ownFile);
        for (const Table* table : importedTables())
            sources.push_back(other->rows(from(*table)));
    } else {
        for (const Table* table : importedTables()) {
            const QString file = fileIn(folder, table->tableName());
            if (file.isEmpty())
                throw Refusal(QString("W匯入檔案路徑內找不到 ") + table->tableName() + ".dbf");
            try {
                sources.push_back(rowsOf(dbf::Table::read(file), *table));
            } catch (const Refusal&) {
                // A Refusal already carries its final text; only other errors get the "W" in
                // front.
                throw;
            } catch (const Error& error) {
                throw Refusal("W" + error.message());
            }
        }
    }

    const SoleUse sole = secureLedger(installation, "ledgerin" + installation.today.toDigits());
    Transaction tx(installation.store);
    for (size_t place = 0; place < sources.size(); ++place) {
        // The index pairs each row set with its table, so the reading above and this loop must
        // follow the same order. The empty condition removes every row.
        tx.removeWhere(*importedTables()[place], {});
        for (const Row& row : sources[place])
            tx.insert(Row(*importedTables()[place]).copyFrom(row));
    }
    tx.commit();
}

} // namespace workshop::ledger

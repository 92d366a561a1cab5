/*
 * Builds the printed reports of the ledger from voucher lines and the chart of accounts: the
 * journal, running account ledgers, a trial balance, an income statement and two layouts of the
 * balance sheet. Each report function takes a Reader and its criteria, queries and sums the lines,
 * and hands back rows together with named totals for the form. The options are condensed once into
 * LedgerSettings, which travels inside the criteria. The statements sum at full account detail,
 * sort the sums by a two-character kind and fold them to the asked level after that. With periodic
 * inventory, stock values adjust or replace posted figures, and a report that lacks its basic data
 * stops with a Refusal.
 */
#include "ledger/rules/ledger_reports.h"

#include "common/options/general.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"

#include <QRegularExpression>
#include <set>

namespace workshop::ledger {

using ga::acc;
using ga::acitem;
using ga::items;

const LedgerLine ledgerLine{"ledger"};
const TrialLine trialLine{"trial"};
// Shared by the income statement and balanceSheet, which print in one column; balanceSheetAccounts
// needs sheetLine, whose rows have a left and a right half.
const StatementLine statementLine{"statement"};
const SheetLine sheetLine{"sheet"};

// Reads the options once, so that the reports work from plain values. The inventory head is read
// in two forms: as stored for the trial balance, and in the form of the statements for the balance
// sheet. The codes passed here are the fallbacks given to headAccount.
LedgerSettings LedgerSettings::of(const Settings& settings)
{
    // Also gates trialAdjustment: without periodic inventory the trial balance is never adjusted,
    // even when its own option is switched on.
    const bool periodic = settings[option::periodicInventory];
    // Decimals outside 0 to 4 are pulled to the nearer end, so 7 becomes 4 and -1 becomes 0. A
    // date format past DayMonthYear counts as Roc.
    return {.decimals = std::clamp(settings[option::ledgerDecimals].toInt(), 0, 4),
            .dateFormat = settings[option::dateFormat] > DateFormat::DayMonthYear
                              ? DateFormat::Roc
                              : settings[option::dateFormat],
            .periodic = periodic,
            .trialAdjustment = periodic && settings[option::trialInventoryAdjustment],
            .keepClosingVouchers = settings[option::incomeKeepsClosingVouchers],
            .skipEmptyLedgers = settings[option::skipEmptyLedgers],
            .cleanUp = settings[option::voucherLineCleanUp],
            .inventory = headAccount(settings, option::inventoryHead, "1201", Heads::AsStored),
            .costOfSales = headAccount(settings, option::costOfSalesHead, "5000", Heads::AsStored),
            .purchases = headAccount(settings, option::purchasesHead, "5100", Heads::AsStored),
            .statementInventory = headAccount(settings, option::inventoryHead, "1201", Heads::Statements),
            .currentProfit = headAccount(settings, option::currentProfitHead, "3219", Heads::Statements),
            .openingStock = headAccount(settings, option::openingStockHead, "5110", Heads::Statements),
            .closingStock = headAccount(settings, option::closingStockHead, "5210", Heads::Statements)};
}

namespace {

// The forms receive the number of decimals as text; the amounts in the rows are not rounded by it.
Value decimalsOf(const LedgerSettings& ledger)
{
    return QString::number(ledger.decimals);
}

// Keeps voucher lines whose account exists in the chart, which drops text-only lines that carry no
// account. The ledgers, the income statement and the balance sheet add it to their queries;
// trialBalance does not.
Condition inChart()
{
    return isAmong(acitem.itemno, from(items).select({items.itemno}));
}

/// The voucher date as YYYYMMDD and the number: the order of the journal and the ledgers.
QString dayAndNumber(const Row& line)
{
    // The fixed width of eight makes plain string order equal date order. Without the padding, a
    // shorter date would let the voucher number slide into the date positions and upset the order
    // of the map in ledgerOf.
    return line[acitem.accdate].toDigits().rightJustified(8, '0') + line[acitem.accno];
}

/// The memo test of the journal: "%" any run, "_" any one character, the rest as typed.
QRegularExpression memoPattern(const QString& typed)
{
    // Translated one character at a time, so that signs with a meaning in regular expressions are
    // escaped: "A.1%" becomes "A\.1.*". The pattern is not anchored, so the typed text may stand
    // anywhere in the memo, and "%" also runs across line breaks.
    QString pattern;
    for (const QChar c : typed) {
        if (c == '%')
            pattern += ".*";
        else if (c == '_')
            pattern += '.';
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

// The journal.

NamedVariables<JournalCriteria> JournalCriteria::variables()
{
    using C = JournalCriteria;
    return {{"cPtype",
             [](const C& c) {
                 return Value(QString(c.basis == JournalBasis::EntryDate ? "登錄日期" : "傳票日期"));
             }},
            {"dBeginno", &C::period, &Range<Date>::xbeginno},
            {"dEndno", &C::period, &Range<Date>::xendno},
            {"cMemo", [](const C& c) { return Value(c.memo.trimmed()); }},
            {"cPridec", [](const C& c) { return decimalsOf(c.ledger); }}};
}

// Works in two stages: the query picks the lines by date, then the memo test runs in memory,
// because one matching line has to keep its whole voucher and not just itself.
Listed journal(const Reader& reader, const JournalCriteria& criteria)
{
    Query query = from(acitem).lookUp(items.itemno, acitem.itemno);
    // The entry date is held on the voucher and not on its lines, so this basis needs the join;
    // the voucher date can be tested on the line directly.
    if (criteria.basis == JournalBasis::EntryDate)
        query = query.join(acc.accno, acitem.accno).where(criteria.period.covers(acc.indate));
    else
        query = query.where(criteria.period.covers(acitem.accdate));
    RowSet lines = reader.rows(query.orderBy({acitem.accdate, acitem.accno, acitem.line_no}));

    // A memo of blanks alone counts as no memo and filters nothing.
    const QString memo = criteria.memo.trimmed();
    if (!memo.isEmpty()) {
        const QRegularExpression pattern = memoPattern(memo);
        // The numbers are gathered in a full pass before anything is removed, since the match may
        // come late in a voucher. If only the third of three lines matches, all three stay.
        std::set<QString> vouchers;
        for (const Row& line : lines)
            if (pattern.match(line[acitem.memo]).hasMatch())
                vouchers.insert(line[acitem.accno]);
        lines.removeIf([&](const Row& line) { return !vouchers.contains(line[acitem.accno]); });
    }
    // Summed after the memo filter, so the totals agree with the lines that are listed.
    return {lines, {{"nTotpricea", lines.sum(acitem.pricea)}, {"nTotpriceb", lines.sum(acitem.priceb)}}};
}

// The account ledgers.

QString AccountLedgerCriteria::chosenAccount() const
{
    // The criteria hold separate entries for the summary level and for the other levels. This
    // method and chosenCodes must make the same choice, or a single ledger and a range of ledgers
    // would read different inputs.
    return level.value() == Level::Summary ? summaryAccount : account;
}

Range<QString> AccountLedgerCriteria::chosenCodes() const
{
    return level.value() == Level::Summary ? summaryCodes : codes;
}

NamedVariables<AccountLedgerCriteria> AccountLedgerCriteria::variables()
{
    using C = AccountLedgerCriteria;
    return {{"lnKtype", [](const C& c) { return Value(levelName(c.level.value())); }},
            {"xBeginno", &C::period, &Range<Date>::xbeginno},
            {"xEndno", &C::period, &Range<Date>::xendno},
            {"cBitemno", [](const C& c) { return Value(c.chosenCodes().xbeginno); }},
            {"cEitemno", [](const C& c) { return Value(c.chosenCodes().xendno); }},
            {"cPridec", [](const C& c) { return decimalsOf(c.ledger); }}};
}

namespace {

// Builds one ledger: an opening balance from the chart and the earlier lines, then one row per
// line with the balance carried on. The first row is the balance brought forward and is written
// even when nothing moved; accountLedgers relies on this to recognise an empty ledger.
Listed ledgerOf(const Reader& reader, const QString& account, Level level, const Range<Date>& period,
                const LedgerSettings& ledger)
{
    // An account without a chart row is no error: its name and side stay empty and it is treated
    // as a debit account.
    const auto chartRow = reader.first(from(items).where(items.itemno == account));
    const QString side = chartRow ? (*chartRow)[items.short_].left(1) : QString();
    // A leading "-" marks an account whose balance grows on the credit side. With 30 debit and 100
    // credit, such an account shows 70, any other -70.
    const bool credit = side == "-";
    const auto signedAmount = [credit](const Decimal& debit, const Decimal& creditAmount) {
        return credit ? creditAmount - debit : debit - creditAmount;
    };
    // A summary ledger takes in the accounts that share the first four characters, so "1201-000"
    // also collects "1201-001". A shorter code is padded with blanks first: "12" is searched as
    // "12  ".
    const Condition ofAccount = level == Level::Summary
                                    ? beginsWith(acitem.itemno, account.leftJustified(4).left(4))
                                    : acitem.itemno == account;
    const Condition chartOf = level == Level::Summary
                                  ? beginsWith(items.itemno, account.leftJustified(4).left(4))
                                  : items.itemno == account;

    // The opening figures are summed over the same accounts as the lines; at summary level that
    // can be several chart rows.
    Decimal balance;
    for (const Row& row : reader.rows(from(items).where(chartOf)))
        balance += signedAmount(row[items.remaina], row[items.remainb]);
    // Strictly before the first day: lines of that day belong to the list below and would
    // otherwise count twice.
    const Condition earlier = ofAccount && inChart() && acitem.accdate < period.xbeginno;
    balance += signedAmount(reader.sum(acitem.pricea, from(acitem).where(earlier)),
                            reader.sum(acitem.priceb, from(acitem).where(earlier)));

    // Ordering by line number alone is enough here, because the map below supplies the order by
    // date and voucher and each push_back keeps the line order inside a voucher.
    RowSet lines = reader.rows(from(acitem)
                                   .where(ofAccount && inChart() && period.covers(acitem.accdate))
                                   .orderBy({acitem.line_no}));
    // Each voucher: its own lines in line order, then the memo lines that follow them.
    std::map<QString, std::vector<Row>> byVoucher;
    for (const Row& line : lines)
        byVoucher[dayAndNumber(line)].push_back(line);
    // Text lines without an account fail the chart test of the main query, so they are fetched
    // again here through their place in the voucher, with one query for each line of the account.
    if (ledger.cleanUp == LineCleanUp::KeepMemoLines) {
        for (auto& [key, own] : byVoucher) {
            // Collected apart from the lines, since adding to the vector while looping over it
            // would invalidate the loop.
            std::vector<Row> memos;
            for (const Row& line : own) {
                const auto next = reader.first(from(acitem).where(
                    acitem.accno == line[acitem.accno] && acitem.line_no == line[acitem.line_no] + 1));
                // Account blank, memo filled and both amounts zero must all hold; a following line
                // that posts to another account is therefore not taken for a remark.
                if (next && (*next)[acitem.itemno].trimmed().isEmpty() &&
                    !(*next)[acitem.memo].trimmed().isEmpty() && (*next)[acitem.pricea].isZero() &&
                    (*next)[acitem.priceb].isZero())
                    memos.push_back(*next);
            }
            own.insert(own.end(), memos.begin(), memos.end());
        }
    }

    RowSet rows(ledgerLine);
    // Dated one day before the period, or left undated when the period has no beginning. It
    // carries a balance but no debit or credit, which keeps the opening out of the column totals.
    rows.append()
        .set(ledgerLine.accdate, period.xbeginno.isEmpty() ? Date() : period.xbeginno.addDays(-1))
        .set(ledgerLine.memo, "上日結餘")
        .set(ledgerLine.presum, balance);
    const auto chart = chartByCode(reader);
    for (const auto& [key, own] : byVoucher)
        for (const Row& line : own) {
            // The balance moves by the same sign rule as the opening. Memo lines have zero amounts
            // and repeat the balance of the line before them.
            balance += signedAmount(line[acitem.pricea], line[acitem.priceb]);
            const auto found = chart.find(line[acitem.itemno]);
            rows.append()
                .set(ledgerLine.accdate, line[acitem.accdate])
                .set(ledgerLine.accno, line[acitem.accno])
                .set(ledgerLine.itemno, line[acitem.itemno])
                .set(ledgerLine.memo, line[acitem.memo])
                .set(ledgerLine.pricea, line[acitem.pricea])
                .set(ledgerLine.priceb, line[acitem.priceb])
                .set(ledgerLine.presum, balance)
                .set(ledgerLine.short_, found == chart.end() ? QString() : found->second.side);
        }
    // The two totals are the movements of the period alone, because the row brought forward has no
    // amounts.
    return {rows,
            {{"lcItemno", account.leftJustified(8)},
             {"lcItemname", chartRow ? (*chartRow)[items.itemname] : QString()},
             {"lcShort", side},
             {"nTotpricea", rows.sum(ledgerLine.pricea)},
             {"nTotpriceb", rows.sum(ledgerLine.priceb)}}};
}

} // namespace

// The typed code is cut to eight characters and freed of surrounding blanks before it is compared
// with the stored accounts.
Listed accountLedger(const Reader& reader, const AccountLedgerCriteria& criteria)
{
    return ledgerOf(reader, criteria.chosenAccount().leftJustified(8).left(8).trimmed(),
                    criteria.level.value(), criteria.period, criteria.ledger);
}

// Lists the accounts of the chosen range in code order and builds a ledger for each through
// ledgerOf. The callback is optional; it receives a place counted from 1 and the number of
// accounts, before the account is read, so skipped accounts are reported too.
std::vector<Listed> accountLedgers(const Reader& reader, const AccountLedgerCriteria& criteria,
                                   const LedgerProgress& progress)
{
    const Level level = criteria.level.value();
    const Range<QString> codes = criteria.chosenCodes();
    Condition accounts = codes.covers(items.itemno);
    // The range compares the first four characters of its ends. The highest character appended to
    // the upper end lets in the longer codes: up to "1205" also covers "1205-000".
    if (level == Level::Summary)
        accounts = between(items.itemno, codes.xbeginno.left(4), codes.xendno.left(4) + QChar(0xFFFF)) &&
                   contains(items.itemno, "-000");
    RowSet listed = reader.rows(from(items).where(accounts).orderBy({items.itemno}));
    // The query finds "-000" at any position; this keeps the codes with "000" as their sixth to
    // eighth characters, so that each summary group is led by its own head account.
    if (level == Level::Summary)
        listed.removeIf([](const Row& account) { return account[items.itemno].mid(5, 3) != "000"; });
    std::vector<Listed> ledgers;
    int place = 0;
    for (const Row& account : listed) {
        if (progress)
            progress(++place, listed.size());
        Listed one = ledgerOf(reader, account[items.itemno], level, criteria.period, criteria.ledger);
        // One row means the balance brought forward and no lines. The balance itself is not looked
        // at, so an account with an opening balance but no movement is skipped as well.
        if (criteria.ledger.skipEmptyLedgers && one.rows.size() == 1)
            continue;
        // Ledgers from a range come without the debit and credit totals that accountLedger
        // supplies.
        one.variables.erase("nTotpricea");
        one.variables.erase("nTotpriceb");
        ledgers.push_back(std::move(one));
    }
    return ledgers;
}

// The trial balance.

NamedVariables<TrialBalanceCriteria> TrialBalanceCriteria::variables()
{
    using C = TrialBalanceCriteria;
    return {{"lcKtype", [](const C& c) { return Value(levelName(c.level.value())); }},
            {"xBeginno", &C::period, &Range<Date>::xbeginno},
            {"xEndno", &C::period, &Range<Date>::xendno},
            {"cPridec", [](const C& c) { return decimalsOf(c.ledger); }}};
}

namespace {

/// The first value, the value of the day before the period and that of its last day.
struct InventoryValues {
    Decimal initial;
    Decimal begin;
    Decimal end;
};

// Both ends of the period are needed, because the values are asked for the day before it and for
// its last day: March takes those of the last day of February and of 31 March. The absence of a
// first value is reported before an incomplete period.
InventoryValues periodValues(const Reader& reader, const Range<Date>& period, const LedgerSettings& ledger,
                             const QString& ending)
{
    const auto initial = firstInventoryValue(reader);
    if (!initial)
        throw Refusal("S檔內無存貨總值資料");
    if (period.xbeginno.isEmpty() || period.xendno.isEmpty())
        throw Refusal("S請輸入查詢期間");
    return {*initial, requiredInventoryValue(reader, period.xbeginno.addDays(-1), ledger.dateFormat, ending),
            requiredInventoryValue(reader, period.xendno, ledger.dateFormat, ending)};
}

} // namespace

// Gathers debit and credit per account for the time before the period and for the period itself,
// applies the inventory adjustment to both, and writes one row per account with the closing
// balance on a single side.
Listed trialBalance(const Reader& reader, const TrialBalanceCriteria& criteria)
{
    const LedgerSettings& ledger = criteria.ledger;
    const Level level = criteria.level.value();
    // Stays zero without the adjustment; the zeros are still handed to the form as variables.
    InventoryValues values;
    if (ledger.trialAdjustment)
        values = periodValues(reader, criteria.period, ledger, ",無法進行試算");

    // Used for the opening and for the movements alike, so both columns leave out the same
    // vouchers.
    const Condition open = notOfClosingVouchers(7);
    // The opening column joins the lines before the period with the opening figures kept in the
    // chart.
    ByAccount opening = sumLines(reader, acitem.accdate < criteria.period.xbeginno && open, level);
    addTo(opening, sumOpenings(reader, items.remaina != 0_d || items.remainb != 0_d, level));
    ByAccount moved = sumLines(reader, criteria.period.covers(acitem.accdate) && open, level);
    if (ledger.trialAdjustment) {
        // Brings opening inventory from its first value to the value at the start, with cost of
        // sales as the other side. From 100 to 130, inventory gets 30 debit and cost 30 credit;
        // from 100 to 80, inventory gets 20 credit and cost 20 debit. Equal amounts on both sides
        // keep the columns in balance.
        const Decimal change = values.begin - values.initial;
        Sides& inventory = opening[folded(ledger.inventory, level)];
        Sides& cost = opening[folded(ledger.costOfSales, level)];
        (change.isNegative() ? inventory.credit : inventory.debit) += change.abs();
        (change.isNegative() ? cost.debit : cost.credit) += change.abs();
        const auto bought = moved.find(ledger.purchases);
        const Decimal purchases = bought == moved.end() ? Decimal() : bought->second.net();
        // Goods sold are what was there plus what was bought less what is left: 130 + 500 - 150 =
        // 480. Inventory then moves by 500 debit and 480 credit, a net 20 that leads from 130 to
        // 150, and cost of sales takes the mirror image.
        const Decimal sold = values.begin + purchases - values.end;
        moved[folded(ledger.inventory, level)] += {purchases, sold};
        moved[folded(ledger.costOfSales, level)] += {sold, purchases};
    }
    // The union of both maps, so an account with only an opening or only movements still gets its
    // row; the set also puts the rows in code order.
    std::set<QString> codes;
    for (const auto& [code, sides] : opening)
        codes.insert(code);
    for (const auto& [code, sides] : moved)
        codes.insert(code);

    const auto chart = chartByCode(reader);
    RowSet rows(trialLine);
    for (const QString& code : codes) {
        const Sides before = opening.contains(code) ? opening.at(code) : Sides{};
        const Sides during = moved.contains(code) ? moved.at(code) : Sides{};
        // The net of both columns decides the side: 100 debit before and 130 credit during the
        // period give -30, printed as 30 credit. A zero balance leaves both closing columns at
        // zero, but the row stays.
        const Decimal balance = before.net() + during.net();
        const auto found = chart.find(code);
        rows.append()
            .set(trialLine.itemno, code)
            .set(trialLine.itemname, found == chart.end() ? QString() : found->second.name)
            .set(trialLine.pricea, before.debit)
            .set(trialLine.priceb, before.credit)
            .set(trialLine.pricea1, during.debit)
            .set(trialLine.priceb1, during.credit)
            .set(trialLine.tpricea, balance > 0 ? balance : Decimal())
            .set(trialLine.tpriceb, balance < 0 ? -balance : Decimal());
    }
    return {rows,
            {{"nTotpricea", rows.sum(trialLine.pricea)},
             {"nTotpriceb", rows.sum(trialLine.priceb)},
             {"nTotalpa1", rows.sum(trialLine.pricea1)},
             {"nTotalpb1", rows.sum(trialLine.priceb1)},
             {"nTotalpa", rows.sum(trialLine.tpricea)},
             {"nTotalpb", rows.sum(trialLine.tpriceb)},
             {"nInitvalue", values.initial},
             {"nBegvalue", values.begin},
             {"nEndvalue", values.end}}};
}

// The statements.

namespace {

/// Amounts by kind and account: the key is the kind followed by the account, folded to the level.
using Keyed = std::map<QString, Decimal>;

// A zero base gives 0 instead of a division by zero. Multiplying first leaves a single rounding,
// to two places: 25 of 200 is 2500 / 200 = 12.50.
Decimal percent(const Decimal& amount, const Decimal& base)
{
    return base.isZero() ? Decimal() : (amount * 100).dividedBy(base, 2);
}

// An account outside the chart takes the first two characters of its code as its kind, so "5100"
// falls under "51". The padding matters because the Keyed maps are split again with left(2) and
// mid(2).
QString kindOf(const std::map<QString, ChartAccount>& chart, const QString& code)
{
    const auto found = chart.find(code);
    return found == chart.end() ? code.left(2).leftJustified(2) : found->second.kind.leftJustified(2);
}

QString accountName(const std::map<QString, ChartAccount>& chart, const QString& code, const char* unknown)
{
    const auto found = chart.find(code);
    return found == chart.end() ? QString(unknown) : found->second.name;
}

// A heading shows its amount in the section column and an account in the account column; the
// percentage is taken from whichever of the two applies.
void appendLine(RowSet& rows, const QString& text, const Decimal& account, const Decimal& section,
                const Decimal& base, bool heading)
{
    rows.append()
        .set(statementLine.itemname, text)
        .set(statementLine.pricea, account)
        .set(statementLine.priceb, section)
        .set(statementLine.pricec, percent(heading ? section : account, base))
        .set(statementLine.heading, heading);
}

void appendEmpty(RowSet& rows)
{
    rows.append();
}

/// Of an account of the kind: credit less debit for income, liabilities and equity, else debit less credit.
Decimal signedFor(const QString& kind, const Sides& sides, bool creditKind)
{
    Q_UNUSED(kind);
    return creditKind ? -sides.net() : sides.net();
}

// Removes accounts without a balance so that they print no line. Call it after folding, since
// amounts that cancel out within one summary account disappear only once they are added together.
Keyed dropZeros(Keyed keyed)
{
    std::erase_if(keyed, [](const auto& entry) { return entry.second.isZero(); });
    return keyed;
}

// Works on the prefix because each key begins with its kind; a kind without accounts gives zero.
Decimal kindTotal(const Keyed& accounts, const QString& kind)
{
    Decimal total;
    for (const auto& [key, amount] : accounts)
        if (key.startsWith(kind))
            total += amount;
    return total;
}

} // namespace

NamedVariables<IncomeStatementCriteria> IncomeStatementCriteria::variables()
{
    using C = IncomeStatementCriteria;
    return {{"lcKtype", [](const C& c) { return Value(levelName(c.level.value())); }},
            {"ldBdate", &C::period, &Range<Date>::xbeginno},
            {"ldEdate", &C::period, &Range<Date>::xendno},
            {"cPridec", [](const C& c) { return decimalsOf(c.ledger); }}};
}

// Sums the period by account, puts the inventory values in place of the posted stock accounts,
// turns the sums into signed amounts per kind, and prints the sections with the results worked out
// between them.
Listed incomeStatement(const Reader& reader, const IncomeStatementCriteria& criteria)
{
    const LedgerSettings& ledger = criteria.ledger;
    const Level level = criteria.level.value();
    const auto chart = chartByCode(reader);
    InventoryValues values;
    if (ledger.periodic)
        values = periodValues(reader, criteria.period, ledger, ",無法進行試算");

    ByAccount lines;
    Condition kept = criteria.period.covers(acitem.accdate) && inChart();
    if (!ledger.keepClosingVouchers)
        kept = kept && notOfClosingVouchers(8);
    // Summed at full detail whatever the level, because the kind and the two stock accounts are
    // recognised by their full codes; folding follows further down.
    for (const auto& [code, sides] : sumLines(reader, kept, Level::Detail)) {
        const QString kind = kindOf(chart, code);
        // Only kinds beginning with 4 to 8 belong to this statement; a blank kind sorts below "4"
        // and drops out too.
        if (kind.left(1) < "4" || kind.left(1) > "8")
            continue;
        // Postings to the stock accounts are passed over because the inventory values are entered
        // for them below; keeping both would count the stock twice.
        if (ledger.periodic && (code == ledger.openingStock || code == ledger.closingStock))
            continue;
        lines[code] += sides;
    }
    if (ledger.periodic) {
        // The value at the start enters as a debit and the value at the end as a credit. With 100
        // and 150, and both accounts of the same cost kind, the cost falls by 50. These two
        // entries also mean that the refusal below can arise only without periodic inventory.
        lines[ledger.openingStock] += {values.begin, {}};
        lines[ledger.closingStock] += {{}, values.end};
    }
    if (lines.empty())
        throw Refusal("W無實際資料計算損益表");

    Keyed accounts;
    for (const auto& [code, sides] : lines) {
        const QString kind = kindOf(chart, code);
        // Kinds 41 and 71 count credit as positive, the others debit, so income and costs both
        // appear as positive figures and the results subtract the costs. The kind in the key keeps
        // accounts apart that fold to the same code but differ in kind.
        accounts[kind + folded(code, level)] += signedFor(kind, sides, kind == "41" || kind == "71");
    }
    accounts = dropZeros(accounts);

    const auto kinds = kindNames(reader);
    std::map<QString, Value> variables{{"nBegvalue", values.begin}, {"nEndvalue", values.end}};
    const QStringList statementKinds{"41", "51", "56", "57", "59", "61", "62", "71", "73", "81"};
    std::map<QString, Decimal> totals;
    // The fixed kinds get a total even when they have no accounts, so the form finds their
    // variables and the formulas below read zero.
    for (const QString& kind : statementKinds)
        totals[kind] = kindTotal(accounts, kind);
    // Adds the remaining kinds that occur; try_emplace leaves totals that are already there
    // untouched.
    for (const auto& [key, amount] : accounts)
        totals.try_emplace(key.left(2), kindTotal(accounts, key.left(2)));
    for (const auto& [kind, total] : totals) {
        variables["nPrice" + kind] = total;
        const auto name = kinds.find(kind);
        variables["kname" + kind] = name == kinds.end() ? QString("*未 定 義 類 別*") : name->second;
    }
    // Percentages are shares of the total of kind 41; when that is zero, they all print as zero.
    const Decimal base = totals["41"];

    RowSet rows(statementLine);
    const auto section = [&](const QString& kind) {
        // These four kinds print their heading even without accounts. The others vanish completely
        // when nothing is listed under them, though the blank rows around the calls remain.
        const bool optional = !QStringList{"41", "51", "56", "81"}.contains(kind);
        const bool listed =
            std::ranges::any_of(accounts, [&](const auto& entry) { return entry.first.startsWith(kind); });
        if (optional && !listed)
            return;
        const auto name = kinds.find(kind);
        appendLine(rows,
                   "〔" + (name == kinds.end() ? QString("*未 定 義 類 別*") : name->second.trimmed()) + "〕",
                   {}, totals[kind], base, true);
        for (const auto& [key, amount] : accounts)
            if (key.startsWith(kind))
                appendLine(rows, accountName(chart, key.mid(2), "*** 未  定  義 ***"), amount, {}, base,
                           false);
    };
    const auto result = [&](const QString& text, const Decimal& value) {
        appendLine(rows, text, {}, value, base, true);
    };

    section("41");
    appendEmpty(rows);
    section("51");
    appendEmpty(rows);
    // The results build on each other. With 1000 in 41 and 600 in 51 the gross is 400; 250 of
    // expenses leave 150; 20 in 71 and 10 in 73 make 160; 30 in 81 ends at 130.
    const Decimal gross = totals["41"] - totals["51"];
    result("◎  營 業 毛 利  ◎", gross);
    appendEmpty(rows);
    for (const char* kind : {"56", "57", "59", "61", "62"})
        section(kind);
    appendEmpty(rows);
    const Decimal operating =
        gross - totals["56"] - totals["57"] - totals["59"] - totals["61"] - totals["62"];
    result("◎  營  業  利  益  ◎", operating);
    appendEmpty(rows);
    section("71");
    appendEmpty(rows);
    section("73");
    appendEmpty(rows);
    const Decimal profit = operating + totals["71"] - totals["73"];
    result("◎  本  期  損  益  ◎", profit);
    appendEmpty(rows);
    section("81");
    appendEmpty(rows);
    result("◎  稅  後  損  益  ◎", profit - totals["81"]);
    // This is the result before kind 81 is taken off, not the last figure printed.
    variables["nProfit"] = profit;
    return {rows, variables};
}

NamedVariables<BalanceSheetCriteria> BalanceSheetCriteria::variables()
{
    using C = BalanceSheetCriteria;
    const auto two = [](int number) { return QString::number(number).rightJustified(2, '0'); };
    return {
        {"lcKtype", [](const C& c) { return Value(levelName(c.level.value())); }},
        {"ldBdate", &C::end},
        {"cYear",
         [](const C& c) {
             // Without a closing date the year, month and day print empty instead of being read
             // from an empty date.
             if (c.end.isEmpty())
                 return Value(QString());
             // The year of the Republic of China calendar is 1911 less than the Gregorian one:
             // 2024 prints as 113.
             return Value(
                 QString::number(c.ledger.dateFormat == DateFormat::Roc ? c.end.rocYear() : c.end.year()));
         }},
        {"cMonthsec", [two](const C& c) { return Value(c.end.isEmpty() ? QString() : two(c.end.month())); }},
        {"cDay", [two](const C& c) { return Value(c.end.isEmpty() ? QString() : two(c.end.day())); }},
        {"cPridec", [](const C& c) { return decimalsOf(c.ledger); }}};
}

namespace {

/// What both forms of the balance sheet print: accounts and kinds with their balances.
struct Sheet {
    Keyed accounts;
    // Totals by kind, taken after the current profit has joined the accounts, so they add up to
    // the group totals.
    std::map<QString, Decimal> kinds;
    Decimal assets, liabilities, equity; ///< equity with the current profit
    // Not read from the income accounts but found as the difference between assets and the other
    // two groups.
    Decimal profit;
    InventoryValues values;
    std::map<QString, ChartAccount> chart;
    std::map<QString, QString> kindNames;
};

// Computes everything both layouts print. The order matters: balances, inventory, signs and group
// totals come first, then the profit as their difference, then its entry under an account, and
// last the totals by kind.
Sheet sheetOf(const Reader& reader, const BalanceSheetCriteria& criteria)
{
    const LedgerSettings& ledger = criteria.ledger;
    const Level level = criteria.level.value();
    if (criteria.end.isEmpty())
        throw Refusal("S請輸入查詢結止日期");
    Sheet sheet{.chart = chartByCode(reader), .kindNames = kindNames(reader)};
    if (ledger.periodic) {
        const auto first = firstInventoryValue(reader);
        if (!first)
            throw Refusal("S檔內無存貨總值資料");
        // The sheet has no beginning of a period, so the first value also stands in the place of
        // the starting one.
        sheet.values = {*first, *first, requiredInventoryValue(reader, criteria.end, ledger.dateFormat, "")};
    }
    // Accepts chart accounts of kinds 1 to 3. Unlike kindOf it does not fall back on the code, so
    // an account unknown to the chart stays out.
    const auto real = [&](const QString& code) {
        const auto found = sheet.chart.find(code);
        return found != sheet.chart.end() && found->second.kind.left(1) >= "1" &&
               found->second.kind.left(1) <= "3";
    };
    ByAccount figures;
    for (const auto& [code, sides] :
         sumLines(reader, acitem.accdate <= criteria.end && inChart(), Level::Detail))
        if (real(code))
            figures[code] += sides;
    // The opening figures of the chart are added to the lines up to and including the closing day,
    // which gives balances and not movements.
    for (const auto& [code, sides] :
         sumOpenings(reader, items.remaina != 0_d || items.remainb != 0_d, Level::Detail))
        if (real(code))
            figures[code] += sides;
    // The value at the closing date takes the place of the posted inventory balance, and the
    // difference ends up in the profit: a posted 100 against a value of 150 raises it by 50.
    if (ledger.periodic) {
        figures.erase(ledger.statementInventory);
        figures[ledger.statementInventory] = {sheet.values.end, {}};
    }
    if (figures.empty())
        throw Refusal("W無實際資料計算資產負債表");

    for (const auto& [code, sides] : figures) {
        const QString kind = kindOf(sheet.chart, code);
        // Assets count debit as positive, the other kinds credit, so ordinary balances of each
        // group print without a minus.
        sheet.accounts[kind + folded(code, level)] += kind.startsWith('1') ? sides.net() : -sides.net();
    }
    sheet.accounts = dropZeros(sheet.accounts);
    for (const auto& [key, amount] : sheet.accounts)
        (key.startsWith('1')   ? sheet.assets
         : key.startsWith('2') ? sheet.liabilities
                               : sheet.equity) += amount;
    // The profit is whatever makes both sides equal: assets 1000, liabilities 400 and equity 450
    // give 150 and raise equity to 600. The sheet therefore balances by construction, and its
    // agreement does not prove that the vouchers do.
    sheet.profit = sheet.assets - sheet.liabilities - sheet.equity;
    sheet.equity += sheet.profit;
    const QString profitAccount = folded(ledger.currentProfit, level);
    // The key is compared without its kind, and the account is folded like the others; otherwise
    // an existing balance would be missed and the profit would get a second line.
    const auto held = std::ranges::find_if(
        sheet.accounts, [&](const auto& entry) { return entry.first.mid(2) == profitAccount; });
    // The profit is added to what is already posted on this account. The group totals were taken
    // earlier, so it is not counted twice there.
    if (held != sheet.accounts.end())
        held->second += sheet.profit;
    else {
        const auto found = sheet.chart.find(ledger.currentProfit);
        sheet.accounts[(found == sheet.chart.end() ? QString("  ") : found->second.kind.leftJustified(2)) +
                       profitAccount] = sheet.profit;
    }
    for (const auto& [key, amount] : sheet.accounts)
        sheet.kinds[key.left(2)] += amount;
    return sheet;
}

QString headingOf(const Sheet& sheet, const QString& kind)
{
    const auto name = sheet.kindNames.find(kind);
    return "【" + (name == sheet.kindNames.end() ? QString("*未  定  義  類  別*") : name->second.trimmed()) +
           "】";
}

std::map<QString, Value> sheetVariables(const Sheet& sheet)
{
    return {{"nKtprice1", sheet.assets}, {"nKtprice2", sheet.liabilities},  {"nKtprice3", sheet.equity},
            {"nProfit", sheet.profit},   {"nBegvalue", sheet.values.begin}, {"nEndvalue", sheet.values.end}};
}

} // namespace

// The layout in one column: assets, liabilities and equity below each other, each closed by its
// total. Its last row repeats the asset total by way of liabilities plus equity.
Listed balanceSheet(const Reader& reader, const BalanceSheetCriteria& criteria)
{
    const Sheet sheet = sheetOf(reader, criteria);
    // Percentages in all three groups are shares of total assets.
    const Decimal base = sheet.assets;
    RowSet rows(statementLine);
    const auto group = [&](char g) {
        for (const auto& [kind, total] : sheet.kinds) {
            if (!kind.startsWith(QChar(g)))
                continue;
            appendEmpty(rows);
            appendLine(rows, headingOf(sheet, kind), {}, total, base, true);
            for (const auto& [key, amount] : sheet.accounts)
                if (key.startsWith(kind))
                    appendLine(rows, accountName(sheet.chart, key.mid(2), "*未  定  義  科  目*"), amount, {},
                               base, false);
        }
    };
    appendLine(rows, "◎  資        產  ◎", {}, {}, base, true);
    group('1');
    appendLine(rows, "【資產總額】", {}, sheet.assets, base, true);
    appendEmpty(rows);
    appendLine(rows, "◎  負        債  ◎", {}, {}, base, true);
    group('2');
    appendLine(rows, "【負債總額】", {}, sheet.liabilities, base, true);
    appendEmpty(rows);
    appendLine(rows, "◎  業主權益  ◎", {}, {}, base, true);
    group('3');
    appendLine(rows, "【業主權益總計】", {}, sheet.equity, base, true);
    appendEmpty(rows);
    appendLine(rows, "◎負債與業主權益總額◎", {}, sheet.liabilities + sheet.equity, base, true);
    return {rows, sheetVariables(sheet)};
}

// The layout in two halves: assets are appended on the left first, then liabilities and equity are
// written into the right half of the same rows, and the grand totals close both.
Listed balanceSheetAccounts(const Reader& reader, const BalanceSheetCriteria& criteria)
{
    const Sheet sheet = sheetOf(reader, criteria);
    RowSet rows(sheetLine);
    for (const auto& [kind, total] : sheet.kinds) {
        if (!kind.startsWith('1'))
            continue;
        // The empty row before each kind puts the first heading at index 1, where the right half
        // begins as well.
        rows.append();
        rows.append().set(sheetLine.itemname, headingOf(sheet, kind)).set(sheetLine.priceb, total);
        for (const auto& [key, amount] : sheet.accounts)
            if (key.startsWith(kind))
                rows.append()
                    .set(sheetLine.itemname, accountName(sheet.chart, key.mid(2), "*未  定  義  科  目*"))
                    .set(sheetLine.pricea, amount);
    }
    // The right half starts beside the first heading of the left, one row down from the top.
    int right = 1;
    // Gives the next row for the right half and adds rows once it outgrows the left: with five
    // rows and the counter at 5, a sixth is appended. Each call uses up a row, so the result is
    // filled in one chain.
    const auto next = [&]() -> Row& {
        while (rows.size() <= right)
            rows.append();
        return rows[right++];
    };
    const auto group = [&](char g) {
        for (const auto& [kind, total] : sheet.kinds) {
            if (!kind.startsWith(QChar(g)))
                continue;
            next().set(sheetLine.itemname1, headingOf(sheet, kind)).set(sheetLine.priceb1, total);
            for (const auto& [key, amount] : sheet.accounts)
                if (key.startsWith(kind))
                    next()
                        .set(sheetLine.itemname1,
                             accountName(sheet.chart, key.mid(2), "*未  定  義  科  目*"))
                        .set(sheetLine.pricea1, amount);
        }
    };
    group('2');
    next().set(sheetLine.itemname1, "負債合計：").set(sheetLine.priceb1, sheet.liabilities);
    group('3');
    next().set(sheetLine.itemname1, "業主權益合計：").set(sheetLine.priceb1, sheet.equity);
    // Appended after both halves are done, so the grand totals stand below the longer one and
    // share a row.
    rows.append()
        .set(sheetLine.itemname, "◎  資產總額  ◎")
        .set(sheetLine.priceb, sheet.assets)
        .set(sheetLine.itemname1, "◎負債與業主權益總額◎")
        .set(sheetLine.priceb1, sheet.liabilities + sheet.equity);
    return {rows, sheetVariables(sheet)};
}

} // namespace workshop::ledger

// The journal, the account ledgers, the trial balance, the income statement and the balance sheets.
#pragma once

#include "common/criteria.h"
#include "common/options/ledger.h"
#include "ledger/rules/ledger_core.h"

namespace workshop::ledger {

/// What the reports take from the parameters, each time they print.
struct LedgerSettings {
    int decimals = 2;
    DateFormat dateFormat = DateFormat::Roc;
    bool periodic = false;
    bool trialAdjustment = false;
    bool keepClosingVouchers = false;
    bool skipEmptyLedgers = false;
    LineCleanUp cleanUp = LineCleanUp::NoAccountOrNoAmount;
    QString inventory = "1201-000";   ///< as stored: the trial balance
    QString costOfSales = "5000-000"; ///< as stored
    QString purchases = "5100-000";   ///< as stored
    QString statementInventory = "1201-000";
    QString currentProfit = "3219-000";
    QString openingStock = "5110-000";
    QString closingStock = "5210-000";

    static LedgerSettings of(const Settings& settings);
};

/// A ledger's row: the balance brought forward, then a line and the balance after it.
struct LedgerLine : Table {
    using Table::Table;
    Day accdate{this, "accdate"};
    Code accno{this, "accno", 10};
    Code itemno{this, "itemno", 8};
    Text memo{this, "memo", 50};
    Number pricea{this, "pricea", 14, 2};
    Number priceb{this, "priceb", 14, 2};
    Number presum{this, "presum", 17, 2};
    Code short_{this, "short", 2};
};
extern const LedgerLine ledgerLine;

/// An account of the trial balance, with its name.
struct TrialLine : Table {
    using Table::Table;
    Code itemno{this, "itemno", 8};
    Text itemname{this, "itemname", 40};
    Number pricea{this, "pricea", 17, 3};   ///< opening debit
    Number priceb{this, "priceb", 17, 3};   ///< opening credit
    Number pricea1{this, "pricea1", 17, 3}; ///< debits of the period
    Number priceb1{this, "priceb1", 17, 3}; ///< credits of the period
    Number tpricea{this, "tpricea", 17, 3}; ///< closing debit balance
    Number tpriceb{this, "tpriceb", 17, 3}; ///< closing credit balance
};
extern const TrialLine trialLine;

/// A line of the income statement or of the balance sheet in report form.
struct StatementLine : Table {
    using Table::Table;
    Text itemname{this, "itemname", 30};
    Number pricea{this, "pricea", 17, 3}; ///< an account's amount
    Number priceb{this, "priceb", 17, 3}; ///< a section's or a result's amount
    Number pricec{this, "pricec", 17, 3}; ///< per cent of the base
    Logical heading{this, "heading"};     ///< a section or a result
};
extern const StatementLine statementLine;

/// A line of the balance sheet in account form: assets left, liabilities and equity right.
struct SheetLine : Table {
    using Table::Table;
    Text itemname{this, "itemname", 24};
    Number pricea{this, "pricea", 14, 3};
    Number priceb{this, "priceb", 14, 3};
    Text itemname1{this, "itemname1", 24};
    Number pricea1{this, "pricea1", 14, 3};
    Number priceb1{this, "priceb1", 14, 3};
};
extern const SheetLine sheetLine;

enum class JournalBasis { VoucherDate = 1, EntryDate };

/// `pacc`.
struct JournalCriteria {
    OneOf<JournalBasis> basis = JournalBasis::VoucherDate;
    Range<Date> period;
    QString memo; ///< "%" any run of characters, "_" any one; blank for every voucher
    LedgerSettings ledger;

    static NamedVariables<JournalCriteria> variables();
};
/// The lines of the period in the order of date and number, with the account's `items.itemname`.
Listed journal(const Reader& reader, const JournalCriteria& criteria);

/// `pditem` and `pditem1`.
struct AccountLedgerCriteria {
    OneOf<Level> level = Level::Detail;
    QString account;             ///< `pditem`, at the detail level
    QString summaryAccount;      ///< `pditem`, at the summary level
    Range<QString> codes;        ///< `pditem1`, at the detail level
    Range<QString> summaryCodes; ///< `pditem1`, at the summary level
    Range<Date> period;
    LedgerSettings ledger;

    /// The code and the range of the level chosen.
    QString chosenAccount() const;
    Range<QString> chosenCodes() const;

    static NamedVariables<AccountLedgerCriteria> variables();
};
/// The ledger of one account: the balance brought forward, each line and the balance after it.
Listed accountLedger(const Reader& reader, const AccountLedgerCriteria& criteria);
/// Told the place of each account in the list, counted from 1, and the length of the list.
using LedgerProgress = std::function<void(int place, int count)>;
/// One ledger for each account of the range, in code order; those without lines are left out when the
/// parameters say so.
std::vector<Listed> accountLedgers(const Reader& reader, const AccountLedgerCriteria& criteria,
                                   const LedgerProgress& progress = {});

/// `ptrial`.
struct TrialBalanceCriteria {
    OneOf<Level> level = Level::Detail;
    Range<Date> period;
    LedgerSettings ledger;

    static NamedVariables<TrialBalanceCriteria> variables();
};
/// In code order. Refuses, under the inventory adjustment, when a value it needs is not recorded.
Listed trialBalance(const Reader& reader, const TrialBalanceCriteria& criteria);

/// `pincome`.
struct IncomeStatementCriteria {
    OneOf<Level> level = Level::Detail;
    Range<Date> period;
    LedgerSettings ledger;

    static NamedVariables<IncomeStatementCriteria> variables();
};
Listed incomeStatement(const Reader& reader, const IncomeStatementCriteria& criteria);

/// `passeta` and `passetb`.
struct BalanceSheetCriteria {
    OneOf<Level> level = Level::Detail;
    Date end;
    LedgerSettings ledger;

    static NamedVariables<BalanceSheetCriteria> variables();
};
/// The report form: one column with percentages of the total assets.
Listed balanceSheet(const Reader& reader, const BalanceSheetCriteria& criteria);
/// The account form: assets on the left, liabilities and equity on the right.
Listed balanceSheetAccounts(const Reader& reader, const BalanceSheetCriteria& criteria);

} // namespace workshop::ledger

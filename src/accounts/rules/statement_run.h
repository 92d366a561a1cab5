// Statements of account: for each party of a range, what is still open from before the month, the open
// documents and returns of the month, and their totals. Every figure comes from the documents' own amounts.
// A kind of statement is data: which documents, which returns, whether lines or whole documents are listed.
#pragma once

#include "common/criteria.h"
#include "schema/shapes/headers.h"
#include "schema/shapes/lines.h"
#include "schema/shapes/partner.h"

namespace workshop {

/// A row of a statement that lists document lines: the line, and of its document the fields below.
struct StatementLine : SupplierLine {
    using SupplierLine::SupplierLine;
    Code clsmark{this, "clsmark", 1}; ///< "a" a return, "u" the balance before, else the document's own
    Code monthsec{this, "monthsec", 10};
    Number tax{this, "tax", 10};
    Number taxmark{this, "taxmark", 1};
    Number tamount{this, "tamount", 14, 4};
    Number moneypay{this, "moneypay", 14, 4};
    Number discount{this, "discount", 14, 4};
};
extern const StatementLine supplierStatementLine;

/// The fields that a run reads of one side, documents or returns.
struct StatementSide {
    const BilledHeader& header;
    const Code& party;
    /// Listed line by line, when the statement lists lines; their party is their own.
    const TradeLine* lines = nullptr;
    const Code* linesParty = nullptr;
};

/// What sets one kind of statement apart.
struct StatementKind {
    enum class Visits { EveryPartyInRange, PartiesWithDocuments };

    StatementSide documents;
    /// None where the documents are never returned.
    std::optional<StatementSide> returns;
    /// A return is open while this is 1, and then counts with its whole total.
    const Number* returnMark;
    const PartnerTable& parties;
    Visits visits;
    /// The shape of the rows: lines with their document's amounts, or the documents' own header.
    const Table& rows;
    bool listsLines;
    /// lnAmount, lnTax and lnTotpay over the documents of the month.
    bool monthTotals;
    /// The names of the party's variables: code, name, telephone, fax, address.
    QStringList partyVariables;
    /// The text of the row of what is open from before.
    const char* previousBalance = "上期未付";
    /// That row stands above any rows of the month; otherwise only when something is open from before.
    bool previousAboveEveryMonth = true;
    /// When the statement setting is not "0", settled documents of the month are listed too, and a settled
    /// return shows its whole total as paid. They count in no balance.
    bool listsSettledBySetting = false;
    /// Whether that setting lists settled returns as well as settled documents.
    bool listsSettledReturns = true;
    /// A document whose total includes its tax counts its amount and tax split afresh in the month totals;
    /// otherwise as stored.
    bool splitsIncludedTax = true;
    /// Without a month, the documents of the period are the month's, and those dated before it are earlier.
    bool periodWithoutMonth = false;
    /// The field of the row of what is open from before that holds the amount.
    const char* previousAmount = "tamount";
    /// Listed by lines, a document's total, paid, allowed and open amounts stand on its first row alone.
    bool moneyOnFirstLine = false;
    /// No row of what is open from before, though its figure is worked out.
    bool withoutPreviousRow = false;
};

/// The suppliers' statement of open purchase lines, and that of open purchases.
extern const StatementKind supplierLineStatement;
extern const StatementKind supplierStatement;

/// A row of the customers' statement of sales lines: the line, and of its document the fields below.
struct CustomerStatementLine : SaleLine {
    using SaleLine::SaleLine;
    Code clsmark{this, "clsmark", 1}; ///< "a" a return, "u" the balance before, else the document's own
    Code monthsec{this, "monthsec", 10};
    Number tax{this, "tax", 10};
    Number taxmark{this, "taxmark", 1};
    Number tamount{this, "tamount", 14, 4};
    Number paymark{this, "paymark", 1}; ///< of a return; 0 on a sale
    Number moneypay{this, "moneypay", 14, 4};
    Number discount{this, "discount", 14, 4};
    Number amount{this, "amount", 14, 4};
    Number iamount{this, "iamount", 14, 3}; ///< the line's amount, rounded
};
extern const CustomerStatementLine customerStatementLine;

/// A row of the customers' statement of sales: the document, and the mark of a return.
struct CustomerStatementRow : SaleHeader {
    using SaleHeader::SaleHeader;
    Number paymark{this, "paymark", 1}; ///< of a return; 0 on a sale
};
extern const CustomerStatementRow customerStatementRow;

/// A row of the owners' statement of repair lines: the line, and of its order the fields below.
struct RepairStatementLine : Table {
    using Table::Table;
    Code tradeno{this, "tradeno", 10};
    Day tradedate{this, "tradedate"};
    Code goodno{this, "goodno", 20};
    Number tradeqty{this, "tradeqty", 13, 3};
    Number saleprice{this, "saleprice", 14, 4};
    Number disprice{this, "disprice", 14, 4};
    Number wkprice{this, "wkprice", 14, 4};
    Number gamount{this, "gamount", 14, 4};
    Int pkno{this, "pkno"};
    Number taxamt{this, "taxamt", 14, 4};
    Code ctmno{this, "ctmno", 10};
    Number tamount{this, "tamount", 14, 3};
    Number moneypay{this, "moneypay", 14, 3};
    Number discount{this, "discount", 14, 3};
    Number exrate{this, "exrate", 10, 4};
    Number unpay{this, "unpay", 13, 3}; ///< still open, worked out afresh
    Code clsmark{this, "clsmark", 1};   ///< "u" the balance before, else the order's own
    Number tax{this, "tax", 10};
    Number taxmark{this, "taxmark", 1};
};
extern const RepairStatementLine repairStatementLine;

/// The owners' statements of open repair orders and of their lines, of a month or else of a period.
extern const StatementKind repairStatement;
extern const StatementKind repairLineStatement;

/// The customers' statements of sales lines and of sales, each with the month's totals.
extern const StatementKind customerLineStatement;
extern const StatementKind customerStatement;

struct StatementCriteria {
    QString month;
    Range<QString> parties;
    /// From the settings: the decimals of amounts, and the statement setting that a layout may read.
    int decimals = 0;
    QString setting;
    /// Where the kind takes a period when the month is blank.
    Range<Date> period = {};

    static NamedVariables<StatementCriteria> variables();
};

/// Compares a document's billing month with the statement's over the length of the statement's: before,
/// the same, or after. A blank month is before every other.
int compareMonth(const QString& documentMonth, const QString& month);

/// Makes the statements of the criteria one party at a time, in the order in which they print, and hands
/// each to `emit`: its rows and its variables. A party with nothing open in the month and no balance
/// before gets none. Refuses a blank month ("W帳款月份未輸入"), unless the kind takes a period then, and a
/// range without anybody to visit ("S無此查詢資料").
void runStatements(const Reader& reader, const StatementKind& kind, const StatementCriteria& criteria,
                   const std::function<void(Listed)>& emit);

/// `psupde`: the statements of open purchase lines.
void supplierLineStatements(const Reader& reader, const StatementCriteria& criteria,
                            const std::function<void(Listed)>& emit);
/// `psupde3`: the statements of open purchases, with the month's totals and the setting as `cPmark`.
void supplierStatements(const Reader& reader, const StatementCriteria& criteria,
                        const std::function<void(Listed)>& emit);

/// `pctmde` and `pctmde3`: the statements of sales lines or of sales, with the setting as `cPmark`, the
/// customer's remark and company address, and the statement's place in the run as `nTotdebtno`.
void customerLineStatements(const Reader& reader, const StatementCriteria& criteria,
                            const std::function<void(Listed)>& emit);
void customerStatements(const Reader& reader, const StatementCriteria& criteria,
                        const std::function<void(Listed)>& emit);
/// For the spreadsheet of `pctmde`: of the rows of one document (a return apart from a sale of the same
/// number) only the last keeps `tax`, `tamount`, `moneypay` and `discount`, so that a sum counts them once.
void clearRepeatedDocumentAmounts(RowSet& rows);
/// The customers' statements of the sales of a period, by lines or by documents: only open returns are
/// listed, and the lines have no row of what is open from before.
extern const StatementKind customerPeriodLineStatement;
extern const StatementKind customerPeriodStatement;

enum class PeriodStatementForm { Lines = 1, Documents };

/// `pctmded`.
struct PeriodStatementCriteria {
    Range<QString> customers;
    Range<Date> period;
    OneOf<PeriodStatementForm> form = PeriodStatementForm::Lines;
    int decimals = 0;
    QString setting;

    static NamedVariables<PeriodStatementCriteria> variables();
};

/// The statements of the period in the chosen form, with the customer's variables as the monthly ones have
/// them and `lcAreano`. A range of one customer who has nothing to print is refused ("S 查無資料").
void periodStatements(const Reader& reader, const PeriodStatementCriteria& criteria,
                      const std::function<void(Listed)>& emit);

/// `pctmderv` and `pctmderv2`, with the same variables.
void repairStatements(const Reader& reader, const StatementCriteria& criteria,
                      const std::function<void(Listed)>& emit);
void repairLineStatements(const Reader& reader, const StatementCriteria& criteria,
                          const std::function<void(Listed)>& emit);

} // namespace workshop

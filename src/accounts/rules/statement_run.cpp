/*
 * Works out statements of account from stored documents, steered by constant descriptions of each
 * kind of statement. runStatements picks the parties, and for each of them Run reads the documents
 * and returns, places them before, in or after the month, and builds rows and totals. Each
 * finished statement goes straight to a callback, which several entry points wrap to add variables
 * before passing it on. The run carries nothing from one party to the next. Rows keep the amounts
 * in the document's own currency, while balances and totals are in the home currency.
 */
#include "accounts/rules/statement_run.h"

#include "core/big5.h"
#include "documents/rules/settlement.h"
#include "documents/rules/totals.h"
#include "schema/repair/orders.h"
#include "schema/trade/customers.h"
#include "schema/trade/purchases.h"
#include "schema/trade/sales.h"
#include "schema/trade/suppliers.h"

namespace workshop {

const StatementLine supplierStatementLine{"psupde"};

// Visits parties without any documents too; they yield no rows, and runStatements then drops them.
// The lines carry their own supno, which list() uses to tell apart documents of the same number.
const StatementKind supplierLineStatement{
    .documents = {st::inp, st::inp.supno, &st::ipitem, &st::ipitem.supno},
    .returns = StatementSide{st::inpback, st::inpback.supno, &st::ibitem, &st::ibitem.supno},
    .returnMark = &st::inpback.paymark,
    .parties = st::sup,
    .visits = StatementKind::Visits::EveryPartyInRange,
    .rows = supplierStatementLine,
    .listsLines = true,
    .monthTotals = false,
    .partyVariables = {"lcSupno", "lcSupname", "lcTel", "lcFax", "lcAddresss"},
};

// The rows have the shape of the purchase header, so returns are copied into that shape by field
// name and told apart by the "a" in clsmark.
const StatementKind supplierStatement{
    .documents = {st::inp, st::inp.supno},
    .returns = StatementSide{st::inpback, st::inpback.supno},
    .returnMark = &st::inpback.paymark,
    .parties = st::sup,
    .visits = StatementKind::Visits::PartiesWithDocuments,
    .rows = st::inp,
    .listsLines = false,
    .monthTotals = true,
    .partyVariables = {"lcSupno", "lcSupname", "lcTel", "lcFax", "lcAddresss"},
};

const CustomerStatementLine customerStatementLine{"pctmde"};
const CustomerStatementRow customerStatementRow{"pctmde3"};
const RepairStatementLine repairStatementLine{"pctmderv2"};

namespace {

// Copied into the customer and repair kinds while the constants below are initialized, so it must
// stay defined above them. The first name must remain the customer's code: runCustomerStatements
// and periodStatements read it back as lcCtmno.
const QStringList customerVariables{"lcCtmno", "lcCtmname", "lcTel", "lcFax", "lcAddresss"};

/// Of the sales and returns of customers with documents, a month at a time, line by line or a document a row.
StatementKind customerKind(bool byLines)
{
    // The cast gives both branches the type const Table&, so that rows refers to the lasting shape
    // defined above and not to a temporary copy.
    return {
        .documents = byLines ? StatementSide{st::outp, st::outp.ctmno, &st::opitem, &st::opitem.ctmno}
                             : StatementSide{st::outp, st::outp.ctmno},
        .returns = byLines ? StatementSide{st::outback, st::outback.ctmno, &st::obitem, &st::obitem.ctmno}
                           : StatementSide{st::outback, st::outback.ctmno},
        .returnMark = &st::outback.paymark,
        .parties = st::ctm,
        .visits = StatementKind::Visits::PartiesWithDocuments,
        .rows = byLines ? static_cast<const Table&>(customerStatementLine) : customerStatementRow,
        .listsLines = byLines,
        .monthTotals = true,
        .partyVariables = customerVariables,
        .previousBalance = "上期未收",
        .previousAboveEveryMonth = false,
        .listsSettledBySetting = true,
    };
}

/// The same over a period rather than a month; settled returns are not listed.
StatementKind customerPeriodKind(bool byLines)
{
    // periodWithoutMonth is what lets a blank month past the refusal in runStatements and makes
    // whenOf go by dates.
    StatementKind kind = customerKind(byLines);
    kind.previousAboveEveryMonth = true;
    kind.listsSettledReturns = false;
    kind.periodWithoutMonth = true;
    return kind;
}

/// Of the repair orders of owners with orders, over a period.
StatementKind repairKind(bool byLines)
{
    // With no returns, returnMark may be null: it is read only where returns are present. The
    // lines name no party of their own, so they are found by the order's number alone.
    return {
        .documents = byLines ? StatementSide{rv::outrv, rv::outrv.ctmno, &rv::orvitem}
                             : StatementSide{rv::outrv, rv::outrv.ctmno},
        .returnMark = nullptr,
        .parties = st::ctm,
        .visits = StatementKind::Visits::PartiesWithDocuments,
        .rows = byLines ? static_cast<const Table&>(repairStatementLine) : rv::outrv,
        .listsLines = byLines,
        .monthTotals = false,
        .partyVariables = customerVariables,
        .previousBalance = "上期未收",
        .previousAboveEveryMonth = false,
        .periodWithoutMonth = true,
    };
}

} // namespace

const StatementKind customerLineStatement = customerKind(true);

// The month totals of this kind take amount and tax as stored, even for documents whose total
// includes the tax.
const StatementKind customerStatement = [] {
    StatementKind kind = customerKind(false);
    kind.splitsIncludedTax = false;
    return kind;
}();

// withoutPreviousRow overrides the previousAboveEveryMonth that customerPeriodKind sets; the
// balance still reaches the layout as lnPredebt.
const StatementKind customerPeriodLineStatement = [] {
    StatementKind kind = customerPeriodKind(true);
    kind.withoutPreviousRow = true;
    return kind;
}();

const StatementKind customerPeriodStatement = customerPeriodKind(false);

const StatementKind repairStatement = repairKind(false);

// Since the money of an order stands on its first line alone, the unpay column can be added up;
// the balance from before goes into that column too, so that such a sum includes it.
const StatementKind repairLineStatement = [] {
    StatementKind kind = repairKind(true);
    kind.previousAmount = "unpay";
    kind.moneyOnFirstLine = true;
    return kind;
}();

namespace {

/// In the home currency, rounded as an amount before it is added to anything.
Decimal home(int decimals, const Decimal& amount, const Decimal& rate)
{
    // A rate of 0 means none was kept and counts as 1. With 0 decimals, 12.3 at 31.5 is 387.45 and
    // gives 387, while 12.3 at rate 0 gives 12.
    return (amount * (rate.isZero() ? Decimal(1) : rate)).rounded(decimals);
}

struct Side {
    const StatementSide& fields;
    RowSet documents;
};

// Makes the statements of one run, a party at a time. It keeps references to the reader and the
// kind, so both must outlive it; statementOf changes no member, and parties may come in any order.
class Run {
public:
    // Settled documents are listed only if the kind allows it and the setting is neither blank nor
    // "0".
    Run(const Reader& reader, const StatementKind& kind, const StatementCriteria& criteria)
        : m_reader(reader), m_decimals(criteria.decimals), m_kind(kind), m_month(criteria.month.trimmed()),
          m_period(criteria.period),
          m_listsSettled(kind.listsSettledBySetting && criteria.setting.trimmed() != "0" &&
                         !criteria.setting.trimmed().isEmpty())
    {
    }

    Listed statementOf(const QString& party)
    {
        const BilledHeader& documents = m_kind.documents.header;
        RowSet rows(m_kind.rows);
        Decimal before, beforeReturns, month, monthReturns, amount, tax, paid;

        // The party's documents are read without a limit on dates, because the balance from before
        // needs everything earlier that is still open.
        const RowSet bought = m_reader.rows(from(documents).where(m_kind.documents.party == party));
        for (const Row& document : bought) {
            const Decimal open = openAmount(documents, document);
            const Decimal rate = document[documents.exrate];
            const int when = whenOf(documents, document);
            // Documents after the month fall through both tests and count nowhere.
            if (when < 0 && !open.isZero())
                before += home(m_decimals, open, rate);
            if (when != 0)
                continue;
            month += home(m_decimals, open, rate);
            // Comes before the test for open amounts, so settled documents of the month count in
            // lnAmount, lnTax and lnTotpay even when they are not listed.
            addToMonthTotals(documents, document, +1, amount, tax, paid);
            if (!open.isZero() || m_listsSettled)
                list(rows, m_kind.documents, document, {});
        }
        if (m_kind.returns) {
            const BilledHeader& returns = m_kind.returns->header;
            Query sentBackQuery = from(returns).where(m_kind.returns->party == party);
            // Unless settled returns are to be listed, the query itself keeps to those marked 1,
            // and the branch for other marks below is not reached.
            if (!m_listsSettled || !m_kind.listsSettledReturns)
                sentBackQuery = sentBackQuery.where(*m_kind.returnMark == 1);
            for (const Row& document : m_reader.rows(sentBackQuery)) {
                const int when = whenOf(returns, document);
                // A return that is no longer open is shown in its month but leaves the balances
                // and the month totals untouched.
                if (document.value(*m_kind.returnMark) != Value(Decimal(1))) {
                    if (when == 0)
                        list(rows, *m_kind.returns, document, "a");
                    continue;
                }
                // A return counts with its whole tamount, unlike a document, which counts with
                // what openAmount leaves of it.
                const Decimal total = home(m_decimals, document[returns.tamount], document[returns.exrate]);
                // Earlier returns are gathered as a negative figure, those of the month below as a
                // positive one; the balance therefore adds beforeReturns.
                if (when < 0)
                    beforeReturns -= total;
                if (when != 0)
                    continue;
                monthReturns += total;
                addToMonthTotals(returns, document, -1, amount, tax, paid);
                list(rows, *m_kind.returns, document, "a");
            }
        }

        const Decimal balance = before + beforeReturns;
        const Column& date = column("tradedate");
        // The sort must be stable: on the same date, documents stay ahead of returns and the lines
        // of one document stay together in the order of line_no.
        std::stable_sort(rows.begin(), rows.end(), [&date](const Row& one, const Row& other) {
            return std::get<Date>(one.value(date)) < std::get<Date>(other.value(date));
        });
        // Done after the sort, because the first line is meant as the statement shows it.
        if (m_kind.moneyOnFirstLine)
            keepMoneyOnFirstLines(rows);
        // With previousAboveEveryMonth, a party with rows gets this row even at a balance of 0.
        // Without rows, only a balance other than 0 makes one, and that row alone is then enough
        // for the statement to be handed out.
        if (!m_kind.withoutPreviousRow &&
            ((m_kind.previousAboveEveryMonth && !rows.isEmpty()) || !balance.isZero())) {
            // Inserted after the sort, since the row is given no date and has to stay on top.
            Row& previous = rows.insert(0, Row(m_kind.rows));
            previous.setValue(column("tradeno"), QString(m_kind.previousBalance));
            previous.setValue(column("clsmark"), QString("u"));
            previous.setValue(column(m_kind.previousAmount), balance);
        }

        // With 1000 open from before, an earlier open return of 300 and one of 200 in the month,
        // lnPredebt is 700, lnPredebtu is -300 and lnPredent1 is 200.
        std::map<QString, Value> variables{{"lnPredebt", balance},
                                           {"lnPredebtu", beforeReturns},
                                           {"lnPredent", month},
                                           {"lnPredent1", monthReturns}};
        // Kinds without month totals leave these three variables out altogether instead of giving
        // them as 0.
        if (m_kind.monthTotals)
            variables.insert({{"lnAmount", amount}, {"lnTax", tax}, {"lnTotpay", paid}});
        addParty(variables, party);
        return {std::move(rows), std::move(variables)};
    }

private:
    /// Before, in or after the month; or, without one, the period.
    int whenOf(const BilledHeader& fields, const Row& document) const
    {
        // A month that is given wins over the period, also for kinds that accept a period.
        if (!m_month.isEmpty() || !m_kind.periodWithoutMonth)
            return compareMonth(document[fields.monthsec], m_month);
        const Date date = document[fields.tradedate];
        // An undated document counts as earlier, even when the period has no beginning. Both
        // limits belong to the period and a blank one is open: for 1 to 31 May, 30 April gives -1,
        // 31 May gives 0 and 1 June gives 1.
        if (date.isEmpty() || (!m_period.xbeginno.isEmpty() && date < m_period.xbeginno))
            return -1;
        return !m_period.xendno.isEmpty() && m_period.xendno < date ? 1 : 0;
    }

    /// A document's money on its first row, and 0 on the rows of its other lines.
    void keepMoneyOnFirstLines(RowSet& rows) const
    {
        QSet<QString> seen;
        for (Row& row : rows) {
            // The mark is part of the key, so that a return and a sale of the same number each
            // keep their money once.
            const QString document =
                toText(row.value(column("clsmark"))) + '|' + toText(row.value(column("tradeno")));
            if (!seen.contains(document)) {
                seen.insert(document);
                continue;
            }
            // Shapes differ in their fields; a field that this one lacks is passed over.
            for (const char* name : {"tamount", "moneypay", "discount", "unpay"})
                if (const Column* money = m_kind.rows.findColumn(QString(name)))
                    row.setValue(*money, Decimal());
        }
    }

    /// The rows are of one shape or another: their fields are found by name.
    const Column& column(const char* name) const { return *m_kind.rows.findColumn(QString(name)); }

    /// The document's rows: its lines, or itself. A return is marked "a".
    void list(RowSet& rows, const StatementSide& side, const Row& document, const QString& kindMark)
    {
        // Builds one row from a line or from the document itself. The document's fields are set
        // after the copy, so where a line has a field of the same name the document's value
        // stands.
        const auto add = [&](const Row& from) {
            Row& row = rows.append(Row(m_kind.rows));
            row.copyFrom(from);
            for (const Column* column : std::initializer_list<const Column*>{
                     &side.header.clsmark, &side.header.monthsec, &side.header.tax, &side.header.taxmark,
                     &side.header.tamount, &side.header.moneypay, &side.header.discount, &side.header.exrate})
                if (const Column* own = m_kind.rows.findColumn(QString(column->name())))
                    row.setValue(*own, document.value(*column));
            // The open amount of the whole document, repeated on each of its lines until
            // keepMoneyOnFirstLines, where the kind asks for it, clears the repeats.
            if (const Column* open = m_kind.rows.findColumn(u"unpay"))
                row.setValue(*open, openAmount(side.header, document));
            // Must follow the loop above, which has just written the document's own clsmark.
            if (!kindMark.isEmpty())
                row.setValue(column("clsmark"), kindMark);
            if (const Column* mark = m_kind.rows.findColumn(u"paymark")) {
                // Recognized by address, so list() has to be given the kind's own returns and not
                // a copy; a copy would get the mark 0 of a sale.
                const bool isReturn = m_kind.returns && &side == &*m_kind.returns;
                const Value own = isReturn ? document.value(*m_kind.returnMark) : Value(Decimal());
                row.setValue(*mark, own);
                // A settled return is paid its whole total.
                if (isReturn && own == Value(Decimal(2)))
                    row.setValue(column("moneypay"), document.value(side.header.tamount));
            }
            // Worked out from quantity and price in the document's currency: 2.5 at 3.3 is 8.25
            // and gives 8 with 0 decimals.
            if (const Column* lineAmount = m_kind.rows.findColumn(u"iamount"); lineAmount && side.lines) {
                const Decimal quantity = std::get<Decimal>(from.value(side.lines->tradeqty));
                const Decimal price = std::get<Decimal>(from.value(side.lines->saleprice));
                row.setValue(*lineAmount, (quantity * price).rounded(m_decimals));
            }
        };
        if (!m_kind.listsLines || !side.lines) {
            add(document);
            return;
        }
        const QString tradeno = document[side.header.tradeno];
        Query lines = from(*side.lines).where(side.lines->tradeno == tradeno);
        // Where lines carry a party, it must match as well, which keeps out the lines of another
        // party's document with the same number.
        if (side.linesParty)
            lines = lines.where(*side.linesParty == document[side.party]);
        // A document without stored lines adds no row here, although its amounts have already been
        // counted.
        for (const Row& line : m_reader.rows(lines.orderBy({side.lines->line_no})))
            add(line);
    }

    /// A document that includes its tax is split afresh; a return counts against the month.
    void addToMonthTotals(const BilledHeader& fields, const Row& document, int sign, Decimal& amount,
                          Decimal& tax, Decimal& paid) const
    {
        if (!m_kind.monthTotals)
            return;
        Decimal net = document[fields.amount];
        Decimal itsTax = document[fields.tax];
        // A taxmark of 2 means that the total includes the tax.
        if (document[fields.taxmark] == 2 && m_kind.splitsIncludedTax) {
            const Decimal total = document[fields.tamount];
            // Not every header has a rate of its own; the standard rate stands in for it.
            const Column* taxrate = fields.findColumn(u"taxrate");
            const Decimal rate = taxrate ? std::get<Decimal>(document.value(*taxrate)) : standardTaxRate;
            // Takes the tax out of the total and rounds half up to a whole number. At a rate of 5,
            // a total of 999 gives 99900 / 105 = 951.43, plus 0.5 and cut to 951, leaving 48 as
            // tax. The sign is applied only later, so a return splits just as a sale does.
            net = ((total * 100).dividedBy(rate + 100, 8) + Decimal::fromScaled(5, 1)).truncated(0);
            // Taken as the remainder, so that net and tax always add up to the total.
            itsTax = total - net;
        }
        const Decimal rate = document[fields.exrate];
        amount += home(m_decimals, net * sign, rate);
        tax += home(m_decimals, itsTax * sign, rate);
        paid += home(m_decimals, document[fields.moneypay] + document[fields.discount], rate);
    }

    void addParty(std::map<QString, Value>& variables, const QString& party) const
    {
        const PartnerTable& parties = m_kind.parties;
        // A party missing from its table still gets a statement, with its code and otherwise the
        // values of an empty row.
        const Row found = m_reader.find(parties.partner(), party).value_or(Row(parties));
        // The order must match partyVariables from its second name on, the first being the code.
        const Columns shown{parties.title(), parties.tel1, parties.fax1, parties.addresss};
        variables[m_kind.partyVariables.value(0)] = party;
        for (size_t place = 0; place < shown.size(); ++place)
            variables[m_kind.partyVariables.value(int(place) + 1)] = found.value(shown[place]);
    }

    const Reader& m_reader;
    const int m_decimals;
    const StatementKind& m_kind;
    const QString m_month;
    const Range<Date> m_period;
    const bool m_listsSettled;
};

// Lists the codes of the range that runStatements goes through, in the order in which the
// statements will come out.
QStringList partiesToVisit(const Reader& reader, const StatementKind& kind, const Range<QString>& range)
{
    QStringList parties;
    if (kind.visits == StatementKind::Visits::EveryPartyInRange) {
        const Code& code = kind.parties.partner();
        for (const Row& party : reader.rows(from(kind.parties).select({code}).where(range.covers(code))))
            parties << party[code];
    } else {
        const Code& code = kind.documents.party;
        // Only the documents' table is asked, at whatever date, so a party that has nothing but
        // returns is not visited. distinct() keeps a party with several documents from getting
        // several statements.
        for (const Row& row :
             reader.rows(from(kind.documents.header).select({code}).where(range.covers(code)).distinct()))
            parties << row[code];
        parties.sort();
    }
    return parties;
}

} // namespace

NamedVariables<StatementCriteria> StatementCriteria::variables()
{
    using C = StatementCriteria;
    // The limits of the range are padded to 10, the length of the party codes, while the month is
    // given trimmed.
    return {
        {"lcMonthsec", [](const C& criteria) { return Value(criteria.month.trimmed()); }},
        {"lxBeginno", [](const C& criteria) { return Value(big5::padRight(criteria.parties.xbeginno, 10)); }},
        {"lxEndno", [](const C& criteria) { return Value(big5::padRight(criteria.parties.xendno, 10)); }},
        {"lcBdayno", &C::period, &Range<Date>::xbeginno},
        {"lcEdayno", &C::period, &Range<Date>::xendno}};
}

int compareMonth(const QString& documentMonth, const QString& month)
{
    // Cutting to the statement's length lets a shorter month cover several: with "113", the
    // documents' months "11212", "11305" and "11401" give -1, 0 and 1. The comparison is of text,
    // so months must be written in equal width to sort properly.
    const QString own = documentMonth.trimmed().left(month.size());
    return own < month ? -1 : own == month ? 0 : 1;
}

void runStatements(const Reader& reader, const StatementKind& kind, const StatementCriteria& criteria,
                   const std::function<void(Listed)>& emit)
{
    // This refusal and the next come before anything is emitted, so a refused run has handed out
    // no statement.
    if (criteria.month.trimmed().isEmpty() && !kind.periodWithoutMonth)
        throw Refusal("W帳款月份未輸入");
    const QStringList parties = partiesToVisit(reader, kind, criteria.parties);
    if (parties.isEmpty())
        throw Refusal("S無此查詢資料");
    Run run(reader, kind, criteria);
    for (const QString& party : parties) {
        Listed statement = run.statementOf(party);
        // Rows decide, not balances: a kind without the row from before hands out nothing for a
        // party that owes only from earlier.
        if (!statement.rows.isEmpty())
            emit(std::move(statement));
    }
}

} // namespace workshop

namespace workshop {

void supplierLineStatements(const Reader& reader, const StatementCriteria& criteria,
                            const std::function<void(Listed)>& emit)
{
    runStatements(reader, supplierLineStatement, criteria, emit);
}

void supplierStatements(const Reader& reader, const StatementCriteria& criteria,
                        const std::function<void(Listed)>& emit)
{
    // The setting is only passed on for the layout here; this kind does not set
    // listsSettledBySetting, so it has no effect on what is listed.
    runStatements(reader, supplierStatement, criteria, [&](Listed statement) {
        statement.variables["cPmark"] = criteria.setting;
        emit(std::move(statement));
    });
}

} // namespace workshop

namespace workshop {
namespace {

/// What a customer's statement has beyond a supplier's: the setting, the customer's remark and company
/// address, and its place among the statements of the run.
void runCustomerStatements(const Reader& reader, const StatementKind& kind, const StatementCriteria& criteria,
                           const std::function<void(Listed)>& emit)
{
    // Counts statements handed out, not parties visited: if the second of three customers has
    // nothing to show, the others get 1 and 2.
    int place = 0;
    runStatements(reader, kind, criteria, [&](Listed statement) {
        const QString ctmno = toText(statement.variables["lcCtmno"]);
        // A second look at the customer, because addParty gives only the fields that suppliers and
        // customers share. One that is missing yields empty values.
        const Row customer = reader.find(st::ctm.ctmno, ctmno).value_or(Row(st::ctm));
        statement.variables["cPmark"] = criteria.setting;
        statement.variables["lcCtmrem"] = customer.value(st::ctm.rem);
        statement.variables["lcAddressc"] = customer.value(st::ctm.addressc);
        statement.variables["nTotdebtno"] = Decimal(++place);
        emit(std::move(statement));
    });
}

} // namespace

void customerLineStatements(const Reader& reader, const StatementCriteria& criteria,
                            const std::function<void(Listed)>& emit)
{
    runCustomerStatements(reader, customerLineStatement, criteria, emit);
}

void customerStatements(const Reader& reader, const StatementCriteria& criteria,
                        const std::function<void(Listed)>& emit)
{
    runCustomerStatements(reader, customerStatement, criteria, emit);
}

NamedVariables<PeriodStatementCriteria> PeriodStatementCriteria::variables()
{
    using C = PeriodStatementCriteria;
    return {
        {"ldBtradedate", &C::period, &Range<Date>::xbeginno},
        {"ldEtradedate", &C::period, &Range<Date>::xendno},
        {"lxBeginno",
         [](const C& criteria) { return Value(big5::padRight(criteria.customers.xbeginno, 10)); }},
        {"lxEndno", [](const C& criteria) { return Value(big5::padRight(criteria.customers.xendno, 10)); }},
        {"lnPtype", &C::form}};
}

void periodStatements(const Reader& reader, const PeriodStatementCriteria& criteria,
                      const std::function<void(Listed)>& emit)
{
    const StatementKind& kind =
        criteria.form == PeriodStatementForm::Lines ? customerPeriodLineStatement : customerPeriodStatement;
    // The blank month is deliberate: it makes whenOf go by the period. The setting still decides
    // whether settled sales are listed, but not settled returns.
    const StatementCriteria statement{.month = QString(),
                                      .parties = criteria.customers,
                                      .decimals = criteria.decimals,
                                      .setting = criteria.setting,
                                      .period = criteria.period};
    bool any = false;
    runStatements(reader, kind, statement, [&](Listed listed) {
        const Row customer =
            reader.find(st::ctm.ctmno, toText(listed.variables["lcCtmno"])).value_or(Row(st::ctm));
        listed.variables["cPmark"] = criteria.setting;
        listed.variables["lcCtmrem"] = customer.value(st::ctm.rem);
        listed.variables["lcAddressc"] = customer.value(st::ctm.addressc);
        listed.variables["lcAreano"] = customer.value(st::ctm.areano);
        any = true;
        emit(std::move(listed));
    });
    // A wider range that yields nothing ends quietly, provided that there was somebody to visit;
    // otherwise runStatements has refused already.
    if (!any && criteria.customers.xbeginno == criteria.customers.xendno)
        throw Refusal("S 查無資料");
}

void repairStatements(const Reader& reader, const StatementCriteria& criteria,
                      const std::function<void(Listed)>& emit)
{
    // Repair orders have no returns, so lnPredebtu and lnPredent1 stay 0 in both repair
    // statements.
    runCustomerStatements(reader, repairStatement, criteria, emit);
}

void repairLineStatements(const Reader& reader, const StatementCriteria& criteria,
                          const std::function<void(Listed)>& emit)
{
    runCustomerStatements(reader, repairLineStatement, criteria, emit);
}

void clearRepeatedDocumentAmounts(RowSet& rows)
{
    const auto& line = customerStatementLine;
    const auto documentOf = [&](const Row& row) {
        return std::pair(row[line.clsmark] == "a", row[line.tradeno]);
    };
    // Compares neighbours only, which suffices because the run keeps a document's lines together.
    // With three rows of one document and then one of another, the first two are cleared and the
    // third and fourth keep their amounts. Fewer than two rows are left as they are.
    for (int row = 0; row + 1 < rows.size(); ++row)
        if (documentOf(rows[row]) == documentOf(rows[row + 1]))
            for (const Number* amount : {&line.tax, &line.tamount, &line.moneypay, &line.discount})
                rows[row].set(*amount, Decimal());
}

} // namespace workshop

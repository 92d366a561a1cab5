/*
 * Keeps what is owed in step with what was paid. Allocations and offsets first change the paid and
 * allowed amounts of their documents, then restate() reads each document back and derives `unpay`
 * and `clsmark` from it. That order matters, because the open amount is computed from the stored
 * columns and not from the change. Before that, shareOut() proposes the allocations in memory, and
 * dropEmptyAllocations() removes those that settle nothing.
 */
#include "documents/rules/settlement.h"

#include "documents/rules/totals.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

std::optional<Row> balanceOf(const Reader& reader, const BilledHeader& documents, const QString& tradeno)
{
    return reader.first(from(documents)
                            .select({documents.tamount, documents.moneypay, documents.discount,
                                     documents.unpay, documents.clsmark})
                            .where(documents.tradeno == tradeno));
}

enum class Mark { Always, WhenPresent };

// Reads through the transaction, so it must run after the changes to the total, the paid amount or
// the discount that it is to reflect.
void restate(Transaction& tx, const BilledHeader& documents, const QString& tradeno, Mark mark)
{
    auto document = balanceOf(tx, documents, tradeno);
    if (!document)
        return;
    const Decimal open = openAmount(documents, *document);
    document->set(documents.unpay, open);
    // WhenPresent leaves a blank mark blank. Otherwise only an open amount of exactly 0 gives Y;
    // an overpaid document gets N, like one still owing.
    if (mark == Mark::Always || !isBlank((*document)[documents.clsmark]))
        document->set(documents.clsmark, open.isZero() ? "Y" : "N");
    tx.write(*document);
}

} // namespace

void useCredit(Transaction& tx, const QString& ctmno, const Decimal& amount, Direction direction)
{
    tx.increase(st::ctm.usecredit, directed(amount, direction), st::ctm.ctmno == ctmno);
}

Decimal openAmount(const BilledHeader& fields, const Row& header)
{
    // With a total of 1000, 600 paid and 50 allowed, 350 is open.
    return header[fields.tamount] - header[fields.moneypay] - header[fields.discount];
}

Decimal openAmount(const Reader& reader, const BilledHeader& documents, const QString& tradeno)
{
    const auto document = balanceOf(reader, documents, tradeno);
    return document ? openAmount(documents, *document) : 0;
}

void restateBalance(Transaction& tx, const BilledHeader& documents, const QString& tradeno)
{
    restate(tx, documents, tradeno, Mark::WhenPresent);
}

void restateSettlement(Transaction& tx, const BilledHeader& documents, const QString& tradeno)
{
    restate(tx, documents, tradeno, Mark::Always);
}

void settle(Transaction& tx, const BilledHeader& documents, const AllocationLine& fields,
            const RowSet& allocations, Direction direction)
{
    for (const Row& allocation : allocations) {
        const QString tradeno = allocation[fields.tradeno];
        const Decimal allowed = allocation[fields.tdis];
        // `tpay` includes the allowance. A `tpay` of 100 with a `tdis` of 10 puts 90 on `moneypay`
        // and 10 on `discount`, which together lower the open amount by 100.
        const Decimal paid = allocation[fields.tpay] - allowed;
        tx.increase(documents.moneypay, directed(paid, direction), documents.tradeno == tradeno);
        tx.increase(documents.discount, directed(allowed, direction), documents.tradeno == tradeno);
        // Restated inside the loop, after both increases. When two allocations name the same
        // document, the second restatement counts both.
        restate(tx, documents, tradeno, Mark::Always);
    }
}

void offset(Transaction& tx, const BilledHeader& documents, const Number& mark, const OffsetLine& fields,
            const RowSet& offsets, Direction direction)
{
    for (const Row& line : offsets) {
        const Condition document = documents.tradeno == line[fields.tradeno];
        if (direction == Direction::Apply) {
            const Decimal total = tx.lookUp(documents.tamount, documents.tradeno, line[fields.tradeno]);
            // The discount is cleared before the total is added as paid. A document of 500 with
            // nothing paid so far then has 500 less 500 less 0 open, and restate() marks it Y.
            tx.update({{mark, 2}, {documents.tdis, 0}, {documents.discount, 0}}, document);
            tx.increase(documents.tpay, total, document);
            tx.increase(documents.moneypay, total, document);
        } else {
            // Taking back sets the amounts to 0 instead of subtracting the total, so the whole
            // total is open again whatever was paid.
            tx.update({{mark, 1},
                       {documents.tpay, 0},
                       {documents.tdis, 0},
                       {documents.moneypay, 0},
                       {documents.discount, 0}},
                      document);
        }
        restate(tx, documents, line[fields.tradeno], Mark::Always);
    }
}

void startSettlement(const Settings& settings, const SettlementHeader& fields, Row& header)
{
    header.set(fields.curtype, settings.homeCurrency()).set(fields.exrate, 1);
}

void fillExchangeRate(const Reader& reader, const SettlementHeader& fields, Row& header)
{
    // Only a rate of 0 is replaced, so a rate that was typed survives. takeCurrencyRate()
    // overwrites it.
    if (header[fields.exrate].isZero())
        header.set(fields.exrate,
                   reader.lookUp(st::currency.exrate, st::currency.curtype, header[fields.curtype]));
}

void takeCurrencyRate(const Reader& reader, const SettlementHeader& fields, Row& header)
{
    // When the currency is not on file, the header keeps the rate it has.
    if (const auto currency = reader.find(st::currency.curtype, header[fields.curtype]))
        header.set(fields.exrate, (*currency)[st::currency.exrate]);
}

void estimateClearing(const SettlementHeader& fields, Row& header)
{
    // A cheque dated 30 March with 3 days to clear is expected on 2 April.
    header.set(fields.pcashdate, header[fields.cashdate].addDays(header[fields.cashday].toInt()));
}

void shareOut(const Reader& reader, const BilledHeader& documents, const AllocationLine& fields,
              RowSet& allocations, Decimal total, Decimal discount)
{
    allocations.removeIf([&](const Row& line) { return isBlank(line[fields.tradeno]); });
    for (Row& line : allocations) {
        // The open amount comes from the store, so what other lines of this settlement take from
        // the same document is not deducted here.
        const Decimal open = openAmount(reader, documents, line[fields.tradeno]);
        const Decimal allowed = std::min(discount, open);
        // `total` includes the discount. With a total of 100, a discount of 10 and open amounts of
        // 60 and 80, the first line gets `tdis` 10 and `tpay` 60, the second 0 and 40. A discount
        // that covers the open amount settles it whole even where `total` is smaller.
        const Decimal settled = discount >= open ? open : std::min(total, open);
        line.set(fields.tdis, allowed).set(fields.tpay, settled);
        discount -= allowed;
        total -= settled;
        // Tested after the line is set, so the first line is written even when the total is 0.
        if (total <= 0)
            break;
    }
}

void dropEmptyAllocations(const AllocationLine& fields, RowSet& allocations)
{
    allocations.removeIf(
        [&](const Row& line) { return isBlank(line[fields.tradeno]) || line[fields.tpay].isZero(); });
}

Decimal allocatedTotal(const Settings& settings, const AllocationLine& fields, RowSet allocations)
{
    // The rows are taken by value, so dropping the empty ones leaves the caller's lines alone.
    dropEmptyAllocations(fields, allocations);
    Decimal total;
    // Rounded before adding: at 0 decimals, 10.4 and 10.4 come to 20, not 21.
    for (const Row& allocation : allocations)
        total += roundedAmount(settings, allocation[fields.tpay]);
    return total;
}

} // namespace workshop

/*
 * Works out from the stored documents what their totals, balances, stock and vouchers should be,
 * and collects a line of text for each value that disagrees. A check typically reads the lines
 * first, adds them up in a hash keyed by document, customer or part, then reads the headers or
 * masters and compares through expect(). The checks share only the list of differences and the
 * store they read, so their order matters only to the order of the report. Which documents count,
 * and with what sign, comes from the catalogue that is passed in, or from documentCatalogue().
 */
#include "soak/audit/audit.h"

#include "common/options/general.h"
#include "posting/rules/posting_kinds.h"
#include "schema/ledger/vouchers.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "schema/trade/transfers.h"

#include <QSet>

namespace workshop {
namespace {

using namespace rv;
using namespace st;

using Sums = QHash<QString, Decimal>;

// Meant for one run: the differences pile up in the object, so a second run() would return the
// first one's again. It keeps references to the store and the catalogue, which must outlive it.
class Auditor {
public:
    // The amount decimals are read once here and used for order lines only; the other checks round
    // by the column or to whole units.
    Auditor(const Installation& installation, const Catalogue& catalogue)
        : m_store(installation.store), m_catalogue(catalogue),
          m_decimals(installation.settings[option::amountDecimals].toInt())
    {
    }

    QStringList run()
    {
        // Faults of the file itself come first in the report, but do not stop the checks that
        // follow.
        for (const QString& fault : m_store.integrityFaults())
            m_differences << "data file: " + fault;
        // Each call names a header's number and the kinds of line under it. Where a kind also
        // gives its pkno, that key must be unique within the document; the others are checked only
        // for having a header.
        checkDocuments(outrv.tradeno, {{orvitem.tradeno, &orvitem.pkno}, {orvitems.tradeno, &orvitems.pkno}});
        checkDocuments(quotrv.tradeno, {{qrvitem.tradeno, &qrvitem.pkno}});
        checkDocuments(cashinrv.cashino, {{cashvtra.cashino}});
        checkDocuments(tran.tradeno, {{tritem.tradeno, &tritem.pkno}});
        checkDocuments(inp.tradeno, {{ipitem.tradeno}});
        checkDocuments(cashout.cashino, {{cashotra.cashino}, {cashotrb.cashino}});
        checkDocuments(inpback.tradeno, {{ibitem.tradeno}});
        checkDocuments(prepo.prepono, {{poitem.prepono}});
        checkDocuments(quot.quotno, {{qitem.quotno}});
        checkDocuments(outback.tradeno, {{obitem.tradeno}});
        checkOrderTotals();
        checkBalances();
        checkOpenAmounts();
        checkCredit();
        checkStock();
        checkVouchers();
        checkPosting();
        return m_differences;
    }

private:
    // Without a key, checkDocuments() looks only for the header of these lines and skips the
    // search for repeated keys.
    struct Lines {
        const Code& number;
        const Int* key = nullptr;
    };

    // The table is taken from the first column, so the list must not be empty and its columns must
    // belong to one table. checkStock() builds its own query because it may need a join.
    void each(const Columns& columns, const std::function<void(const Row&)>& visit) const
    {
        m_store.forEach(from(columns.front()->table()).select(columns), visit);
    }

    // The comparison is exact, so a caller must round the implied value as the stored one was
    // rounded. The stored value comes before the implied one, and the message relies on that
    // order.
    void expect(const Column& column, const QString& key, const Value& stored, const Value& implied)
    {
        if (stored != implied)
            m_differences << QString("%1 of %2 is %3, but the documents give %4")
                                 .arg(column.fullName(), key, toText(stored), toText(implied));
    }

    // The caller's set decides the scope in which a key must be unique. A key met three times
    // gives two lines, one for each repeat.
    void expectUnique(QSet<QString>& seen, const Column& column, const QString& key)
    {
        if (seen.contains(key))
            m_differences << QString("%1 %2 is stored twice").arg(column.fullName(), key);
        seen.insert(key);
    }

    // The headers are read first, because the lines are then looked up among their numbers. A
    // difference is added for each line without a header, so a missing header with three lines is
    // reported three times.
    void checkDocuments(const Code& number, const std::vector<Lines>& kindsOfLine)
    {
        QSet<QString> numbers;
        each({number}, [&](const Row& header) { expectUnique(numbers, number, header[number]); });
        for (const Lines& lines : kindsOfLine) {
            each({lines.number}, [&](const Row& line) {
                if (!numbers.contains(line[lines.number]))
                    m_differences
                        << QString("%1 %2 has no header").arg(lines.number.fullName(), line[lines.number]);
            });
            // A fresh set for each kind of line, as two kinds under one header may use the same
            // key numbers.
            QSet<QString> keys;
            if (lines.key)
                each({lines.number, *lines.key}, [&](const Row& line) {
                    expectUnique(keys, *lines.key,
                                 line[lines.number] + '/' + QString::number(line[*lines.key]));
                });
        }
    }

    // The three parts of a line are rounded one by one before they are added. At no decimals, 1.4
    // and 1.4 give 1 + 1 = 2, where rounding their sum of 2.8 would give 3. At two decimals, 0.3
    // pieces at 10.99 make 3.30, and with labour of 20 and a discount of 5 the line comes to
    // 18.30.
    void checkOrderTotals()
    {
        Sums amounts;
        each({orvitem.tradeno, orvitem.tradeqty, orvitem.saleprice, orvitem.wkprice, orvitem.disprice},
             [&](const Row& line) {
                 amounts[line[orvitem.tradeno]] +=
                     (line[orvitem.tradeqty] * line[orvitem.saleprice]).rounded(m_decimals) +
                     line[orvitem.wkprice].rounded(m_decimals) - line[orvitem.disprice].rounded(m_decimals);
             });
        each({outrv.tradeno, outrv.amount, outrv.tax, outrv.tamount}, [&](const Row& order) {
            const QString number = order[outrv.tradeno];
            // An order without lines is not in the hash and so must store an amount of zero. The
            // tax is taken as stored; only its addition to the amount is checked.
            const Decimal amount = amounts.value(number).rounded(outrv.amount.decimals());
            expect(outrv.amount, number, order[outrv.amount], amount);
            expect(outrv.tamount, number, order[outrv.tamount], amount + order[outrv.tax]);
        });
    }

    void checkBalances()
    {
        // A channel either has allocations, which may settle a document in parts, or has offsets
        // and a mark, which settle a return whole. Those two pointers are followed unchecked, so a
        // channel without allocations must set both.
        for (const DocumentEffects* effects : m_catalogue)
            for (const PaidAmount& channel : effects->paid)
                if (channel.allocations)
                    checkBalances(*channel.documents, *channel.allocations);
                else
                    checkOffsets(*channel.documents, *channel.offsets, *channel.mark, channel.markSetByHand);
    }

    // An allocation's tpay includes what was allowed, so the paid part is tpay less tdis. For a
    // total of 1000 and one line with tpay 600 and tdis 50, paid is 550, allowed 50 and open 400.
    // Lines that name the same document are added up, whichever settlement they belong to.
    void checkBalances(const BilledHeader& documents, const AllocationLine& allocations)
    {
        Sums paid, allowed;
        const int decimals = documents.moneypay.decimals();
        each({allocations.tradeno, allocations.tpay, allocations.tdis}, [&](const Row& line) {
            paid[line[allocations.tradeno]] +=
                (line[allocations.tpay] - line[allocations.tdis]).rounded(decimals);
            allowed[line[allocations.tradeno]] += line[allocations.tdis].rounded(decimals);
        });
        each({documents.tradeno, documents.tamount, documents.moneypay, documents.discount, documents.unpay,
              documents.clsmark},
             [&](const Row& document) {
                 const QString number = document[documents.tradeno];
                 const Decimal open =
                     document[documents.tamount] - paid.value(number) - allowed.value(number);
                 // A document that no line names must hold zero paid, zero allowed and its whole
                 // total open.
                 expect(documents.moneypay, number, document[documents.moneypay], paid.value(number));
                 expect(documents.discount, number, document[documents.discount], allowed.value(number));
                 expect(documents.unpay, number, document[documents.unpay], open);
                 // The mark stays blank until an allocation first names the document.
                 if (paid.contains(number) || !document[documents.clsmark].isEmpty())
                     expect(documents.clsmark, number, document[documents.clsmark],
                            QString(open.isZero() ? "Y" : "N"));
             });
    }

    /// A return is offset whole by the one line that holds it, or else open with its mark at 1. A held return
    /// keeps what was offset when the offset was stored, though the return may have been edited since. Where
    /// the mark may be set by hand, a return that no line holds may be marked 2 with nothing paid.
    void checkOffsets(const BilledHeader& documents, const OffsetLine& offsets, const Number& mark,
                      bool byHand)
    {
        QSet<QString> held;
        // Besides filling the set, this reports a return that two lines hold.
        each({offsets.tradeno},
             [&](const Row& line) { expectUnique(held, offsets.tradeno, line[offsets.tradeno]); });
        each({documents.tradeno, documents.tpay, documents.moneypay, mark}, [&](const Row& document) {
            const QString number = document[documents.tradeno];
            const bool isHeld = held.contains(number);
            // Must come before the general check, which would demand a mark of 1 from a return
            // that no line holds.
            if (!isHeld && byHand && document[mark] == Decimal(2)) {
                expect(documents.moneypay, number, document[documents.moneypay], Decimal());
                return;
            }
            expect(mark, number, document[mark], Decimal(isHeld ? 2 : 1));
            if (isHeld)
                expect(documents.moneypay, number, document[documents.moneypay], document[documents.tpay]);
        });
    }

    /// Whatever settles a document, what is left open is its total less what was paid and allowed.
    void checkOpenAmounts()
    {
        for (const DocumentEffects* effects : m_catalogue) {
            // A null pointer means that this kind of document keeps no open amount.
            const BilledHeader* documents = effects->open.documents;
            if (!documents)
                continue;
            // Paid and allowed are taken here as stored, not recomputed as in checkBalances(), so
            // the check needs no knowledge of what settled the document.
            each({documents->tradeno, documents->tamount, documents->moneypay, documents->discount,
                  documents->unpay},
                 [&](const Row& document) {
                     expect(documents->unpay, document[documents->tradeno], document[documents->unpay],
                            document[documents->tamount] - document[documents->moneypay] -
                                document[documents->discount]);
                 });
        }
    }

    // Each document is rounded to whole units before it is added, and its kind's sign says whether
    // it raises or lowers the credit in use. Two documents of 100.40 therefore count 200, while
    // rounding their sum of 200.80 would give 201.
    void checkCredit()
    {
        Sums inUse;
        for (const DocumentEffects* effects : m_catalogue) {
            const CreditInUse& credit = effects->credit;
            if (!credit.customer)
                continue;
            each({*credit.customer, *credit.amount}, [&](const Row& document) {
                inUse[document[*credit.customer]] += document[*credit.amount].rounded(0) * credit.sign;
            });
        }
        each({ctm.ctmno, ctm.usecredit}, [&](const Row& customer) {
            expect(ctm.usecredit, customer[ctm.ctmno], customer[ctm.usecredit],
                   inUse.value(customer[ctm.ctmno]));
        });
    }

    // Adds up the moves twice: by part, for the total on goods, and by part and warehouse, for
    // dgoods. A line of 3 with one move of sign -1 from W1 and one of sign 1 to W2 changes those
    // places by -3 and 3. Kinds that do not move the part total count for the places alone.
    void checkStock()
    {
        Sums totals, implied, stored;
        // The key doubles as the text shown in a difference, which is why it is worded.
        const auto place = [](const QString& goodno, const QString& stno) {
            return goodno + " in warehouse " + stno;
        };
        for (const DocumentEffects* effects : m_catalogue) {
            const StockEffect& stock = effects->stock;
            if (!stock.movesStock())
                continue;
            const GoodsLine& lines = *stock.lines;
            // The join is needed because a move's warehouse may be a column of the header instead
            // of the line.
            Query query = from(lines);
            if (stock.header)
                query = query.join(stock.header->tradeno, lines.number());
            m_store.forEach(query.select(linesColumns(stock)), [&](const Row& line) {
                for (const StockMove& move : stock.moves) {
                    // Without a ratio the factor is 1. A quantity of 2 with sign -1 and ratio 12
                    // takes 24 out of the place.
                    const Decimal quantity =
                        line[lines.tradeqty] * move.sign * (stock.ratio ? line[*stock.ratio] : Decimal(1));
                    if (stock.movesPartTotal)
                        totals[line[lines.goodno]] += quantity;
                    implied[place(line[lines.goodno], line[move.warehouse])] += quantity;
                }
            });
        }
        each({goods.goodno, goods.quantity}, [&](const Row& part) {
            expect(goods.quantity, part[goods.goodno], part[goods.quantity],
                   totals.value(part[goods.goodno]));
        });
        QSet<QString> places;
        each({dgoods.goodno, dgoods.stno, dgoods.quantity}, [&](const Row& row) {
            const QString key = place(row[dgoods.goodno], row[dgoods.stno]);
            // A place stored twice is reported here, and the row read last supplies the quantity
            // that is compared below.
            expectUnique(places, dgoods.quantity, key);
            stored[key] = row[dgoods.quantity];
        });
        // Both sets of keys are needed, to catch a stored place that no document moved and a moved
        // place that has no row. The missing side counts as zero, so moves that cancel out need no
        // row.
        for (const QString& key : places + QSet<QString>(implied.keyBegin(), implied.keyEnd()))
            expect(dgoods.quantity, key, stored.value(key), implied.value(key));
    }

    /// Every voucher balances, and its header holds the totals of its lines.
    void checkVouchers()
    {
        Sums debits, credits;
        each({ga::acitem.accno, ga::acitem.pricea, ga::acitem.priceb}, [&](const Row& line) {
            debits[line[ga::acitem.accno]] += line[ga::acitem.pricea];
            credits[line[ga::acitem.accno]] += line[ga::acitem.priceb];
        });
        QSet<QString> vouchers;
        each({ga::acc.accno, ga::acc.tpricea, ga::acc.tpriceb}, [&](const Row& header) {
            const QString number = header[ga::acc.accno];
            expectUnique(vouchers, ga::acc.accno, number);
            expect(ga::acc.tpricea, number, header[ga::acc.tpricea], debits.value(number));
            expect(ga::acc.tpriceb, number, header[ga::acc.tpriceb], credits.value(number));
            // Compares the sums of the lines, not the header's totals, so a voucher can match its
            // header and still be reported here.
            if (debits.value(number) != credits.value(number))
                m_differences << QString("voucher %1 does not balance").arg(number);
        });
    }

    /// A document stamped with a voucher is in one batch under that voucher, and the voucher is there; a
    /// document that a batch took into a voucher carries that voucher while it is there. A batch that was
    /// deleted leaves its stamps, which then belong to no batch.
    void checkPosting()
    {
        // Builds two maps for each kind, from document to the voucher stamped on it and from
        // document to the vouchers of the batches that took it, then checks each map against the
        // other and against the vouchers that exist.
        QSet<QString> vouchers;
        each({ga::acc.accno}, [&](const Row& header) { vouchers.insert(header[ga::acc.accno]); });
        for (const posting::PostingKind* kind : posting::postingKinds()) {
            const Code& number = posting::documentNumber(*kind);
            const Code& voucher = posting::documentVoucher(*kind);
            QHash<QString, QString> stamps;
            // Holds unstamped documents as well, so that the second loop can tell a document with
            // a missing stamp, which it reports, from one that is no longer stored, which it
            // passes over.
            QSet<QString> documents;
            each({number, voucher}, [&](const Row& document) {
                documents.insert(document[number]);
                if (!document[voucher].trimmed().isEmpty())
                    stamps[document[number]] = document[voucher];
            });
            QHash<QString, QStringList> taken;
            const sg::BatchDocument& batches = kind->taken;
            each({batches.document(), batches.accno, batches.tranno}, [&](const Row& row) {
                if (!row[batches.accno].trimmed().isEmpty())
                    taken[row[batches.document()]] << row[batches.accno];
            });
            // Starts from the stamps. A stamped document that is in no batch passes, but its
            // voucher must still exist.
            for (auto stamp = stamps.cbegin(); stamp != stamps.cend(); ++stamp) {
                const QStringList& posted = taken.value(stamp.key());
                if (posted.size() > 1)
                    m_differences << QString("%1 %2 is posted %3 times")
                                         .arg(number.fullName(), stamp.key())
                                         .arg(posted.size());
                if (!vouchers.contains(stamp.value()))
                    m_differences << QString("%1 %2 is stamped with voucher %3, which is not there")
                                         .arg(number.fullName(), stamp.key(), stamp.value());
            }
            // Starts from the batches. A document taken under two different vouchers can carry
            // only one of them, so it is reported here for the other as well as being counted
            // above.
            for (auto row = taken.cbegin(); row != taken.cend(); ++row)
                for (const QString& accno : row.value()) {
                    if (documents.contains(row.key()) && stamps.value(row.key()) != accno)
                        m_differences
                            << QString("%1 %2 is in voucher %3 of a batch, but is stamped \"%4\"")
                                   .arg(number.fullName(), row.key(), accno, stamps.value(row.key()));
                    if (!vouchers.contains(accno))
                        m_differences << QString("%1 %2 was posted to voucher %3, which is not there")
                                             .arg(number.fullName(), row.key(), accno);
                }
        }
    }

    /// The line's part, quantity, warehouses and ratio; a warehouse may be its header's.
    static Columns linesColumns(const StockEffect& stock)
    {
        // Must select every column that checkStock() reads from a line. Their order does not
        // matter, as values are looked up by column.
        Columns columns{stock.lines->goodno, stock.lines->tradeqty};
        for (const StockMove& move : stock.moves)
            columns.push_back(move.warehouse);
        if (stock.ratio)
            columns.push_back(*stock.ratio);
        return columns;
    }

    const Store& m_store;
    const Catalogue& m_catalogue;
    int m_decimals;
    QStringList m_differences;
};

} // namespace

QStringList audit(const Installation& installation)
{
    return audit(installation, documentCatalogue());
}

QStringList audit(const Installation& installation, const Catalogue& catalogue)
{
    return Auditor(installation, catalogue).run();
}

} // namespace workshop

#include "soak/audit/audit.h"

#include "common/options/general.h"
#include "schema/repair/orders.h"
#include "schema/repair/receipts.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/transfers.h"

#include <QSet>

namespace workshop {
namespace {

using namespace rv;
using namespace st;

using Sums = QHash<QString, Decimal>;

class Auditor {
public:
    explicit Auditor(const Installation& installation)
        : m_store(installation.store), m_decimals(installation.settings[option::amountDecimals].toInt())
    {
    }

    QStringList run()
    {
        for (const QString& fault : m_store.integrityFaults())
            m_differences << "data file: " + fault;
        checkDocuments(outrv.tradeno, {{orvitem.tradeno, &orvitem.pkno}, {orvitems.tradeno, &orvitems.pkno}});
        checkDocuments(quotrv.tradeno, {{qrvitem.tradeno, &qrvitem.pkno}});
        checkDocuments(cashinrv.cashino, {{cashvtra.cashino}});
        checkDocuments(tran.tradeno, {{tritem.tradeno, &tritem.pkno}});
        checkDocuments(inp.tradeno, {{ipitem.tradeno}});
        checkOrderTotals();
        checkBalances();
        checkCredit();
        checkStock();
        return m_differences;
    }

private:
    struct Lines {
        const Code& number;
        const Int* key = nullptr;
    };

    void each(const Columns& columns, const std::function<void(const Row&)>& visit) const
    {
        m_store.forEach(from(columns.front()->table()).select(columns), visit);
    }

    void expect(const Column& column, const QString& key, const Value& stored, const Value& implied)
    {
        if (stored != implied)
            m_differences << QString("%1 of %2 is %3, but the documents give %4")
                                 .arg(column.fullName(), key, toText(stored), toText(implied));
    }

    void expectUnique(QSet<QString>& seen, const Column& column, const QString& key)
    {
        if (seen.contains(key))
            m_differences << QString("%1 %2 is stored twice").arg(column.fullName(), key);
        seen.insert(key);
    }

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
            QSet<QString> keys;
            if (lines.key)
                each({lines.number, *lines.key}, [&](const Row& line) {
                    expectUnique(keys, *lines.key,
                                 line[lines.number] + '/' + QString::number(line[*lines.key]));
                });
        }
    }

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
            const Decimal amount = amounts.value(number).rounded(outrv.amount.decimals());
            expect(outrv.amount, number, order[outrv.amount], amount);
            expect(outrv.tamount, number, order[outrv.tamount], amount + order[outrv.tax]);
        });
    }

    void checkBalances()
    {
        Sums paid, allowed;
        const int decimals = outrv.moneypay.decimals();
        each({cashvtra.tradeno, cashvtra.tpay, cashvtra.tdis}, [&](const Row& line) {
            paid[line[cashvtra.tradeno]] += (line[cashvtra.tpay] - line[cashvtra.tdis]).rounded(decimals);
            allowed[line[cashvtra.tradeno]] += line[cashvtra.tdis].rounded(decimals);
        });
        each({outrv.tradeno, outrv.tamount, outrv.moneypay, outrv.discount, outrv.unpay, outrv.clsmark},
             [&](const Row& order) {
                 const QString number = order[outrv.tradeno];
                 const Decimal open = order[outrv.tamount] - paid.value(number) - allowed.value(number);
                 expect(outrv.moneypay, number, order[outrv.moneypay], paid.value(number));
                 expect(outrv.discount, number, order[outrv.discount], allowed.value(number));
                 expect(outrv.unpay, number, order[outrv.unpay], open);
                 // The mark stays blank until a receipt first names the order.
                 if (paid.contains(number) || !order[outrv.clsmark].isEmpty())
                     expect(outrv.clsmark, number, order[outrv.clsmark], QString(open.isZero() ? "Y" : "N"));
             });
    }

    void checkCredit()
    {
        Sums inUse;
        each({outrv.ctmno, outrv.tamount},
             [&](const Row& order) { inUse[order[outrv.ctmno]] += order[outrv.tamount].rounded(0); });
        each({cashinrv.ctmno, cashinrv.totpay}, [&](const Row& receipt) {
            inUse[receipt[cashinrv.ctmno]] -= receipt[cashinrv.totpay].rounded(0);
        });
        each({ctm.ctmno, ctm.usecredit}, [&](const Row& customer) {
            expect(ctm.usecredit, customer[ctm.ctmno], customer[ctm.usecredit],
                   inUse.value(customer[ctm.ctmno]));
        });
    }

    void checkStock()
    {
        Sums totals, implied, stored;
        const auto place = [](const QString& goodno, const QString& stno) {
            return goodno + " in warehouse " + stno;
        };
        const auto move = [&](const QString& goodno, const QString& stno, const Decimal& quantity) {
            totals[goodno] += quantity;
            implied[place(goodno, stno)] += quantity;
        };
        m_store.forEach(
            from(ipitem).join(inp.tradeno, ipitem.tradeno).select({ipitem.goodno, inp.stno, ipitem.tradeqty}),
            [&](const Row& line) { move(line[ipitem.goodno], line[inp.stno], line[ipitem.tradeqty]); });
        each({orvitem.goodno, orvitem.stno, orvitem.tradeqty}, [&](const Row& line) {
            move(line[orvitem.goodno], line[orvitem.stno], -line[orvitem.tradeqty]);
        });
        each({tritem.goodno, tritem.stno, tritem.istno, tritem.tradeqty}, [&](const Row& line) {
            move(line[tritem.goodno], line[tritem.stno], -line[tritem.tradeqty]);
            move(line[tritem.goodno], line[tritem.istno], line[tritem.tradeqty]);
        });

        each({goods.goodno, goods.quantity}, [&](const Row& part) {
            expect(goods.quantity, part[goods.goodno], part[goods.quantity],
                   totals.value(part[goods.goodno]));
        });
        QSet<QString> places;
        each({dgoods.goodno, dgoods.stno, dgoods.quantity}, [&](const Row& row) {
            const QString key = place(row[dgoods.goodno], row[dgoods.stno]);
            expectUnique(places, dgoods.quantity, key);
            stored[key] = row[dgoods.quantity];
        });
        for (const QString& key : places + QSet<QString>(implied.keyBegin(), implied.keyEnd()))
            expect(dgoods.quantity, key, stored.value(key), implied.value(key));
    }

    const Store& m_store;
    int m_decimals;
    QStringList m_differences;
};

} // namespace

QStringList audit(const Installation& installation)
{
    return Auditor(installation).run();
}

} // namespace workshop

// The fixture of sales receipts, customer statements and the receivable summaries: two customers with sales
// and returns that are stored directly, as a sale's save leaves them.
#pragma once

#include "common/options/documents.h"
#include "common/options/trade.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"
#include "schema/trade/settlements.h"
#include "support/installation_test.h"

namespace workshop {

// sale() and salesReturn() share storeDocument(), which writes the rows directly, and sales(),
// returns() and credits() give the stored balances as text after the rule under test has run. The
// virtual base lets a test class combine this fixture with others over one installation.
class ReceivablesTest : public virtual InstallationTest {
public:
    // Filled by position, so a new field belongs at the end: {"O1", "C1", 300} is a sale of 300 to
    // C1 with the default month, date, rate and currency.
    struct Document {
        QString tradeno;
        QString ctmno;
        Decimal total;
        QString month = "1305";
        Date date = Date(2024, 5, 2);
        Decimal rate = 1;
        QString currency = "";
    };

    ReceivablesTest()
    {
        settings.set(option::receiptLetter, "R");
        settings.save();
        // The credit in use is a fixed starting figure and is not derived from sales.
        // storeDocument() writes no credit, so a test that expects a change must count from 2000
        // for C1 and 1000 for C2.
        add(st::ctm, {{st::ctm.ctmno, "C1"},
                      {st::ctm.ctmname, "順發車行"},
                      {st::ctm.tel1, "02-5678"},
                      {st::ctm.usecredit, 2000}});
        add(st::ctm, {{st::ctm.ctmno, "C2"}, {st::ctm.ctmname, "全興貨運"}, {st::ctm.usecredit, 1000}});
    }

    /// A sale of one part, without tax: `total` is its amount.
    void sale(const Document& document, const QString& goodno = "OIL")
    {
        storeDocument(st::outp, st::opitem, document, goodno);
    }
    void salesReturn(const Document& document, const QString& goodno = "OIL")
    {
        storeDocument(st::outback, st::obitem, document, goodno);
        // The mark is not among the columns that storeDocument() writes. Selecting by number
        // leaves returns stored earlier untouched.
        change({{st::outback.paymark, 1}}, st::outback.tradeno == document.tradeno);
    }

    /// "paid allowed open mark"
    QString sales() const
    {
        using st::outp;
        return fieldsOf(store.rows(from(outp)), {outp.moneypay, outp.discount, outp.unpay, outp.clsmark});
    }
    /// "paid tpay open paymark mark"
    QString returns() const
    {
        using st::outback;
        return fieldsOf(store.rows(from(outback)),
                        {outback.moneypay, outback.tpay, outback.unpay, outback.paymark, outback.clsmark});
    }
    /// Each customer's credit in use.
    QString credits() const { return fieldsOf(store.rows(from(st::ctm)), {st::ctm.usecredit}); }

private:
    // Takes the header and line tables as parameters, so sales and returns get the same columns.
    // The open balance equals the total, as for a document on which nothing is paid: a total of
    // 300 gives an amount of 300 and 300 open.
    void storeDocument(const CustomerHeader& header, const CustomerLine& line, const Document& document,
                       const QString& goodno)
    {
        add(header, {{header.tradeno, document.tradeno},
                     {header.tradedate, document.date},
                     {header.ctmno, document.ctmno},
                     {header.stno, "W1"},
                     {header.monthsec, document.month},
                     {header.taxmark, 3},
                     {header.amount, document.total},
                     {header.tamount, document.total},
                     {header.unpay, document.total},
                     {header.curtype, document.currency},
                     {header.exrate, document.rate}});
        // The number, date, customer and rate repeat those of the header and must agree with it.
        // Quantity 1 at price `total` makes the line add up to the header's amount.
        add(line, {{line.tradeno, document.tradeno},
                   {line.tradedate, document.date},
                   {line.ctmno, document.ctmno},
                   {line.goodno, goodno},
                   {line.line_no, 1},
                   {line.tradeqty, 1},
                   {line.saleprice, document.total},
                   {line.exrate, document.rate}});
    }
};

} // namespace workshop

// The fixture of payments, statements and the purchase lists: two suppliers with purchases and returns that
// are stored directly, as a purchase's save leaves them.
#pragma once

#include "common/options/documents.h"
#include "schema/trade/parts.h"
#include "schema/trade/purchases.h"
#include "schema/trade/settlements.h"
#include "schema/trade/suppliers.h"
#include "support/installation_test.h"

namespace workshop {

// The constructor writes the suppliers, and purchase() and purchaseReturn() then put rows straight
// into the tables through storeDocument(), so a test starts from known balances without running
// the save rules. purchases() and returns() read the balance columns back as one text to compare.
// The base is virtual so that a test class can join this fixture with another one and still have a
// single installation.
class PayablesTest : public virtual InstallationTest {
public:
    // Tests fill this by position, so the order of the fields matters: {"I1", "S1", 500} names the
    // number, supplier and total, and the rest keep their defaults.
    struct Document {
        QString tradeno;
        QString supno;
        Decimal total;
        QString month = "1305";
        Date date = Date(2024, 5, 2);
        Decimal rate = 1;
        QString currency = "";
    };

    PayablesTest()
    {
        settings.set(option::paymentLetter, "P");
        settings.save();
        add(st::sup, {{st::sup.supno, "S1"}, {st::sup.supname, "大發零件行"}, {st::sup.tel1, "02-2345"}});
        add(st::sup, {{st::sup.supno, "S2"}, {st::sup.supname, "永豐汽材"}});
    }

    /// A purchase of one part, without tax: `total` is its amount.
    void purchase(const Document& document, const QString& goodno = "OIL", const QString& stno = "W1")
    {
        storeDocument(st::inp, st::ipitem, document, goodno, stno);
    }
    void purchaseReturn(const Document& document, const QString& goodno = "OIL")
    {
        storeDocument(st::inpback, st::ibitem, document, goodno, "W1");
        // storeDocument() leaves the mark alone, so it is set in a second step. The condition
        // keeps other returns in the table as they are.
        change({{st::inpback.paymark, 1}}, st::inpback.tradeno == document.tradeno);
    }

    /// "paid allowed open mark"
    QString purchases() const
    {
        using st::inp;
        return fieldsOf(store.rows(from(inp)), {inp.moneypay, inp.discount, inp.unpay, inp.clsmark});
    }
    /// "paid tpay open paymark mark"
    QString returns() const
    {
        using st::inpback;
        return fieldsOf(store.rows(from(inpback)),
                        {inpback.moneypay, inpback.tpay, inpback.unpay, inpback.paymark, inpback.clsmark});
    }

private:
    // Header and line must tell the same story: one line of quantity 1 at price `total`. With a
    // total of 500, the amount, the total and the open balance are all 500, so nothing counts as
    // settled yet.
    void storeDocument(const SupplierHeader& header, const SupplierLine& line, const Document& document,
                       const QString& goodno, const QString& stno)
    {
        add(header, {{header.tradeno, document.tradeno},
                     {header.tradedate, document.date},
                     {header.supno, document.supno},
                     {header.stno, stno},
                     {header.monthsec, document.month},
                     {header.taxmark, 3},
                     {header.amount, document.total},
                     {header.tamount, document.total},
                     {header.unpay, document.total},
                     {header.curtype, document.currency},
                     {header.exrate, document.rate}});
        add(line, {{line.tradeno, document.tradeno},
                   {line.tradedate, document.date},
                   {line.supno, document.supno},
                   {line.goodno, goodno},
                   {line.line_no, 1},
                   {line.tradeqty, 1},
                   {line.saleprice, document.total},
                   {line.exrate, document.rate}});
    }
};

} // namespace workshop

// The fixture for the rules of orders and receipts: two owners, a vehicle, two parts, and orders made
// briefly.
#pragma once

#include "common/options/general.h"
#include "common/options/repair.h"
#include "repair/rules/order.h"
#include "schema/repair/receipts.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "support/installation_test.h"

namespace workshop {

// Unlike fixtures that write documents directly, this one builds a record in memory with draft()
// and stores it through saveOrder(), so the rules under test do run. The other methods read the
// results back from the store: the order, its balance, the customer's credit and the part's stock.
class RepairRulesTest : public virtual InstallationTest {
public:
    // Filled by position: {"OIL", 2, 100} is two pieces at 100, with labour and discount left at
    // their defaults.
    struct Line {
        QString goodno;
        Decimal quantity, price, labour, discount;
        QString stno = "W1";
    };

    RepairRulesTest()
    {
        settings.set(option::orderLetter, "A");
        settings.set(option::repairReceiptLetter, "R");
        settings.save();
        for (const char* ctmno : {"C1", "C2"})
            add(st::ctm, {{st::ctm.ctmno, ctmno}});
        // draft() uses this vehicle and owner, so the two must stay in step.
        add(rv::ctmr, {{rv::ctmr.carno, "AB-1234"}, {rv::ctmr.ctmno, "C1"}});
        for (const char* goodno : {"OIL", "OIL2"})
            add(st::goods, {{st::goods.goodno, goodno}});
    }

    // The line is appended first and numbered from the new size, so numbers start at 1 and follow
    // the order of the calls. `item` names the columns, which lets the same code fill lines of
    // another kind of document.
    static Row& addLine(Record& record, const Line& line, const RepairLine& item = rv::orvitem)
    {
        Row& row = record.lines().append();
        return row.set(item.line_no, record.lines().size())
            .set(item.goodno, line.goodno)
            .set(item.tradeqty, line.quantity)
            .set(item.saleprice, line.price)
            .set(item.wkprice, line.labour)
            .set(item.disprice, line.discount)
            .set(item.stno, line.stno);
    }
    /// Of today, for C1's vehicle, without tax.
    Record draft(const std::vector<Line>& lines, const RepairKind& kind = repairOrders) const
    {
        Record record = newDocument(kind.document);
        record.header.set(kind.header.tradedate, installation.today)
            .set(kind.header.carno, "AB-1234")
            .set(kind.header.ctmno, "C1");
        for (const Line& line : lines)
            addLine(record, line, kind.line);
        return record;
    }
    // One OIL at price `total` without labour or discount, so the order comes to `total`. Returns
    // the number it was saved under.
    QString storeOrder(const Decimal& total) { return saveOrder(installation, draft({{"OIL", 1, total}})); }
    Record order(const QString& number) const
    {
        // An unknown number ends the test here, since value() throws when there is no document.
        return readDocument(store, repairOrders.document, number).value();
    }

    Decimal creditOf(const QString& ctmno) const
    {
        return store.lookUp(st::ctm.usecredit, st::ctm.ctmno, ctmno);
    }
    Decimal stockOf(const QString& goodno) const
    {
        return store.lookUp(st::goods.quantity, st::goods.goodno, goodno);
    }
    /// "paid allowed open mark"
    QString balanceOf(const QString& number) const
    {
        using rv::outrv;
        return fieldsOf(order(number).header, {outrv.moneypay, outrv.discount, outrv.unpay, outrv.clsmark});
    }
};

} // namespace workshop

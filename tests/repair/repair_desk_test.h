// The fixture of the order and estimate screens: an owner with a vehicle, a warehouse and two parts.
#pragma once

#include "common/change_log.h"
#include "common/options/general.h"
#include "common/options/repair.h"
#include "schema/repair/orders.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "support/screens/screen_test.h"

namespace workshop {

/// "button number outcome" of each row that the screen with this caption wrote, but for its opening.
inline QStringList logOf(Installation& installation, const QString& caption)
{
    QStringList rows;
    for (const Row& row : installation.log().rows())
        if (row[sysvxlog.sysname] == caption && row[sysvxlog.tradeno] != "進入處理")
            rows << fieldsOf(row, {sysvxlog.cmdname, sysvxlog.tradeno, sysvxlog.okmark}).trimmed();
    return rows;
}

class RepairDeskTest : public ScreenTest {
public:
    RepairDeskTest()
    {
        using st::goods;
        settings.set(option::orderLetter, "A");
        settings.set(option::estimateLetter, "Q");
        settings.set(option::repairReceiptLetter, "R");
        settings.set(option::logOn, true);
        settings.save();
        add(st::sales, {{st::sales.salesno, "S1"}, {st::sales.salesname, "林志明"}});
        add(st::ctm, {{st::ctm.ctmno, "C1"},
                      {st::ctm.ctmname, "王小明"},
                      {st::ctm.tel1, "02-2345-6789"},
                      {st::ctm.salesno, "S1"},
                      {st::ctm.taxmark, 1}});
        add(rv::ctmr, {{rv::ctmr.carno, "AB-1234"},
                       {rv::ctmr.ctmno, "C1"},
                       {rv::ctmr.ctmname, "王小明"},
                       {rv::ctmr.wayunit, "公里"}});
        add(st::stock, {{st::stock.stno, "W1"}});
        add(goods, {{goods.goodno, "OIL"},
                    {goods.goodname, "全合成機油"},
                    {goods.unit, "瓶"},
                    {goods.listprice, 300},
                    {goods.scost, 180}});
        add(goods, {{goods.goodno, "PAD"},
                    {goods.goodname, "前煞車片"},
                    {goods.gbarcode, "4710001"},
                    {goods.listprice, 1200},
                    {goods.unitpay, 400}});
    }

    /// Starts a new document for the vehicle, and types each line as "part\nquantity…".
    static Driver& typeDocument(Driver& typist, const QStringList& lines)
    {
        typist.press("新增").enter("車牌號碼", "AB-1234").keys("\n").key(Qt::Key_F6);
        for (const QString& line : lines)
            typist.keys(line).key(Qt::Key_Down);
        return typist;
    }
    /// Saves a new document, and does not go on to another.
    Driver& saveNew()
    {
        prompter.answer("是否繼續", Answer::No);
        return person.key(Qt::Key_F3);
    }

    Decimal creditInUse() const { return store.lookUp(st::ctm.usecredit, st::ctm.ctmno, "C1"); }
    Decimal stockOf(const QString& goodno) const
    {
        return store.lookUp(st::goods.quantity, st::goods.goodno, goodno);
    }
};

} // namespace workshop

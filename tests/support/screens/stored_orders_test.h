// The fixture of screens that work on orders which are stored already.
#pragma once

#include "support/repair_rules_test.h"
#include "support/screens/screen_test.h"

namespace workshop {

class StoredOrdersTest : public ScreenTest, public RepairRulesTest {
public:
    StoredOrdersTest()
    {
        change({{st::ctm.ctmname, "王小明"}}, st::ctm.ctmno == "C1");
        change({{rv::ctmr.ctmname, "王小明"}, {rv::ctmr.carbrand, "TOYOTA"}});
        change({{st::goods.goodname, "機油"}}, st::goods.goodno == "OIL");
    }

    /// An order of one line, so many days ago.
    QString storeVisit(const QString& carno, const QString& ctmno, int daysAgo, const Line& line)
    {
        Record order = draft({line});
        order.header.set(rv::outrv.carno, carno)
            .set(rv::outrv.ctmno, ctmno)
            .set(rv::outrv.tradedate, installation.today.addDays(-daysAgo));
        return saveOrder(installation, order);
    }
};

} // namespace workshop

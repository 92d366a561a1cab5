// The tables and views of the customer-service database.
#include "schema/databases.h"
#include "schema/definition.h"
#include "schema/service/counters.h"
#include "schema/service/messages.h"
#include "schema/service/todos.h"

namespace workshop::cr {

using namespace definition;

namespace {

/// Any mark but 1, put as two ranges so that the index on the mark can serve it.
Condition isOpen(const Column& closedMark)
{
    return Condition(closedMark, Condition::Test::Less, Decimal(1)) ||
           Condition(closedMark, Condition::Test::Greater, Decimal(1));
}

} // namespace

EARLY_TABLE const ServiceEvent svevent{"svevent"};
EARLY_TABLE const ToDo wkmsg{"wkmsg"};
EARLY_TABLE const Serials crseqno{"crseqno"};
EARLY_TABLE const PeriodCounter crwkseqno{"crwkseqno"};
EARLY_TABLE const PeriodCounter sveseqno{"sveseqno"};

EARLY_VIEW const View svevent_sv = seekList("svevent_sv", svevent.tradeno);
EARLY_VIEW const View svevent_tv = readOnly("svevent_tv", svevent.tradeno, View::Everything,
                                            {svevent.tradedate, svevent.tradetime}, isOpen(svevent.clsmark));

EARLY_VIEW const View wkmsg_sv = seekList("wkmsg_sv", wkmsg.tradeno);
EARLY_VIEW const View wkmsg_tv = readOnly("wkmsg_tv", wkmsg.tradeno, View::Everything,
                                          {wkmsg.tradedate, wkmsg.tradetime}, isOpen(wkmsg.okmark));

EARLY_VIEW const Database database{"CR",
                                   {&crseqno, &crwkseqno, &sveseqno, &svevent, &wkmsg},
                                   {&svevent_sv, &svevent_tv, &wkmsg_sv, &wkmsg_tv}};

} // namespace workshop::cr

// The tables and views of the customer-service database.
#include "schema/databases.h"
#include "schema/definition.h"
#include "schema/service/counters.h"
#include "schema/service/messages.h"
#include "schema/service/todos.h"

#include <limits>

namespace workshop::cr {

using namespace definition;

namespace {

/// Any mark but 1. Only as two closed ranges does it go by the index on the mark, past years of closed rows.
Condition isOpen(const Column& closedMark)
{
    using Limits = std::numeric_limits<int>;
    return between(closedMark, Decimal(Limits::min()), Decimal(0)) ||
           between(closedMark, Decimal(2), Decimal(Limits::max()));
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

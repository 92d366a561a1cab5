/*
 * Builds the input boxes for a cheque, with the expected clearing date worked out and not typed.
 */
#include "documents/screens/cheque_fields.h"

#include "documents/rules/settlement.h"

namespace workshop {

Inputs chequeFields(const SettlementHeader& header, const QString& handedOver)
{
    return {
        field(header.checkno, "票據號碼"),
        field(header.cashdate, "兌現日期").todayWhenEmpty(),
        field(header.paybank, "付款銀行").chars(24).chinese(),
        field(header.paydate, handedOver),
        field(header.outplace, "外        地"),
        field(header.cashday, "預計兌現天數").suffix("天").onLeave([&header](Row& row) {
            // Runs on leaving the days box. `header` is captured by reference, so it must outlive
            // the boxes.
            estimateClearing(header, row);
        }),
        field(header.pcashdate, "預估兌現日期").readOnly(),
    };
}

} // namespace workshop

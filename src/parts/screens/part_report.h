// What the report screens over a range of parts share.
#pragma once

#include "framework/range.h"
#include "parts/rules/part.h"
#include "parts/rules/stock_lists.h"
#include "reports/screens/report_screen.h"
#include "schema/trade/parts.h"

namespace workshop {

/// The rows, unless there are none.
inline RowSet required(RowSet rows, const QString& refusal = "W無此資料")
{
    if (rows.isEmpty())
        throw Refusal(refusal);
    return rows;
}

class PartReport : public ReportScreen {
protected:
    PartReport(const Opening& opening, const QString& caption) : ReportScreen(opening, caption) {}

    Input partRange(const QString& caption = "貨品代號 從")
    {
        return range(m_parts, caption, "seekgood", st::goods.goodno);
    }
    Input kindBox(const QString& caption = "貨品類別")
    {
        return field(m_kindno, caption)
            .like(st::goods.kindno)
            .choices(st::gkind.kindno)
            .suffix("(空白表全部)");
    }
    Condition chosenParts() const { return m_parts.covers(st::goods.goodno) && isOfKind(m_kindno); }

    Range<QString> m_parts = Range<QString>::of(store(), st::goods.goodno);
    QString m_kindno;
};

} // namespace workshop

// What the report screens over a range of parts share: their boxes, and a base for the prints that work out
// more than rows.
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

/// The boxes of a range of part numbers.
inline Input partRange(Range<QString>& parts, const QString& caption = "貨品代號 從")
{
    return range(parts, caption, "seekgood", st::goods.goodno);
}

/// A part kind from the kinds on file; blank for every kind.
inline Input kindBox(QString& kindno, const QString& caption = "貨品類別")
{
    return field(kindno, caption).like(st::goods.kindno).choices(st::gkind.kindno).suffix("(空白表全部)");
}

/// The answer of a yes-or-no option group.
inline Input yesOrNo(OneOf<YesOrNo>& answer, const QString& caption)
{
    return field(answer, caption).options({"是", "否"});
}

class PartReport : public ReportScreen {
protected:
    PartReport(const Opening& opening, const QString& caption) : ReportScreen(opening, caption) {}

    Input partRange(const QString& caption = "貨品代號 從") { return workshop::partRange(m_parts, caption); }
    Input kindBox(const QString& caption = "貨品類別") { return workshop::kindBox(m_kindno, caption); }
    Condition chosenParts() const { return m_parts.covers(st::goods.goodno) && isOfKind(m_kindno); }

    Range<QString> m_parts = Range<QString>::of(store(), st::goods.goodno);
    QString m_kindno;
};

} // namespace workshop

#include "common/chart_data.h"

#include "common/installation.h"

namespace workshop {

RowSet Gengraph(const Installation& installation, const RowSet& data, const QString& xTitle,
                const Column& xField, const Columns& series, int chartType)
{
    QString text = " \t" + xTitle + "\r\n";
    for (const Row& row : data) {
        text += toText(row.value(xField), installation.dateFormat());
        for (const Column& column : series)
            text += '\t' + Decimal::leading(toText(row.value(column))).toString(0);
        text += "\r\n";
    }

    installation.msgbox(installation.wording("C圖表整理中,請稍後", "CChart finishing, please wait.."));
    RowSet charts(graphxy);
    int type = 0;
    for (const char* kind : {"直條圖", "折線圖", "圓形圖"})
        if (++type == chartType || chartType == 0)
            charts.append().set(graphxy.kind, kind).set(graphxy.olegraph, text);
    installation.msgbox(installation.wording("C圖表整理完成", "CChart finishing is completed"));
    return charts;
}

} // namespace workshop

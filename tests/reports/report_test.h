// The fixture of the report tests: a small table of sold lines, and layouts written in place.
#pragma once

#include "common/options/general.h"
#include "reports/layout/layout_file.h"
#include "reports/pages/paginator.h"
#include "schema/trade/users.h"
#include "support/reports/read_back.h"
#include "support/screens/screen_test.h"

namespace workshop {

struct SoldLine : Table {
    using Table::Table;
    Code kind{this, "kind", 10};
    Code goodno{this, "goodno", 20};
    Memo name{this, "name"};
    Day day{this, "day"};
    Number qty{this, "qty", 13, 3};
    Number price{this, "price", 14, 4};
    Number cost{this, "cost", 14, 4};
};
inline const SoldLine sold{"sold"};

// The {cKind} placeholder is filled from the report's variables, which the fixture sets to 全部. The
// last column is an expression, not a stored field, so its sum adds qty times price row by row.
inline const QByteArray soldList = R"({
  "title": "車輛零件日報", "criteria": ["類別 {cKind}"],
  "columns": [
    {"title": "編號", "field": "goodno"},
    {"title": "名稱", "field": "name", "width": 25},
    {"title": "日期", "field": "day"},
    {"title": "成本", "field": "cost", "format": "2", "sum": true},
    {"title": "金額", "field": "qty * price", "format": "2", "sum": true}]})";

// The report starts with no rows, so a test adds its own through line() or lines() before it lays
// anything out.
struct ReportTest : ScreenTest {
    Report report{"sold", RowSet(sold), {{"cKind", "全部"}}};
    FakePrinter& printer = FakePrinter::of(installation);

    ReportTest() { settings._xTitle = "長青汽車保修廠"; }

    // Returns the appended row, so a test can go on to set fields that are fixed here, such as the
    // day or the cost of 77, which does not depend on the price.
    Row& line(const QString& goodno, const QString& name, Decimal qty, Decimal price,
              const QString& kind = "A")
    {
        return report.rows.append()
            .set(sold.kind, kind)
            .set(sold.goodno, goodno)
            .set(sold.name, name)
            .set(sold.day, Date(2024, 4, 30))
            .set(sold.qty, qty)
            .set(sold.price, price)
            .set(sold.cost, 77);
    }
    // Numbers the goods P1 to P<count>. With lines(3) the amounts sum to 30 and the costs to 231;
    // a count of 0 adds nothing.
    void lines(int count)
    {
        for (int i = 1; i <= count; ++i)
            line(QString("P%1").arg(i), "機油", 1, 10);
    }
    // The user row holds nothing but its number, so no right is granted in it while rights are
    // switched on. The id is read back from the stored row.
    void logInWithoutCosts()
    {
        settings.set(option::rightsOn, true);
        installation.user.id = add(st::usermark, {{st::usermark.logno, "CLERK"}})[st::usermark.logno];
    }
    Printout laidOut(const QByteArray& json)
    {
        return paginate(installation, report, parseLayout(json, "sold.frx"));
    }
    // Pages are joined by a form feed, so an expected text can show where a page ends.
    std::string textOf(const QByteArray& json) { return pdfPages(laidOut(json)).join('\f').toStdString(); }
};

} // namespace workshop

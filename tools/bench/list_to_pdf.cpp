// A long list as a PDF, against what Qt alone takes to write its cells.
#include "bench/benchmarks.h"
#include "reports/pages/paginator.h"
#include "reports/pages/typesetter.h"
#include "reports/screens/report_output.h"
#include "schema/trade/customers.h"

#include <QPdfWriter>
#include <QTemporaryDir>

namespace workshop::bench {
namespace {

using st::ctm;

constexpr int listRows = 10'000;

/// The columns of the customer list, each with its left edge in tenths of a point.
const std::pair<const TextField&, int> columns[] = {
    {ctm.ctmno, 400},   {ctm.ctmname, 980}, {ctm.attention, 2250}, {ctm.tel1, 2770},
    {ctm.mobtel, 3520}, {ctm.fax1, 4270},   {ctm.idno, 5020},
};

/// The cells and a rule below each row, on as many pages. It measures nothing, and has no heading or footer.
void paintBare(const RowSet& rows, int pages, const QString& path)
{
    constexpr int top = 900, rowHeight = 165, baseline = 115;
    const int rowsPerPage = (rows.size() + pages - 1) / pages;
    QPdfWriter writer(path);
    writer.setResolution(720);
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
    QPainter painter(&writer);
    painter.setFont(Typesetter(Layout().font).font(9, false)); // unshaped, which is the quickest
    for (int index = 0; index < rows.size(); ++index) {
        if (index > 0 && index % rowsPerPage == 0)
            writer.newPage();
        const int y = top + index % rowsPerPage * rowHeight;
        for (const auto& [field, x] : columns)
            painter.drawText(x, y + baseline, rows[index][field]);
        painter.drawLine(370, y + rowHeight, 5600, y + rowHeight);
    }
    require(painter.end(), path + " would be written");
}

} // namespace

Figure listToPdf(Workstation& station)
{
    const Report report{"rpctm",
                        station.store.rows(from(ctm).orderBy({ctm.ctmno}).limit(listRows)),
                        {{"cBctmno", QString()}, {"cEctmno", QString()}, {"cAddrno", QString()}}};
    require(report.rows.size() == listRows, "the workshop would have enough customers");
    const int pages = paginate(station.installation, report).count();
    const QTemporaryDir folder;
    const QString path = folder.filePath("list.pdf");

    const auto asReport = [&] {
        require(bz_rpt2pdf(station.installation, report, path), path + " would be written");
    };
    const auto bare = [&] { paintBare(report.rows, pages, path); };
    return compare(
        "list-to-pdf", 1.5, 9, [&](int) { return millisecondsOf(asReport); },
        [&](int) { return millisecondsOf(bare); });
}

} // namespace workshop::bench

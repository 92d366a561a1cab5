// The account envelopes of a billing month, and the window in which their list is corrected before it prints.
#include "accounts/rules/envelopes.h"
#include "documents/rules/billing_month.h"
#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "reports/screens/report_screen.h"
#include "schema/trade/customers.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

/// Edits go straight into the list; Cancel prints nothing.
class penvelopc : public Dialog {
public:
    // The default list lets the registry build the window from an Opening alone, while penvelop
    // hands over the rows it has found. The list is moved into the member before the body runs, so
    // the grid is built over the rows the window keeps.
    explicit penvelopc(const Opening& opening, RowSet listed = RowSet(envelope))
        : Dialog(opening, "信封列印處理"), envelopes(std::move(listed))
    {
        setPreferredSize(980, 520);
        setDialog(make<LineGrid>(envelopes, Inputs{{envelope.ctmno, "客戶代號"},
                                                   {envelope.ctmname, "客戶名稱"},
                                                   {envelope.attention, "收件者"},
                                                   {envelope.addressc, "地     址"}}));
    }

    // Public because penvelop takes the corrected rows out of it once run() has returned.
    RowSet envelopes;

protected:
    void started() override { setScriptValue("Scmdbtn3", "visible", false); }
};

class penvelop : public ReportScreen {
public:
    explicit penvelop(const Opening& opening) : ReportScreen(opening, "帳款信封列印")
    {
        // The screen's two values are filled by their member initializers before this body runs,
        // so the boxes bind to a month and a range that are already set.
        setReports(Group{"列印條件", field(m_month, "帳款月份").width(10).chars(10),
                         range(m_customers, "客戶代號 從", "seekctm", st::ctm.ctmno)},
                   [this](const Emit& put) { print(put); });
    }

private:
    Report reportOf(RowSet envelopes) const
    {
        return {.layout = "rpenvelop", .rows = std::move(envelopes), .variables = {{"cMonth", m_month}}};
    }

    void print(const Emit& put)
    {
        // A sample skips the correction window, and it is put out even if the second search finds
        // nothing.
        if (isSampling()) {
            // The latest month that has sales, where the month of the working date has none.
            RowSet sample = envelopesFor(store(), m_month, m_customers);
            if (sample.isEmpty())
                sample =
                    envelopesFor(store(), Range<QString>::of(store(), st::outp.monthsec).xendno, m_customers);
            return put(reportOf(std::move(sample)));
        }
        // The list can end in three ways without printing: no envelopes found, the window
        // cancelled, or no rows left after envelopesToPrint.
        RowSet listed = envelopesFor(store(), m_month, m_customers);
        if (listed.isEmpty())
            return;
        penvelopc review(child("penvelopc"), std::move(listed));
        if (!review.run())
            return;
        RowSet printed = envelopesToPrint(std::move(review.envelopes));
        if (!printed.isEmpty())
            put(reportOf(std::move(printed)));
    }

    QString m_month = getdebtm(settings(), 31, installation().today);
    Range<QString> m_customers = Range<QString>::of(store(), st::ctm.ctmno);
};

} // namespace

WORKSHOP_SCREENS(accounts_envelope_screens)
{
    // The name penvelopc must match the one print() passes to child().
    registry.add<penvelop>("penvelop");
    registry.add<penvelopc>("penvelopc");
}

} // namespace workshop

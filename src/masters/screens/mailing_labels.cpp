// Address labels and bulk-mail sheets for customers, and the window in which their list is reviewed.
#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "masters/rules/mailing.h"
#include "reports/screens/report_screen.h"
#include "schema/repair/orders.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

const auto& customer = st::ctm;
const auto& label = mailingLabel;

// The hint tells the user the size of the paper. The flag isLabels decides in print which way the
// report is sent out.
struct Paper {
    const char *caption, *layout, *hint;
    bool isLabels = true;
};

// The position in this array is the value of m_paper, as the captions are offered in the same
// order. A new paper needs only a new entry here.
constexpr Paper papers[] = {
    {"連續標籤紙", "lplabelt", "1排(10.10*3.8)cm, 版面配置(10.10*3.8)cm"},
    {"A4 標籤紙", "lplabelc", "2排(10*3.8cm,前留1.8cm), 版面配置(A4)"},
    {"自定標籤", "lplabelm", "1排(11*7.7)cm, 版面配置(11*7.7)cm"},
    {"制式標籤", "lplabelm1", "1排(11*7.4)cm, 版面配置(11*7.4)cm"},
    {"大宗郵件", "rppost", "A4", false},
};

// Shows the chosen addressees in a grid before they are printed. The dialog holds its own rows,
// which the caller reads from the public member after run. The empty default set allows it to be
// opened with nothing but an Opening, as the registry does.
class plabbroc : public Dialog {
public:
    explicit plabbroc(const Opening& opening, RowSet listed = RowSet(label))
        : Dialog(opening, "客戶標籤列印"), addressees(std::move(listed))
    {
        // A code typed as c00001 becomes C00001.
        const auto capitals = [](Row& row) { row.set(label.ctmno, row[label.ctmno].toUpper()); };
        setPreferredSize(1040, 560);
        setDialog(make<LineGrid>(addressees, Inputs{field(label.ctmno, "客 戶 代 號").check(capitals),
                                                    {label.ctmname, "客 戶 名 稱"},
                                                    {label.credit, "列印次數"},
                                                    {label.addressc, "地 址"},
                                                    {label.attention, "連絡人"}}));
    }

    RowSet addressees;
};

// Prints labels or a bulk-mail sheet for the customers that the first group selects. The rows pass
// from selected through the review to reportOf, which adds layout, order and company details
// according to the second group.
class plabelc : public ReportScreen {
public:
    explicit plabelc(const Opening& opening) : ReportScreen(opening, "客戶郵寄標籤列印")
    {
        setReports(Stack{selectionGroup(), formatGroup()}, [this](const Emit& put) { print(put); },
                   {.converts = false});
    }

private:
    Element selectionGroup()
    {
        return Group{
            "列印對象",
            range(m_codes, "客戶代號 從", "seekctm", customer.ctmno),
            field(m_addressText, "地        址 從").like(customer.addressc).chinese(),
            range(m_postcodes, "郵遞區號 從",
                  [](Input& box) { box.like(customer.areano).suffix("(空白表全部)"); }),
            field(m_onlyWithOrders, "交易客戶").onChange([this] { requireOrders(); }),
            range(m_period, "銷貨期間 從",
                  [this](Input& box) { box.enabledWhen([this] { return m_onlyWithOrders; }); }),
        };
    }

    Element formatGroup()
    {
        QStringList captions;
        for (const Paper& paper : papers)
            captions << paper.caption;
        // The options are stored as positions counted from 0. The addresses must keep the order of
        // the array in selected, and the sort orders that of the columns in reportOf.
        return Group{
            "標籤",
            field(m_address, "地址選擇").options({"公司地址", "發票地址", "送貨一", "送貨二", "送貨三"}, 0),
            field(m_order, "排序方式").options({"客戶代號", "客戶名稱", "地址", "郵遞區號"}, 0),
            field(m_paper, "紙張格式").options(captions, 0),
            shown("紙張尺寸", [this] { return QString(papers[m_paper].hint); }).chars(44),
        };
    }

    // Takes the tick back, with a message, when there is not a single order in the store.
    void requireOrders()
    {
        if (m_onlyWithOrders && !store().exists(from(rv::outrv))) {
            m_onlyWithOrders = false;
            msgbox("W無銷貨資料,無法選取此功能");
        }
    }

    RowSet selected() const
    {
        // Indexed by m_address, so 0 is the company address, 1 the invoice address and 2 to 4 the
        // delivery addresses.
        const TextField* addresses[] = {&customer.addressc, &customer.addressr, &customer.addresss,
                                        &customer.addresss2, &customer.addresss3};
        MailingSelection selection{m_codes.xbeginno, m_codes.xendno, m_addressText, m_postcodes.xbeginno,
                                   m_postcodes.xendno};
        // The period is handed over only with the tick; otherwise customers are chosen without
        // regard to orders.
        if (m_onlyWithOrders)
            selection.ordered = {m_period.xbeginno, m_period.xendno};
        // Calls the function of the mailing rules, not the member of the same name in plabbroc.
        return addressees(store(), selection, *addresses[m_address]);
    }

    Report reportOf(const RowSet& listed) const
    {
        // Indexed by m_order, so 3 sorts by postcode.
        const Columns orders{label.ctmno, label.ctmname, label.addressc, label.areano};
        const Settings& company = settings();
        return {papers[m_paper].layout,
                labelsFor(listed, orders[m_order]),
                {{"xTitle", company._xTitle},
                 {"xEtitle", company._xEtitle},
                 {"xAddress", company._xAddress},
                 {"xEaddress1", company._xEaddress1},
                 {"xEaddress2", company._xEaddress2},
                 {"xTel", company._xTel},
                 {"xFax", company._xFax},
                 {"xMail", company._xMail}}};
    }

    void print(const Emit& put)
    {
        // A sample takes the selection as it is and skips the review, so no dialog opens.
        if (isSampling())
            return put(reportOf(selected()));
        // Leaving the review without confirming it prints nothing.
        plabbroc review(child("plabbroc"), selected());
        if (!review.run())
            return;
        // Built from the reviewed rows and not from a second selection, so the user's changes
        // count. The emptiness test looks at the finished report, because labelsFor has the last
        // word on its rows.
        const Report report = reportOf(review.addressees);
        if (report.rows.isEmpty())
            return;
        // Labels are chosen in the review, so a page range does not apply to them.
        papers[m_paper].isLabels ? void(xReport2(opening(), output(), report)) : put(report);
    }

    // The codes and the period start with ranges taken from the store, while the postcodes start
    // with a default range.
    Range<QString> m_codes = Range<QString>::of(store(), customer.ctmno);
    QString m_addressText;
    Range<QString> m_postcodes;
    bool m_onlyWithOrders = false;
    Range<Date> m_period = Range<Date>::of(store(), rv::outrv.tradedate);
    int m_address = 0;
    int m_order = 0;
    int m_paper = 0;
};

} // namespace

// Only the report screen has a rights key; the review is registered without one.
WORKSHOP_SCREENS(masters_mailing_labels)
{
    registry.add<plabelc>("plabelc", RightsKey{2, 5});
    registry.add<plabbroc>("plabbroc");
}

} // namespace workshop

// The prints of a posted batch: every voucher of the batch on the screen, each an output of its own, on the
// ledger's voucher layouts.
#include "framework/registry.h"
#include "posting/rules/batch_print.h"
#include "reports/screens/report_screen.h"

namespace workshop {
namespace posting {
namespace {

struct BatchPrintMember {
    const PostingKind& kind;
    const char* caption;
};

class BatchPrint : public ReportScreen {
public:
    // The batch number arrives as the value of the opening. Kind and number are set before
    // setReports receives the box and the callback that read them.
    BatchPrint(const Opening& opening, const BatchPrintMember& member)
        : ReportScreen(opening, member.caption), m_kind(member.kind), m_tranno(opening.value)
    {
        // The batch is the one that the posting screen shows; the box only says which that is.
        setReports(Group{"", field(m_tranno, "轉帳單號").like(m_kind.batch.tranno).readOnly()},
                   [this](const Emit& put) {
                       // The criteria come from the settings once per run, and in the loop just
                       // the voucher number changes, so all vouchers of the batch share the same
                       // form and layout.
                       ledger::VoucherPrintCriteria criteria = batchVoucherCriteria(settings());
                       // One report is put out for each voucher number. A batch without vouchers
                       // gives no output at all.
                       for (const QString& number : batchVouchers(store(), m_kind, m_tranno)) {
                           criteria.accno = number;
                           Listed listed = ledger::voucherPrint(store(), criteria);
                           Variables variables = std::move(listed.variables);
                           // The variables of the listing are moved out first and then joined by
                           // those of the criteria, which by now carry this voucher's number.
                           variables.merge(variablesOf(ledger::VoucherPrintCriteria::variables(), criteria));
                           put(Report{.layout = ledger::voucherLayout(criteria.form),
                                      .rows = std::move(listed.rows),
                                      .variables = std::move(variables)});
                       }
                   },
                   {.otherLayouts = {"rpaccform", "rpaccfmta5"}, .adjusts = false});
    }

private:
    const PostingKind& m_kind;
    QString m_tranno;
};

const BatchPrintMember salesPrint{salesPosting, "銷貨資料轉帳傳票列印"};
const BatchPrintMember salesReturnPrint{salesReturnPosting, "應付轉帳列印視窗"};
const BatchPrintMember receiptPrint{receiptPosting, "應收沖帳轉帳傳票列印"};
const BatchPrintMember purchasePrint{purchasePosting, "進貨轉帳列印視窗"};
const BatchPrintMember purchaseReturnPrint{purchaseReturnPosting, "進貨退出資料轉帳傳票列印"};
const BatchPrintMember paymentPrint{paymentPosting, "應付轉帳列印視窗"};

} // namespace
} // namespace posting

WORKSHOP_SCREENS(posting_batch_prints)
{
    using namespace posting;
    // These names are the ones that the posting screens give as their print window, so they have
    // to be changed together.
    const std::vector<std::pair<const char*, const BatchPrintMember*>> members{
        {"poutpacc", &salesPrint},   {"poutbacc", &salesReturnPrint},    {"pcashiacc", &receiptPrint},
        {"pinpacc", &purchasePrint}, {"pinpbacc", &purchaseReturnPrint}, {"pcashoacc", &paymentPrint}};
    // The pointer is captured by value. The vector is gone once registration ends, but the
    // constants it points to remain.
    for (const auto& [name, member] : members)
        registry.add(name, [member](const Opening& opening) -> std::unique_ptr<Screen> {
            return std::make_unique<BatchPrint>(opening, *member);
        });
}

} // namespace workshop

/*
 * Lets the person fetch many parts into a grid, tick some and take them over into a document. A
 * BatchPicker describes one such window; calling it opens a BatchWindow, whose fetch() fills the
 * candidates from the parts file or from the customer's earlier lines. When the window is
 * accepted, the ticked candidates are returned to the opener, which puts them into its document
 * itself.
 */
#include "parts/screens/batch_picker.h"

#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "schema/repair/orders.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

Inputs columnsOf(const BatchPicker& picker)
{
    const auto& row = batchCandidate;
    return {field(row.chktype, "選擇").tick(),
            field(row.goodno, "貨品代號").readOnly(),
            field(row.goodname, "貨品名稱").readOnly(),
            field(row.quantity, "目前庫存").quantity().readOnly(),
            field(row.tradeqty, picker.quantityCaption).quantity().shownIf(picker.quantityCaption),
            field(row.unit, "單位"),
            field(row.listprice, "標準售價").price()};
}

/// The Opening's value is the customer.
class BatchWindow : public Dialog {
public:
    // The window keeps a reference to the picker's history, so the picker must outlive it. The
    // grid shows the candidates themselves, which are declared before it and so exist when it is
    // made.
    BatchWindow(const Opening& opening, const BatchPicker& picker)
        : Dialog(opening, "貨品基本檔整批代入"), m_history(picker.history),
          m_grid(make<LineGrid>(candidates, columnsOf(picker), LineGrid::Fixed))
    {
        m_dates.xbeginno = m_dates.xendno = Date(installation().platform.now().date());
        Elements criteria{range(m_codes, "貨品代號從", "seekgood", st::goods.goodno)};
        if (m_history) {
            // The options stand in the order of Source, whose values start at 1. Only a picker
            // with a history shows this choice and the range of dates.
            criteria.insert(criteria.begin(),
                            field(m_source, "資料選擇方式").options({"貨品基本檔", m_history->caption}));
            criteria.push_back(range(m_dates, m_history->datesCaption));
        }
        setPreferredSize(860, 580);
        setDialog(Stack{Group("", criteria),
                        Across{button("資料代入", [this] { fetch(); }).icon("import").key('I').primary(),
                               note(QString("代入後，以空白鍵或滑鼠勾選貨品") +
                                    (picker.quantityCaption ? "，並輸入數量" : ""))},
                        m_grid});
    }

    // Public because the picker reads the ticks from here after the window has run.
    RowSet candidates{batchCandidate};

private:
    enum Source { PartsMaster = 1, EarlierLines };

    void fetch()
    {
        // m_source can leave its first value only through the field that a history brings, so
        // m_history is filled whenever this branch runs.
        if (m_source == EarlierLines) {
            const CustomerLine& lines = m_history->lines;
            const Condition wanted = lines.ctmno == opening().value && m_dates.covers(lines.tradedate) &&
                                     m_codes.covers(lines.goodno);
            offerPartsOnLines(store(), lines, wanted, m_history->listsDeletedParts, candidates);
        } else {
            offerParts(store(), m_codes.xbeginno, m_codes.xendno, candidates);
        }
        // The rows were changed behind the grid, which has to show them anew before the cursor
        // goes to the first one.
        refresh();
        if (!candidates.isEmpty() && focus(m_grid))
            m_grid.goTo(0, 0);
    }

    const std::optional<BatchPicker::History>& m_history;
    LineGrid& m_grid;
    int m_source = PartsMaster;
    Range<QString> m_codes = Range<QString>::of(store(), st::goods.goodno);
    Range<Date> m_dates;
};

} // namespace

// Only the first two have a history; the others offer the parts file alone and make no use of a
// customer. Parts that have been deleted are listed only from the repair lines.
const BatchPicker orvgoodadd{"orvgoodadd", "本次出貨數", {{rv::orvitem, "進廠維修檔", "進廠日期從", true}}};
const BatchPicker opgoodadd{"opgoodadd", "本次出貨數", {{st::opitem, "銷貨資料檔", "銷貨日期從"}}};
const BatchPicker qtgoodadd{"qtgoodadd", "本次報價數"};
const BatchPicker pogoodadd{"pogoodadd", "本次請購數"};
const BatchPicker ipgoodadd{"ipgoodadd", "本次進貨數"};

std::optional<std::vector<PickedPart>> BatchPicker::operator()(Screen& opener, const QString& ctmno) const
{
    if (!opener.isEditing())
        return std::nullopt;
    BatchWindow window(opener.child(name, ctmno), *this);
    // An accepted window with candidates but no ticks gives an empty list, which differs from the
    // nothing returned after a cancelled window or an empty grid.
    if (window.run() && !window.candidates.isEmpty())
        return tickedParts(opener.store(), window.candidates);
    opener.msgbox("S 無資料代入");
    return std::nullopt;
}

// Builds the window without asking whether a document is being edited, and leaves running it to
// the caller.
std::unique_ptr<Screen> BatchPicker::make(const Opening& opening) const
{
    return std::make_unique<BatchWindow>(opening, *this);
}

WORKSHOP_SCREENS(parts_batch_picker)
{
    registry.declare(orvgoodadd, opgoodadd, qtgoodadd, pogoodadd, ipgoodadd);
}

} // namespace workshop

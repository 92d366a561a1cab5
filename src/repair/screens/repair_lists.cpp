// The search windows and lists that find a repair order or an estimate.
#include "common/options/repair.h"
#include "framework/browse_list.h"
#include "framework/registry.h"
#include "repair/rules/lookups.h"
#include "repair/rules/payment.h"
#include "repair/rules/search.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"

namespace workshop {
namespace {

using rv::ctmr;
using rv::outrv;
using rv::quotrv;

/// "進廠" or "估價" leads the captions of a document's number, date and time.
struct Listed {
    // A reference to the table's own header, which the lambdas below bind directly. Columns and
    // sources made here therefore do not depend on this object's lifetime.
    const RepairHeader& header;
    const char* word;

    QString caption(const char* rest) const { return QString(word) + rest; }
    Input purpose(const char* caption) const { return field(header.rvdest, caption).chars(20); }
    Input kindOfWork(const char* caption) const { return field(header.rvkindno, caption).chars(10); }

    // The owner's name is worked out for each row from its plate and owner code, so a source used
    // with this column must carry both `carno` and `ctmno`.
    Input owner() const
    {
        return shown("車主名稱", [&header = header](Installation& installation, const Row& row) {
            return getctmname(installation.store, row[header.carno], row[header.ctmno], st::ctm.ctmname);
        });
    }
    /// The columns that every list begins with, and then the others.
    Inputs columns(Input owner, const char* total, const Inputs& others) const
    {
        // The caller passes the owner column because some lists compute the name and others read
        // it from the row. Further columns follow the amount in the order given.
        Inputs all{field(header.tradeno, caption("單號")),
                   field(header.tradedate, caption("日期")),
                   field(header.intime, caption("時間")).chars(8),
                   field(header.carno, "車牌號碼"),
                   owner.chars(14),
                   field(header.tamount, total).amount()};
        all.insert(all.end(), others.begin(), others.end());
        return all;
    }
    Inputs seekColumns() const
    {
        return columns(owner(), "應收帳款", {purpose("保養目地"), kindOfWork("保養類別")});
    }
    // Reads the owner's name straight from `ctmr.ctmname`, so the source must supply that column,
    // as `all()` is expected to. The two checkout columns are parameters because orders and
    // estimates keep them in different fields.
    Inputs foundColumns(const Input& outDate, const Input& outTime) const
    {
        return columns({ctmr.ctmname, "車主名稱"}, "應收帳款",
                       {purpose("保養目的"), kindOfWork("保養類別"), outDate, outTime});
    }
    ListSource all() const
    {
        // The text handed in is ignored: the list is the same whatever it says.
        return [&header = header](const QString&) { return repairList(header); };
    }
};

// These two must stand above the lists. Constants at namespace level in one source file are
// initialised from top to bottom, and the lists call methods of these objects while they are being
// built.
const Listed orders{outrv, "進廠"};
const Listed estimates{quotrv, "估價"};

// Rows come from `rv::outrv_sv` rather than `repairList`, so the owner's name is computed by
// `owner()` and not read from a joined column.
const PickList seekoutrv{
    .name = "seekoutrv",
    .caption = "進廠維修單查詢視窗",
    .source = rv::outrv_sv,
    .columns = orders.seekColumns(),
};

const PickList seekquotrv{
    .name = "seekquotrv",
    .caption = "估價單查詢視窗",
    .source = rv::quotrv_sv,
    .columns = estimates.seekColumns(),
};

// Serves both as a list in its own right and as the one in which `outrvsfmt` shows what it has
// found.
const PickList lookoutrv{
    .name = "lookoutrv",
    .caption = "進廠維修單據查詢視窗",
    .source = orders.all(),
    .columns = orders.foundColumns({outrv.foutdate, "出廠日期"}, {outrv.fouttime, "出廠時間"}),
};

const PickList lookquotrv{
    .name = "lookquotrv",
    .caption = "估價單據查詢視窗",
    .source = estimates.all(),
    .columns = estimates.foundColumns({quotrv.poutdate, "預計出廠日期"}, {quotrv.pouttime, "預計出廠時間"}),
};

// The way of payment is no column of the order: `getpayment` works it out from the order number
// for the row being shown.
QString howPaid(Installation& installation, const Row& order)
{
    return getpayment(installation, order[outrv.tradeno]);
}

// The owner column is computed, but sorting by owner uses `ctmr.ctmname`, which the rows of
// `repairList` have to bring along. The list opens at its end or its beginning according to the
// option named last.
const BrowseList lookoutrvbrs{
    .name = "lookoutrvbrs",
    .caption = "車輛進廠資料瀏覽",
    .source = orders.all(),
    .columns = orders.columns(orders.owner(), "應收金額",
                              {shown("結帳方式", howPaid).chars(10),
                               {outrv.recpno, "發票號碼"},
                               {outrv.foutdate, "出廠日期"},
                               orders.kindOfWork("維修類別"),
                               field(outrv.fouttime, "出廠時間").chars(8),
                               orders.purpose("保養目的").chars(14)}),
    .sorts = {{"進廠單號", outrv.tradeno},
              {"進廠日期", outrv.tradedate},
              {"車牌號碼", outrv.carno},
              {"車主名稱", ctmr.ctmname, "車主名稱"},
              {"出廠日期", outrv.foutdate}},
    .startsAtEnd = option::orderListStartsAtEnd,
};

// Differs from the order list in having no payment or invoice column, no sort by checkout date and
// no option for starting at the end.
const BrowseList lookquotrvbrs{
    .name = "lookquotrvbrs",
    .caption = "車輛估價資料瀏覽",
    .source = estimates.all(),
    .columns = estimates.columns(estimates.owner(), "應收金額",
                                 {estimates.purpose("保養目的"),
                                  {quotrv.poutdate, "預計出廠日"},
                                  estimates.kindOfWork("維修類別"),
                                  {quotrv.pouttime, "預計出廠時間"}}),
    .sorts = {{"估價單號", quotrv.tradeno},
              {"估價日期", quotrv.tradedate},
              {"車牌號碼", quotrv.carno},
              {"車主名稱", ctmr.ctmname, "車主名稱"}},
};

/// Hands back the number that was typed, or else the one chosen among those that the other boxes find.
class RepairSearchWindow : public Dialog {
protected:
    // Keeps references to `listed` and `found`, so both must outlive the window; the derived
    // windows pass constants. No form is set here: each derived constructor builds its own from
    // the box methods.
    RepairSearchWindow(const Opening& opening, const QString& caption, const Listed& listed,
                       const PickList& found)
        : Dialog(opening, caption), m_listed(listed), m_found(found)
    {
        // Presets the end of the date range alone. The start keeps whatever RepairSearch gives it.
        m_search.last = installation().today;
        setPreferredSize(480, 0);
    }

    Input numberBox()
    {
        return field(m_number, m_listed.caption("單號")).like(m_listed.header.tradeno).onType([] {});
    }
    Input plateBox()
    {
        return withoutNumber(
            field(m_search.plate, "車牌號碼").like(ctmr.carno).lookup("seekctmr", ctmr.carno));
    }
    Input ownerBox() { return field(m_search.partOfOwnerName, "車主名稱").width(60).chinese(); }
    Input dateBoxes()
    {
        return withoutNumber(field(m_search.first, m_listed.caption("日期 從")))
            .then(withoutNumber(field(m_search.last, "至")));
    }

    /// Shows the plate, owner and date of the document with the typed number. False when there is none.
    bool showNumbered()
    {
        // A blank number counts as success: there is nothing to warn about, and the other boxes
        // keep their contents. After a number has been cleared, the search therefore goes on from
        // the values last shown.
        if (isBlank(m_number))
            return true;
        const RepairHeader& header = m_listed.header;
        // The same query that fills the lists, narrowed to one number, so the row also carries the
        // owner's name for the box.
        const auto found = store().first(repairList(header).where(header.tradeno == m_number));
        m_search.plate = found ? (*found)[header.carno] : QString();
        m_search.partOfOwnerName = found ? (*found)[ctmr.ctmname] : QString();
        // Both ends get the document's date: one dated 5 March shows as 5 March to 5 March. When
        // nothing is found, both become an empty date and the plate and owner are blanked, so no
        // details of an earlier number remain on show.
        m_search.first = m_search.last = found ? (*found)[header.tradedate] : Date();
        return found.has_value();
    }

    RepairSearch m_search;

private:
    // Plate and dates can be edited while the number is blank. With a number present they merely
    // show that document, since `confirm()` then does not read the search.
    Input withoutNumber(Input box)
    {
        return box.enabledWhen([this] { return isBlank(m_number); });
    }

    void confirm() override
    {
        // A typed number is taken as it stands, without opening a list. With a blank number, the
        // other boxes become a query and the user picks from its results.
        const auto number =
            isBlank(m_number) ? m_found.pick(*this, m_search.among(m_listed.header)) : m_number;
        // Leaving the list without a choice gives no number, and that closes the window as
        // rejected, just as a blank choice does. The caller therefore never receives a blank
        // number through `finish`.
        number && !isBlank(*number) ? finish(*number) : reject();
    }

    const Listed& m_listed;
    const PickList& m_found;
    QString m_number;
};

// Searches orders. It drops the result of `showNumbered()`, so an unknown number blanks the other
// boxes without a message.
class outrvsfmt : public RepairSearchWindow {
public:
    explicit outrvsfmt(const Opening& opening)
        : RepairSearchWindow(opening, "車輛進廠查詢處理", orders, lookoutrv)
    {
        // The tick stands before the plate, which refuses a partial one until it has been ticked.
        setDialog(Group{
            "",
            numberBox().lookup("seekoutrv", outrv.tradeno).onChange([this] { showNumbered(); }),
            field(m_search.plateIsPartial, "模糊查詢").onChange([this] { m_anyPlatePasses = true; }),
            plateBox().acceptsUnknownWhen([this] { return m_anyPlatePasses; }),
            ownerBox(),
            dateBoxes(),
            field(m_search.onlyStillHere, "未出廠明細"),
        });
    }

private:
    // Set by the first change of the tick and never reset while the window is open, so removing
    // the tick does not make the plate box strict again. The search itself follows
    // `plateIsPartial`.
    bool m_anyPlatePasses = false;
};

// Searches estimates. Unlike the order window it warns when the typed number is unknown, and it
// offers neither partial plates nor a filter on vehicles still in the workshop.
class quotrvsfmt : public RepairSearchWindow {
public:
    explicit quotrvsfmt(const Opening& opening)
        : RepairSearchWindow(opening, "車輛估價查詢處理", estimates, lookquotrv)
    {
        // The boxes are blanked inside `showNumbered()` before the message appears, so the user
        // reads the warning beside empty boxes.
        const auto showOrWarn = [this] {
            if (!showNumbered())
                msgbox("W此資料不在檔內");
        };
        setDialog(Group{"", numberBox().lookup("seekquotrv").onChange(showOrWarn), plateBox(), dateBoxes(),
                        ownerBox()});
    }
};

} // namespace

WORKSHOP_SCREENS(repair_repair_lists)
{
    registry.add<outrvsfmt>("outrvsfmt");
    registry.add<quotrvsfmt>("quotrvsfmt");
    registry.declare(seekoutrv, seekquotrv, lookoutrv, lookquotrv, lookoutrvbrs, lookquotrvbrs);
}

} // namespace workshop

// `items`: the chart of accounts, edited a range at a time, and `additems`, which adds one account.
#include "framework/bar.h"
#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/range.h"
#include "framework/registry.h"
#include "framework/search_window.h"

#include "ledger/rules/chart.h"
#include "schema/ledger/accounts.h"

namespace workshop {
namespace {

using ga::items;
using ga::kind;

const PickList lookitems{.name = "lookitems",
                         .caption = "會計科目資料瀏覽視窗",
                         .source = items,
                         .columns = {{items.itemno, "科目代號"}, {items.itemname, "科目名稱"}}};

// The search takes the beginning of a code and shows its matches in lookitems. The items screen
// opens this window by its name.
const SearchWindow itemsfmt{.name = "itemsfmt",
                            .caption = "科目代號查詢視窗",
                            .criteria = {beginningWith(field(items.itemno, "科目代號").lookup("seekitem"))},
                            .list = lookitems,
                            .nothingFound = "S無此查詢資料"};

// Browsing shows the whole chart, while editing narrows it to a range asked for first. Both put
// their rows into m_rows, which the grid and the two totals below it read, so a change of rows
// needs a refresh to show.
class items_ : public Screen {
public:
    explicit items_(const Opening& opening)
        : Screen(opening, "科目基本資料管理系統"), m_rows(ledger::chartRange(store(), whole())),
          m_grid(make<LineGrid>(m_rows,
                                Inputs{field(items.itemno, "科目代號").chars(9).onLeave([](Row& row) {
                                           // A new account takes its kind from its code.
                                           if (row[items.kindno].trimmed().isEmpty())
                                               row.set(items.kindno, row[items.itemno].left(2));
                                       }),
                                       field(items.itemname, "   科     目     名     稱").chars(20),
                                       field(items.short_, "+/-")
                                           .chars(3)
                                           .tip("請以 - 表示貸方科目,+ 或空白表示借方科目")
                                           .onLeave([this](Row& row) {
                                               // Only +, - or blank may stay. Another mark is
                                               // reported and then emptied, which makes the account
                                               // a debit one.
                                               const QString side = row[items.short_].trimmed();
                                               if (!side.isEmpty() && side != "+" && side != "-") {
                                                   msgbox("S請以 + 或空白表示借方科目,以 - 表示貸方科目");
                                                   row.set(items.short_, QString());
                                               }
                                           }),
                                       field(items.kindno, "類別").chars(4).lookup("seekkind", kind.kindno),
                                       nameOf(items.kindno, kind.kindno, kind.kindname, "類別名稱").chars(10),
                                       field(items.remaina, "借方期初餘額").amount(),
                                       field(items.remainb, "貸方期初餘額").amount()}))
    {
        const auto standard = [this](BarButton which, std::function<void()> action) {
            return barButton(installation(), which, std::move(action));
        };
        setPreferredSize(900, 560);
        setBand("CH20");
        setBar(
            {{standard(BarButton::Query, [this] { find(); }), standard(BarButton::Edit, [this] { edit(); }),
              button("新增", [this] { addOne(); }).icon("add").key('A').whileBrowsing()},
             {standard(BarButton::Save, [this] { save(); }), standard(BarButton::Undo, [this] { reload(); })},
             {standard(BarButton::Print, [this] { open("pitems"); }),
              standard(BarButton::Close, [this] { dismiss(); })}});
        setForm(
            Stack{m_grid, Across{shown("借方餘額", [this] { return m_rows.sum(items.remaina); }).amount(),
                                 shown("貸方餘額", [this] { return m_rows.sum(items.remainb); }).amount()}});
    }

private:
    // The upper bound is eight of the highest QChar, meant to lie above every code, so the range
    // takes in the whole chart.
    Range<QString> whole() const { return {QString(), QString(8, QChar(0xFFFF))}; }

    // Reads the chart again from the store, so edits not yet saved are lost. That is what Undo
    // relies on, and it also widens the view from an edited range back to the whole chart.
    void reload()
    {
        setMode(Mode::Browse);
        m_rows = ledger::chartRange(store(), whole());
        refresh();
    }

    /// The whole chart, on the first account that begins with what the query window hands back.
    void find()
    {
        reload();
        const auto chosen = open("itemsfmt");
        // When the window hands back nothing, or a text that begins with NOSHOW, the reloaded
        // chart stays without a jump.
        if (!chosen || chosen->startsWith("NOSHOW"))
            return;
        const QString typed = chosen->trimmed();
        // The first row that matches wins: 12 stops at the first code beginning with 12. An empty
        // text matches the first row, and a text without a match ends there too.
        for (int row = 0; row < m_rows.size(); ++row)
            if (m_rows[row][items.itemno].startsWith(typed)) {
                m_grid.goTo(row, 0);
                return;
            }
        if (!m_rows.isEmpty())
            m_grid.goTo(0, 0);
    }

    void edit()
    {
        Range<QString> codes = Range<QString>::of(store(), items.itemno);
        // Cancelled, the screen stays in browse mode with the rows it had.
        if (!ask(child("itemsqry"), "請選擇欲查詢之科目代號",
                 Group{"", range(codes, "科目代號 從", "seekitem", items.itemno)}))
            return;
        // Only a range blank at both ends is turned away; one end alone goes on to chartRange.
        if (codes.xbeginno.trimmed().isEmpty() && codes.xendno.trimmed().isEmpty()) {
            msgbox("W請選擇欲查詢或修改之科目代號!");
            return;
        }
        // Kept for save, which has to read the same range again. It is set only once the range is
        // accepted.
        m_range = codes;
        m_rows = ledger::chartRange(store(), codes);
        setMode(Mode::Edit);
        refresh();
    }

    void save()
    {
        msgbox("C科目重複檢查--->餘額借貸檢查--->科目資料回存中!");
        // If this throws, the lines below do not run: the screen stays in edit mode with the rows
        // as typed, ready to be corrected.
        ledger::saveChartRange(store(), m_rows);
        // The grid keeps the range that was saved.
        setMode(Mode::Browse);
        // Reading again shows what was stored. An account whose code was changed to one outside
        // the range drops out of view until the next reload.
        m_rows = ledger::chartRange(store(), m_range);
        refresh();
    }

    void addOne()
    {
        // The dialog writes straight to the store and may add several accounts before it closes,
        // so the chart is read again whatever it returns.
        open("additems");
        reload();
    }

    void dismiss() override
    {
        // Closing does nothing during an edit; the user has to save or undo first.
        if (isEditing())
            return;
        accept();
    }

    Range<QString> m_range;
    RowSet m_rows;
    // Built on m_rows, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    LineGrid& m_grid;
};

/// `additems`: one account at a time, with no opening balance.
class additems : public Dialog {
public:
    explicit additems(const Opening& opening) : Dialog(opening, "新增會計科目視窗")
    {
        // The code field offers the existing accounts for lookup, yet has to accept an unknown
        // code, because a new account is not in items.
        setDialog(
            Group{"", field(m_code, "科目代號").like(items.itemno).lookup("seekitem").acceptsUnknownWhen([] {
                      return true;
                  }),
                  field(m_name, "科目名稱").like(items.itemname), field(m_side, "+/-").like(items.short_),
                  field(m_kind, "類別代號")
                      .like(items.kindno)
                      .choices(kind.kindno, kind.kindname)
                      .then(shown("", [this] { return kindName(); }).chars(14).named("類別名稱"))});
    }

private:
    void confirm() override
    {
        // If this throws, the four fields keep what was typed and the dialog stays open.
        ledger::addAccount(store(), m_code, m_name, m_side, m_kind);
        if (!installation().confirms("Y存檔完成,是否繼續新增?")) {
            accept();
            return;
        }
        // On yes, the fields are emptied for the next account. The focus goes by caption, so the
        // text must equal the one given to the code field in the constructor.
        m_code = m_name = m_side = m_kind = QString();
        refresh();
        focus("科目代號");
    }

    // Looks the name up from the kind typed at that moment; an unknown or blank kind without a
    // record shows an empty name.
    QString kindName() const
    {
        const auto found = store().first(from(kind).where(kind.kindno == m_kind));
        return found ? QString((*found)[kind.kindname]) : QString();
    }

    QString m_code, m_name, m_side, m_kind;
};

} // namespace

WORKSHOP_SCREENS(ledger_chart_screens)
{
    registry.declare(lookitems, itemsfmt);
    // The names given here are the ones that open uses, as addOne does with additems. Only the
    // chart itself is registered with a rights key.
    registry.add<items_>("items", RightsKey{4, 1});
    registry.add<additems>("additems");
}

} // namespace workshop

// The two dashboards of what is still open, to-dos and telephone messages, and the windows in which one of
// them is handled and closed.
#include "framework/calendar.h"
#include "framework/dialog.h"
#include "framework/list_grid.h"
#include "framework/registry.h"
#include "schema/service/messages.h"
#include "schema/service/todos.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "service/rules/dashboard.h"
#include "service/rules/todo.h"
#include "service/screens/service_lists.h"

namespace workshop {
namespace {

// Two list screens, one over to-dos and one over telephone messages, share the Dashboard class and
// differ by the DashboardKind constant each is given. Choosing a row copies it into the matching
// edit window, newwkmsg or newsvevent, which runs as a dialog and saves the copy when confirmed;
// the dashboard then runs its query again. Both edit windows take their footer buttons, the
// refusal of a new row and the save from EditWindow. The registrations at the end tie screens and
// windows to the names they are opened by.
const auto& todo = cr::wkmsg;
const auto& message = cr::svevent;
const auto& sales = st::sales;

// The code box is followed by the name found for that code in `sales`, so the user sees whom a
// number belongs to.
Input salesperson(const Code& code, const QString& caption)
{
    return field(code, caption)
        .lookup("seeksales", sales.salesno)
        .then(nameOf(code, sales.salesno, sales.salesname).chars(10));
}

Input openingText(const Memo& memo, const QString& caption)
{
    // Trims before cutting, so leading blanks do not use up the 100 characters: a memo of 250
    // gives its first 100, in a column 30 wide. The lambda keeps a reference to the field, which
    // must outlive the input, as the schema's fields passed in below do.
    return shown(caption, [&memo](const Row& row) { return row[memo].trimmed().left(100); }).chars(30);
}

/// Fills a blank time with the clock's as it is entered.
Input clock(const Code& column, const QString& caption)
{
    // A box that already holds a time is left as it is. The column is captured by reference, so
    // callers must pass one that outlives the input.
    return field(column, caption).chars(8).onEnter([&column](Row& row) {
        if (isBlank(row[column]))
            row.set(column, clockTime(QTime::currentTime()));
    });
}

/// Works on a copy of the dashboard's row; the save writes what changed in it to that stored row.
class EditWindow : public Dialog {
public:
    EditWindow(const Opening& opening, const QString& caption, Row row)
        : Dialog(opening, caption), m_row(std::move(row))
    {
        // Done in the constructor's body because the Dialog base is built before m_row exists.
        bindRow(m_row);
    }

protected:
    /// Only 存檔 and 取消 close it: neither Escape nor the title bar does.
    void setWindow(const Element& form, std::vector<Button> others = {})
    {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        setForm(form);
        setFooter(others,
                  {button("存檔", [this] { confirm(); })
                       .named("Command1")
                       .icon("ok")
                       .functionKey(Qt::Key_F3)
                       .primary(),
                   button("取消", [this] { reject(); }).named("Command2").icon("cancel").unchecked()});
    }
    // Does nothing on purpose, so a request to dismiss the window cannot drop what was typed. The
    // ways out are reject() behind 取消 and accept() at the end of confirm().
    void dismiss() override {}

    void confirm() override
    {
        // A new row is refused before anything is written: these windows change stored rows and
        // add none. The throw also skips accept().
        if (m_row.isNew())
            throw Refusal("S 沒有可處理的資料");
        // The save has to come first. If it throws, neither the message of success nor accept() is
        // reached.
        saveEdited(store(), m_row);
        msgbox("S 處理完成");
        accept();
    }

    // The window's own copy. The boxes are bound to it, the subclasses' handlers write into it,
    // and nothing in it is stored before confirm().
    Row m_row;
};

// The to-do's number and its creation date and time identify it and are read-only; the rest can be
// edited. Ticking 已結案 runs no handler here, unlike in newsvevent: the closing date and time are
// filled through their own boxes.
class newwkmsg : public EditWindow {
public:
    newwkmsg(const Opening& opening, Row row) : EditWindow(opening, "待辦事項建立系統", std::move(row))
    {
        setPreferredSize(900, 0);
        setWindow(Across{
            Stack{Group{"待辦事項", field(todo.tradeno, "待辦單號").readOnly(),
                        Across{field(todo.tradedate, "建檔日期").readOnly(),
                               field(todo.tradetime, "建檔時間").readOnly()},
                        field(todo.wksub, "待辦主旨"), field(todo.kindno, "待辦類別"),
                        field(todo.msgtype, "處理狀況"),
                        field(todo.wkmemo, "待辦內容").memo(3).phrases("待辦內容"),
                        field(todo.ntflister, "通知人員").memo(2).phrases("通知人員"),
                        field(todo.keepmemo, "處理說明").memo(3).phrases("處理說明"),
                        field(todo.okmemo, "結案說明").memo(2).phrases("結案說明")}}
                .stretch(3),
            Stack{
                Group{"處理", field(todo.impmark, "急迫度").between(0, 9).suffix("(0~9)"),
                      salesperson(todo.tsalesno, "建檔人員"), salesperson(todo.salesno, "處理人員"),
                      salesperson(todo.chsalesno, "轉交人員"),
                      Across{field(todo.rcdate, "接單日期").todayWhenEmpty(), clock(todo.rctime, "接單時間")},
                      Across{field(todo.pshipdate, "預計完成").todayWhenEmpty(),
                             clock(todo.pshiptime, "預計時間")},
                      Across{field(todo.okdate, "結案日期").todayWhenEmpty(), clock(todo.oktime, "結案時間")},
                      field(todo.wkhour, "處理時數").digits(6, 0).suffix("(分)"),
                      field(todo.okmark, "已結案").tick()}}
                .stretch(2)});
    }
    // For an opening that hands over no row: it starts from a Row made from the table alone.
    // Dashboard::handle() uses the constructor above instead.
    explicit newwkmsg(const Opening& opening) : newwkmsg(opening, Row(todo)) {}
};

// Leaving the customer or supplier box copies that partner's details into the message, and ticking
// 已結案 stamps the closing date. Both act on m_row, so 取消 drops them along with what was typed.
class newsvevent : public EditWindow {
public:
    newsvevent(const Opening& opening, Row row) : EditWindow(opening, "客服記錄單建立系統", std::move(row))
    {
        setScriptName("Scr_newsvevent");
        setPreferredSize(900, 0);
        setWindow(
            Across{
                Stack{
                    Group{
                        "留言", field(message.tradeno, "服務單號").readOnly(),
                        Across{field(message.tradedate, "留言日期")
                                   .readOnly()
                                   .then(Button("", [this] { pickMessageDate(); })
                                             .named("留言日期日曆")
                                             .icon("calendar")
                                             .tip("萬年曆")),
                               field(message.tradetime, "留言時間").readOnly()},
                        Across{
                            field(message.ctmno, "客戶代號").lookup("seekctm", st::ctm.ctmno).onLeave([this] {
                                fillFromCustomer();
                            }),
                            field(message.supno, "廠商代號").lookup("seeksup", st::sup.supno).onLeave([this] {
                                fillFromSupplier();
                            })},
                        field(message.ctmname, "客戶名稱"), field(message.address, "公司地址"),
                        Across{field(message.attention, "聯   絡  人"), field(message.tel, "電         話")},
                        Across{field(message.fax, "傳         真"), field(message.email, "E-MAIL")},
                        field(message.askmemo, "留        言").memo(3).phrases("留言"),
                        field(message.wksos, "回　　覆").memo(3).phrases("回覆")}}
                    .stretch(3),
                Stack{Group{"處理", field(message.svokdate, "預計回覆日期"),
                            salesperson(message.tsalesno, "建檔人員"),
                            salesperson(message.salesno, "轉交人員"),
                            field(message.clsmark, "已結案").tick().onChange([this] { stampClosing(); }),
                            field(message.clsdate, "結案日期"), field(message.clsdata, "").named("結案資料")}}
                    .stretch(2)},
            {button(".....", [this] { searchCustomer(); }).named("客戶查詢"),
             button("留言記錄", [this] { history(); }).tip("依客戶名稱參考服務記錄").key('H')});
    }
    explicit newsvevent(const Opening& opening) : newsvevent(opening, Row(message)) {}

private:
    // One template serves both tables because they name their address, telephone, fax, contact and
    // e-mail columns alike. The key and name columns differ and are therefore passed in.
    template <class Partners>
    void fillFrom(const Partners& table, const Code& key, const Text& name, const QString& code)
    {
        // With a blank code, as with one that is not found below, the details stay untouched, so
        // those of a caller without a record can be typed by hand.
        if (isBlank(code))
            return;
        const std::optional<Row> party = store().first(from(table).where(key == code));
        if (!party)
            return;
        // Overwrites all six fields, including any typed by hand. The message keeps its own copy,
        // so a later change to the partner's record does not alter it.
        m_row.set(message.ctmname, (*party)[name])
            .set(message.address, (*party)[table.addressc])
            .set(message.tel, (*party)[table.tel1])
            .set(message.fax, (*party)[table.fax1])
            .set(message.attention, (*party)[table.attention])
            .set(message.email, (*party)[table.email]);
    }
    // This and the supplier's counterpart write the same six fields, so if both codes are entered,
    // the one filled in last decides what the message holds.
    void fillFromCustomer() { fillFrom(st::ctm, st::ctm.ctmno, st::ctm.ctmname, m_row[message.ctmno]); }
    void fillFromSupplier() { fillFrom(st::sup, st::sup.supno, st::sup.supname, m_row[message.supno]); }

    void searchCustomer()
    {
        // The code is set from here and not typed into its box, so the details are filled by a
        // direct call instead of through the box's onLeave. If no code comes back the message
        // stays as it was; the focus goes to the customer number either way.
        if (const auto code = open("ctmsfmt"); code && !isBlank(*code)) {
            m_row.set(message.ctmno, *code);
            fillFromCustomer();
        }
        focus(message.ctmno);
    }

    void pickMessageDate()
    {
        // Gives the calendar a day to open on. The date stays in the row even if the calendar is
        // then closed without a choice.
        if (m_row[message.tradedate].isEmpty())
            m_row.set(message.tradedate, installation().today);
        if (const std::optional<Date> picked = pickDate(*this, m_row[message.tradedate]))
            m_row.set(message.tradedate, *picked);
        refresh();
    }

    // Writes a date only when the tick is set and no date is there yet. A message closed on the
    // 3rd, unticked and ticked again on the 5th, therefore keeps the 3rd; removing the tick does
    // not clear the date.
    void stampClosing()
    {
        if (m_row[message.clsmark] == 1 && m_row[message.clsdate].isEmpty())
            m_row.set(message.clsdate, installation().today);
    }

    void history()
    {
        const QString name = m_row[message.ctmname].trimmed();
        // Compares by the beginning of the name, not by the customer number, so "AB" finds the
        // messages of "AB" and of "ABC" alike, and callers without a code are found too.
        const Query earlier =
            from(message).where(beginsWith(message.ctmname, name)).orderBy({message.ctmname});
        if (!store().exists(earlier)) {
            msgbox("S 無此留言記錄");
            return;
        }
        // The row picked is not used: the list is opened just for reading.
        looksvev1.pick(*this, earlier);
    }
};

/// What sets one dashboard apart from the other.
struct DashboardKind {
    QString caption;
    QString salespersonCaption;
    Inputs columns;
    // Column whose value picks the colour of a row. It is a reference, so the column must outlive
    // the kind.
    const Field<int>& urgency;
    // Set for telephone messages. Besides the 撥電話 button it decides the filter boxes, the query
    // and the edit window.
    bool dials = false;
};

class Dashboard : public Screen {
public:
    Dashboard(const Opening& opening, const DashboardKind& kind)
        : Screen(opening, kind.caption, Mode::Edit), m_kind(kind), m_list(make<ListGrid>(kind.columns))
    {
        m_today = installation().today;
        m_list.setVisibleRows(14);
        for (int urgency = 0; urgency < 10; ++urgency)
            exposeProperty("prgb" + QString::number(urgency), m_colours[urgency]);
        // Reads m_colours at each call, so a colour changed later counts from the next call on.
        m_list.rowColour = [this](const Row& row) { return urgencyColour(m_colours, row[m_kind.urgency]); };
        // Column 0 is the closing tick in both kinds. A click there does not toggle it but opens
        // the row, just as choosing the row does.
        m_list.onClick = [this](int column) {
            if (column == 0)
                handle();
        };
        m_list.onChoose = [this] { handle(); };
        setPreferredSize(1200, 640);
        Elements filters{
            field(m_today, "今天日期"),
            field(m_filter.salesno, kind.salespersonCaption).choices(sales.salesno, sales.salesname)};
        // Both sets of boxes write into the same m_filter. The fields of the set that is not shown
        // keep their initial values.
        if (kind.dials)
            filters.insert(filters.end(), {field(m_filter.tel, "電話號碼").chars(14),
                                           field(m_filter.name, "客戶名稱").chars(14)});
        else
            filters.insert(filters.end(), {field(m_filter.subject, "待辦主旨").chars(14),
                                           field(m_filter.kind, "待辦類別").chars(10)});
        filters.push_back(field(m_filter.days, "查詢天數").between(0, 9999));
        filters.push_back(button("查詢資料", [this] { query(); }).icon("search").key('Q'));
        setForm(Stack{Across(filters), m_list});
        std::vector<Button> left;
        if (kind.dials)
            left.push_back(
                button("撥電話", [this] { open("phonecall"); }).icon("phone").key('T').opens("phonecall"));
        left.push_back(button("程式調整", [this] { adjust(); }).key('A'));
        setFooter(left, {button("結束作業", [this] { dismiss(); }).icon("close").key('C')});
        // The first list is read with a default filter; later ones go through query() and use what
        // the boxes hold.
        m_filter = {};
        show({});
    }

private:
    void show(const DashboardFilter& filter)
    {
        m_list.show(m_kind.dials ? openMessages(store(), filter, installation().today)
                                 : openToDos(store(), filter, installation().today));
    }

    void query() { show(m_filter); }

    // Does nothing without a current row, as in an empty list. The window is given a copy, so the
    // row in the grid does not change while it is being edited.
    void handle()
    {
        const std::optional<Row> row = m_list.current();
        if (!row)
            return;
        if (m_kind.dials) {
            newsvevent window(child("newsvevent"), *row);
            window.run();
        } else {
            newwkmsg window(child("newwkmsg"), *row);
            window.run();
        }
        // Runs after 取消 as well, since the outcome of run() is not looked at. It uses whatever the
        // filter boxes hold now, even if 查詢資料 has not been pressed since they were changed.
        query();
    }

    // Held by reference: the kind must outlive the screen, as the two constants below do.
    const DashboardKind& m_kind;
    /// `prgb0` to `prgb9`, which the caption script may change.
    std::array<QString, 10> m_colours = urgencyColourTexts();
    ListGrid& m_list;
    Date m_today;
    DashboardFilter m_filter;
};

// The closing tick must stay the first column, because Dashboard opens a row on a click in column
// 0. `dials` is not given and so stays false, which selects the to-do filters, query and window.
const DashboardKind toDoDashboard{
    .caption = "待辦事項查詢系統",
    .salespersonCaption = "處理人員",
    .columns = {field(todo.okmark, "結案").tick(),
                field(todo.msgtype, "處理狀況").chars(8),
                {todo.tradedate, "日    期"},
                field(todo.tradetime, "時間").chars(8),
                {todo.tradeno, "待辦單號"},
                nameOf(todo.tsalesno, sales.salesno, sales.salesname, "建檔人員"),
                nameOf(todo.salesno, sales.salesno, sales.salesname, "處理人員"),
                field(todo.wksub, "待辦主旨").chars(20),
                openingText(todo.wkmemo, "待辦內容")},
    .urgency = todo.impmark,
};

// Again the closing tick comes first. The caller's name and telephone number take the place of the
// subject, matching the two filters that `dials` brings in.
const DashboardKind messageDashboard{
    .caption = "電話留言查詢系統",
    .salespersonCaption = "業務人員",
    .columns = {field(message.clsmark, "結案").tick(),
                field(message.datatype, "處理狀況").chars(8),
                {message.tradedate, "日    期"},
                field(message.tradetime, "時間").chars(8),
                {message.tradeno, "留言單號"},
                nameOf(message.tsalesno, sales.salesno, sales.salesname, "建檔人員"),
                nameOf(message.psalesno, sales.salesno, sales.salesname, "留言業務"),
                field(message.ctmname, "來電客戶/廠商名稱").chars(20),
                field(message.tel, "來電電話").chars(14),
                openingText(message.askmemo, "留  言  內  容")},
    .urgency = message.impmark,
    .dials = true,
};

} // namespace

WORKSHOP_SCREENS(service_dashboard_screens)
{
    // Both names create the same class and differ only in the constant handed over.
    registry.add("wkregistry",
                 [](const Opening& opening) { return std::make_unique<Dashboard>(opening, toDoDashboard); });
    registry.add("registry", [](const Opening& opening) {
        return std::make_unique<Dashboard>(opening, messageDashboard);
    });
    // Registered by name as well, apart from the dashboards, which construct these windows
    // directly with a row.
    registry.add<newwkmsg>("newwkmsg");
    registry.add<newsvevent>("newsvevent");
}

} // namespace workshop

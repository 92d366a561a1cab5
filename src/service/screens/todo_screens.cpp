// To-dos: the entry screen with its search, pick and browse lists.
#include "framework/browse_list.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "framework/search_window.h"
#include "schema/service/todos.h"
#include "schema/trade/codes.h"
#include "service/rules/todo.h"

namespace workshop {
namespace {

const auto& todo = cr::wkmsg;
const auto& sales = st::sales;

Input person(const Code& code, const QString& caption)
{
    return field(code, caption)
        .lookup("seeksales", sales.salesno)
        .then(nameOf(code, sales.salesno, sales.salesname).chars(10));
}

class wkmsg : public RecordScreen {
public:
    explicit wkmsg(const Opening& opening)
        : RecordScreen(opening, {.caption = "待辦事項建立系統",
                                 .key = todo.tradeno,
                                 .search = "wkmsgsfmt",
                                 .browse = "lookwkmsgbrs",
                                 .noChoiceShowsFirst = true,
                                 .help = "service"})
    {
        m_startsNew = opening.value.trimmed() == "ADD";
        setPreferredSize(980, 0);
        setForm(Across{
            Stack{Group{"待辦事項", key(todo.tradeno, "待辦單號").lookup("seekwkmsg").enabledWhen([this] {
                            return !numbersItself();
                        }),
                        field(todo.kindno, "待辦類別").phrases(),
                        Across{field(todo.tradedate, "建檔日期").todayWhenEmpty().onLeave([this] {
                                   showPreview();
                               }),
                               clock(todo.tradetime, "建檔時間")},
                        field(todo.wksub, "待辦主旨").phrases(),
                        field(todo.wkmemo, "待辦內容").memo(4).phrases("待辦內容"),
                        field(todo.ntflister, "通知人員").memo(2).phrases("通知人員")},
                  Group{"處理", field(todo.keepmemo, "處理說明").memo(3).phrases("處理說明"),
                        field(todo.okmemo, "結案說明").memo(3).phrases("結案說明")}}
                .stretch(3),
            Stack{
                Group{"人員", person(todo.tsalesno, "建檔人員"), person(todo.salesno, "處理人員"),
                      person(todo.chsalesno, "轉交人員")},
                Group{"進度",
                      Across{field(todo.pshipdate, "預計完成").todayWhenEmpty(),
                             clock(todo.pshiptime, "預計時間")},
                      field(todo.impmark, "急迫度").between(0, 9).suffix("(0~9)"),
                      Across{field(todo.rcdate, "接單日期").todayWhenEmpty(), clock(todo.rctime, "接單時間")},
                      field(todo.msgtype, "處理狀況").phrases(), field(todo.okmark, "已結案").tick(),
                      Across{field(todo.okdate, "結案日期").todayWhenEmpty(), clock(todo.oktime, "結案時間")},
                      field(todo.wkhour, "處理時數").digits(6, 0).suffix("(分)")}}
                .stretch(2)});
    }

protected:
    void started() override
    {
        if (m_startsNew)
            guard([this] { startNew(); });
    }

private:
    bool numbersItself() const { return todoNumbers.mode(settings()) != NumberingMode::Typed; }

    Input clock(const Code& column, const QString& caption)
    {
        return field(column, caption).chars(8).onEnter([this, &column] {
            if (isEditing() && isBlank(header()[column]))
                header().set(column, clockTime(QTime::currentTime()));
        });
    }

    void showPreview()
    {
        if (mode() != Mode::New)
            return;
        if (todoNumbers.isByDate(settings()) && header()[todo.tradedate].isEmpty())
            throw Refusal("X　建檔日期未輸入");
        preview();
    }

    void preview()
    {
        if (numbersItself())
            header().set(todo.tradeno,
                         previewServiceNumber(store(), settings(), todoNumbers, header()[todo.tradedate]));
    }

    void fillNew() override
    {
        header().set(todo.tradedate, installation().today);
        preview();
    }

    void complete(Transaction& tx, Record& record) override
    {
        if (record.header.isNew())
            record.header.set(todo.tradeno,
                              takeServiceNumber(tx, settings(), todoNumbers, record.header[todo.tradedate],
                                                record.header[todo.tradeno]));
    }

    /// Opened with "ADD": a new to-do at once.
    bool m_startsNew = false;
};

const PickList seekwkmsg{
    .name = "seekwkmsg",
    .caption = "客戶待辦選擇視窗",
    .source = cr::wkmsg_sv,
    .columns = {{todo.tradeno, "待辦單號"},
                {todo.tradedate, "建檔日期"},
                {todo.wksub, "待辦主旨"},
                {todo.tsalesno, "建檔人員"}},
    .secondColumnToo = true,
};

const PickList lookwkmsg{
    .name = "lookwkmsg",
    .caption = "待辦事項資料瀏覽視窗",
    .source = todo,
    .columns = {{todo.tradeno, "待辦單號"},
                {todo.tradedate, "待辦日期"},
                {todo.wksub, "待辦主旨"},
                {todo.tsalesno, "建檔人員"},
                nameOf(todo.tsalesno, sales.salesno, sales.salesname, "人員名稱")},
    .secondColumnToo = true,
};

const SearchWindow wkmsgsfmt{
    .name = "wkmsgsfmt",
    .caption = "待辦事項查詢視窗",
    .criteria = {firstWith(field(todo.tradeno, "待辦單號").chars(10).lookup("seekwkmsg", todo.tradeno)),
                 allWith(field(todo.tsalesno, "建檔人員").lookup("seeksales", sales.salesno), todo.tradeno),
                 containing(field(todo.wksub, "待辦主旨").width(40)),
                 containing(field(todo.wkmemo, "待辦內容").width(40))},
    .list = lookwkmsg,
    .alwaysLists = true,
    .oneBoxAtATime = true,
};

const BrowseList lookwkmsgbrs{
    .name = "lookwkmsgbrs",
    .caption = "待辦事項記錄資料瀏覽",
    .source = [](const QString&) { return from(todo).lookUp(sales.salesno, todo.salesno); },
    .columns = {{todo.tradeno, "待辦單號"},
                {todo.tradedate, "建檔日期"},
                {todo.salesno, "處理人員"},
                {sales.salesname, "人員名稱"},
                {todo.wksub, "待辦主旨"},
                shown("處理說明", [](const Row& row) { return row[todo.wkmemo].left(100); }).chars(40),
                {todo.okdate, "結案日期"}},
    .sorts = {{"待辦單號", todo.tradeno},
              {"建檔日期", todo.tradedate},
              {"處理人員", todo.salesno},
              {"人員名稱", sales.salesname, "人員名稱"},
              {"結案日期", todo.okdate}},
};

} // namespace

WORKSHOP_SCREENS(service_todo_screens)
{
    registry.add<wkmsg>("wkmsg", RightsKey{10, 4});
    registry.declare(seekwkmsg, lookwkmsg, wkmsgsfmt, lookwkmsgbrs);
}

} // namespace workshop

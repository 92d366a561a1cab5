// Messages: the entry screen with its search, pick and browse lists.
#include "service/screens/service_lists.h"

#include "framework/browse_list.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "framework/search_window.h"
#include "schema/service/messages.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "service/rules/todo.h"

namespace workshop {
namespace {

const auto& message = cr::svevent;
const auto& sales = st::sales;

Input person(const Code& code, const QString& caption)
{
    return field(code, caption)
        .lookup("seeksales", sales.salesno)
        .then(nameOf(code, sales.salesno, sales.salesname).chars(10));
}

/// The first characters of a memo, for a list's column.
Input firstOf(const Memo& memo, const QString& caption, int characters, bool trimmed = false)
{
    return shown(caption,
                 [&memo, characters, trimmed](const Row& row) {
                     const QString text = row[memo];
                     return (trimmed ? text.trimmed() : text).left(characters);
                 })
        .chars(40);
}

class svevent : public RecordScreen {
public:
    explicit svevent(const Opening& opening)
        : RecordScreen(opening, {.caption = "留言記錄管理系統",
                                 .key = message.tradeno,
                                 .search = "svevsfmt",
                                 .browse = "looksvevbrs",
                                 .print = "psvevent",
                                 .noChoiceShowsFirst = true,
                                 .help = "service"})
    {
        setPreferredSize(980, 0);
        const Button findCustomer =
            Button(".....", [this] { searchCustomer(); }).tip("按右鍵可查詢客戶資料").whileEditing();
        setForm(Across{
            Stack{Group{"留言", key(message.tradeno, "留言單號").lookup("seeksvevent").enabledWhen([this] {
                            return !numbersItself();
                        }),
                        Across{field(message.tradedate, "留言日期").todayWhenEmpty().onLeave([this] {
                                   showPreview();
                               }),
                               field(message.tradetime, "留言時間").chars(8).onEnter([this] { fillTime(); })},
                        Across{
                            field(message.ctmno, "客戶代號")
                                .lookup("seekctm", st::ctm.ctmno)
                                .onLeave([this] { fillFromCustomer(); })
                                .then(findCustomer),
                            field(message.supno, "廠商代號").lookup("seeksup", st::sup.supno).onLeave([this] {
                                fillFromSupplier();
                            })},
                        field(message.ctmname, "名　　稱"), field(message.address, "公司地址"),
                        Across{field(message.attention, "聯   絡  人"), field(message.tel, "電        話")},
                        Across{field(message.fax, "傳        真"), field(message.email, "E-MAIL")},
                        field(message.askmemo, "留        言").memo(4).phrases("留言"),
                        field(message.wksos, "回　　覆").memo(4).phrases("回覆")}}
                .stretch(3),
            Stack{Group{"處理", field(message.svokdate, "預計回覆日期"), person(message.tsalesno, "建檔人員"),
                        person(message.salesno, "轉交人員"),
                        field(message.clsmark, "已結案").tick().onChange([this] { stampClosing(); }),
                        field(message.clsdate, "結案日期"), field(message.clsdata, "").named("結案資料")}}
                .stretch(2)});
    }

private:
    bool numbersItself() const { return messageNumbers.mode(settings()) != NumberingMode::Typed; }

    void fillTime()
    {
        if (isEditing() && isBlank(header()[message.tradetime]))
            header().set(message.tradetime, clockTime(QTime::currentTime()));
    }

    void showPreview()
    {
        if (mode() != Mode::New)
            return;
        if (messageNumbers.isByDate(settings()) && header()[message.tradedate].isEmpty())
            throw Refusal("X　建檔日期未輸入");
        preview();
    }

    void preview()
    {
        if (numbersItself())
            header().set(message.tradeno, previewServiceNumber(store(), settings(), messageNumbers,
                                                               header()[message.tradedate]));
    }

    template <class Partners>
    void fillFrom(const Partners& table, const Code& key, const Text& name, const QString& code)
    {
        if (isBlank(code))
            return;
        const std::optional<Row> party = store().first(from(table).where(key == code));
        if (!party)
            return;
        header()
            .set(message.ctmname, (*party)[name])
            .set(message.address, (*party)[table.addressc])
            .set(message.tel, (*party)[table.tel1])
            .set(message.fax, (*party)[table.fax1])
            .set(message.attention, (*party)[table.attention])
            .set(message.email, (*party)[table.email]);
    }

    void fillFromCustomer() { fillFrom(st::ctm, st::ctm.ctmno, st::ctm.ctmname, header()[message.ctmno]); }
    void fillFromSupplier() { fillFrom(st::sup, st::sup.supno, st::sup.supname, header()[message.supno]); }

    void searchCustomer()
    {
        if (!isEditing())
            return;
        if (const auto code = open("ctmsfmt"); code && !isBlank(*code)) {
            header().set(message.ctmno, *code);
            fillFromCustomer();
        }
        focus(message.ctmno);
    }

    void stampClosing()
    {
        if (header()[message.clsmark] == 1 && header()[message.clsdate].isEmpty())
            header().set(message.clsdate, installation().today).set(message.svokdate, installation().today);
    }

    void fillNew() override
    {
        header()
            .set(message.tradedate, installation().today)
            .set(message.tradetime, clockTime(QTime::currentTime()));
        showPreview();
    }

    void complete(Transaction& tx, Record& record) override
    {
        if (record.header.isNew())
            record.header.set(message.tradeno, takeServiceNumber(tx, settings(), messageNumbers,
                                                                 record.header[message.tradedate],
                                                                 record.header[message.tradeno]));
    }
};

const PickList seeksvevent{
    .name = "seeksvevent",
    .caption = "留言資料查詢視窗",
    .source = cr::svevent_sv,
    .columns = {{message.tradeno, "留言單號"},
                {message.ctmname, "留言名稱"},
                {message.tel, "電話"},
                {message.salesno, "轉交人員"},
                nameOf(message.salesno, sales.salesno, sales.salesname, "人員名稱"),
                {message.tradedate, "留言日期"},
                {message.tradetime, "留言時間"}},
};

const PickList looksvev{
    .name = "looksvev",
    .caption = "留言記錄資料瀏覽視窗",
    .source = message,
    .columns = {{message.tradeno, "留言單號"},
                {message.tradedate, "留言日期"},
                {message.tradetime, "留言時間"},
                {message.ctmname, "客戶名稱"},
                {message.tel, "電話"},
                {message.salesno, "轉交人員"},
                firstOf(message.askmemo, "問題", 100, true)},
    .secondColumnToo = true,
};

const SearchWindow svevsfmt{
    .name = "svevsfmt",
    .caption = "留言記錄查詢視窗",
    .criteria = {firstWith(field(message.tradeno, "留言單號").lookup("seeksvevent", message.tradeno)),
                 allWith(field(message.ctmno, "客戶代號").lookup("seekctm", st::ctm.ctmno), message.tradeno),
                 containing(field(message.ctmname, "客戶名稱").width(40)),
                 containing(field(message.tel, "電　　話").width(40))},
    .list = looksvev,
    .alwaysLists = true,
    .oneBoxAtATime = true,
};

const BrowseList looksvevbrs{
    .name = "looksvevbrs",
    .caption = "留言記錄資料瀏覽",
    .source = message,
    .columns = {{message.tradeno, "留言單號"},
                {message.tradedate, "留言日期"},
                {message.ctmname, "客戶名稱"},
                {message.tel, "電話"},
                {message.salesno, "轉交人員"},
                nameOf(message.salesno, sales.salesno, sales.salesname, "人員名稱")},
    .sorts = {{"留言單號", message.tradeno},
              {"留言日期", message.tradedate},
              {"客戶名稱", message.ctmname},
              {"轉交人員", message.salesno}},
};

} // namespace

/// A party's earlier messages, over the rows that the caller found.
const PickList looksvev1{
    .name = "looksvev1",
    .caption = "歷史客服記錄瀏覽視窗",
    .source = message,
    .columns = {{message.tradedate, "留言日期"},
                {message.tradetime, "留言時間"},
                firstOf(message.askmemo, "留言", 150),
                {message.svokdate, "回覆日期"},
                {message.salesno, "轉交人員"},
                firstOf(message.wksos, "回覆", 150)},
};

WORKSHOP_SCREENS(service_event_screens)
{
    registry.add<svevent>("svevent", RightsKey{10, 8});
    registry.declare(seeksvevent, looksvev, svevsfmt, looksvevbrs, looksvev1);
}

} // namespace workshop

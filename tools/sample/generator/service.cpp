// The sample's to-dos and telephone messages, over the last weeks, some of them closed.
#include "common/options/modules.h"
#include "sample/generator/world.h"
#include "schema/service/counters.h"
#include "schema/service/messages.h"
#include "schema/service/todos.h"
#include "schema/trade/customers.h"

namespace workshop::sample {

// Writes twelve to-dos and ten telephone messages, then stores their letters and last numbers. The
// customers must be in the database already, because each message copies the caller's details from
// there. The settings are only changed here; makeSample saves them later.
void addServiceDesk(World& world)
{
    using cr::svevent;
    using cr::wkmsg;
    // A reference, not a copy: each draw moves on the dice that the whole sample shares, so adding
    // or removing one here changes what is drawn afterwards.
    Dice& dice = world.dice;
    const Date& today = world.installation.today;
    static constexpr const char* staff[] = {"S01", "S02", "S03", "T01", "T02"};
    static constexpr std::pair<const char*, const char*> tasks[] = {
        {"回電報價", "客戶詢問更換正時皮帶的價錢,請查零件價格後回電"},
        {"訂零件", "原廠煞車來令片缺貨,向供應商訂兩組"},
        {"保養提醒", "上次保養已滿半年,電話通知回廠"},
        {"驗車預約", "客戶下週驗車,先排檢查燈光與排氣"},
        {"保險理賠", "鈑金理賠文件尚缺估價單,補寄保險公司"},
        {"工具校正", "扭力扳手送校正,下週取回"},
    };
    static constexpr const char* messages[] = {"請回電,車子冷氣不冷", "詢問保養時間能否改到週六",
                                               "要報價更換輪胎四條", "車子已修好了嗎?請回電",
                                               "發票抬頭要改公司名稱"};

    // These serials live only in this function, so continueNumbering does not see them and the
    // counters have to be stored below.
    Serial todoNumbers('W'), messageNumbers('M');
    for (int place = 0; place < 12; ++place) {
        const auto& [subject, content] = dice.pick(tasks);
        const Date entered = today.addDays(-dice.between(0, 20));
        // Places 0, 3, 6 and 9 are closed, four of the twelve. Going by place rather than by dice
        // keeps both states present in every sample.
        const bool closed = place % 3 == 0;
        world.add(wkmsg, {{wkmsg.tradeno, todoNumbers.next()},
                          {wkmsg.kindno, place % 2 ? "客服" : "廠務"},
                          {wkmsg.tradedate, entered},
                          {wkmsg.tradetime,
                           QString::asprintf("%02d:%02d:00", dice.between(8, 17), dice.between(0, 59))},
                          {wkmsg.wksub, QString(subject)},
                          {wkmsg.wkmemo, QString(content)},
                          {wkmsg.tsalesno, QString(dice.pick(staff))},
                          {wkmsg.salesno, QString(dice.pick(staff))},
                          {wkmsg.pshipdate, entered.addDays(3)},
                          {wkmsg.impmark, dice.between(0, 9)},
                          {wkmsg.rcdate, entered},
                          {wkmsg.msgtype, closed ? "已完成" : "處理中"},
                          {wkmsg.okmark, closed ? 1 : 0},
                          {wkmsg.okdate, closed ? entered.addDays(2) : Date()}});
    }
    for (int place = 0; place < 10; ++place) {
        // The index needs at least one customer; makeSample asks for 16 or more.
        const Customer& customer = world.customers[dice.below(static_cast<int>(world.customers.size()))];
        // Customer is used here for its number and salesman, while name, telephone and address
        // come from the stored row. That row must exist, as its value is taken without a check.
        const Row party = world.tx.first(from(st::ctm).where(st::ctm.ctmno == customer.ctmno)).value();
        const Date left = today.addDays(-dice.between(0, 14));
        // Places 0, 4 and 8 are closed, three of the ten.
        const bool closed = place % 4 == 0;
        world.add(svevent, {{svevent.tradeno, messageNumbers.next()},
                            {svevent.tradedate, left},
                            {svevent.tradetime,
                             QString::asprintf("%02d:%02d", dice.between(8, 17), dice.between(0, 59))},
                            {svevent.ctmno, customer.ctmno},
                            {svevent.ctmname, party[st::ctm.ctmname]},
                            {svevent.tel, party[st::ctm.tel1]},
                            {svevent.address, party[st::ctm.addressc]},
                            {svevent.askmemo, QString(dice.pick(messages))},
                            {svevent.salesno, customer.salesno},
                            {svevent.svokdate, left.addDays(1)},
                            {svevent.clsmark, closed ? 1 : 0},
                            {svevent.clsdate, closed ? left.addDays(1) : Date()},
                            {svevent.wksos, closed ? "已回電說明" : ""}});
    }

    Settings& settings = world.installation.settings;
    // The letters must stay the same as those the two serials above were made with, or the stored
    // counters would not match them.
    settings.set(option::todoLetter, "W");
    settings.set(option::messageLetter, "M");
    // Read after both loops, so these are the numbers of the last rows written.
    const std::vector<Assignment> counters{{cr::crseqno.wkmsgno, todoNumbers.last()},
                                           {cr::crseqno.sveventno, messageNumbers.last()}};
    // The empty condition matches every row, so a count of 0 means that the table has no counter
    // row yet. Only then is one inserted, with the same two numbers.
    if (world.tx.update(counters, {}) == 0) {
        Row row(cr::crseqno);
        row.set(cr::crseqno.wkmsgno, todoNumbers.last()).set(cr::crseqno.sveventno, messageNumbers.last());
        world.tx.insert(row);
    }
}

} // namespace workshop::sample

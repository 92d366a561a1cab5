// The workshop's books: a small chart of accounts with the year's openings, and a year of vouchers.
#include "sample/generator/world.h"
#include "schema/ledger/accounts.h"
#include "schema/ledger/vouchers.h"

namespace workshop::sample {
namespace {

using namespace ga;

// The sign of the opening tells its side, which addLedger splits into two columns that are never
// negative.
struct ChartLine {
    const char* code;
    const char* name;
    const char* side;
    int opening; ///< debit when positive, credit when negative
};

// The openings balance: 80,000 + 650,000 + 45,000 + 120,000 + 380,000 + 900,000 makes 2,175,000 of
// debits, and the credits come to the same. If one figure changes, another must move with it. The
// accounts that the vouchers in addLedger name must also have a line here.
const ChartLine chart[] = {
    {"1101-000", "現金", "+", 80'000},
    {"1102-000", "銀行存款", "+", 650'000},
    {"1102-001", "銀行存款-台灣銀行", "+", 0},
    {"1121-000", "應收票據", "+", 45'000},
    {"1131-000", "應收帳款", "+", 120'000},
    {"1201-000", "存貨", "+", 380'000},
    {"1411-000", "機器設備", "+", 900'000},
    {"1419-000", "累計折舊-機器設備", "-", -270'000},
    {"2121-000", "應付票據", "-", -60'000},
    {"2141-000", "應付帳款", "-", -150'000},
    {"2171-000", "應付費用", "-", -35'000},
    {"3101-000", "股本", "-", -1'500'000},
    {"3218-000", "上期損益", "-", -160'000},
    {"3219-000", "本期損益", "-", 0},
    {"4101-000", "維修收入", "-", 0},
    {"4102-000", "零件銷貨收入", "-", 0},
    {"5101-000", "進貨", "+", 0},
    {"5110-000", "期初存貨", "+", 0},
    {"5210-000", "期末存貨", "-", 0},
    {"6101-000", "薪資支出", "+", 0},
    {"6102-000", "租金支出", "+", 0},
    {"6103-000", "水電瓦斯費", "+", 0},
    {"6104-000", "折舊", "+", 0},
    {"6105-000", "雜項支出", "+", 0},
    {"7101-000", "利息收入", "-", 0},
    {"8101-000", "所得稅費用", "+", 0},
};

// Goes by the four digits before the dash, so 1102-000 and 1102-001 both give 11. A code that the
// map lacks falls to 56, which in this chart means 6101 to 6105; a new account of another sort
// needs its own entry in the map.
QString kindOf(const QString& code)
{
    static const std::map<QString, QString> kinds{
        {"1101", "11"}, {"1102", "11"}, {"1121", "11"}, {"1131", "11"}, {"1201", "12"},
        {"1411", "14"}, {"1419", "14"}, {"2121", "21"}, {"2141", "21"}, {"2171", "21"},
        {"3101", "31"}, {"3218", "32"}, {"3219", "32"}, {"4101", "41"}, {"4102", "41"},
        {"5101", "51"}, {"5110", "51"}, {"5210", "51"}, {"7101", "71"}, {"8101", "81"}};
    const auto found = kinds.find(code.left(4));
    return found == kinds.end() ? QString("56") : found->second;
}

// One debit account and one credit account share a single amount, so a voucher made from it
// balances by construction.
struct Entry {
    QString debit, credit;
    int amount;
    QString memo;
};

} // namespace

void addLedger(World& world)
{
    // An opening of -270,000 puts 0 in remaina and 270,000 in remainb, and an opening of 0 leaves
    // both at 0.
    for (const ChartLine& account : chart)
        world.add(ga::items, {{ga::items.itemno, account.code},
                              {ga::items.itemname, account.name},
                              {ga::items.short_, account.side},
                              {ga::items.kindno, kindOf(account.code)},
                              {ga::items.remaina, Decimal(std::max(account.opening, 0))},
                              {ga::items.remainb, Decimal(std::max(-account.opening, 0))}});

    // Twelve months before the working date, each with the same round of vouchers.
    const Date today = world.installation.today;
    // Last serial used under each year-and-month prefix. It lives outside the month loop because
    // the counters are written from it at the end.
    std::map<QString, int> serials;
    for (int month = 12; month >= 1; --month) {
        // The day is set to 1 before the months are taken off, so a working date such as the 31st
        // cannot be cut short by a shorter month. With a date in May 2024 the loop runs from 1 May
        // 2023 to 1 April 2024, and the current month gets no vouchers.
        const Date first = Date(today.year(), today.month(), 1).addMonths(-month);
        // Kept between the 6th and the 20th, so that the list below stays in order of day and the
        // serials rise with the dates.
        const int fortnight = world.dice.between(10, 20);
        const std::vector<std::pair<int, Entry>> entries{
            {3, {"1102-001", "4101-000", world.dice.between(200, 260) * 1000, "本月維修收入"}},
            {4, {"1101-000", "4101-000", world.dice.between(60, 80) * 1000, "現金維修收入"}},
            {5, {"1131-000", "4102-000", world.dice.between(40, 90) * 1000, "零件銷貨"}},
            {6, {"1102-001", "1101-000", 40'000, "現金存入銀行"}},
            {fortnight, {"5101-000", "2141-000", world.dice.between(60, 110) * 1000, "零件進貨"}},
            {20, {"2141-000", "1102-001", world.dice.between(50, 100) * 1000, "支付貨款"}},
            {22, {"1102-001", "1131-000", world.dice.between(30, 80) * 1000, "收回帳款"}},
            {25, {"6101-000", "1102-001", 150'000, "員工薪資"}},
            {26, {"6102-000", "1102-001", 35'000, "廠房租金"}},
            {27, {"6103-000", "1101-000", world.dice.between(6, 12) * 1000, "水電瓦斯費"}},
            {28, {"6104-000", "1419-000", 7'500, "提列折舊"}},
        };
        for (const auto& [day, entry] : entries) {
            // Day 3 means two days after the first. The latest day used is 28, which exists in
            // February too.
            const Date date = first.addDays(day - 1);
            // The year is the ROC year, the Gregorian one less 1911, cut to two digits: March 2024
            // is year 113 and gives 1303, so its first voucher is A13030001.
            const QString prefix = QString::number(date.rocYear() % 100).rightJustified(2, '0') +
                                   QString::number(date.month()).rightJustified(2, '0');
            const int serial = ++serials[prefix];
            const QString number = "A" + prefix + QString::number(serial).rightJustified(4, '0');
            const Decimal amount(entry.amount);
            world.add(acc, {{acc.accno, number},
                            {acc.accdate, date},
                            {acc.indate, date},
                            {acc.tpricea, amount},
                            {acc.tpriceb, amount},
                            {acc.memo, entry.memo},
                            {acc.pno, Decimal(1)}});
            int line = 0;
            for (const auto& [code, debit] : {std::pair{entry.debit, true}, std::pair{entry.credit, false}})
                world.add(acitem, {{acitem.accno, number},
                                   {acitem.accdate, date},
                                   {acitem.indate, date},
                                   {acitem.itemno, code},
                                   {acitem.pricea, debit ? amount : Decimal()},
                                   {acitem.priceb, debit ? Decimal() : amount},
                                   {acitem.memo, entry.memo},
                                   {acitem.line_no, Decimal(++line)}});
        }
    }
    // Stores the last number given under each prefix, without the leading A. Eleven vouchers in
    // March 2024 leave 13030011.
    for (const auto& [prefix, serial] : serials)
        world.add(seqno, {{seqno.seqno, prefix + QString::number(serial).rightJustified(4, '0')}});
}

} // namespace workshop::sample

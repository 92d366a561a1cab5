// The sample's suppliers, customers and vehicles. The first of each is filled in full.
#include "sample/generator/world.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop::sample {
namespace {

using rv::ctmr;
using st::ctm;
using st::sup;

// Draws with replacement, so a character may repeat. Each step adds one UTF-16 unit, so the
// choices must be characters that fit in one; a count of 0 gives an empty text.
QString characters(Dice& dice, QStringView choices, int count)
{
    QString text;
    while (text.size() < count)
        text += choices[dice.below(static_cast<int>(choices.size()))];
    return text;
}

QString personName(Dice& dice)
{
    const QString family = characters(dice, u"陳林黃張李王吳劉蔡楊許鄭謝郭洪曾邱廖賴周徐蘇葉莊呂江", 1);
    // Decided once, so that both characters of the given name come from the same pair of lists.
    const bool isWoman = dice.percent(45);
    const QString first = characters(dice, isWoman ? u"雅怡淑美佳惠欣詩婉秀" : u"志俊建家宗冠文柏承明", 1);
    return family + first + characters(dice, isWoman ? u"婷君芬玲蓉如慧涵萱琪" : u"豪傑宏銘翰宇雄霖恩哲", 1);
}

/// Two characters that a firm goes by.
QString firmName(Dice& dice)
{
    const QString first = characters(dice, u"穗晴禾嶼岳沐澄楓橙曜稻桐", 1);
    return first + characters(dice, u"豐昇達益興順昌暉隆泰鑫揚", 1);
}

/// A row with a partner's code, telephones, address and date.
Row newPartner(World& world, const PartnerTable& table, const QString& code)
{
    // Each postcode stays paired with its district, so one draw picks both and they cannot
    // disagree.
    static constexpr std::pair<const char*, const char*> districts[] = {
        {"408", "台中市南屯區"}, {"407", "台中市西屯區"}, {"406", "台中市北屯區"},
        {"412", "台中市大里區"}, {"414", "台中市烏日區"}, {"500", "彰化縣彰化市"}};
    static constexpr const char* streets[] = {"禾順路",     "晴川路", "穗豐街",
                                              "青嶼路二段", "楓橋街", "稻香南路"};
    Dice& dice = world.dice;
    const auto& [postcode, district] = dice.pick(districts);
    const QString street = dice.pick(streets);
    // Built once and stored in all three address fields, so they agree.
    const QString address = district + street + QString::number(dice.between(1, 399)) + "號";
    Row row(table);
    // The table supplies its own key field through partner(), which lets customers and suppliers
    // share this code. Each set in the chain finishes before the arguments of the next are worked
    // out, so the numbers are drawn in the order written; reordering the lines changes which draw
    // goes where. The paytype given here is for private persons, and makeFirm replaces it.
    return row.set(table.partner(), code)
        .set(table.tel1, dice.fill("04-2555-####"))
        .set(table.mobtel, dice.fill("0900-###-###"))
        .set(table.email, code.toLower() + "@example.com")
        .set(table.areano, postcode)
        .set(table.addressc, address)
        .set(table.addresss, address)
        .set(table.addressr, address)
        .set(table.paytype, 1)
        .set(table.curtype, "NTD")
        .set(table.datadate, world.firstDay);
}

// Works on a row from newPartner and must come after it, since it overwrites paytype.
void makeFirm(World& world, const PartnerTable& table, Row& row, const QString& trade)
{
    Dice& dice = world.dice;
    // Drawn once for both names: 晴豐 in the trade 汽車材料 becomes 晴豐汽車材料有限公司, and 晴豐汽車 for short.
    const QString name = firmName(dice);
    row.set(table.title(), name + trade + "有限公司")
        .set(table.shortname, name + trade.left(2))
        .set(table.idno, dice.fill("5#######"))
        .set(table.tel2, dice.fill("04-2555-####"))
        .set(table.fax1, dice.fill("04-2555-####"))
        .set(table.president, personName(dice))
        .set(table.attention, personName(dice))
        .set(table.payment, "月結,票期三十天")
        .set(table.paytype, 2)
        .set(table.payday, 30)
        .set(table.debtday, firmsClosingDay)
        .set(table.credit, 300'000);
}

/// Different for every vehicle, and lowest for the first.
QString plate(int vehicle)
{
    static constexpr std::string_view letters = "ABCDEFGHJKLMNPRSTUVWXYZ";
    // 23 letters, as I, O and Q are left out. The second and third letters together therefore tell
    // 529 vehicles apart.
    const int count = letters.size();
    // Stays between 1688 and 9687, so always four digits. Vehicle 0 is AAA-1688 and vehicle 1 is
    // BBA-2301. Vehicle 529 has the letters of vehicle 0 again, and the quotient 529 / 529 = 1
    // moves its number to 1689.
    const int serial = 1688 + (vehicle / (count * count) + vehicle % (count * count) * 613) % 8000;
    return QString::asprintf("%c%c%c-%04d", letters[vehicle % count % 2], letters[vehicle % count],
                             letters[vehicle / count % count], serial);
}

// Reads the customer back from the transaction, so that the vehicle carries the very values that
// were stored. The value() call counts on addCustomers having inserted that row.
Row ownersDetails(const World& world, const QString& ctmno)
{
    const Query details =
        from(ctm).select({ctm.ctmno, ctm.ctmname, ctm.tel1, ctm.mobtel, ctm.email, ctm.areano, ctm.addresss,
                          ctm.addressc, ctm.idno, ctm.attention, ctm.birthdate, ctm.datadate});
    return world.tx.first(details.where(ctm.ctmno == ctmno)).value();
}

} // namespace

void addSuppliers(World& world, int count)
{
    static constexpr const char* trades[] = {"汽車材料", "油品", "電機", "輪胎", "汽車百貨"};
    for (int place = 0; place < count; ++place) {
        // The code joins world.suppliers first, because the row below takes it from the end of
        // that list; addPart later picks from the same list.
        world.suppliers << QString::asprintf("V%03d", place + 1);
        const QString trade = trades[place % std::size(trades)];
        Row row = newPartner(world, sup, world.suppliers.last());
        makeFirm(world, sup, row, trade);
        row.set(sup.mainprd, trade);
        if (place == 0)
            row.set(sup.rem, "上午十點前叫貨,當日下午送達。")
                .set(sup.attention2, personName(world.dice))
                .set(sup.tellist, "04-2555-0301,04-2555-0302,");
        world.tx.insert(row);
    }
}

void addCustomers(World& world, int count)
{
    static constexpr const char* trades[] = {"物流", "食品", "水電工程", "租賃", "精密工業", "室內設計"};
    Dice& dice = world.dice;
    for (int place = 0; place < count; ++place) {
        // Every eighth customer is a firm, starting with the first: places 0, 8, 16 and so on.
        // addVehicles relies on this spacing.
        const Customer& customer = world.customers.emplace_back(
            Customer{QString::asprintf("C%05d", place + 1), dice.pick(advisers), place % 8 == 0});
        Row row = newPartner(world, ctm, customer.ctmno);
        // Birth dates spread over 15,000 days, about 41 years, from the start of 1958.
        row.set(ctm.salesno, customer.salesno)
            .set(ctm.birthdate, Date(1958, 1, 1).addDays(dice.below(15'000)));
        // The grades match the order in addTradeCodes: 01 for contract fleets, 02 for ordinary
        // customers and 03 for valued ones. Dividing the place by 8 numbers the firms, so place 0
        // gets the first trade and place 8 the second.
        if (customer.isFirm) {
            makeFirm(world, ctm, row, trades[place / 8 % std::size(trades)]);
            row.set(ctm.gradeno, "01").set(ctm.taxmark, 1).set(ctm.outside, 1);
        } else {
            const QString name = personName(dice);
            row.set(ctm.ctmname, name)
                .set(ctm.shortname, name)
                .set(ctm.gradeno, dice.percent(15) ? "03" : "02");
        }
        // Place 0 is always a firm, which is why its remark can speak of a fleet. The second name
        // copies ctmname, so this has to follow makeFirm.
        if (place == 0)
            row.set(ctm.rem, "公司車隊,保養前請先電話通知車輛管理人。")
                .set(ctm.ctmname2, row[ctm.ctmname])
                .set(ctm.website, "www.example.com")
                .set(ctm.attention2, personName(dice))
                .set(ctm.atel2, "0900-555-020")
                .set(ctm.aemail2, "fleet@example.com")
                .set(ctm.tellist, "04-2555-0201,0900-555-020,");
        world.tx.insert(row);
    }
}

void addVehicles(World& world, int count)
{
    Dice& dice = world.dice;
    const Date today = world.installation.today;
    // Extra vehicles go to owners in steps of eight, which are the firms. With 40 customers,
    // vehicles 40 to 44 belong to owners 0, 8, 16, 24 and 32, and vehicle 45 to owner 0 again. The
    // rounding down to a multiple of eight keeps the steps on firms, and needs at least eight
    // customers once there are more vehicles than customers.
    const int customers = static_cast<int>(world.customers.size());
    for (int place = 0; place < count; ++place) {
        // Everybody has one vehicle, and the firms share the rest.
        const int owner = place < customers ? place : (place - customers) * 8 % (customers / 8 * 8);
        const Vehicle& vehicle =
            world.vehicles.emplace_back(Vehicle{plate(place), owner, dice.between(20'000, 60'000)});
        const Model& model = models[place % models.size()];
        // Counted back from the first day of the sample, so each vehicle was licensed at least 400
        // days before it.
        const Date licensed = world.firstDay.addDays(-dice.between(400, 3000));
        Row row(ctmr);
        // Comes before the vehicle's own values, since the driver of a private car is read from
        // the copied ctmname.
        row.copyFrom(ownersDetails(world, world.customers[owner].ctmno));
        // The two kind names must stay the same as those in addRepairCodes. The oil name
        // alternates between the first two entries of items, so their order matters here.
        row.set(ctmr.carno, vehicle.carno)
            .set(ctmr.ckdname, QString(model.body) == "貨車" ? "自用小貨車" : "自用小客車")
            .set(ctmr.carbrand, model.make)
            .set(ctmr.carsize, model.name)
            .set(ctmr.carcap, model.displacement)
            .set(ctmr.yearno, QString::number(licensed.year()))
            .set(ctmr.startdate, licensed)
            .set(ctmr.colorname, dice.pick(colours))
            .set(ctmr.engno, dice.fill("#@@-@######"))
            .set(ctmr.carid, dice.fill("XX@@@##@#@#######"))
            .set(ctmr.wayunit, "km")
            .set(ctmr.oilname, items[place % 2].name)
            .set(ctmr.svmonth, 6)
            .set(ctmr.cardrv, world.customers[owner].isFirm ? personName(dice) : row[ctmr.ctmname])
            .set(ctmr.rsupname, dice.pick(insurers))
            .set(ctmr.rtypename, dice.pick(insurances))
            .set(ctmr.ramount, dice.between(30, 90) * 10'000)
            .set(ctmr.rexpdate, today.addDays(dice.below(365)))
            .set(ctmr.rchkdate, today.addDays(dice.below(365)));
        // Some are due this week, and some owners have their birthday this month.
        if (place % 12 == 1)
            row.set(ctmr.rexpdate, today.addDays(place % 7));
        // Overrides the random date set above. Places 5, 17 and 29 fall due in 5, 8 and 2 days.
        if (place % 12 == 5)
            row.set(ctmr.rchkdate, today.addDays(place % 9));
        // Place 9 gives day 10 of this month in 1969. The day never passes 28, so the date is
        // valid in every month. Only the vehicle's copy changes, not the customer's own row.
        if (place % 12 == 9)
            row.set(ctmr.birthdate, Date(1960 + place % 30, today.month(), 1 + place % 28));
        if (place == 0)
            row.set(ctmr.telc, "04-2555-0201")
                .set(ctmr.ocarno, "5168-HS")
                .set(ctmr.rem, "指定使用全合成機油。");
        world.tx.insert(row);
    }
}

} // namespace workshop::sample

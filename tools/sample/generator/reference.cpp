// The sample's small tables: codes, staff, phrases, units, warehouses, and makes with their models.
#include "sample/generator/world.h"
#include "schema/repair/codes.h"
#include "schema/repair/vehicles.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/users.h"

namespace workshop::sample {
namespace {

using namespace rv;
using namespace st;

// Pads to at least two digits: 7 gives 07, while 100 would keep all three.
QString twoDigits(int number)
{
    return QString::asprintf("%02d", number);
}

/// Under the codes 01, 02 … after `prefix`.
void addCodes(World& world, const TextField& code, const TextField& name, const QStringList& names,
              const QString& prefix = {})
{
    // Starts again at 1 on every call. The table is taken from the code field, so the name field
    // has to belong to that same table.
    int count = 0;
    for (const QString& text : names)
        world.add(code.table(), {{code, prefix + twoDigits(++count)}, {name, text}});
}

void addRepairCodes(World& world)
{
    addCodes(world, rvdept.rvdeptno, rvdept.rvdeptname, {"快速保養", "引擎", "底盤", "電機冷氣", "鈑金烤漆"});
    // The same list that addVehicles draws colours from, so every vehicle's colour has a code.
    addCodes(world, colortype.colorno, colortype.colorname, {std::begin(colours), std::end(colours)});
    int count = 0;
    // The first two names are the ones that addVehicles writes, and must be spelled alike in both
    // places. The count serves both as the code and as carchktype.
    for (const char* name : {"自用小客車", "自用小貨車", "營業小客車"}) {
        ++count;
        world.add(carkind,
                  {{carkind.ckdno, twoDigits(count)}, {carkind.ckdname, name}, {carkind.carchktype, count}});
    }
    // Reset so that each table numbers from 01. Insurances here and insurers below are also the
    // lists that vehicles choose from.
    count = 0;
    for (const char* name : insurances)
        world.add(risktype, {{risktype.rtypeno, twoDigits(++count)},
                             {risktype.rtypename, name},
                             {risktype.rem, "出險時請備妥行照、駕照及保險卡"}});
    count = 0;
    for (const char* name : insurers)
        world.add(risksup, {{risksup.rsupno, twoDigits(++count)},
                            {risksup.rsupname, name},
                            {risksup.tel1, world.dice.fill("04-2555-####")},
                            {risksup.tel2, world.dice.fill("0800-555-###")},
                            {risksup.fax1, world.dice.fill("04-2555-####")},
                            {risksup.addresss, world.dice.fill("台中市西區晴川路1##號8樓")},
                            {risksup.attention, "理賠部 何專員"},
                            {risksup.rem, "估價單須先傳真核價,核准後才可施工。"}});
}

void addTradeCodes(World& world)
{
    // Both calls fill one table and both count from 01; the prefixes keep S01 to S03 apart from
    // T01 to T05.
    addCodes(world, sales.salesno, sales.salesname, {"林雅婷", "陳冠宇", "黃詩涵"}, "S");
    addCodes(world, sales.salesno, sales.salesname, {"張志豪", "李建宏", "王俊傑", "吳宗翰", "劉家銘"}, "T");
    // The order carries meaning, as addCustomers writes 01, 02 and 03 directly.
    addCodes(world, ctmgrade.gradeno, ctmgrade.gradename, {"合約車隊", "一般客戶", "貴賓"});
    addCodes(world, stock.stno, stock.stname, {"零件總倉", "快保區", "鈑噴區"});
    // The letters answer to the shelf names that describeGoods builds from a kind's letter, so a
    // kind with a letter after H would need another name here.
    addCodes(world, sstock.sstno, sstock.sstname, {"A架", "B架", "C架", "D架", "E架", "F架", "G架", "H架"});
    // Only the first element spells out its tuple type, and the others are converted to it. The
    // rates are decimal literals, with NTD at 1 as the base; NTD is also the code that newPartner
    // gives to every partner.
    for (const auto& [code, name, rate] :
         {std::tuple{"NTD", "新台幣", 1_d}, {"USD", "美元", 32.15_d}, {"JPY", "日圓", 0.2085_d}})
        world.add(currency, {{currency.curtype, code},
                             {currency.curname, name},
                             {currency.exrate, rate},
                             {currency.datadate, world.installation.today}});
    world.add(sig, {{sig.signo, "01"},
                    {sig.line_1, "維修項目保固六個月或一萬公里,以先到者為準。"},
                    {sig.line_2, "感謝您的惠顧,祝您行車平安。"}});
    // One user, for the print of users; the login by users stays off.
    world.add(usermark, {{usermark.logno, "admin"},
                         {usermark.logname, "系統管理員"},
                         {usermark.deptno, "管理部"},
                         {usermark.costmark, 1}});
    for (const auto& [funno, funname] : {std::pair{"02-01", "車輛車籍資料管理系統"},
                                         {"03-01", "車輛維修管理系統"},
                                         {"11-03", "系統密碼設定"}}) {
        // Collected in a vector because the loop below appends ten flags to the four fixed values.
        // The admin login must match the usermark row above.
        std::vector<Assignment> values{{useritem.logno, "admin"},
                                       {useritem.funno, funno},
                                       {useritem.funname, funname},
                                       {useritem.usright, "1111111111"}};
        // Pointers to the fields let one loop switch on ok0 to ok9 without ten separate lines.
        for (const Logical* flag :
             {&useritem.ok0, &useritem.ok1, &useritem.ok2, &useritem.ok3, &useritem.ok4, &useritem.ok5,
              &useritem.ok6, &useritem.ok7, &useritem.ok8, &useritem.ok9})
            values.push_back({*flag, true});
        world.add(useritem, values);
    }

    // Builds a tree in a flat table: father holds the serno of the row above, and is empty at the
    // top. The numbers are written by hand, so a new row needs an unused serno and a father that
    // exists.
    const auto place = [&](const char* serno, const char* father, const char* name, const char* code,
                           const char* type) {
        world.add(addr, {{addr.serno, serno},
                         {addr.fatherno, father},
                         {addr.name, name},
                         {addr.areano, code},
                         {addr.type, type}});
    };
    // One branch runs from the city 000001 to the district 000002 and the street 000004. Streets
    // have type 1 and the levels above them 0, and a street repeats the postcode of its district.
    // The postcodes agree with the districts in newPartner.
    place("000001", "", "台中市", "", "0");
    place("000002", "000001", "南屯區", "408", "0");
    place("000003", "000001", "西屯區", "407", "0");
    place("000004", "000002", "禾順路", "408", "1");
    place("000005", "000003", "晴川路", "407", "1");
}

void addKindsAndUnits(World& world)
{
    int place = 0;
    for (const Kind& kind : kinds)
        world.add(gkind, {{gkind.line_no, twoDigits(++place)}, {gkind.kindno, kind.name}});
    // Gathers the units that the items really use, so a new item brings its unit along without a
    // change here.
    QStringList units;
    for (const Item& item : items)
        units << item.unit;
    // Packs and distances that the items may not mention: the first two are needed by the
    // conversions below, and km is what addVehicles writes as wayunit.
    units << "箱"
          << "打"
          << "km"
          << "mi";
    // Done before numbering, so that line numbers have no gaps. The first of equal units stays,
    // which keeps the order of the items.
    units.removeDuplicates();
    place = 0;
    for (const QString& unit : units)
        world.add(gunit, {{gunit.line_no, ++place}, {gunit.unit, unit}});
    place = 0;
    // One 箱 holds 12 瓶 or 24 罐, the same sizes that describeGoods puts in pquan1; change both
    // together.
    for (const auto& [pack, unit, count] : {std::tuple{"箱", "瓶", 12}, {"箱", "罐", 24}, {"打", "個", 12}})
        world.add(unitchg, {{unitchg.line_no, ++place},
                            {unitchg.punit1, pack},
                            {unitchg.unit, unit},
                            {unitchg.pquan1, count},
                            {unitchg.pquan2, 1}});
}

void addPhrases(World& world)
{
    // Fixed phrases come first, and the loop over the jobs adds three more groups, each created
    // when its title is first used.
    std::map<QString, QStringList> groups{
        {"共用片語", {"客戶在廠等候", "完工後電話通知", "舊品交還客戶", "客戶自備零件"}},
        {"預出時間", {"12:00", "15:00", "17:30"}},
        {"檢查項目", {"胎壓", "電瓶電壓", "底盤漏油"}},
    };
    for (const Job& job : jobs) {
        groups["進廠原因"] << job.reason;
        groups["維修類別"] << job.kind;
        groups["維修建議"] << job.advice;
    }
    // Taken by non-const reference because the duplicates are removed in place: jobs often share a
    // kind or an advice, and a phrase should be listed once.
    for (auto& [title, texts] : groups) {
        texts.removeDuplicates();
        int key = 0;
        for (const QString& text : texts) {
            ++key;
            world.add(phrase, {{phrase.phmstno, title},
                               {phrase.pkno, key},
                               {phrase.phraseno, twoDigits(key)},
                               {phrase.phrasename, text}});
        }
        // Written after the phrases, when key has reached their number: the three times of day
        // leave an imaxno of 3.
        world.add(phmst, {{phmst.phmstno, title}, {phmst.imaxno, key}, {phmst.datadate, world.firstDay}});
    }
}

void addMakes(World& world)
{
    // Kept across the loop as the heading of the current make, and inserted only when its last
    // model has been counted.
    Row make(carmodel);
    int makes = 0;
    for (auto model = models.begin(); model != models.end(); ++model) {
        // A change of make starts a new heading and sets its count to 0. This needs models of one
        // make to stand next to each other; a make that came back later would get a second heading
        // with another number.
        if (make[carmodel.carbrand] != model->make)
            make.set(carmodel.mtradeno, twoDigits(++makes))
                .set(carmodel.carbrand, model->make)
                .set(carmodel.ecarbrand, model->englishMake)
                .set(carmodel.datadate, world.firstDay)
                .set(carmodel.imaxno, 0);
        const int key = make[carmodel.imaxno] + 1;
        make.set(carmodel.imaxno, key);
        // The line takes over the make's values first and then adds its own, so it shares the
        // heading's number and name.
        world.tx.insert(Row(carmitem)
                            .copyFrom(make)
                            .set(carmitem.line_no, key)
                            .set(carmitem.pkno, key)
                            .set(carmitem.cartype, model->body)
                            .set(carmitem.carsize, model->name)
                            .set(carmitem.carcap, model->displacement)
                            .set(carmitem.remark, "汽油引擎,自動排檔"));
        // Two models of one make followed by one of another give headings with an imaxno of 2 and
        // then 1. The test for the end comes first, so that model[1] is not read past the last
        // element.
        if (model + 1 == models.end() || make[carmodel.carbrand] != model[1].make)
            world.tx.insert(make);
    }
}

} // namespace

// None of the five reads rows that another has written. Only addRepairCodes draws from the dice,
// for the insurers' telephones and addresses.
void addReferenceTables(World& world)
{
    addRepairCodes(world);
    addTradeCodes(world);
    addKindsAndUnits(world);
    addPhrases(world);
    addMakes(world);
}

} // namespace workshop::sample

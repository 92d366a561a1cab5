// The sample's parts, labour items, oils and maintenance procedures.
#include "schema/trade/parts.h"
#include "sample/generator/world.h"
#include "schema/repair/codes.h"
#include "schema/repair/procedures.h"

namespace workshop::sample {
namespace {

using rv::caroil;
using rv::rvsop;
using rv::rvspitem;
using st::goods;

/// EAN-13, from the range that is kept for use within one shop.
QString barcode(int serial)
{
    // Three fixed digits and nine padded ones make the twelve that the check digit is worked out
    // from; a serial of more than nine digits would break that length.
    const QString digits = QString::asprintf("200%09d", serial);
    int sum = 0;
    for (int place = 0; place < digits.size(); ++place)
        sum += digits[place].digitValue() * (place % 2 ? 3 : 1);
    // Serial 1 gives 200000000001, whose weighted sum is 2 + 1 * 3 = 5, so the check digit is 5.
    // The outer remainder turns a 10 into 0 when the sum is already a multiple of ten.
    return digits + QString::number((10 - sum % 10) % 10);
}

// Adds what only physical goods have. The row must already hold its barcode and plain name,
// because the first is read here and the second may be replaced.
void describeGoods(Row& row, const Part& part, int variant)
{
    const Item& item = part.item;
    // The last six digits include the check digit, so barcode 2000000000015 gives M000015. Shelf
    // places run from 01 to 40 and then start again, so variant 40 shares place 01 with variant 0.
    row.set(goods.supno, part.supno)
        .set(goods.sgoodno, "M" + row[goods.gbarcode].right(6))
        .set(goods.stocks, QString::asprintf("%c架-%02d", item.kind.letter, variant % 40 + 1))
        .set(goods.sstname, QString::asprintf("%c架", item.kind.letter))
        .set(goods.safeqty, item.isFluid() ? 24 : 2)
        .set(goods.supdays, 180)
        .set(goods.listprice, part.price)
        .set(goods.riskprice, part.price * 11 / 10);
    for (const Number* cost : {&goods.cost, &goods.scost, &goods.inprice})
        row.set(*cost, part.cost);
    // Drops by five before each use: a price of 1,000 gives 950, 900, 850, 800 and 750, so the
    // order of the fields decides the discounts.
    int percent = 100;
    for (const Number* level :
         {&goods.listprice1, &goods.listprice2, &goods.listprice3, &goods.listprice4, &goods.listprice5})
        row.set(*level, part.price * (percent -= 5) / 100);

    // Variants walk through the models in turn. A variant after the first carries the model in its
    // name, which tells it apart from the plain item. For fluids, a case of 12 bottles or
    // otherwise 24 agrees with the pack sizes in addKindsAndUnits.
    const Model& model = models[variant % models.size()];
    row.set(goods.carbrand, model.make).set(goods.carrem, QString(model.name) + ',');
    if (item.isFluid())
        row.set(goods.punit1, "箱").set(goods.pquan1, QString(item.unit) == "瓶" ? 12 : 24);
    else if (variant > 0)
        row.set(goods.goodname, QString(item.name) + ' ' + model.name);
}

// Variants are found by the item's address, so callers must pass the element of items itself and
// not a copy. Suppliers must exist already, since the supplier is chosen by a remainder of their
// number.
void addPart(World& world, const Item& item, int numberInKind)
{
    std::vector<int>& variants = world.variants[&item];
    const int variant = static_cast<int>(variants.size());
    const int place = static_cast<int>(world.parts.size());
    // The first variant keeps the item's own price. Later ones take 85 to 140 percent of it,
    // rounded down to tens: 450 at 95 percent is 42,750, then 42, then 420.
    const int price = variant == 0 ? item.price : item.price * world.dice.between(85, 140) / 1000 * 10;
    const Part& part = world.parts.emplace_back(Part{
        item, QString::asprintf("%c%05d", item.kind.letter, numberInKind),
        world.suppliers[place % world.suppliers.size()], price, price * world.dice.between(55, 70) / 100});
    // Holds the index in world.parts, which addProcedures uses through partFor to get the goods
    // number.
    variants.push_back(place);

    Row row(goods);
    row.set(goods.goodno, part.goodno)
        .set(goods.goodname, item.name)
        .set(goods.spec, item.spec)
        .set(goods.unit, item.unit)
        .set(goods.kindno, item.kind.name)
        .set(goods.rvdeptname, item.kind.department)
        .set(goods.unitpay, item.labour)
        .set(goods.gbarcode, barcode(place + 1))
        .set(goods.datadate, world.firstDay);
    if (!item.isLabour())
        describeGoods(row, part, variant);
    if (place == 0)
        row.set(goods.desc2, "適用汽油及油電引擎,建議每一萬公里更換。")
            .set(goods.rvkindno, "定期保養")
            .set(goods.yearno, "2015")
            .set(goods.udcname1, "台灣製");
    world.tx.insert(row);
    if (QString(item.name).endsWith("機油"))
        world.add(caroil, {{caroil.oilno, part.goodno},
                           {caroil.oilname, item.name},
                           {caroil.unit, item.unit},
                           {caroil.updmark, 1}});
}

} // namespace

void addParts(World& world, int count)
{
    // One counter for each kind letter, shared by both loops, so goods numbers go on without a gap
    // or a repeat.
    std::map<char, int> numbers;
    // Every item gets its first variant, even when that makes more parts than count asks for.
    for (const Item& item : items)
        addPart(world, item, ++numbers[item.kind.letter]);
    // Fills up to count with further variants, passing over fluids and labour. It ends only if
    // items has at least one entry that is neither.
    for (size_t next = 0; std::ssize(world.parts) < count; ++next)
        if (const Item& item = items[next % items.size()]; !item.isFluid() && !item.isLabour())
            addPart(world, item, ++numbers[item.kind.letter]);
}

// Run it after addParts, because each line looks up the first variant of its item.
void addProcedures(World& world)
{
    int count = 0;
    for (const Job& job : jobs) {
        if (!job.isService)
            continue;
        // Counted after the skip, so the numbers have no gaps where jobs are not services.
        const QString sopno = QString::asprintf("SOP-%02d", ++count);
        int key = 0;
        for (const Job::Need& need : job.needs) {
            const Item& item = itemNamed(need.item);
            // Labour is left out before the key goes up, which keeps the line numbers consecutive.
            if (item.isLabour())
                continue;
            ++key;
            world.add(rvspitem, {{rvspitem.sopno, sopno},
                                 {rvspitem.datadate, world.firstDay},
                                 {rvspitem.pkno, key},
                                 {rvspitem.line_no, key},
                                 {rvspitem.sopino, item.name},
                                 {rvspitem.sopiname, "更換"},
                                 {rvspitem.remark, item.spec},
                                 {rvspitem.sopmemo, "更換後發動引擎,確認沒有滲漏或異音。"},
                                 {rvspitem.goodno, world.parts[world.partFor(item, 0)].goodno},
                                 {rvspitem.tradeqty, need.quantity}});
        }
        // The heading comes after its lines because imaxno takes the last key used; every
        // procedure is written for the first model.
        const Model& model = models.front();
        world.add(rvsop, {{rvsop.sopno, sopno},
                          {rvsop.sopname, job.reason},
                          {rvsop.datadate, world.firstDay},
                          {rvsop.rvkindno, job.kind},
                          {rvsop.carbrand, model.make},
                          {rvsop.carsize, model.name},
                          {rvsop.carcap, model.displacement},
                          {rvsop.yearno, "2018"},
                          {rvsop.rem, "完工後將保養燈歸零,並貼上下次保養里程。"},
                          {rvsop.imaxno, key}});
    }
}

} // namespace workshop::sample

/*
 * Turns a touch on a goods button into sale lines and shows the result. touchGoods reads the
 * entry, has the host ask for size, flavours or set-meal items, adds the main line, lets the
 * promotions act on it and appends the components. The sale belongs to the host and is changed in
 * place; a copy taken first is put back when the server fails. Totals and displays follow only
 * once the lines stand, and showGoodsLine shows whichever line is current by then. A meal choice
 * travels as text: choiceKey fixes the form of a key and chosenQuantity reads the number behind
 * it.
 */
#include "touch/rules/goods_touch.h"

#include "common/installation.h"
#include "common/options/general.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "touch/rules/display.h"
#include "touch/rules/touch_options.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

namespace workshop::touch {

Decimals decimalsOf(const Installation& installation)
{
    const Settings& settings = installation.settings;
    return {settings[option::quantityDecimals].toInt(), settings[option::priceDecimals].toInt(),
            settings[option::amountDecimals].toInt()};
}

// The goods row's list price wins; the entry's own price serves when the goods are missing or
// listed at 0. Goods at 50 and entry at 45 give 50, goods at 0 give 45.
Decimal entryPrice(TouchSource& source, const Row& entry)
{
    const std::optional<Row> goods =
        source.first({&st::goods, {is(st::goods.goodno, entry[ts::tsmmg.goodno])}});
    const Decimal listed = goods ? (*goods)[st::goods.listprice] : Decimal();
    return listed.isZero() ? entry[ts::tsmmg.listprice] : listed;
}

// The key is 30 characters wide, 20 for the group cut or padded and 10 for the number aligned
// right, so item 7 cannot be found inside the key of item 17.
QString choiceKey(const QString& gtstno, int pkno)
{
    return gtstno.leftJustified(20, ' ', true) + QString::number(pkno).rightJustified(10);
}

// An empty result means that the item was not chosen, which differs from a quantity of 0: a 0 in
// the five characters after the key counts as 1.
std::optional<Decimal> chosenQuantity(const QString& choice, const QString& key)
{
    const qsizetype at = choice.indexOf(key);
    if (at < 0)
        return std::nullopt;
    const Decimal quantity = Decimal::leading(choice.mid(at + key.size(), 5).trimmed());
    return quantity.isZero() ? Decimal(1) : quantity;
}

Decimal countedQuantity(const Sale& sale, const EntryKey& entry, int quantityDecimals)
{
    Decimal counted;
    for (const SaleLine& line : sale.lines) {
        const QString okind = line.okind.trimmed();
        if (line.tsmno.trimmed() != entry.tsmno.trimmed() || line.tsgno != entry.pkno ||
            okind == kind::attached || okind == kind::cancelled || okind == kind::discount ||
            okind == kind::promotion || line.gnote15.trimmed() == "Y")
            continue;
        // Each line is rounded before it is added: 1.4 and 1.4 with no decimals count as 2, not 3.
        counted += line.tradeqty.rounded(quantityDecimals);
    }
    return counted;
}

namespace {

/// The message of a server that failed before anything was added.
const QString noChannelEarly = "S 通道無法建立,請重新進入系統";

int whole(const Decimal& number)
{
    return number.toInt();
}

std::optional<Row> entryRow(TouchSource& source, const EntryKey& entry)
{
    try {
        return source.first({&ts::tsmmg,
                             {is(ts::tsmmg.tsmno, entry.tsmno.trimmed()), is(ts::tsmmg.kpkno, entry.kpkno),
                              is(ts::tsmmg.pkno, entry.pkno)}});
    } catch (const ServerFailure&) {
        throw ServerFailure(noChannelEarly);
    }
}

/// The set meal's component lines for the chosen items, in the order of its groups and their items.
std::vector<SaleLine> componentsOf(TouchSource& source, const EntryKey& entry, const QString& choice)
{
    std::vector<SaleLine> components;
    const RowSet groups =
        source.rows({&ts::tsmmgp,
                     {is(ts::tsmmgp.tsmno, entry.tsmno.trimmed()), is(ts::tsmmgp.kpkno, entry.kpkno),
                      is(ts::tsmmgp.gpkno, entry.pkno)}});
    for (const Row& group : groups) {
        const QString gtstno = group[ts::tsmmgp.gtstno];
        const RowSet items =
            source.rows({&ts::tststgi, {is(ts::tststgi.gtstno, gtstno)}, {Order(ts::tststgi.line_no)}});
        for (const Row& item : items) {
            // The tables lead and the choice text is only searched, so a key in the text without
            // an item in the tables gives no line.
            const QString key = choiceKey(gtstno, whole(item[ts::tststgi.pkno]));
            const std::optional<Decimal> quantity = chosenQuantity(choice, key);
            if (!quantity)
                continue;
            // The group, the entry and the line number are still open here; touchGoods fills them
            // in later.
            SaleLine& line = components.emplace_back();
            line.tradeqty = *quantity;
            line.tradeqty2 = *quantity;
            line.okind = kind::attached;
            line.goodname2 = "-" + item[ts::tststgi.pkgoodname].trimmed();
            line.pmemo = key;
            line.goodno = item[ts::tststgi.goodno];
        }
    }
    return components;
}

/// The drop of a touch that chose nothing.
bool dropTouch(TouchHost& host)
{
    Sale& sale = host.sale();
    if (sale.lines.empty()) {
        // An empty sale gets one cancelled line, so that there is a line to stand on.
        SaleLine& blank = sale.lines.emplace_back();
        blank.okind = kind::cancelled;
    }
    sale.goToLast();
    host.handFocusBack();
    return false;
}

// main is an index into the sale's lines and means nothing once the line is refused and erased;
// the two lists hold keys, which outlast a shift of the lines.
struct Touched {
    int group = 0;
    int main = -1;
    bool refused = false;
    bool keypad = false;
    std::vector<int> addOns; ///< keys
    std::vector<int> components;
};

bool secondScreenItems(const Installation& installation)
{
    // Asked twice in one touch, once to key the components and once to show them by key, so both
    // places must use this same test.
    return installation.settings[option::touchDisplay] == option::TouchDisplay::SecondScreen &&
           installation.settings[option::secondScreenItems];
}

} // namespace

void showGoodsLine(TouchContext& context, const Totals& totals)
{
    const Settings& settings = context.installation.settings;
    const Decimals decimals = decimalsOf(context.installation);
    const SaleLine* line = context.host.sale().currentLine();
    if (!line)
        return;
    const option::TouchDisplay display = settings[option::touchDisplay];
    if (display == option::TouchDisplay::Pole) {
        const int width =
            settings[option::touchPoleWidth].isZero() ? 30 : settings[option::touchPoleWidth].toInt();
        const PoleText text{line->goodname2, line->tradeqty, line->amount(decimals.amount), totals.total()};
        const option::PoleLayoutChoice layout = settings[option::touchPoleLayout];
        switch (settings[option::touchPoleKind]) {
        case option::PoleKind::Text:
            context.display.showOnPole(
                poleBytes(layout == option::PoleLayoutChoice::FullWidth     ? PoleLayout::FullWidth
                          : layout == option::PoleLayoutChoice::DoubleWidth ? PoleLayout::DoubleWidth
                                                                            : PoleLayout::TwoLine,
                          width, text, decimals));
            break;
        case option::PoleKind::PriceAndTotal:
            // The same layout setting picks a different thing here: the form of the
            // price-and-total lines instead of a text layout.
            context.display.showOnPole(
                poleBytes(PoleLayout::PriceAndTotal, width, text, decimals,
                          layout == option::PoleLayoutChoice::FullWidth     ? PriceTotalForm::HalfTotal
                          : layout == option::PoleLayoutChoice::DoubleWidth ? PriceTotalForm::Padded
                                                                            : PriceTotalForm::AsBuilt));
            break;
        case option::PoleKind::EightDigit: {
            const bool total = settings[option::eightDigitShowsTotal];
            const QString value = total ? totals.total().rounded(decimals.amount).toString(decimals.amount)
                                        : line->saleprice.rounded(decimals.price).toString(decimals.price);
            context.display.showOnPriceDisplay(eightDigitBytes(value, total));
            break;
        }
        }
    } else if (display == option::TouchDisplay::SecondScreen) {
        const QString itemText = line->goodname2.trimmed() + line->rem.trimmed();
        context.display.onSecondScreen([&](SecondScreen& screen) {
            screen.showSummary(itemText, *line, totals.lines, totals.total(), decimals);
        });
    }
}

bool touchGoods(TouchContext& context, const GoodsButton& button)
{
    Installation& installation = context.installation;
    const Settings& settings = installation.settings;
    TouchSource& source = context.source;
    TouchHost& host = context.host;
    const Decimals decimals = decimalsOf(installation);
    const QString name = button.goodname.trimmed();
    if (name.isEmpty())
        return true;
    const EntryKey& entry = button.entry;

    // A whole copy, because the header and the current position can change as well as the lines;
    // the catch below puts it back in one step.
    const Sale before = host.sale();
    Touched touched;
    try {
        const std::optional<Row> entryFound = entryRow(source, entry);
        // Without an entry row every mark reads 0, so the goods sell plainly, with no question
        // asked unless the category has flavours.
        const auto mark = [&](const Number& field) { return entryFound ? whole((*entryFound)[field]) : 0; };
        const int pakmark = mark(ts::tsmmg.pakmark), sizeqty = mark(ts::tsmmg.sizeqty);
        const int pakqty = mark(ts::tsmmg.pakqty);
        touched.keypad = mark(ts::tsmmg.kbmark) == 1;
        int tstqty = mark(ts::tsmmg.tstqty);
        if (mark(ts::tsmmg.stopmark) == 1) {
            installation.msgbox("S 此商品已停售");
            return false;
        }
        bool categoryFlavours = false;
        // Flavour groups of the entry come first; those of the category count only when the entry
        // has none, and the flag tells the host which to show.
        if (tstqty == 0) {
            std::optional<Row> category;
            try {
                category = source.first(
                    {&ts::tsmmk,
                     {is(ts::tsmmk.tsmno, entry.tsmno.trimmed()), is(ts::tsmmk.pkno, entry.kpkno)}});
            } catch (const ServerFailure&) {
                throw ServerFailure(noChannelEarly);
            }
            if (category) {
                tstqty = whole((*category)[ts::tsmmk.tstqty]);
                categoryFlavours = true;
            }
        }

        // Three prices follow one another, the later replacing the earlier: the goods' list price,
        // a button price above 0, a confirmed size price other than 0. From 50, 45 and 60 the sale
        // takes 60.
        Decimal listprice, cost;
        if (const std::optional<Row> goods =
                source.first({&st::goods, {is(st::goods.goodno, button.goodno.trimmed())}})) {
            listprice = (*goods)[st::goods.listprice];
            cost = settings[option::touchMovingCost] ? (*goods)[st::goods.cost] : (*goods)[st::goods.scost];
        }
        if (button.price > 0)
            listprice = button.price;

        SizeFlavourAnswer choice;
        if ((sizeqty > 0 || tstqty > 0) && pakmark == 0) {
            choice = host.chooseSizeAndFlavours(entry, categoryFlavours);
            if (choice.confirmed && !choice.sizePrice.isZero())
                listprice = choice.sizePrice;
            // An answer that was not confirmed is emptied, so that codes ticked before a cancel do
            // not reach the line.
            if (!choice.confirmed)
                choice = {};
        }
        MealAnswer meal;
        std::vector<SaleLine> components;
        if (pakmark == 1 && pakqty > 0) {
            meal = host.chooseMeal(entry);
            if (!isBlank(meal.choice))
                components = componentsOf(source, entry, meal.choice);
        }
        // Drops the touch only when the entry offers something to choose. A confirmed answer with
        // nothing ticked still sells the item.
        if (isBlank(choice.flavourCodes) && isBlank(choice.sizeCodes) && isBlank(meal.choice) &&
            (sizeqty > 0 || tstqty > 0 || pakmark == 1) && !choice.confirmed)
            return dropTouch(host);

        if (entryFound)
            cost = (*entryFound)[ts::tsmmg.cost];
        const int notdis = settings[option::touchEntryNoDiscount] ? mark(ts::tsmmg.notdis) : 0;

        Sale& sale = host.sale();
        SaleLine line;
        line.pkno = sale.nextKey();
        touched.group = sale.nextGroup();
        for (SaleLine& component : components) {
            component.bpkno = touched.group;
            component.tsmno = entry.tsmno.trimmed();
            component.tskno = entry.kpkno;
            component.tsgno = entry.pkno;
        }
        line.line_no = sale.nextLineNumber();
        line.goodname2 = name;
        line.goodno = button.goodno.trimmed();
        line.tradeqty = 1;
        line.saleprice2 = listprice;
        line.cost = cost;
        line.bpkno = touched.group;
        line.smemo = choice.sizeCodes;
        line.sizerem = choice.sizeText;
        line.omemo = choice.flavourCodes;
        line.orem = choice.flavourText;
        line.oaddpri = choice.flavourPrice;
        line.pmemo = meal.choice;
        line.pgrem = meal.text;
        line.paddpri = meal.price;
        // Runs after the list price and surcharges are in place and before the customer's
        // discount, which takes a percentage of saleprice.
        line.reprice();
        // Size L with the flavour text less ice gives L/less ice; without flavours the slash goes
        // too.
        line.rem = line.sizerem.trimmed() + (isBlank(line.orem) ? QString() : "/" + line.orem.trimmed());
        line.tsmno = entry.tsmno.trimmed();
        line.tskno = entry.kpkno;
        line.tsgno = entry.pkno;
        line.notdis = notdis;
        line.nosmark = mark(ts::tsmmg.nosmark);
        if (settings[option::touchCustomerDiscount] && notdis == 0) {
            const std::optional<Row> customer =
                source.first({&st::ctm, {is(st::ctm.ctmno, host.boxes().customer.trimmed())}});
            const Decimal rate = customer ? (*customer)[st::ctm.discrate] : Decimal();
            if (!rate.isZero())
                line.saleprice = line.saleprice.percent(rate).rounded(decimals.price);
        }
        sale.lines.push_back(line);
        touched.main = int(sale.lines.size()) - 1;
        sale.current = touched.main;

        // Read after the main line has its key, so the lines with a higher key afterwards are
        // those that the promotions added.
        const int keysBefore = sale.header.imaxno;
        const QString refusal = applyPromotions(
            context, touched.main, {entry, choice.sizeText, touched.group, installation.platform.now()});
        for (const SaleLine& added : sale.lines)
            if (added.pkno > keysBefore)
                touched.addOns.push_back(added.pkno);

        // A refusal is no failure: the main line goes, the components are never added, and the
        // touch runs on to the totals and returns true.
        if (!refusal.isEmpty()) {
            installation.msgbox(refusal);
            sale.lines.erase(sale.lines.begin() + touched.main);
            touched.refused = true;
            sale.goToLast();
        } else {
            // Taken after the promotions, so components are numbered behind their lines; a next
            // number of 4 gives two components 4 and 5.
            Decimal number = sale.nextLineNumber();
            for (SaleLine& component : components) {
                component.line_no = number;
                number += 1;
                // The second screen finds rows by key, so components need theirs before it is
                // noted below; otherwise the noted keys are never read.
                if (secondScreenItems(installation))
                    component.pkno = sale.nextKey();
                sale.lines.push_back(component);
                touched.components.push_back(component.pkno);
            }
            sale.keyUnkeyed();
        }
    } catch (const ServerFailure& failure) {
        host.sale() = before;
        installation.msgbox(failure.message());
        return false;
    }

    Sale& sale = host.sale();
    // Outside the try, so trouble with a display cannot undo the sale.
    if (!touched.refused && secondScreenItems(installation)) {
        context.display.onSecondScreen([&](SecondScreen& screen) {
            screen.showItem(sale.lines[touched.main], true);
            for (int key : touched.addOns) {
                // A copy, since clearing okind and gnote2 is meant for the screen's row alone and
                // the sale line keeps both.
                SaleLine shown = *sale.byKey(key);
                shown.okind.clear();
                shown.gnote2.clear();
                screen.showItem(shown, true);
            }
            for (int key : touched.components)
                screen.showItem(*sale.byKey(key), true);
        });
    }
    const HostBoxes boxes = host.boxes();
    const Totals totals =
        sale.totals({TotalsRule::Quantity::OrderingButton, settings[option::touchSaleTaxRate]}, decimals,
                    chargesTax(boxes.invoiceKind), boxes.typedTax);
    if (!touched.refused)
        host.showTouched(button.goodname.trimmed(), 1);
    host.showTotals(totals);

    sale.goToLast();
    if (!touched.refused && touched.keypad) {
        // The keypad opens on the first line of the touched group, made current beforehand, not on
        // the last line where goToLast left it.
        for (size_t i = 0; i < sale.lines.size(); ++i)
            if (sale.lines[i].bpkno == touched.group) {
                sale.current = int(i);
                host.openKeypad();
                break;
            }
    }
    // The keypad can change the line, so the totals are worked out anew after it; without it the
    // earlier ones still hold.
    const Totals shown =
        touched.keypad
            ? sale.totals({TotalsRule::Quantity::OrderingButton, settings[option::touchSaleTaxRate]},
                          decimals, chargesTax(boxes.invoiceKind), boxes.typedTax)
            : totals;
    if (touched.keypad)
        host.showTotals(shown);
    showGoodsLine(context, shown);
    host.handFocusBack();
    return true;
}

} // namespace workshop::touch

/*
 * Turns a touch on an item into sale lines and builds the two queries that list menus and their
 * items. touchItem works in two stages: it first gathers quantity, price, flavours, weight and
 * set-meal components in local variables, asking the source and the host, and then writes lines to
 * the host's sale. The main line goes in first, then a chosen pairing with its discount, then the
 * components, which share the main line's group. A copy of the sale taken beforehand is put back
 * if the server fails during either stage. Totals and displays follow once the lines stand.
 */
#include "touch/rules/item_touch.h"

#include "common/installation.h"
#include "schema/trade/customers.h"
#include "touch/rules/flavour_touch.h"
#include "touch/rules/scale.h"
#include "touch/rules/tile_promotion.h"
#include "touch/rules/touch_options.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

namespace workshop::touch {

ListDescriptor listedMenus(bool onServer, const QString& programCode)
{
    // A local source sorts by the menu index and then the number. A server does so for just one
    // program code, and otherwise sorts by number alone.
    const bool indexed = !onServer || programCode.trimmed() == indexedMenusProgram;
    return {{&ts::tsmenu,
             {is(ts::tsmenu.showmk, 1)},
             indexed ? std::vector<Order>{Order(ts::tsmenu.tindex), Order(ts::tsmenu.tsmno)}
                     : std::vector<Order>{Order(ts::tsmenu.tsmno)}},
            &ts::tsmenu.tsmname,
            {&ts::tsmenu.tsmcolor, &ts::tsmenu.tsmfont, &ts::tsmenu.tsmbcolor}};
}

ListDescriptor itemsOf(const QString& tsmno, bool onServer, const QString& programCode)
{
    // The same condition as in listedMenus, so both levels of the screen switch to index order
    // together. Items with an equal index fall back to their name.
    const bool indexed = !onServer || programCode.trimmed() == indexedMenusProgram;
    return {{&ts::tsmenui,
             {is(ts::tsmenui.tsmno, tsmno.trimmed())},
             indexed ? std::vector<Order>{Order(ts::tsmenui.tiindex), Order(ts::tsmenui.goodname)}
                     : std::vector<Order>{Order(ts::tsmenui.goodname)}},
            &ts::tsmenui.goodname,
            {&ts::tsmenui.tsgcolor, &ts::tsmenui.tsgfont, &ts::tsmenui.tsgbcolor}};
}

namespace {

// Gives an empty name when the menu has no row, so callers can store the result without a check.
QString menuName(TouchSource& source, const QString& tsmno)
{
    const std::optional<Row> menu = source.first({&ts::tsmenu, {is(ts::tsmenu.tsmno, tsmno.trimmed())}});
    return menu ? (*menu)[ts::tsmenu.tsmname].trimmed() : QString();
}

} // namespace

bool touchItem(TouchContext& context, const ItemButton& button)
{
    Installation& installation = context.installation;
    const Settings& settings = installation.settings;
    TouchSource& source = context.source;
    TouchHost& host = context.host;
    const Decimals decimals = decimalsOf(installation);
    const QString name = button.goodname.trimmed();
    // A button without a name counts as handled: the sale and the displays stay as they are, yet
    // the result is true.
    if (name.isEmpty())
        return true;
    const QString m = button.tsmno.trimmed();
    const int k = button.pkno;
    const bool onServer = source.isServer();

    Decimal quantity = 1;
    if (settings[option::itemAsksQuantity] && button.pimgmk) {
        // A dismissed window and a typed 0 both end as zero here. The touch then stops before the
        // sale is changed, and the focus goes back.
        quantity = host.typeQuantity().value_or(Decimal());
        if (quantity.isZero()) {
            host.handFocusBack();
            return false;
        }
    }
    // The copy must be taken before the first line is added, because the catch block below undoes
    // the touch by assigning it back whole.
    const Sale before = host.sale();
    // Keys rather than positions of the new lines, handed to showItemDisplays at the end.
    std::vector<int> added;
    bool weighingFailed = false;
    try {
        const QString menu = menuName(source, m);
        const std::optional<Row> item =
            source.first({&ts::tsmenui, {is(ts::tsmenui.tsmno, m), is(ts::tsmenui.pkno, k)}});
        // Reads a number of the item, or 0 when the item has no row. The touch therefore carries
        // on with the button's name, and price, cost and type at 0.
        const auto value = [&](const Number& field) { return item ? (*item)[field] : Decimal(); };
        const int goodtype = value(ts::tsmenui.goodtype).toInt();
        Decimal price = value(ts::tsmenui.saleprice);

        SizeFlavourAnswer flavours;
        // Flavour sets need a local source, both settings and an item of type 1. The window opens
        // for the lowest set number found, and dismissing it adds the item without flavours
        // instead of cancelling the touch.
        if (!onServer && settings[option::itemFlavourSets] && settings[option::itemFlavourSetsHere] &&
            goodtype == 1) {
            const std::optional<Row> set = source.first(
                {&ts::tsfset, {is(ts::tsfset.tsmno, m), is(ts::tsfset.pkno, k)}, {Order(ts::tsfset.fsetno)}});
            if (set)
                flavours = host.chooseFlavourSet({m, 0, k}, (*set)[ts::tsfset.fsetno], name)
                               .value_or(SizeFlavourAnswer{});
        }
        std::optional<Decimal> weight;
        // A missing scale is treated like a reading that failed: either way weight stays empty and
        // no line is added further down.
        if (!onServer && settings[option::touchScaleOn] && settings[option::touchScaleHere] &&
            value(ts::tsmenui.weightmk) == Decimal(1)) {
            weight = host.scale() ? weigh(*host.scale(), settings[option::touchScaleSetting].toInt(),
                                          settings[option::touchScaleTries].toInt())
                                  : std::nullopt;
            weighingFailed = !weight;
        }
        // Customer prices are the server's counterpart to the local steps above. A discount rate
        // or member price of 0 means that none is set, so the item's sale price stays. A dated
        // offer may still replace the result later.
        if (onServer && settings[option::itemCustomerPrice] != option::ItemCustomerPrice::None &&
            host.programCode().trimmed() != indexedMenusProgram) {
            const std::optional<Row> customer =
                source.first({&st::ctm, {is(st::ctm.ctmno, host.sale().header.ctmno.trimmed())}});
            const Decimal rate = customer ? (*customer)[st::ctm.discrate] : Decimal();
            if (settings[option::itemCustomerPrice] == option::ItemCustomerPrice::Discount && !rate.isZero())
                price = price.percent(rate).rounded(decimals.price);
            else if (settings[option::itemCustomerPrice] == option::ItemCustomerPrice::MemberPrice &&
                     !value(ts::tsmenui.mebprice).isZero())
                price = value(ts::tsmenui.mebprice);
        }

        std::vector<SaleLine> components;
        // The components of a set meal are prepared before the sale is touched. They still lack
        // group, line number and key, which depend on the lines that go in ahead of them.
        if (goodtype == 2) {
            // The table may lack this column. Without it, or with a blank gtsmno, a component is
            // stored under the set meal's own menu and key.
            const bool ownItems = ts::tststg.findColumn(u"igpkno") != nullptr;
            for (const Row& row :
                 source.rows({&ts::tststg, {is(ts::tststg.tsmno, m), is(ts::tststg.pkno, k)}})) {
                SaleLine& line = components.emplace_back();
                line.goodname2 = "-" + row[ts::tststg.goodname].trimmed();
                line.listprice = row[ts::tststg.saleprice];
                line.okind = kind::attached;
                line.tradeqty = quantity;
                line.mkdname = menuName(source, row[ts::tststg.tsmno]);
                if (ownItems && !isBlank(row[ts::tststg.gtsmno])) {
                    line.tsmno = row[ts::tststg.gtsmno].trimmed();
                    line.tsgno = row[ts::tststg.igpkno].toInt();
                    const std::optional<Row> own =
                        source.first({&ts::tsmenui,
                                      {is(ts::tsmenui.tsmno, line.tsmno), is(ts::tsmenui.pkno, line.tsgno)}});
                    line.goodno = own ? (*own)[ts::tsmenui.goodno] : QString();
                } else {
                    line.tsmno = m;
                    line.tsgno = k;
                }
            }
        }

        Sale& sale = host.sale();
        const int key = sale.nextKey();
        const int group = sale.nextGroup();
        // Sharing the main line's group number ties the components to their set meal.
        for (SaleLine& component : components)
            component.bpkno = group;
        Decimal last = sale.nextLineNumber() - 1;
        // After a failed weighing the whole block is skipped, pairing and components included, so
        // the sale keeps its lines.
        if (!weighingFailed) {
            SaleLine line;
            line.goodname2 = name;
            // A weight replaces the quantity on the main line alone; components and a paired item
            // keep the quantity of the touch.
            line.tradeqty = weight.value_or(quantity);
            line.line_no = last + 1;
            line.pkno = key;
            line.bpkno = group;
            line.saleprice2 = price;
            line.cost = value(ts::tsmenui.cost);
            line.tsmno = m;
            line.tsgno = k;
            line.notdis = value(ts::tsmenui.nodismk).toInt();
            line.mkdname = menu;
            line.goodno = item ? (*item)[ts::tsmenui.goodno] : QString();
            line.oaddpri = flavours.flavourPrice;
            line.omemo = flavours.flavourCodes;
            line.rem = flavours.flavourText;
            line.reprice();
            const Date today(installation.platform.now().date());
            const Date first = item ? (*item)[ts::tsmenui.probdate] : Date();
            const Date end = item ? (*item)[ts::tsmenui.proedate] : Date();
            // Both dates must be filled in, and both ends count: an offer from the 1st to the 3rd
            // holds on all three days. Its price replaces a customer price worked out earlier, and
            // reprice has to run again because saleprice2 changed.
            if (!first.isEmpty() && !end.isEmpty() && first <= today && today <= end) {
                line.saleprice2 = value(ts::tsmenui.proprice);
                line.reprice();
            }
            sale.lines.push_back(line);
            added.push_back(key);

            if (!onServer && settings[option::itemPairing]) {
                // Dining in, takeaway and delivery each narrow the search to promotions flagged
                // for that service. Any other service text adds no condition.
                std::vector<Match> whose{is(ts::promo.tsmno, m), is(ts::promo.pkno, k)};
                const QString kindOfService = sale.header.sendtype.trimmed();
                if (kindOfService == "內用")
                    whose.push_back(is(ts::promo.forhere, 1));
                else if (kindOfService == "外帶")
                    whose.push_back(is(ts::promo.togo, 1));
                else if (kindOfService == "外送")
                    whose.push_back(is(ts::promo.delivery, 1));
                if (const std::optional<Row> chosen =
                        choosePairing(host, pairingCandidates(source, whose, sale.header))) {
                    const Row& row = *chosen;
                    const QString pairedMenu = row[ts::promo.mtsmno].trimmed();
                    const int pairedKey = row[ts::promo.mpkno].toInt();
                    const std::optional<Row> paired = source.first(
                        {&ts::tsmenui, {is(ts::tsmenui.tsmno, pairedMenu), is(ts::tsmenui.pkno, pairedKey)}});
                    // A special pairing sells the second item at the promotion's own price.
                    // Otherwise it keeps its normal sale price, and a separate line takes the
                    // reduction off.
                    const bool special = row[ts::promo.promt2] == Decimal(1);
                    SaleLine pairedLine;
                    pairedLine.goodname2 = paired ? (*paired)[ts::tsmenui.goodname] : QString();
                    pairedLine.tradeqty = quantity;
                    pairedLine.pkno = sale.nextKey();
                    pairedLine.bpkno = sale.nextGroup();
                    // Read afresh, because the main line has joined the sale since the first
                    // reading.
                    last = sale.nextLineNumber() - 1;
                    pairedLine.line_no = last + 1;
                    pairedLine.cost = paired ? (*paired)[ts::tsmenui.cost] : Decimal();
                    pairedLine.tsmno = pairedMenu;
                    pairedLine.tsgno = pairedKey;
                    pairedLine.mkdname = menuName(source, pairedMenu);
                    pairedLine.goodno = paired ? (*paired)[ts::tsmenui.goodno] : QString();
                    pairedLine.saleprice = pairedLine.saleprice2 =
                        special ? row[ts::promo.mprice]
                                : (paired ? (*paired)[ts::tsmenui.saleprice] : Decimal());
                    sale.lines.push_back(pairedLine);
                    if (!special) {
                        SaleLine discount;
                        discount.goodname2 = "搭配促銷單品折讓";
                        if (settings[option::pairingDiscountShowsAmount])
                            discount.goodname2 += "(" + row[ts::promo.mdis].toString(decimals.price) + "元)";
                        // The reduction is a negative price with the same quantity as the paired
                        // item: 10 off with a quantity of 2 takes off 20.
                        discount.saleprice = discount.saleprice2 = -row[ts::promo.mdis];
                        discount.tradeqty = quantity;
                        // One tenth above the paired line, so the discount sorts directly behind
                        // it: with last at 4, the paired item is 5 and its discount 5.1.
                        discount.line_no = last + Decimal::fromScaled(11, 1);
                        discount.bpkno = pairedLine.bpkno;
                        discount.okind = kind::discount;
                        discount.pkno = sale.nextKey();
                        discount.datakind = 1;
                        discount.discname = "單品折讓";
                        discount.mkdname = "單折";
                        sale.lines.push_back(discount);
                    }
                }
            }
            // Numbered after a possible pairing, so the components stand behind the paired item
            // although they belong to the main line's group.
            Decimal number = sale.nextLineNumber();
            for (SaleLine& component : components) {
                component.line_no = number;
                number += 1;
                sale.lines.push_back(component);
            }
            // The components were added without a key, and 0 marks that. Keys are assigned one at
            // a time, so that nextKey sees those already given.
            for (SaleLine& line : sale.lines)
                if (line.pkno == 0) {
                    line.pkno = sale.nextKey();
                    added.push_back(line.pkno);
                }
        }
    } catch (const ServerFailure& failure) {
        // Lines added before the failure disappear with this assignment, and the totals and
        // displays are not refreshed.
        host.sale() = before;
        installation.msgbox(failure.message());
        return false;
    }
    Sale& sale = host.sale();
    // A failed weighing is reported but is not an early stop: the touched item is shown blank, the
    // totals are written again and the result is true.
    if (weighingFailed) {
        installation.msgbox("S 讀取重量為0,請重試!");
        host.showTouched({}, 0);
    } else {
        host.showTouched(name, quantity);
    }
    const HostBoxes boxes = host.boxes();
    const Totals totals = sale.totals({TotalsRule::Quantity::ItemButton, true}, decimals,
                                      chargesTax(boxes.invoiceKind), boxes.typedTax);
    host.showTotals(totals);
    sale.goToLast();
    showItemDisplays(context, totals, &added);
    host.handFocusBack();
    return true;
}

} // namespace workshop::touch

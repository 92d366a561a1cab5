/*
 * Keeps a flavour choice as one string of codes and rebuilds the names and the surcharge from it,
 * so the string is what counts. touchFlavour applies a touch to the current sale line, carries the
 * surcharge to the item line of its group, totals the sale and refreshes the displays through
 * showItemDisplays. touchWindowFlavour changes a window alone, after checking the set's limits.
 * Both light the buttons from the string and not from the touch itself.
 */
#include "touch/rules/flavour_touch.h"

#include "common/installation.h"
#include "touch/rules/display.h"
#include "touch/rules/touch_options.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

namespace workshop::touch {

QString surchargeText(const Decimal& price, int priceDecimals)
{
    if (price.isZero())
        return {};
    const QString text = price.rounded(priceDecimals).toString(priceDecimals);
    return price > 0 ? "+" + text : text;
}

namespace {

// The fixed ten characters keep a short code from matching the start of a longer one: A1 becomes
// A1 and eight blanks, which is not found in A12. A longer code is cut to ten.
QString codeOf(const QString& tasteno)
{
    return tasteno.leftJustified(10, ' ', true);
}

/// Adds or removes the code by the button's new state.
QString toggled(QString codes, const QString& tasteno, bool chosen)
{
    // The comma belongs to the entry, so a list begins with one, and removal leaves no stray comma
    // behind.
    const QString entry = "," + codeOf(tasteno);
    if (chosen && !codes.contains(entry))
        codes += entry;
    else if (!chosen)
        codes.remove(entry);
    return codes;
}

/// The names, in the flavour table's order, and the surcharge of the flavours in the list.
std::pair<QString, Decimal> describe(TouchSource& source, const QString& codes)
{
    QStringList names;
    Decimal price;
    // The whole table is read and tested against the list. A code without a row stays in the list
    // but adds neither name nor surcharge.
    for (const Row& row : source.rows({&ts::taste, {}, {Order(ts::taste.tasteno)}})) {
        if (!listHolds(codes, row[ts::taste.tasteno]))
            continue;
        names << row[ts::taste.taname].trimmed();
        price += row[ts::taste.taprice];
    }
    return {names.join(","), price};
}

void repaint(std::vector<FlavourButton>& buttons, const QString& codes)
{
    for (FlavourButton& button : buttons)
        button.selected = !isBlank(codes) && listHolds(codes, button.tasteno);
}

} // namespace

void showItemDisplays(TouchContext& context, const Totals& totals, const std::vector<int>* newKeys)
{
    const Settings& settings = context.installation.settings;
    const Decimals decimals = decimalsOf(context.installation);
    Sale& sale = context.host.sale();
    const SaleLine* line = sale.currentLine();
    if (!line)
        return;
    if (settings[option::flavourPole]) {
        const PoleText text{line->goodname2, line->tradeqty, line->amount(decimals.amount), totals.total()};
        switch (settings[option::flavourPoleKind]) {
        case option::PoleKind::Text:
            // The widths 30 and 20 are fixed here, while showGoodsLine takes its width from the
            // settings.
            context.display.showOnPole(poleBytes(PoleLayout::FullWidth, 30, text, decimals));
            break;
        case option::PoleKind::PriceAndTotal:
            context.display.showOnPole(
                poleBytes(PoleLayout::PriceAndTotal, 20, text, decimals, PriceTotalForm::AsBuilt));
            break;
        case option::PoleKind::EightDigit: {
            const bool total = settings[option::eightDigitShowsTotal];
            context.display.showOnPriceDisplay(eightDigitBytes(
                total ? totals.total().toString(decimals.amount) : line->saleprice.toString(decimals.price),
                total));
            break;
        }
        }
    }
    if (settings[option::flavourSecondScreen] && settings[option::flavourSecondScreenList]) {
        context.display.onSecondScreen([&](SecondScreen& screen) {
            screen.showSummary(line->goodname2.trimmed() + line->rem.trimmed(), *line,
                               totals.quantity.toInt(), totals.total(), decimals);
            // Without newKeys the whole list is matched to the sale and rows of removed lines are
            // marked; with them only the given rows are written, and a key no longer in the sale
            // is skipped.
            if (!newKeys)
                screen.resynchronise(sale);
            else
                for (int key : *newKeys)
                    if (const SaleLine* shown = sale.byKey(key))
                        screen.showItem(*shown, false);
        });
    }
}

namespace {
} // namespace

bool listHolds(const QString& codes, const QString& tasteno)
{
    return codes.contains("," + codeOf(tasteno));
}

bool touchFlavour(TouchContext& context, std::vector<FlavourButton>& page, int touched)
{
    Sale& sale = context.host.sale();
    SaleLine* line = sale.currentLine();
    FlavourButton& button = page.at(touched);
    button.selected = !button.selected;
    const QString codes = toggled(line ? line->omemo : QString(), button.tasteno, button.selected);
    repaint(page, codes);
    if (!line)
        return true;
    std::pair<QString, Decimal> described;
    std::vector<std::pair<QString, Decimal>> ownOfItems;
    try {
        // Asked before any field of the line is written, so a failure here leaves the line
        // unchanged.
        described = describe(context.source, codes);
    } catch (const ServerFailure& failure) {
        context.installation.msgbox(failure.message());
        return false;
    }
    const bool component = line->okind.trimmed() == kind::attached;
    const int group = line->bpkno;
    const int shownKey = line->pkno;
    line->rem = described.first;
    line->oaddpri = described.second;
    line->omemo = codes;

    // The item line of a set meal pays its own flavours and those of its components.
    int shown = shownKey;
    SaleLine* item = nullptr;
    // The first line of the group that is not a component is the item; it can be the touched line
    // itself.
    for (SaleLine& other : sale.lines)
        if (other.bpkno == group && other.okind.trimmed() != kind::attached) {
            item = &other;
            break;
        }
    if (item) {
        Decimal components;
        for (const SaleLine& other : sale.lines)
            if (other.bpkno == group && other.okind.trimmed() == kind::attached)
                components += other.oaddpri;
        // For a touched component the sum may have just dropped to zero while the item's surcharge
        // still holds the old amount, so it must go through the other branch.
        if (components.isZero() && !component) {
            item->reprice();
        } else {
            Decimal own;
            try {
                // The item's oaddpri may already contain the components' share, so its own part is
                // taken afresh from its codes. Own 5 with components of 10 and 0 gives 15.
                own =
                    item->pkno == shownKey ? described.second : describe(context.source, item->omemo).second;
            } catch (const ServerFailure& failure) {
                context.installation.msgbox(failure.message());
                return false;
            }
            item->oaddpri = own + components;
            item->reprice();
        }
        shown = item->pkno;
    } else if (!component) {
        line->reprice();
    }

    const Settings& settings = context.installation.settings;
    const HostBoxes boxes = context.host.boxes();
    const Totals totals =
        sale.totals({TotalsRule::Quantity::FlavourButton, true}, decimalsOf(context.installation),
                    chargesTax(boxes.invoiceKind), boxes.typedTax);
    context.host.showTotals(totals);
    // Set before showItemDisplays, which reads the current line; after a touch on a component this
    // can be the item line.
    sale.current = sale.indexOfKey(shown);
    if (sale.current < 0)
        sale.goToLast();
    (void)settings;
    showItemDisplays(context, totals);
    context.host.handFocusBack();
    return true;
}

bool touchWindowFlavour(TouchContext& context, FlavourWindow& window, int touched)
{
    FlavourButton& button = window.buttons.at(touched);
    const bool chosen = !button.selected;
    const std::optional<Row> set =
        context.source.first({&ts::flavor, {is(ts::flavor.fsetno, window.pnowthno.trimmed())}});
    const int maxqty = set ? (*set)[ts::flavor.maxqty].toInt() : 0;
    const int minqty = set ? (*set)[ts::flavor.minqty].toInt() : 0;
    // Both limits must be set for either to be checked; a missing set gives 0 for both. With at
    // most 3 and 3 ticked, ticking gives 4 and is refused; with at least 1 and 1 ticked, unticking
    // gives 0 and is refused.
    if (maxqty != 0 && minqty != 0) {
        const int n = isBlank(window.pmemo)
                          ? 0
                          : int(std::ranges::count_if(window.buttons, [&](const FlavourButton& other) {
                                return listHolds(window.pmemo, other.tasteno);
                            }));
        if (chosen && n + 1 > maxqty) {
            context.installation.msgbox(
                QString("S 本調味組合最多複選%1項,目前已選擇%2項,請確認!").arg(maxqty).arg(n));
            return false;
        }
        if (!chosen && n - 1 < minqty) {
            context.installation.msgbox(
                QString("S 本調味組合最少複選%1項,目前已選擇%2項,請確認!").arg(minqty).arg(n));
            return false;
        }
    }
    // Nothing in the window changes before this point, so a refusal leaves it as it was.
    button.selected = chosen;
    window.pmemo = toggled(window.pmemo, button.tasteno, chosen);
    repaint(window.buttons, window.pmemo);
    const auto [names, price] = describe(context.source, window.pmemo);
    window.prem = names;
    window.paddprice = price;
    return true;
}

} // namespace workshop::touch

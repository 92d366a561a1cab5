/*
 * Turns a scale's answer into a net quantity and a weight text, and supplies three extra steps for
 * a tile's touch. compactReading takes off the tare and passes the taels to cattyText; weightField
 * looks for the same two marks in a line's remark. The steps work on the shared TileTouch: one
 * clears readsGoods at step 5, one replaces the tax at 21, and the display step at 23 reads the
 * totals after that.
 */
#include "touch/rules/tile_compact.h"

#include "common/installation.h"
#include "touch/rules/display.h"

namespace workshop::touch {

QString cattyText(const Decimal& taels)
{
    Decimal catties = taels.dividedBy(16, 8).truncated(0);
    if (catties * 16 > taels) // the quotient rounded up to the next catty
        catties -= 1;
    const Decimal rest = taels - catties * 16;
    const Decimal whole = rest.truncated(0);
    // The tenth is cut off, not rounded: 37.58 taels are 2 catties and a rest of 5.58, which gives
    // "2斤5兩5".
    const int tenth = ((rest - whole) * 10).truncated(0).toInt();
    const QString text = whole.toString(0) + "兩" + QString::number(tenth);
    return catties.isZero() ? text : catties.toString(0) + "斤" + text;
}

WeightReading compactReading(const ScaleAnswer& answer, const Decimal& tare, bool grams, int quantityDecimals)
{
    const Decimal reading = weightOf(answer);
    if (!grams)
        return {reading - tare, {}};
    // One tael is 37.5 grams, a catty 16 taels.
    const Decimal taels = (reading * 2).dividedBy(75, 8) - tare * 16;
    // Without this, a tare heavier than the goods would give a negative quantity and text.
    if (taels <= 0)
        return {};
    // For 1500 grams and a tare of 0.5 catty: 40 taels less 8 leave 32, so the quantity is 2 and
    // the text "2斤0兩0".
    return {taels.dividedBy(16, quantityDecimals), cattyText(taels)};
}

QString weightField(const QString& rem)
{
    const qsizetype catty = rem.indexOf("斤"), tael = rem.indexOf("兩");
    QString field;
    if (catty >= 0) {
        // The tenth after "兩" is dropped: "2斤5兩5" gives 2 and 5, each padded to four places, and
        // the final trim leaves "2   5".
        const QString taels = tael > catty ? rem.mid(catty + 1, tael - catty - 1) : QString();
        field = rem.left(catty).trimmed().rightJustified(4) + taels.trimmed().rightJustified(4);
    } else if (tael >= 0) {
        field = QString(4, ' ') + rem.left(tael).trimmed().rightJustified(4);
    } else {
        field = QString(8, ' ');
    }
    return field.trimmed();
}

ExtraStep localGoodsOnly()
{
    return {5, [](TileTouch& t) {
                if (t.context.tileHost.serverMode())
                    t.readsGoods = false;
            }};
}

ExtraStep taxByMark()
{
    return {21, [](TileTouch& t) {
                TouchHost& host = t.context.touch.host;
                // Replaces the tax worked out so far: with mark 1, an amount of 200 gives 10;
                // otherwise the typed tax stands.
                t.totals.tax =
                    host.sale().header.taxmark == 1
                        ? t.totals.amount.percent(5).rounded(decimalsOf(t.context.touch.installation).amount)
                        : host.boxes().typedTax;
            }};
}

ExtraStep compactPriceDisplay()
{
    return {23, [](TileTouch& t) {
                const TileParameters& parameters = t.context.parameters;
                if (!parameters.on({Sysmark::Five, 1}) || !parameters.on({Sysmark::Five, 60}))
                    return;
                const SaleLine* line = t.context.touch.host.sale().currentLine();
                if (!line)
                    return;
                const Decimals decimals = decimalsOf(t.context.touch.installation);
                const QChar value = parameters.flag(compactDisplayValue);
                QString text;
                bool total = true;
                if (value == '0') {
                    text = line->saleprice.toString(decimals.price);
                    total = false;
                } else if (value == '1') {
                    text = t.totals.total().toString(decimals.amount);
                } else if (value == '2') {
                    text = parameters.on(compactWeightShown) && parameters.on(compactGrams)
                               ? weightField(line->rem)
                               : line->tradeqty.toString(decimals.quantity);
                } else {
                    // An unknown switch value leaves the display as it was.
                    return;
                }
                t.context.touch.display.showOnPriceDisplay(eightDigitBytes(text, total));
            }};
}

} // namespace workshop::touch

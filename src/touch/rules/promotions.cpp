// The five promotions of the goods button, tried in a fixed order on the line that the touch has just added.
#include "common/installation.h"
#include "schema/trade/parts.h"
#include "touch/rules/goods_touch.h"
#include "touch/rules/tile_touch.h"
#include "touch/rules/touch_options.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

namespace workshop::touch {
namespace {

// Serves as a list of column names: get and on look up the column of the same name in whichever
// promotion table is at hand.
const ts::Promotion& p = ts::promotion1; // the columns, which the five tables share

/// The field of that name in the row, whichever of the five tables it comes from.
template <class T>
T get(const Row& row, const Field<T>& like)
{
    // The column found is dereferenced unchecked, so a field may be passed only if the row's table
    // has a column of that name.
    return Field<T>::from(row.value(*row.table().findColumn(QString(like.name()))));
}

Match on(const Table& table, const Column& like, Value value)
{
    // Builds the condition on the queried table's own column, since p itself refers to promotion1.
    // The name must exist there too.
    return {*table.findColumn(QString(like.name())), std::move(value)};
}

// Compares times as text of hours and minutes, so now has to come in the form "HH:mm" that the
// constructor produces.
bool inWindow(const Row& row, const Date& today, const QString& now)
{
    return promotionWindowHolds(get(row, p.begdate), get(row, p.enddate),
                                minuteText(get(row, p.beghour), get(row, p.begmin)),
                                minuteText(get(row, p.endhour), get(row, p.endmin)), today, now, true);
}

// One object serves one touch. It edits the host's sale directly and catches no failure, so a
// caller that wants the sale unchanged after a server failure has to restore it.
class Promotions {
public:
    // The parameter main is a position in the sale's lines and must be valid; it is turned into
    // the line's key at once. Date and time are taken once, so the promotions all judge the same
    // moment.
    Promotions(TouchContext& context, int main, const PromotionTouch& touch)
        : m_context(context), m_sale(context.host.sale()), m_main(m_sale.lines[main].pkno), m_touch(touch),
          m_today(Date(touch.now.date())), m_now(touch.now.toString("HH:mm")),
          m_decimals(decimalsOf(context.installation))
    {
    }

    // The order matters. A refusal ends the run before later promotions are tried, a percentage
    // works on the price that an earlier promotion left, and a line added by quantityPromotion is
    // already in the sale when amountThreshold goes through it.
    QString run()
    {
        const Settings& settings = m_context.installation.settings;
        if (settings[option::promotionTimedSale]) {
            if (const QString refusal = timedSale(); !refusal.isEmpty())
                return refusal;
        }
        if (settings[option::promotionTimed]) {
            if (const QString refusal = timedPromotion(); !refusal.isEmpty())
                return refusal;
        }
        if (settings[option::promotionQuantity])
            quantityPromotion();
        if (settings[option::promotionAmount])
            amountThreshold();
        if (settings[option::promotionCombination])
            combination();
        return {};
    }

private:
    // Looked up by key at each use, because appending add-on lines may move the lines in memory.
    SaleLine& main() { return *m_sale.byKey(m_main); }

    RowSet rowsOf(const ts::Promotion& table)
    {
        return m_context.source.rows({&table,
                                      {on(table, p.tsmno, m_touch.entry.tsmno.trimmed()),
                                       on(table, p.gpkno, Decimal(m_touch.entry.pkno))}});
    }
    /// The rows whose dates and daily window hold now, in stored order.
    RowSet currentOf(const ts::Promotion& table, bool perGoods = false)
    {
        // With perGoods, rows whose dstype is not 2 are dropped as well. The result may be empty,
        // so callers check before they read the first row.
        RowSet rows = rowsOf(table);
        rows.removeIf([&](const Row& row) {
            return !inWindow(row, m_today, m_now) || (perGoods && get(row, p.dstype) != Decimal(2));
        });
        return rows;
    }
    /// The price values: of the first row of the size touched, or of the first row without a size.
    std::pair<Decimal, Decimal> pricesOf(const RowSet& rows)
    {
        // Reads the first row unchecked, so rows must not be empty.
        if (isBlank(m_touch.sizeText))
            return {get(rows[0], p.promprice), get(rows[0], p.promdis)};
        for (const Row& row : rows)
            if (get(row, p.gsize).trimmed() == m_touch.sizeText.trimmed())
                return {get(row, p.promprice), get(row, p.promdis)};
        // No row for the size touched: two zeros, which applyPrice takes as no change.
        return {};
    }
    bool isHoliday()
    {
        // The holiday table is asked when a row's flags first need it, and the answer is kept for
        // the promotions that follow.
        if (!m_holiday)
            m_holiday =
                m_context.source.first({&ts::holitem, {is(ts::holitem.holdate, m_today)}}).has_value();
        return *m_holiday;
    }
    // Decides by the day flags whether a row holds today. Without a flag set, it holds every day.
    bool validToday(const Row& row, bool withHolidayFlags)
    {
        const Number* days[] = {&p.day1, &p.day2, &p.day3, &p.day4, &p.day5, &p.day6, &p.day7, &p.day8};
        bool anyFlag = false;
        for (const Number* day : days)
            anyFlag = anyFlag || get(row, *day) == Decimal(1);
        // day10 counts as a flag here but does not make a day valid; timedPromotion reads it to
        // refuse the goods on other days.
        if (withHolidayFlags)
            anyFlag = anyFlag || get(row, p.day9) == Decimal(1) || get(row, p.day10) == Decimal(1);
        if (!anyFlag)
            return true;
        // Qt numbers Monday 1 to Sunday 7, so day1 to day7 run from Monday to Sunday: a Wednesday
        // gives 3 and reads day3.
        bool valid = get(row, *days[m_today.toQDate().dayOfWeek() - 1]) == Decimal(1);
        if (withHolidayFlags && get(row, p.day9) == Decimal(1) && isHoliday())
            valid = true;
        // Tested last, so on a holiday day8 overrules both the weekday and day9.
        if (get(row, p.day8) == Decimal(1) && isHoliday())
            valid = false;
        return valid;
    }
    // A fixed price wins, and the percentage counts only where that price is 0. With both at 0 the
    // line keeps its price and its kind.
    void applyPrice(const Decimal& promprice, const Decimal& promdis)
    {
        SaleLine& line = main();
        if (promprice.isZero() && !promdis.isZero())
            line.saleprice2 = line.saleprice2.percent(promdis).rounded(m_decimals.price);
        else if (!promprice.isZero())
            line.saleprice2 = promprice;
        else
            return;
        // Has to follow the change of saleprice2, from which the line's price is worked out again.
        line.reprice();
        line.okind = kind::promotion;
    }

    // A row in this table restricts the goods to its window. That is why rowsOf is used and not
    // currentOf: rows outside their window must still be seen in order to refuse. The first row's
    // window decides, even when the price comes from the row of another size.
    QString timedSale()
    {
        const RowSet rows = rowsOf(ts::promotion3);
        if (rows.isEmpty())
            return {};
        if (!inWindow(rows[0], m_today, m_now))
            return "S 此商品為限時銷售";
        const auto [price, percent] = pricesOf(rows);
        applyPrice(price, percent);
        return {};
    }
    // Outside the window the goods sell normally, as currentOf has dropped the rows. A refusal
    // needs a row inside its window, a day that is not valid and day10 set.
    QString timedPromotion()
    {
        const RowSet rows = currentOf(ts::promotion1);
        if (rows.isEmpty())
            return {};
        if (validToday(rows[0], true)) {
            const auto [price, percent] = pricesOf(rows);
            applyPrice(price, percent);
        } else if (get(rows[0], p.day10) == Decimal(1)) {
            return "S 此商品為限時促銷";
        }
        return {};
    }
    std::optional<Row> entryOf(const QString& tsmno, int pkno)
    {
        return m_context.source.first(
            {&ts::tsmmg, {is(ts::tsmmg.tsmno, tsmno.trimmed()), is(ts::tsmmg.pkno, pkno)}});
    }
    // An unknown goods number costs 0, so an add-on without an entry can still be priced.
    Decimal costOf(const QString& goodno)
    {
        const std::optional<Row> goods = m_context.source.first({&st::goods, {is(st::goods.goodno, goodno)}});
        return goods ? (*goods)[st::goods.cost] : Decimal();
    }
    // Offers an add-on once enough of the touched entry has been ordered. The first current row
    // supplies both the condition and the offer.
    void quantityPromotion()
    {
        const RowSet rows = currentOf(ts::promotion2);
        if (rows.isEmpty() || !validToday(rows[0], false))
            return;
        const Row& row = rows[0];
        const std::optional<Row> own = entryOf(m_touch.entry.tsmno, m_touch.entry.pkno);
        const std::optional<Row> addOn = entryOf(get(row, p.tsmno2), get(row, p.gpkno2).toInt());
        AddOnOffer offer;
        offer.goodname = own ? (*own)[ts::tsmmg.goodname2] : QString();
        offer.addOnGoodno = addOn ? (*addOn)[ts::tsmmg.goodno] : QString();
        offer.addOnName = addOn ? (*addOn)[ts::tsmmg.goodname2] : QString();
        offer.addOnListPrice = addOn ? (*addOn)[ts::tsmmg.listprice] : Decimal();
        offer.addOnCost = costOf(offer.addOnGoodno);
        offer.promprice = get(row, p.promprice);
        offer.promdis = get(row, p.promdis);
        offer.required = get(row, p.tradeqty);
        offer.offered = get(row, p.tradeqty2);
        offer.counted = countedQuantity(m_sale, m_touch.entry, m_decimals.quantity);
        // A required quantity of 0 switches the offer off and keeps the division below from
        // dividing by 0. With 7 counted, 3 required and 2 offered, 7 / 3 is cut to 2 full runs, so
        // up to 4 add-ons are offered.
        if (!(offer.required > 0 && offer.required <= offer.counted))
            return;
        // Each run of the required quantity earns the quantity offered.
        offer.maxqty = offer.counted.dividedBy(offer.required, 8).truncated(0) * offer.offered;
        const AddOnAnswer answer = m_context.host.chooseAddOn(offer);
        // Leaving the window unconfirmed or with quantity 0 adds nothing and marks no line.
        if (!(answer.quantity > 0 && answer.confirmed))
            return;
        const Decimal price = offer.promprice > 0
                                  ? offer.promprice
                                  : offer.addOnListPrice.percent(offer.promdis).rounded(m_decimals.price);
        SaleLine& line = addLine(offer.addOnGoodno, offer.addOnName, answer.quantity, price, offer.addOnCost,
                                 get(row, p.tsmno2), get(row, p.gpkno2).toInt(),
                                 addOn ? (*addOn)[ts::tsmmg.kpkno].toInt() : 0);
        // addLine marks the lines that were in the sale before the new one, so the add-on gets its
        // own mark here.
        line.gnote15 = "Y";
    }
    // Reprices the touched line once the rest of the sale is large enough. The price comes from
    // the first row, whatever size was touched.
    void amountThreshold()
    {
        const RowSet rows = currentOf(ts::promotion4, true);
        if (rows.isEmpty() || !validToday(rows[0], false))
            return;
        Decimal amount;
        // Cancelled lines and the touch's own group are left out, so the new goods cannot help to
        // reach the threshold: with a threshold of 500, other lines of 480 and a new line of 60,
        // nothing changes.
        for (const SaleLine& line : m_sale.lines)
            if (line.okind.trimmed() != kind::cancelled && line.bpkno != m_touch.group)
                amount += line.amount(m_decimals.amount);
        const Decimal threshold = get(rows[0], p.setamo);
        // Reaching the threshold exactly is enough, and a threshold of 0 switches the promotion
        // off.
        if (!amount.isZero() && !threshold.isZero() && amount >= threshold)
            applyPrice(get(rows[0], p.promprice), get(rows[0], p.promdis));
    }
    void combination()
    {
        const RowSet rows = currentOf(ts::promotion5);
        if (rows.isEmpty() || !validToday(rows[0], false))
            return;
        const Row& row = rows[0];
        const Decimal counted = countedQuantity(m_sale, m_touch.entry, m_decimals.quantity);
        const Decimal required = get(row, p.tradeqty);
        if (!(required > 0 && required <= counted && counted > 0))
            return;
        // Fetches the promotion's lines by its number, not by the touched entry. The first current
        // row has only supplied that number and the required quantity.
        const RowSet partners = m_context.source.rows({&ts::promotion5,
                                                       {is(ts::promotion5.promno, get(row, p.promno))},
                                                       {Order(ts::promotion5.line_no)}});
        // The three vectors run in parallel: index i means the same partner in each. sources
        // points into partners, which must therefore stay alive and unchanged until the last loop
        // ends.
        std::vector<CombinationChoice> choices;
        std::vector<const Row*> sources;
        std::vector<std::optional<Row>> entries;
        for (const Row& partner : partners) {
            const std::optional<Row> entry = entryOf(get(partner, p.tsmno2), get(partner, p.gpkno2).toInt());
            CombinationChoice& choice = choices.emplace_back();
            choice.goodno = entry ? (*entry)[ts::tsmmg.goodno] : QString();
            choice.goodname2 = entry ? (*entry)[ts::tsmmg.goodname2] : QString();
            choice.mkdname = entry ? (*entry)[ts::tsmmg.mkdname] : QString();
            choice.saleprice = entry ? (*entry)[ts::tsmmg.listprice] : Decimal();
            choice.selqty = get(partner, p.tradeqty2);
            choice.promprice = get(partner, p.promprice);
            // Without a fixed price, the partner is offered at a percentage of its entry's list
            // price.
            if (choice.promprice.isZero())
                choice.promprice =
                    choice.saleprice.percent(get(partner, p.promdis)).rounded(m_decimals.price);
            sources.push_back(&partner);
            entries.push_back(entry);
        }
        // The choice comes back in the same vector, which is read by index afterwards, so its
        // order and length must be kept.
        m_context.host.chooseCombination(choices);
        for (size_t i = 0; i < choices.size(); ++i) {
            if (!choices[i].chosen)
                continue;
            // The quantity starts as the partner's tradeqty2 and is not multiplied by the runs of
            // the required quantity, unlike in quantityPromotion.
            SaleLine& line = addLine(choices[i].goodno, choices[i].goodname2, choices[i].selqty,
                                     choices[i].promprice, costOf(choices[i].goodno),
                                     get((*sources[i]), p.tsmno2), get((*sources[i]), p.gpkno2).toInt(),
                                     entries[i] ? (*entries[i])[ts::tsmmg.kpkno].toInt() : 0);
            line.mkdname = choices[i].mkdname;
        }
    }
    // Appends an add-on line in a group of its own. The reference returned holds until the next
    // line is appended, so callers finish with it first.
    SaleLine& addLine(const QString& goodno, const QString& name, const Decimal& quantity,
                      const Decimal& price, const Decimal& cost, const QString& tsmno, int tsgno, int tskno)
    {
        SaleLine line;
        line.pkno = m_sale.nextKey();
        line.bpkno = m_sale.nextGroup();
        // Marks the lines of the touched entry as used by a promotion. This runs before the new
        // line is appended, which therefore stays unmarked.
        for (SaleLine& used : m_sale.lines)
            if (used.tsmno.trimmed() == m_touch.entry.tsmno.trimmed() && used.tsgno == m_touch.entry.pkno)
                used.gnote15 = "Y";
        line.line_no = m_sale.nextLineNumber();
        line.goodno = goodno;
        line.tradeqty = quantity;
        // Both prices are set directly to the final add-on price, without a call to reprice.
        line.saleprice = price;
        line.saleprice2 = price;
        line.cost = cost;
        line.tsmno = tsmno.trimmed();
        line.tsgno = tsgno;
        line.tskno = tskno;
        line.goodname2 = name;
        line.okind = kind::promotion;
        m_sale.lines.push_back(line);
        return m_sale.lines.back();
    }

    TouchContext& m_context;
    Sale& m_sale;
    // The key of the touched line, not its position.
    int m_main;
    PromotionTouch m_touch;
    Date m_today;
    QString m_now;
    Decimals m_decimals;
    // Empty until isHoliday is first called.
    std::optional<bool> m_holiday;
};

} // namespace

QString applyPromotions(TouchContext& context, int main, const PromotionTouch& touch)
{
    return Promotions(context, main, touch).run();
}

} // namespace workshop::touch

/*
 * Carries one touch of a product tile from its code to a line in the sale, and on to promotions,
 * totals and displays. touchTile copies the sale, picks the data source and lets a Pipeline do the
 * work in the fixed order of run. The stages pass their results on in one TileTouch, which a
 * profile's extra steps can read and change at numbered points. Lines are written straight into
 * the host's sale, so the copy is what brings the old state back when a server fails or a
 * time-limited goods is refused.
 */
#include "touch/rules/tile_touch.h"

#include "common/installation.h"
#include "core/big5.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/sales.h"
#include "touch/rules/display.h"
#include "touch/rules/scale.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

namespace workshop::touch {

QChar TileParameters::flag(const Place& place) const
{
    // Text that is missing or blank reads as '0', so a setting that was never filled in behaves
    // like one set to '0'.
    const QString text = at({place.string, place.position, 1});
    return text.isEmpty() || text[0] == ' ' ? QChar('0') : text[0];
}

int TileParameters::number(const Place& place) const
{
    // Text that is not a number gives 0, which callers take as unset: a pole width of 0 becomes
    // 30, for example.
    return at(place).trimmed().toInt();
}

QString SettingsParameters::at(const Place& place) const
{
    // Places count from 1 and a position of 0 stands for no place, so it yields empty text.
    // Position 12 with length 20 reads characters 12 to 31.
    if (place.position <= 0)
        return {};
    return m_settings.string(place.string).mid(place.position - 1, place.length);
}

QString minuteText(const Decimal& hour, const Decimal& minute)
{
    // The zero padding is what lets times be compared as text: "09:05" sorts before "10:00", while
    // "9:5" would sort after it.
    return QString("%1:%2").arg(hour.toInt(), 2, 10, QChar('0')).arg(minute.toInt(), 2, 10, QChar('0'));
}

bool promotionWindowHolds(const Date& first, const Date& last, const QString& from, const QString& to,
                          const Date& day, const QString& minute, bool openStart)
{
    // A promotion without a last day does not hold. One without a first day holds only when the
    // caller allows an open start.
    if (last.isEmpty() || (first.isEmpty() && !openStart))
        return false;
    // The time window applies to each day by itself and includes both ends. A window from 22:00 to
    // 02:00 holds at no minute, as its start sorts after its end.
    return (first.isEmpty() || first <= day) && day <= last && from <= minute && minute <= to;
}

Decimal bandPrice(const std::vector<std::pair<Decimal, Decimal>>& bands, const Decimal& quantity,
                  const Decimal& listprice)
{
    // The first band whose bound reaches the quantity gives the price; a bound of 0 marks an
    // unused band. With bounds 10 and 50 at prices 90 and 80, a quantity of 10 costs 90 and 11
    // costs 80.
    for (const auto& [bound, price] : bands)
        if (!bound.isZero() && quantity <= bound)
            return price;
    // A quantity beyond the bounds takes the last used band, so 60 in the same example still costs
    // 80. The list price is left for goods with no used band.
    for (auto band = bands.rbegin(); band != bands.rend(); ++band)
        if (!band->first.isZero() && quantity > band->first)
            return band->second;
    return listprice;
}

namespace {

bool readsServer(const TileContext& context, const TileProfile& profile)
{
    // Where this returns true the server pointer is set, and sourceFor relies on that when it
    // dereferences it.
    switch (profile.store) {
    case TileStore::Local:
        return false;
    case TileStore::Server:
        return context.server;
    case TileStore::ByHost:
        return context.server && context.tileHost.serverMode();
    }
    return false;
}

const QString stopped = "S 此商品目前於%1~%2停賣狀態,請選擇其它商品";
const QString zeroReading = "S 讀取重量為0,請重試!";
const QString timeLimitedSale = "S 此商品為限時促銷";
const QString notFound = "S 無此貨品,請重新輸入";
const QString taxMarksFailed = "S 通道無法建立，請重新進入系統。";

/// A server failure with the message of the query that met it.
template <class Work>
auto withMessage(const QString& message, Work work)
{
    // Only the text of the failure changes. It is still a ServerFailure, so touchTile catches it
    // and restores the sale.
    try {
        return work();
    } catch (const ServerFailure&) {
        throw ServerFailure(message);
    }
}

// Holds the state of a single touch, so a new one is built for each. It keeps references to the
// context, the profile and the source, which must outlive it, and m_before has to be filled before
// run is called.
class Pipeline {
public:
    Pipeline(TileContext& context, const TileProfile& profile, TouchSource& source)
        : m_context(context), m_profile(profile), m_source(source),
          m_installation(context.touch.installation), m_host(context.touch.host), m_sale(m_host.sale()),
          m_decimals(decimalsOf(m_installation)), m_touch{context, profile}
    {
        m_touch.decimals = m_decimals;
        m_touch.source = &m_source;
        m_touch.onServer = readsServer(context, profile);
    }

    // False means that the code was blank or the touch was refused. True does not prove a sale:
    // unknown goods and a zero weight also run through to the totals and return true.
    bool run(const QString& code)
    {
        TileTouch& t = m_touch;
        t.code = code.trimmed();
        if (t.code.isEmpty())
            return false;
        // These steps see only the trimmed code; the customer and the time are not read yet.
        extras(2);
        if (t.stopped)
            return false;
        t.customer = m_host.boxes().customer.trimmed();
        t.now = m_installation.platform.now();
        if (m_profile.stopSale && isStopped(t.code))
            return false;
        if (m_profile.readsCustomer)
            customerTerms();
        extras(4);
        if (t.stopped)
            return false;
        lookUp();
        // A barcode or an extra step may have led to another goods number, which needs its own
        // stop check. An unchanged number was already checked above.
        if (m_profile.stopSale && t.goods && t.goodno != t.code && isStopped(t.goodno))
            return false;
        if (t.goods) {
            goodsData();
            priceRule();
            // The last point at which a step can change linePrice before the line is written with
            // it.
            extras(7);
            sell();
            if (t.stopped)
                return false;
        } else {
            // Unknown goods do not end the touch: the totals are worked out again and, with no
            // touched line, the last line is shown.
            m_installation.msgbox(m_profile.speaksEnglish && m_installation.isEnglish()
                                      ? QString("S The absence of such goods, please re-enter")
                                      : notFound);
        }
        extras(20);
        totalsAndTax();
        showLine();
        // Either switch is enough to run the hook, also after a touch that sold nothing, unless a
        // step has set noClosingHook.
        if (!t.noClosingHook &&
            (m_parameters().on(m_profile.closingHook) || m_parameters().on(m_profile.closingHookToo)))
            m_context.tileHost.closingHook();
        return true;
    }

private:
    const TileParameters& m_parameters() const { return m_context.parameters; }
    bool on(const Place& place, QChar value = '1') const { return m_parameters().on(place, value); }
    void extras(int after)
    {
        // Steps with the same number run in the profile's order. The stopped flag is not tested
        // between them, so one that stops the touch does not keep the next from running.
        for (const ExtraStep& step : m_profile.extras)
            if (step.after == after)
                step.run(m_touch);
    }
    // Taken from the time that run reads once, so the date and the minute of a touch belong
    // together even around midnight.
    Date systemDate() const { return Date(m_touch.now.date()); }

    std::optional<Row> goodsRow(const QString& goodno)
    {
        return m_source.first({&st::goods, {is(st::goods.goodno, goodno)}});
    }
    std::optional<Row> addedRow(const QString& goodno)
    {
        return m_source.first({&ts::goodsadd, {is(ts::goodsadd.goodno, goodno)}});
    }
    // A missing added row reads as 0 in each field, which leaves its marks off and its limits at
    // 0.
    Decimal added(const Number& field) const { return m_touch.added ? (*m_touch.added)[field] : Decimal(); }
    // Needs the goods row, so it may be called only on the path where lookUp has found one.
    Decimal goods(const Number& field) const { return (*m_touch.goods)[field]; }
    Decimal costOf(const Row& row) const
    {
        return on(m_profile.movingCost, m_profile.standardCostValue) ? row[st::goods.scost]
                                                                     : row[st::goods.cost];
    }

    bool isStopped(const QString& code)
    {
        const std::optional<Row> period = m_source.first({&ts::endsales, {is(ts::endsales.goodno, code)}});
        if (!period || !(*period)[ts::endsales.gmark].isZero())
            return false;
        const Date from = (*period)[ts::endsales.besdate], to = (*period)[ts::endsales.eesdate];
        const Date today = m_installation.today;
        // A period without an end does not stop the sale, while one without a start counts as
        // already begun. Both ends belong to the period: with an end of 5 May the goods are
        // refused on the 5th and sold on the 6th.
        if (to.isEmpty() || today > to || (!from.isEmpty() && today < from))
            return false;
        const DateFormat format = m_installation.dateFormat();
        m_installation.msgbox(stopped.arg(from.toString(format), to.toString(format)));
        return true;
    }

    void customerTerms()
    {
        TileTouch& t = m_touch;
        if (t.customer.isEmpty())
            return;
        const std::optional<Row> customer = m_source.first({&st::ctm, {is(st::ctm.ctmno, t.customer)}});
        if (!customer)
            return;
        t.dealerLevel = (*customer)[st::ctm.outside].toInt();
        const Decimal rate = (*customer)[st::ctm.discrate];
        // A rate of 90 becomes the factor 0.9. A rate of 0 means that none is set and counts as 1,
        // since otherwise the goods would be free.
        t.customerRate = rate.isZero() ? Decimal(1) : rate.percent(1);
        // The position is tested first because an absent place also reads as '0' and would wrongly
        // clear the level. Level 0 stands for the plain list price.
        if (m_profile.dealerPrices.position > 0 && on(m_profile.dealerPrices, '0'))
            t.dealerLevel = 0;
    }

    std::optional<QString> resolve(const QString& code)
    {
        // A goods number takes precedence over a barcode, so a code that is both resolves to the
        // goods with that number.
        if (goodsRow(code))
            return code;
        if (const std::optional<Row> byBarcode = m_source.first({&st::goods, {is(st::goods.gbarcode, code)}}))
            return (*byBarcode)[st::goods.goodno].trimmed();
        return std::nullopt;
    }

    void lookUp()
    {
        TileTouch& t = m_touch;
        const Place barcode{Sysmark::Five, 206};
        if (m_profile.combinationBarcode && on(barcode)) {
            const auto part = [&](int at) {
                // Four digits describe each part, two for its start and two for its length. With
                // "0306", the code 2112345600990 yields characters 3 to 8, "123456". A start of 0
                // yields an empty part.
                const int start = m_parameters().number({Sysmark::Five, at, 2});
                const int length = m_parameters().number({Sysmark::Five, at + 2, 2});
                return start > 0 ? t.code.mid(start - 1, length) : QString();
            };
            t.barcodeRemark = part(215);
            // Only a resolved goods part switches to the barcode's price. Otherwise the whole code
            // is looked up below, though the remark taken from it is kept.
            if (const std::optional<QString> goodno = resolve(part(207).trimmed())) {
                t.goodno = *goodno;
                t.barcodePrice = Decimal::leading(part(211).trimmed());
                t.barcodeCut = true;
            }
        }
        // A code that resolves to nothing is kept as the goods number, so the extra steps still
        // see it and the row lookup then reports it as not found.
        if (!t.barcodeCut)
            t.goodno = m_profile.barcodeLookup ? resolve(t.code).value_or(t.code) : t.code;
        // These steps run before the rows are read, so they can still change the goods number, or
        // clear readsGoods to keep the lookup from happening.
        extras(5);
        t.goods = t.readsGoods ? goodsRow(t.goodno) : std::nullopt;
        if (t.goods)
            t.added = addedRow(t.goodno);
    }

    void goodsData()
    {
        const Decimal rate = goods(st::goods.discrate);
        m_touch.goodsRate = rate.isZero() ? Decimal(1) : rate.percent(1);
        m_cost = costOf(*m_touch.goods);
    }

    Decimal dealerPrice() const
    {
        const int level = m_touch.dealerLevel;
        const Number* five[] = {&st::goods.listprice,  &st::goods.listprice1, &st::goods.listprice2,
                                &st::goods.listprice3, &st::goods.listprice4, &st::goods.listprice5};
        // Level 0 is the list price and 1 to 5 are the goods' own prices. Levels 6 to 9 come from
        // the added row and only for profiles with nine levels: level 7 reads nine[1], listprice7.
        // A zero result makes priceRule fall back to the list price.
        if (level >= 0 && level <= 5)
            return goods(*five[level]);
        const Number* nine[] = {&ts::goodsadd.listprice6, &ts::goodsadd.listprice7, &ts::goodsadd.listprice8,
                                &ts::goodsadd.listprice9};
        if (level <= 9 && m_profile.dealerLevels == 9)
            return added(*nine[level - 6]);
        return {};
    }

    void priceRule()
    {
        TileTouch& t = m_touch;
        const Decimal listprice = goods(st::goods.listprice);
        // The highest rule number that the profile knows. A setting above it, or one that is not a
        // digit, leaves the list price: with PriceRules::Four, a setting of 4 has no effect.
        const int known = m_profile.rules == PriceRules::Six    ? 5
                          : m_profile.rules == PriceRules::Four ? 3
                          : m_profile.rules == PriceRules::Two  ? 1
                                                                : 0;
        const int rule = m_parameters().flag(m_profile.priceRule).digitValue();
        Decimal price = listprice;
        // The order decides which price wins. One read from the barcode beats the rules, and a
        // negatively priced discount goods keeps its price, so that no level or rate alters it.
        if (t.barcodeCut) {
            price = t.barcodePrice;
        } else if (m_profile.combinationBarcode && listprice < 0 &&
                   (*t.goods)[st::goods.kindno].trimmed().startsWith("折扣")) {
            price = listprice;
        } else if (rule >= 1 && rule <= known) {
            switch (rule) {
            case 1:
                price = dealerPrice();
                // preset records that the price comes from special terms. Later it turns off the
                // add-on offer, makes promotions compete with this price and lets the price floor
                // apply.
                t.preset = t.dealerLevel != 0 && !price.isZero();
                break;
            case 2:
                // The rate works on the dealer price, not on the plain list price: 200 at a factor
                // of 0.9 gives 180. A factor of 1 changes nothing, so it does not count as a
                // preset.
                price = (dealerPrice() * t.goodsRate).rounded(m_decimals.price);
                t.preset = t.goodsRate != Decimal(1);
                break;
            case 3:
                price = (dealerPrice() * t.customerRate).rounded(m_decimals.price);
                t.preset = t.customerRate != Decimal(1);
                break;
            case 4: {
                // Starting from 0 lets the fallback after the switch take the list price when the
                // customer has no price of their own or it has expired. The last day itself is
                // still valid.
                price = {};
                const std::optional<Row> own = m_source.first(
                    {&ts::cgitem, {is(ts::cgitem.goodno, t.goodno), is(ts::cgitem.ctmno, t.customer)}});
                if (own) {
                    const Date last = (*own)[ts::cgitem.edate];
                    if (last.isEmpty() || last >= systemDate()) {
                        price = (*own)[ts::cgitem.saleprice];
                        t.preset = true;
                    }
                }
                break;
            }
            case 5: {
                // The customer's latest sale of these goods gives the price. Descending dates put
                // it first, so reading one row is enough.
                price = {};
                const std::optional<Row> last =
                    m_source.first({&st::opitem,
                                    {is(st::opitem.goodno, t.goodno), is(st::opitem.ctmno, t.customer)},
                                    {descending(st::opitem.tradedate)}});
                if (last) {
                    price = (*last)[st::opitem.saleprice];
                    t.preset = true;
                } else if (m_profile.dealerLevels == 5) {
                    price = listprice;
                }
                break;
            }
            }
        }
        // Zero stands for no price found, so a rule that yields 0 sells at the list price.
        t.linePrice = price.isZero() ? listprice : price;
        if (m_profile.presetAllowed.position > 0 && on(m_profile.presetAllowed, '0'))
            t.preset = false;
    }

    // gamount is derived from the line, so this must follow each change of its quantity or price.
    void settle(SaleLine& line) const { line.gamount = line.amount(m_decimals.amount); }
    // The line is looked up by key each time because adding lines can move the others in memory
    // and leave an older pointer dangling.
    SaleLine* touched() { return m_touch.touched ? m_sale.byKey(m_touch.touched) : nullptr; }

    /// The line that a new unit of the goods may join: the goods' own line at the same barcode price.
    SaleLine* accumulationLine()
    {
        for (SaleLine& line : m_sale.lines) {
            const QString okind = line.okind.trimmed();
            if (line.goodno.trimmed() != m_touch.goodno || okind == kind::attached ||
                okind == kind::cancelled || okind == kind::discount ||
                (okind == kind::promotion && line.gnote15.trimmed() == "Y"))
                continue;
            // The prices are compared as text, empty for goods without a barcode price. The same
            // goods labelled 35 and 40 therefore stay on two lines, and a line sold through a
            // pairing is not raised.
            if (line.tilePrice != tilePrice() || line.pairedWith != 0)
                continue;
            return &line;
        }
        return nullptr;
    }
    QString tilePrice() const { return m_touch.barcodeCut ? m_touch.barcodePrice.toString() : QString(); }

    /// Step 10: the quantity that the scale gives, or nothing when the goods are not weighed.
    std::optional<Decimal> weigh()
    {
        // The two kinds of empty result differ: no value means that the goods are not weighed and
        // one unit is sold, while a value of 0 means that weighing failed and nothing is sold.
        const Place scaleOn{Sysmark::Zero, 172}, scaleHere{Sysmark::Zero, 173};
        if (!m_profile.weighs || !on(scaleOn) || !on(scaleHere, '0') ||
            (m_profile.textWeight && !on({Sysmark::Zero, 183}, '0')) ||
            added(ts::goodsadd.weightmk) != Decimal(1))
            return std::nullopt;
        Scale* scale = m_host.scale();
        const int setting = m_parameters().number({Sysmark::Zero, 174, 2});
        // A setting of 0 or blank still gives one try.
        const int tries = std::max(m_parameters().number({Sysmark::Zero, 177, 2}), 1);
        Decimal reading;
        ScaleAnswer answer = Decimal();
        // Reading stops at the first nonzero weight. Without a scale the loop does not run, the
        // reading stays 0 and the person gets the zero message below.
        for (int attempt = 0; scale && attempt < tries && reading.isZero(); ++attempt) {
            answer = scale->read(setting);
            reading = weightOf(answer);
        }
        const Decimal tare = m_profile.tareOnGoods ? goods(st::goods.gw) : added(ts::goodsadd.wgw);
        // A profile can turn the raw answer into a quantity itself, and then has to take off the
        // tare too, which it is handed. A zero reading skips this and ends in the common message.
        if (m_profile.reading && !reading.isZero()) {
            WeightReading sold = m_profile.reading(m_touch, answer, tare);
            if (sold.quantity <= 0) {
                m_installation.msgbox(zeroReading);
                return Decimal();
            }
            m_touch.weightText = sold.weightText;
            return sold.quantity;
        }
        // A gross reading of 1.250 with a tare of 0.050 sells 1.200.
        const Decimal quantity = reading - tare;
        // A reading at or below the tare weighs nothing.
        if (reading.isZero() || quantity <= 0) {
            m_installation.msgbox(zeroReading);
            return Decimal();
        }
        const bool textCounts =
            m_profile.textAnswer.position == 0 || on(m_profile.textAnswer) || m_touch.onServer;
        if (const QString* text = std::get_if<QString>(&answer); text && textCounts) {
            // The text after the first comma is split at its points: "x,2.5.3" becomes "2斤5兩3". A
            // first part of 0 is left out, so "x,0.5" becomes "5兩".
            const QStringList parts = text->section(',', 1).split('.');
            const QString catties = parts.value(0).trimmed(), taels = parts.value(1).trimmed();
            const QString rest = parts.value(2).trimmed();
            m_touch.weightText =
                (catties == "0" || catties.isEmpty() ? QString() : catties + "斤") + taels + "兩" + rest;
        }
        return quantity;
    }

    void stockWarning(const SaleLine& line)
    {
        if (!m_profile.stockWarning || !on(m_profile.stockWarningAt))
            return;
        // Only a warning, so the sale goes on. With 10 in stock, 8 on this line and a safety
        // quantity of 3, the 2 left over trigger it. Other lines of the same goods are not
        // counted.
        const Decimal left = goods(st::goods.quantity) - line.tradeqty;
        if (left < goods(st::goods.safeqty))
            m_installation.msgbox("S注意!銷售後庫存量: " + left.toString(m_decimals.quantity) +
                                  " 將小於安全庫存");
    }

    void sell()
    {
        TileTouch& t = m_touch;
        // A profile that sells in its own way skips the rest of this method, promotions included,
        // and run goes on with the totals.
        if (m_profile.sellsInstead && m_profile.sellsInstead(t))
            return;
        const std::optional<Decimal> weighed = weigh();
        if (weighed && weighed->isZero())
            return; // nothing to sell; the touch goes on at the totals
        t.quantity = weighed.value_or(Decimal(1));

        if (SaleLine* line =
                m_profile.accumulates && on(m_profile.accumulation) ? accumulationLine() : nullptr) {
            t.touched = line->pkno;
            t.accumulated = true;
            // Only the quantity rises here and the line keeps its price; the quantity breaks and
            // promotions further down may still change it for the new quantity.
            line->tradeqty += t.quantity;
            settle(*line);
            stockWarning(*line);
            // Components follow their product through its key. Their quantity is worked out anew
            // from the amount per unit in gnote15, so 2 per unit on a line raised to 3 gives 6,
            // and rounding errors do not build up over several touches.
            for (SaleLine& component : m_sale.lines)
                if (component.prodno.trimmed() == t.goodno && component.okind.trimmed() == kind::attached &&
                    component.bpkno == line->pkno) {
                    component.tradeqty = (Decimal::leading(component.gnote15.trimmed()) * line->tradeqty)
                                             .rounded(m_decimals.quantity);
                    settle(component);
                }
        } else {
            if (m_profile.writesInstead && m_profile.writesInstead(t))
                return;
            const Decimal number = m_sale.nextLineNumber();
            // This reference points into the line list and is good only until another line is
            // added, so the steps after this block go by the key in t.touched.
            SaleLine& fresh = m_sale.lines.emplace_back();
            fresh.line_no = number;
            fresh.pkno = m_sale.nextKey();
            fresh.goodno = t.goodno;
            fresh.goodname2 = (*t.goods)[st::goods.goodname].trimmed();
            fresh.tradeqty = t.quantity;
            // The three prices start equal. Promotions change the first two, while beforePromotion
            // stays as the base for a percentage.
            fresh.saleprice = fresh.saleprice2 = fresh.beforePromotion = t.linePrice;
            fresh.rem = m_profile.combinationBarcode ? t.barcodeRemark + " " + t.weightText : t.weightText;
            fresh.cost = m_cost;
            fresh.stax = added(ts::goodsadd.stax);
            fresh.tilePrice = tilePrice();
            settle(fresh);
            t.touched = fresh.pkno;
            stockWarning(fresh);
        }
        extras(11);
        // The breaks must come before the promotions because they reset beforePromotion, from
        // which a percentage promotion is worked out.
        quantityBreaks();
        if (m_profile.lineHook && added(ts::goodsadd.pgmark) == Decimal(1)) {
            m_sale.current = m_sale.indexOfKey(t.touched);
            m_context.tileHost.lineHook();
        }
        // An accumulated touch has already rescaled its components above; adding them again would
        // double them.
        if (!t.accumulated)
            components();
        promotions();
        extras(16);
        quantityPromotion();
        if (t.timeLimited) {
            // Undo just this touch: the earlier quantity comes back, a new line goes with its components.
            m_installation.msgbox(timeLimitedSale);
            const int raised = m_sale.header.imaxno; // keys handed out are never handed out again
            // m_sale refers to the host's own sale, so the whole touch is taken back there,
            // including lines that the extra steps added.
            m_sale = m_before;
            m_sale.header.imaxno = raised;
            // The key may belong to a line that is gone, so it is cleared and showLine falls back
            // to the last line.
            t.touched = 0;
        }
    }

    void reprice(SaleLine& line, const Decimal& price)
    {
        // beforePromotion is deliberately not touched here; a caller that wants a new base sets it
        // itself.
        line.saleprice = line.saleprice2 = price;
        settle(line);
    }

    void quantityBreaks()
    {
        if (!on(m_profile.quantityBreaks))
            return;
        SaleLine& line = *touched();
        // Without an added row the bands would read as 0 and bandPrice would return the list
        // price. breaksNeedRow keeps the line's present price instead.
        if (!m_touch.added && m_profile.breaksNeedRow)
            return;
        std::vector<std::pair<Decimal, Decimal>> bands;
        for (int band = 1; band <= 10; ++band)
            bands.emplace_back(added(ts::goodsadd.maxqty(band)), added(ts::goodsadd.mprice(band)));
        reprice(line, bandPrice(bands, line.tradeqty, goods(st::goods.listprice)));
        line.beforePromotion = line.saleprice2;
        line.discrate = 100;
    }

    void components()
    {
        TileTouch& t = m_touch;
        if (!m_profile.explodes || added(ts::goodsadd.cobmk) != Decimal(1))
            return;
        if (m_profile.bomNeedsSwitch && (m_context.values.softverno != "001" || !on({Sysmark::Seven, 84})))
            return;
        if (!m_source.first({&ts::bom, {is(ts::bom.prodno, t.goodno)}}))
            return;
        const RowSet items =
            m_source.rows({&ts::bitem, {is(ts::bitem.prodno, t.goodno)}, {Order(ts::bitem.line_no)}});
        // Copied before the loop, as adding the component lines can move the touched line.
        const Decimal quantity = touched()->tradeqty;
        for (const Row& item : items) {
            const QString goodno = item[ts::bitem.goodno].trimmed();
            const Decimal bomqty = item[ts::bitem.bomqty];
            const std::optional<Row> part = goodsRow(goodno);
            SaleLine& line = m_sale.lines.emplace_back();
            line.pkno = m_sale.nextKey();
            line.line_no = line.pkno;
            line.bpkno = t.touched;
            line.goodno = goodno;
            line.goodname2 = part ? (*part)[st::goods.goodname].trimmed() : QString();
            line.tradeqty = (bomqty * quantity).rounded(m_decimals.quantity);
            // A component missing from the goods table still gets its line, with an empty name and
            // no cost.
            line.cost = part ? costOf(*part) : Decimal();
            line.okind = kind::attached;
            // These two fields are what a later accumulating touch needs to find the component and
            // scale it: the product's number and the quantity for one unit.
            if (m_profile.bomNeedsSwitch) {
                line.prodno = t.goodno;
                line.gnote15 = bomqty.toString(m_decimals.quantity).rightJustified(13);
            }
            settle(line);
        }
    }

    void floor(SaleLine& line)
    {
        const Decimal limit = added(ts::goodsadd.limitprice);
        // Only preset prices are raised to the limit. An unset limit reads as 0, so a negative
        // preset price becomes 0.
        if (m_profile.priceFloor && m_touch.preset && line.saleprice2 < limit)
            reprice(line, limit);
    }

    void promotions()
    {
        TileTouch& t = m_touch;
        SaleLine& line = *touched();
        const bool timed = on(m_profile.timePromotion), quantity = on(m_profile.quantityPromotion);
        // Without time promotions only the lower bounds on the price remain to be applied.
        if (!timed) {
            if (!quantity)
                floor(line);
            else if (!m_profile.priceFloor && t.preset && line.saleprice2 < 0)
                reprice(line, {});
            return;
        }
        const Date day = m_profile.documentDatePromotions ? m_sale.header.tradedate : systemDate();
        const QString minute = t.now.toString("HH:mm");
        const ts::Promotion& p = ts::promotion1;
        const RowSet rows =
            withMessage(m_profile.store == TileStore::Local ? noChannel : noChannel + "prom1", [&] {
                return m_source.rows({&p, {is(p.goodno, t.goodno)}});
            });
        // Points into rows, which therefore has to stay alive to the end of the method. The first
        // row whose window holds decides; later ones are not considered.
        const Row* found = nullptr;
        for (const Row& row : rows)
            if (promotionWindowHolds(row[p.begdate], row[p.enddate],
                                     minuteText(row[p.beghour], row[p.begmin]),
                                     minuteText(row[p.endhour], row[p.endmin]), day, minute,
                                     m_profile.documentDatePromotions)) {
                found = &row;
                break;
            }
        if (!found) {
            if (m_profile.priceFloor)
                floor(line);
            else if (t.preset && line.saleprice2 < 0)
                reprice(line, {});
            return;
        }
        // The order matches Qt's weekdays, where Monday is 1 and Sunday 7: a Wednesday, 3, reads
        // days[2], day3.
        const Number* days[] = {&p.day1, &p.day2, &p.day3, &p.day4, &p.day5, &p.day6, &p.day7};
        // A row with no day set holds on each day. day10 counts as set here, so with it alone no
        // weekday matches.
        bool any = !(*found)[p.day10].isZero();
        for (const Number* flag : days)
            any = any || !(*found)[*flag].isZero();
        const bool today = (*found)[*days[day.toQDate().dayOfWeek() - 1]] == Decimal(1);
        if (any && !today) {
            // On a day outside the promotion the goods keep their price, unless day10 is 1: then
            // they may not be sold at all and sell takes the touch back.
            t.timeLimited = (*found)[p.day10] == Decimal(1);
            return;
        }
        // A fixed price wins over a percentage. With only promdis at 80, a beforePromotion of 250
        // becomes 200; with neither set the line keeps its price.
        const Decimal promprice = (*found)[p.promprice], promdis = (*found)[p.promdis];
        Decimal price;
        if (!promprice.isZero())
            price = promprice;
        else if (!promdis.isZero())
            price = line.beforePromotion.percent(promdis).rounded(m_decimals.price);
        else
            return;
        applyPromotion(line, price);
    }

    Date promotionDay() const
    {
        return m_profile.documentDatePromotions ? m_sale.header.tradedate : systemDate();
    }
    /// The first row of the goods whose dates and daily window hold.
    std::optional<Row> currentPromotion(const ts::Promotion& p, const QString& tag)
    {
        const Date day = promotionDay();
        const QString minute = m_touch.now.toString("HH:mm");
        const RowSet rows =
            withMessage(m_profile.store == TileStore::Local ? noChannel : noChannel + tag, [&] {
                return m_source.rows({&p, {is(p.goodno, m_touch.goodno)}});
            });
        // The row is returned as a copy, so it stays usable after the row set is gone.
        for (const Row& row : rows)
            if (promotionWindowHolds(
                    row[p.begdate], row[p.enddate], minuteText(row[p.beghour], row[p.begmin]),
                    minuteText(row[p.endhour], row[p.endmin]), day, minute, m_profile.documentDatePromotions))
                return row;
        return std::nullopt;
    }

    /// The add-on that buying enough of the goods earns.
    void quantityPromotion()
    {
        TileTouch& t = m_touch;
        // Goods sold at a preset price earn no add-on, and neither does a touch that is about to
        // be taken back.
        if (!on(m_profile.quantityPromotion) || t.timeLimited || t.preset)
            return;
        const ts::Promotion& p = ts::promotion2;
        const std::optional<Row> row = currentPromotion(p, "prom2");
        if (!row)
            return;
        const Number* days[] = {&p.day1, &p.day2, &p.day3, &p.day4, &p.day5, &p.day6, &p.day7};
        bool any = false;
        for (const Number* flag : days)
            any = any || !(*row)[*flag].isZero();
        if (any && (*row)[*days[promotionDay().toQDate().dayOfWeek() - 1]] != Decimal(1))
            return;
        AddOnOffer offer;
        offer.goodname = (*t.goods)[st::goods.goodname].trimmed();
        offer.addOnGoodno = (*row)[p.goodno2].trimmed();
        const std::optional<Row> addOn = goodsRow(offer.addOnGoodno);
        if (addOn) {
            offer.addOnName = (*addOn)[st::goods.goodname].trimmed();
            offer.addOnCost = (*addOn)[st::goods.cost];
            offer.addOnListPrice = (*addOn)[st::goods.listprice];
        }
        offer.promprice = (*row)[p.promprice];
        offer.promdis = (*row)[p.promdis];
        offer.required = (*row)[p.tradeqty];
        offer.offered = (*row)[p.tradeqty2];
        // The goods' lines are counted across the whole sale, not just the touched one. Lines
        // marked "Y" have already earned an add-on and are left out, so the same units do not earn
        // twice.
        for (const SaleLine& line : m_sale.lines) {
            const QString okind = line.okind.trimmed();
            if (line.goodno.trimmed() == t.goodno && okind != kind::attached && okind != kind::discount &&
                okind != kind::promotion && line.gnote15.trimmed() != "Y")
                offer.counted += line.tradeqty.rounded(m_decimals.quantity);
        }
        // What the counted quantity earns: as many times the offer as the required quantity fits in it.
        if (!offer.counted.isZero() && !offer.required.isZero())
            offer.maxqty = offer.counted.dividedBy(offer.required, 6).truncated() * offer.offered;
        if (offer.required <= 0 || offer.required > offer.counted)
            return;
        // With 3 required, 1 offered and 7 counted, 7 / 3 is cut to 2 and maxqty is 2. The host
        // gets that figure with the offer, and its answer is written as returned.
        const AddOnAnswer answer = m_host.chooseAddOn(offer);
        if (!answer.confirmed || answer.quantity <= 0)
            return;
        // The key is taken only after the person has confirmed, so a declined offer does not use
        // one up.
        const int key = m_sale.nextKey();
        for (SaleLine& line : m_sale.lines)
            if (line.goodno.trimmed() == t.goodno)
                line.gnote15 = "Y";
        // Read before the new line is added, as back() would otherwise be that line. The list
        // cannot be empty here because something was counted.
        const Decimal number = m_sale.lines.back().line_no + 1;
        SaleLine& line = m_sale.lines.emplace_back();
        line.line_no = number;
        line.pkno = key;
        line.goodno = offer.addOnGoodno;
        line.goodname2 = offer.addOnName;
        line.tradeqty = answer.quantity;
        // Without a fixed price the percentage applies to the add-on's own list price: 80 percent
        // of 50 is 40.
        reprice(line, offer.promprice > 0
                          ? offer.promprice
                          : offer.addOnListPrice.percent(offer.promdis).rounded(m_decimals.price));
        line.cost = offer.addOnCost;
        line.okind = kind::promotion;
        line.gnote15 = "Y";
    }

    void applyPromotion(SaleLine& line, const Decimal& price)
    {
        const Decimal limit = m_profile.priceFloor ? added(ts::goodsadd.limitprice) : Decimal();
        // Without a preset the promotion price applies even if it is higher. Against a preset the
        // lower price wins, but not below the floor: preset 90 and promotion 70 give 80 with a
        // limit of 80, and 70 with a limit of 60. The line is marked as a promotion only when it
        // really gets the promotion price.
        if (!m_touch.preset) {
            reprice(line, price);
            line.okind = kind::promotion;
        } else if (line.saleprice2 > price) {
            if (m_profile.priceFloor && price < limit) {
                reprice(line, limit);
            } else {
                reprice(line, price);
                line.okind = kind::promotion;
            }
        } else if (m_profile.priceFloor && line.saleprice2 < limit) {
            reprice(line, limit);
        }
    }

    void totalsAndTax()
    {
        Totals totals;
        Decimal taxable, zeroRate;
        const bool byGoods = on(m_profile.taxByGoods, m_profile.taxByGoodsValue);
        for (const SaleLine& line : m_sale.lines) {
            ++totals.lines;
            totals.quantity += quantityOf(line);
            const Decimal amount = amountOf(line);
            totals.amount += amount;
            // The marks cost one query per line, so they are read only when the tax goes by goods.
            if (!byGoods)
                continue;
            const std::optional<Row> marks =
                withMessage(m_profile.marksFailure.isEmpty() ? taxMarksFailed : m_profile.marksFailure,
                            [&] { return addedRow(line.goodno.trimmed()); });
            // Goods without an added row have no marks, so their amount counts as taxable.
            const auto mark = [&](const Number& field) { return marks ? (*marks)[field] : Decimal(); };
            if (mark(ts::goodsadd.notaxmk).isZero())
                taxable += amount;
            // The special tax contained in the price is taken out of the base: an amount of 100
            // for 2 units with a tax of 5 each leaves 90.
            if (mark(ts::goodsadd.staxmk) == Decimal(1) && mark(ts::goodsadd.shmark).isZero())
                taxable -= (line.tradeqty * mark(ts::goodsadd.stax)).rounded(m_decimals.amount);
            if (mark(ts::goodsadd.zmark) == Decimal(1))
                zeroRate += amount;
        }
        totals.quantity = totals.quantity.rounded(m_decimals.quantity);
        if (!byGoods)
            taxable = totals.amount;
        // Stored before the steps numbered 21 run, since the tax tile's step reads both amounts
        // from the header.
        if (m_profile.writesTaxAmounts) {
            m_sale.header.taxamount = taxable;
            m_sale.header.taxamount0 = zeroRate;
        }
        const HostBoxes boxes = m_host.boxes();
        if (chargesTax(boxes.invoiceKind)) {
            const Decimal rate = (byGoods && m_profile.saleTaxRate) || m_profile.plainTaxAtSaleRate
                                     ? m_sale.header.taxrate
                                     : Decimal(5);
            // Zero-rate amounts were also added to taxable, so they come off here: 1000 less 200
            // at 5 percent gives 40.
            const Decimal base = byGoods ? taxable - zeroRate : totals.amount;
            totals.tax = base.percent(rate).rounded(m_decimals.amount);
        } else {
            totals.tax = boxes.typedTax;
        }
        m_touch.totals = totals;
        // A step may replace the tax or add further totals. The result is copied back before the
        // host and the customer displays use it.
        extras(21);
        m_totals = m_touch.totals;
        m_host.showTotals(m_totals);
    }
    Decimal quantityOf(const SaleLine& line) const
    {
        return m_profile.lineQuantity ? m_profile.lineQuantity(line) : line.tradeqty;
    }
    Decimal amountOf(const SaleLine& line) const
    {
        // Rounding each line first makes the total agree with the amounts of the single lines.
        return (quantityOf(line) * line.saleprice).rounded(m_decimals.amount);
    }

    void showLine()
    {
        // With no touched line the last one is shown. An empty sale gives -1, so only the focus is
        // handed back and nothing is displayed.
        int shown = m_touch.touched && !m_profile.showsLastLine ? m_sale.indexOfKey(m_touch.touched)
                                                                : int(m_sale.lines.size()) - 1;
        m_sale.current = shown;
        m_host.handFocusBack();
        if (shown < 0)
            return;
        const SaleLine& line = m_sale.lines[shown];
        const std::optional<Row> named = goodsRow(line.goodno.trimmed());
        const QString name = named ? (*named)[st::goods.goodname].trimmed() : line.goodname2;
        m_host.showTouched(big5::left(name, 12), quantityOf(line));
        customerDisplay(line, name);
        extras(23);
    }

    void customerDisplay(const SaleLine& line, const QString& name)
    {
        if (!m_profile.poleShown || !m_profile.poleShown(m_parameters()))
            return;
        int width = m_parameters().number(m_profile.poleWidth);
        if (width == 0)
            width = 30;
        if (m_profile.compactPole) {
            compactPole(line, text(line, name));
            return;
        }
        const QChar layout = m_parameters().flag(m_profile.poleLayout);
        const QChar mode = m_parameters().flag(m_profile.poleMode);
        const PoleText text = this->text(line, name);
        CustomerDisplay& display = m_context.touch.display;
        if (layout == '2') {
            // One number fits on this display: the line's price when the setting is '0', the
            // sale's total otherwise.
            const bool total = !on({Sysmark::Zero, 171}, '0');
            display.showOnPriceDisplay(eightDigitBytes(total ? m_totals.total().toString(m_decimals.amount)
                                                             : line.saleprice.toString(m_decimals.price),
                                                       total));
            return;
        }
        // A mode other than 0, 1 or 2 leaves the pole as it is.
        if (layout == '0') {
            if (mode == '0')
                display.showOnPole(poleBytes(PoleLayout::TwoLine, width, text, m_decimals));
            else if (mode == '1')
                display.showOnPole(poleBytes(PoleLayout::FullWidth, width, text, m_decimals));
            else if (mode == '2')
                display.showOnPole(poleBytes(PoleLayout::DoubleWidth, width, text, m_decimals));
            return;
        }
        // Layouts other than '0' and '2' end up here, where the mode chooses only how price and
        // total are fitted in.
        const PriceTotalForm form = mode == '0'   ? PriceTotalForm::Fitted
                                    : mode == '1' ? PriceTotalForm::HalfTotal
                                                  : PriceTotalForm::Padded;
        if (mode == '0' || mode == '1' || mode == '2')
            display.showOnPole(poleBytes(PoleLayout::PriceAndTotal, width, text, m_decimals, form));
    }

    PoleText text(const SaleLine& line, const QString& name) const
    {
        // Uses the stored totals, so it is of use only after totalsAndTax has run.
        return {name, quantityOf(line), amountOf(line), m_totals.total()};
    }
    void compactPole(const SaleLine& line, const PoleText& text)
    {
        CustomerDisplay& display = m_context.touch.display;
        const QChar layout = m_parameters().flag(m_profile.compactLayout);
        if (layout == '0') {
            const QByteArray bytes = poleBytes(PoleLayout::FullWidth, 30, text, m_decimals);
            if (m_profile.serverFullWidthOnPriceDisplay && m_touch.onServer)
                display.showOnPriceDisplay(bytes);
            else
                display.showOnPole(bytes);
        } else if (layout == '1' || m_profile.compactOthersPriceTotal) {
            // With compactOthersPriceTotal set, this branch takes each layout except '0', and the
            // price display below is not reached.
            display.showOnPole(
                poleBytes(PoleLayout::PriceAndTotal, 20, text, m_decimals,
                          m_profile.compactFitted ? PriceTotalForm::Fitted : PriceTotalForm::AsBuilt));
        } else if (layout == '2') {
            const bool total = !on(m_profile.compactPriceOrTotal, '0');
            const QString shown = total ? m_totals.total().toString(m_decimals.amount)
                                  : m_profile.priceDisplayLineAmount
                                      ? amountOf(line).toString(m_decimals.amount)
                                      : line.saleprice.toString(m_decimals.price);
            display.showOnPriceDisplay(eightDigitBytes(shown, total));
        }
    }

public:
    Sale m_before;

private:
    // Members are initialised in the order of declaration: m_host must stand before m_sale, and
    // m_installation before m_decimals, because the later ones are built from them.
    TileContext& m_context;
    const TileProfile& m_profile;
    TouchSource& m_source;
    Installation& m_installation;
    TouchHost& m_host;
    Sale& m_sale;
    Decimals m_decimals;
    TileTouch m_touch;
    Decimal m_cost;
    Totals m_totals;
};

TouchSource& sourceFor(TileContext& context, const TileProfile& profile)
{
    return readsServer(context, profile) ? *context.server : context.touch.source;
}

} // namespace

bool touchTile(TileContext& context, const TileProfile& profile, const QString& code)
{
    TouchHost& host = context.touch.host;
    // A full copy, taken before anything changes. It serves both the restore below and the
    // pipeline's own undo.
    const Sale before = host.sale();
    try {
        Pipeline pipeline(context, profile, sourceFor(context, profile));
        pipeline.m_before = before;
        return pipeline.run(code);
    } catch (const ServerFailure& failure) {
        // A server that fails half-way leaves the sale as it was before the touch.
        host.sale() = before;
        // Where a query was wrapped in withMessage the person sees that text, and otherwise the
        // source's own.
        context.touch.installation.msgbox(failure.message());
        return false;
    }
}

} // namespace workshop::touch

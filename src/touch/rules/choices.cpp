/*
 * Keeps the size, flavours and meal items ticked for one goods entry, and turns them into the
 * texts, prices and code strings of an answer. Flavours and meal items share touchItem, which
 * applies the rules of the item's group and toggles it. After a successful touch the matching
 * describe method reads the tables again and rebuilds the text and price from what is chosen. The
 * answers only hand out what the touches left, without asking the source.
 */
#include "touch/rules/choices.h"

#include "common/installation.h"
#include "touch/rules/goods_touch.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

namespace workshop::touch {

QString Choices::Item::key() const
{
    return choiceKey(gtstno, pkno);
}

Choices::Choices(TouchContext& context, EntryKey entry, bool categoryFlavours)
    : m_context(context), m_entry(std::move(entry)), m_categoryFlavours(categoryFlavours)
{
}

void Choices::touchSize(int pkno)
{
    // Touching the ticked size again unticks it; touching another one replaces it, so at most one
    // size is held.
    m_size = m_size == pkno ? std::nullopt : std::optional(pkno);
    m_sizeText.clear();
    if (!m_size) {
        // An untick takes the size's price away with its name.
        m_sizePrice = 0;
        return;
    }
    const RowSet sizes =
        m_context.source.rows({&ts::tsmmgs,
                               {is(ts::tsmmgs.tsmno, m_entry.tsmno.trimmed()),
                                is(ts::tsmmgs.kpkno, m_entry.kpkno), is(ts::tsmmgs.gpkno, m_entry.pkno)},
                               {Order(ts::tsmmgs.line_no)}});
    for (const Row& size : sizes)
        if (size[ts::tsmmgs.pkno] == Decimal(*m_size)) {
            m_sizeText = size[ts::tsmmgs.sizename].trimmed();
            m_sizePrice = size[ts::tsmmgs.listprice];
        }
}

bool Choices::isChosen(const QString& gtstno, int pkno, bool meal) const
{
    // Choices are compared by the key that Item::key also builds, so both sides have the group and
    // number in the same form.
    const QString key = choiceKey(gtstno, pkno);
    const std::vector<Item>& chosen = meal ? m_mealItems : m_flavours;
    return std::ranges::any_of(chosen, [&](const Item& item) { return item.key() == key; });
}

Decimal Choices::quantityOf(const QString& gtstno, int pkno) const
{
    const QString key = choiceKey(gtstno, pkno);
    for (const Item& item : m_mealItems)
        if (item.key() == key)
            return item.quantity;
    // An item that is not chosen has a quantity of zero.
    return {};
}

bool Choices::touchItem(std::vector<Item>& chosen, const Table& table, const QString& gtstno, int pkno,
                        const std::function<Decimal(const Decimal&)>& askQuantity)
{
    // The cast is unchecked: callers must pass a table that really is a ChoiceItem, as tststm and
    // tststgi are used here.
    const ts::ChoiceItem& items = static_cast<const ts::ChoiceItem&>(table);
    const std::optional<Row> row =
        m_context.source.first({&items, {is(items.gtstno, gtstno.trimmed()), is(items.pkno, pkno)}});
    // An item without a row has no limits and asks for no quantity, but it is still toggled.
    const int oneflag = row ? (*row)[items.oneflag].toInt() : 0;
    const int maxflag = row ? (*row)[items.maxflag].toInt() : 0;
    const bool asksQuantity = row && (*row)[items.qtyflag] == Decimal(1);
    const QString key = choiceKey(gtstno, pkno);
    // The first 20 characters of a key stand for its group. The touched item is left out of
    // sameGroup, so it can be unticked in a full group: with a maxflag of 3 and three chosen,
    // touching one of them counts 2 and passes, while touching a fourth counts 3 and is refused.
    const QString group = key.left(20);
    const auto sameGroup = [&](const Item& item) {
        return item.key().left(20) == group && item.key() != key;
    };
    // The group's rules count every chosen item of the group, on whichever page it is shown.
    if (oneflag > 0) {
        // Only the others go; the touched item is toggled below, so a second touch can leave the
        // group with nothing chosen.
        std::erase_if(chosen, sameGroup);
    } else if (maxflag > 0 && std::ranges::count_if(chosen, sameGroup) >= maxflag) {
        m_context.installation.msgbox(QString("S 最多只能選%1項").arg(maxflag));
        return false;
    }
    const auto found = std::ranges::find_if(chosen, [&](const Item& item) { return item.key() == key; });
    if (found != chosen.end()) {
        chosen.erase(found);
    } else {
        Item item{gtstno.trimmed(), pkno, 1};
        // Flavours pass an empty function and so keep the quantity of 1, which is also what a meal
        // item's question starts from.
        if (asksQuantity && askQuantity)
            item.quantity = askQuantity(item.quantity);
        chosen.push_back(item);
    }
    return true;
}

bool Choices::touchFlavour(const QString& gtstno, int pkno)
{
    // A refused touch changed nothing, so the text and price still hold.
    if (!touchItem(m_flavours, ts::tststm, gtstno, pkno, {}))
        return false;
    describeFlavours();
    return true;
}

bool Choices::touchMealItem(const QString& gtstno, int pkno,
                            const std::function<Decimal(const Decimal&)>& askQuantity)
{
    if (!touchItem(m_mealItems, ts::tststgi, gtstno, pkno, askQuantity))
        return false;
    describeMeal(gtstno);
    return true;
}

namespace {

QString bracketed(const Decimal& price)
{
    // Only the shown price is rounded to a whole number: an added price of 12.4 shows as (+12),
    // while the sum keeps the 12.4.
    return QString("(+%1)").arg(price.rounded(0).toString(0));
}

} // namespace

void Choices::describeFlavours()
{
    // Flavour groups belong either to the whole category or to the single entry; only the latter
    // are also matched by the entry's own number.
    const ts::GroupOfEntry& owner = m_categoryFlavours ? ts::tsmmkt : ts::tsmmgt;
    std::vector<Match> whose{is(owner.tsmno, m_entry.tsmno.trimmed()), is(owner.kpkno, m_entry.kpkno)};
    if (!m_categoryFlavours)
        whose.push_back(is(owner.gpkno, m_entry.pkno));
    QStringList parts;
    Decimal price;
    for (const Row& group : m_context.source.rows({&owner, whose})) {
        const QString gtstno = group[owner.gtstno];
        for (const Row& item : m_context.source.rows(
                 {&ts::tststm, {is(ts::tststm.gtstno, gtstno)}, {Order(ts::tststm.line_no)}})) {
            // Walking the tables rather than the chosen list puts a group's flavours in line_no
            // order, whatever order they were touched in.
            if (!isChosen(gtstno, item[ts::tststm.pkno].toInt(), false))
                continue;
            const Decimal added = item[ts::tststm.addprice];
            parts << item[ts::tststm.pkgoodname].trimmed() + (added.isZero() ? QString() : bracketed(added));
            price += added;
        }
    }
    m_flavourText = parts.join(",");
    m_flavourPrice = price;
}

void Choices::describeMeal(const QString& touchedGroup)
{
    const int amountDecimals = decimalsOf(m_context.installation).amount;
    QStringList parts;
    Decimal price;
    for (const Row& group :
         m_context.source.rows({&ts::tsmmgp,
                                {is(ts::tsmmgp.tsmno, m_entry.tsmno.trimmed()),
                                 is(ts::tsmmgp.kpkno, m_entry.kpkno), is(ts::tsmmgp.gpkno, m_entry.pkno)}})) {
        const QString gtstno = group[ts::tsmmgp.gtstno];
        // Each item counts by the rule of its own group.
        const std::optional<Row> rule =
            m_context.source.first({&ts::tststgg, {is(ts::tststgg.gtstno, gtstno)}});
        // A nonzero addmark charges the added price for each unit: 15 with a quantity of 2 counts
        // 30. Otherwise it counts 15 once, whatever the quantity.
        const bool perUnit = rule && !(*rule)[ts::tststgg.addmark].isZero();
        for (const Row& item : m_context.source.rows(
                 {&ts::tststgi, {is(ts::tststgi.gtstno, gtstno)}, {Order(ts::tststgi.line_no)}})) {
            const int pkno = item[ts::tststgi.pkno].toInt();
            if (!isChosen(gtstno, pkno, true))
                continue;
            const Decimal added = item[ts::tststgi.addprice];
            const Decimal counted =
                perUnit ? (added * quantityOf(gtstno, pkno)).rounded(amountDecimals) : added;
            // The bracket shows the counted amount, not the unit price, and is left out for an
            // item that adds nothing.
            parts << item[ts::tststgi.pkgoodname].trimmed() +
                         (added.isZero() ? QString() : bracketed(counted));
            price += counted;
        }
    }
    const std::optional<Row> touched =
        m_context.source.first({&ts::tststgg, {is(ts::tststgg.gtstno, touchedGroup.trimmed())}});
    // A positive taddpri of the group just touched replaces the sum over all groups: items
    // counting 10 and 20 with a taddpri of 25 give 25. The text keeps the items' own amounts.
    if (touched && (*touched)[ts::tststgg.taddpri] > 0)
        price = (*touched)[ts::tststgg.taddpri];
    m_mealText = parts.join(",");
    m_mealPrice = price;
}

SizeFlavourAnswer Choices::sizeAndFlavours(bool confirmed) const
{
    SizeFlavourAnswer answer;
    answer.confirmed = confirmed;
    // An unconfirmed answer carries no choices, though they stay held here.
    if (!confirmed)
        return answer;
    answer.sizePrice = m_sizePrice;
    // The number is padded to ten characters, so size 7 becomes nine spaces and a 7; no size gives
    // an empty text.
    answer.sizeCodes = m_size ? QString::number(*m_size).rightJustified(10) : QString();
    answer.sizeText = m_sizeText;
    // Each code has a comma before it, so a list that is not empty starts with one.
    for (const Item& item : m_flavours)
        answer.flavourCodes += "," + item.key();
    answer.flavourText = m_flavourText;
    answer.flavourPrice = m_flavourPrice;
    return answer;
}

MealAnswer Choices::meal() const
{
    MealAnswer answer;
    // The quantity follows the key directly, padded to five characters: 2 becomes four spaces and
    // a 2.
    for (const Item& item : m_mealItems)
        answer.choice += "," + item.key() + item.quantity.toString(0).rightJustified(5);
    answer.text = m_mealText;
    answer.price = m_mealPrice;
    return answer;
}

} // namespace workshop::touch

/*
 * Turns stock movements into two reports: the card of one part, with a row for each movement, and
 * a summary with one row per part. Both read the movements up to the last day through
 * forEachMovement, because those before the first day make up the opening balance. The overloads
 * that take criteria unpack them and call the plain ones, and variables() gives the report the
 * same criteria by name. sampleCard fills in a part when none was chosen.
 */
#include "parts/rules/movement_reports.h"

#include "parts/rules/stock_movements.h"
#include "schema/repair/orders.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/suppliers.h"

namespace workshop {

const CardLine cardLine{"card"};
const SummaryLine summaryLine{"summary"};

namespace {

Row cardRow(const Reader& reader, const StockMovement& moved)
{
    // Indexed by the number of the Movement, so the order here must follow its enumerators, and a
    // new kind needs a text in its place.
    constexpr const char* labels[] = {" 進貨", " 銷退", "進退", "進廠", "調入", "調出", "銷貨"};
    const auto& card = cardLine;
    Row row(card);
    // The line is copied first because goodno and tradeqty are then overwritten, by the kind's
    // text and the signed quantity.
    row.copyFrom(moved.line).set(card.goodno, labels[static_cast<int>(moved.kind)]);
    row.set(card.tradeqty, moved.quantity).set(card.stno, moved.stno);

    // The partner's code is looked up among the suppliers for purchases and their returns, and
    // among the customers otherwise. Only a customer's name goes into ctmname as well.
    if (moved.kind == Movement::Purchase || moved.kind == Movement::PurchaseReturn) {
        row.set(card.remark, reader.lookUp(st::sup.supname, st::sup.supno, moved.partner));
    } else if (!isBlank(moved.partner)) {
        const QString name = reader.lookUp(st::ctm.ctmname, st::ctm.ctmno, moved.partner);
        row.set(card.remark, name).set(card.ctmname, name);
    }
    if (moved.kind == Movement::Repair || moved.kind == Movement::Purchase)
        row.set(moved.kind == Movement::Repair ? card.pricea : card.priceb, row[card.saleprice]);
    return row;
}

bool isOmitted(const Row& row, SummaryOmits omits)
{
    const auto& line = summaryLine;
    // The closing balance needs no test, being the sum of these five with their signs. A part that
    // opens with 5 and sells 5 closes at zero: ClosingZero drops it, AllZero keeps it.
    if (omits == SummaryOmits::AllZero)
        return std::ranges::all_of(Columns{line.tradeqty, line.qty1, line.qty2, line.qty3, line.qty4},
                                   [&](const Column& column) { return isBlank(row.value(column)); });
    return omits == SummaryOmits::ClosingZero && row[line.qty5].isZero();
}

} // namespace

RowSet movementCard(const Reader& reader, const QString& goodno, const Date& first, const Date& last,
                    const QString& stno)
{
    RowSet rows(cardLine);
    if (isBlank(goodno) || last < first)
        return rows;
    // Empty means that the part never moved before `first`. Earlier movements of +5 and -5 leave a
    // balance of 0, which still gets its row.
    std::optional<Decimal> opening;
    const MovementFilter filter{.parts = {{goodno, goodno}}, .lastDay = last, .wholeLines = true};
    forEachMovement(reader, filter, [&](const StockMovement& moved) {
        // Summed over every warehouse, which is why the balance is shown only when no warehouse
        // was chosen.
        if (moved.date < first)
            opening = opening.value_or(0) + moved.quantity;
        else if (isBlank(stno) || moved.stno == stno)
            rows.append(cardRow(reader, moved));
    });
    // Appended last, but dated the day before `first`, so the sort puts it on top: a card from 10
    // March opens with 9 March.
    if (opening && isBlank(stno))
        rows.append()
            .set(cardLine.goodno, "上期庫存")
            .set(cardLine.tradedate, first.addDays(-1))
            .set(cardLine.tradeqty, *opening);
    rows.sortBy({cardLine.tradedate});
    return rows;
}

RowSet movementSummary(const Reader& reader, const std::pair<QString, QString>& parts, const Date& first,
                       const Date& last, SummaryOmits omits)
{
    const auto& line = summaryLine;
    RowSet rows(line);
    if (last < first)
        return rows;
    // The keys also serve as the filter's kinds, so columns.at finds a column for each movement
    // that passes. A kind added here needs its sign settled in goesOut too.
    const std::map<Movement, const Number*> columns{{Movement::Sale, &line.qty1},
                                                    {Movement::SalesReturn, &line.qty2},
                                                    {Movement::Purchase, &line.qty3},
                                                    {Movement::PurchaseReturn, &line.qty4}};
    const auto kinds = std::views::keys(columns);
    std::map<QString, Row> byPart;
    const MovementFilter filter{.kinds = {kinds.begin(), kinds.end()}, .parts = parts, .lastDay = last};
    forEachMovement(reader, filter, [&](const StockMovement& moved) {
        // A part gets its row at its first movement, so one that never moved is absent even when
        // nothing is omitted. The map also puts the result in order of part number.
        Row& row = byPart.try_emplace(moved.goodno, line).first->second;
        const auto add = [&](const Number& column, const Decimal& more) {
            row.set(column, row[column] + more);
        };
        // Outgoing quantities are negative and are turned round for their own columns, while the
        // balances keep the sign. Opening with 10 and a sale of -3 shows 3 sold and 7 at the end.
        const bool goesOut = moved.kind == Movement::Sale || moved.kind == Movement::PurchaseReturn;
        if (moved.date < first)
            add(line.tradeqty, moved.quantity);
        else
            add(*columns.at(moved.kind), goesOut ? -moved.quantity : moved.quantity);
        add(line.qty5, moved.quantity);
    });
    for (auto& [goodno, row] : byPart)
        if (!isOmitted(row, omits))
            rows.append(row.set(line.goodno, goodno));
    return rows;
}

NamedVariables<MovementCardCriteria> MovementCardCriteria::variables()
{
    using C = MovementCardCriteria;
    return {{"lcGoodno", &C::goodno},
            {"xBeginno", &C::period, &Range<Date>::xbeginno},
            {"xEndno", &C::period, &Range<Date>::xendno},
            {"lcStockno", &C::stno},
            {"lnShowprice", [](const C& criteria) { return Value(Decimal(criteria.showsPrice ? 1 : 0)); }}};
}

Listed movementCard(const Reader& reader, const MovementCardCriteria& criteria)
{
    const QString name = reader.lookUp(st::goods.goodname, st::goods.goodno, criteria.goodno);
    return {movementCard(reader, criteria.goodno, criteria.period.xbeginno, criteria.period.xendno,
                         criteria.stno),
            {{"lcGoodname", name.left(20)}}};
}

MovementCardCriteria sampleCard(const Reader& reader, const MovementCardCriteria& criteria)
{
    using rv::orvitem;
    if (!isBlank(criteria.goodno))
        return criteria;
    MovementCardCriteria sample = criteria;
    sample.goodno = toText(reader.lowest(orvitem.goodno, orvitem.goodno != ""));
    // The period ends on the latest day that this part stands on a repair order: 20 May gives 20
    // April to 20 May. Without such a date the given period stays.
    const Value highest = reader.highest(orvitem.tradedate, orvitem.goodno == sample.goodno);
    if (const auto* last = std::get_if<Date>(&highest))
        sample.period = {last->addMonths(-1), *last};
    return sample;
}

NamedVariables<MovementSummaryCriteria> MovementSummaryCriteria::variables()
{
    using C = MovementSummaryCriteria;
    return {{"ldBdate", &C::period, &Range<Date>::xbeginno},
            {"ldEdate", &C::period, &Range<Date>::xendno},
            {"lcBgoodno", &C::parts, &Range<QString>::xbeginno},
            {"lcEgoodno", &C::parts, &Range<QString>::xendno},
            {"lnChk", &C::omits}};
}

Listed movementSummary(const Reader& reader, const MovementSummaryCriteria& criteria)
{
    return movementSummary(reader, {criteria.parts.xbeginno, criteria.parts.xendno}, criteria.period.xbeginno,
                           criteria.period.xendno, criteria.omits.value());
}

} // namespace workshop

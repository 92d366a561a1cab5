/*
 * Lists the prices that a part had on earlier documents and gives back the one picked. A line's
 * editor calls a PriceHistory as a function with a query of its own and gets a Decimal; opened by
 * name, make() builds the query from the usual lines and the part's code. Both ways meet in
 * HistoryWindow, which keeps the chosen price for the direct caller and also passes it on as text
 * through finish().
 */
#include "parts/screens/price_history.h"

#include "framework/pick_list.h"
#include "framework/registry.h"
#include "schema/repair/orders.h"
#include "schema/trade/customers.h"
#include "schema/trade/purchases.h"
#include "schema/trade/quotations.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

// The partner's name is read from the supplier or the customer table, so the query has to have
// joined that same table. Purchase prices are also marked as costs.
Inputs columnsOf(const PriceHistory& history, const PricedLine& fields)
{
    const auto& captions = history.captions;
    Input price = field(fields.saleprice, captions.price).price();
    return {{fields.date(), captions.date},
            {fields.number(), captions.number},
            {fields.partner(), captions.partner},
            {history.fromSuppliers ? st::sup.supname : st::ctm.ctmname, captions.partnerName},
            history.fromSuppliers ? price.cost() : price};
}

class HistoryWindow : public ListWindow {
public:
    // `fields` is kept by reference and read again on confirming, so it must outlive the window;
    // the caption and columns are used up here.
    HistoryWindow(const Opening& opening, const PriceHistory& history, const PricedLine& fields,
                  const Query& rows)
        : ListWindow(opening, history.caption, columnsOf(history, fields)), m_fields(fields)
    {
        setDialog(list);
        list.show(rows);
    }

    // Stays empty until a row is confirmed, which is how the direct caller recognises a cancelled
    // window.
    std::optional<Decimal> price;

private:
    // With no current row, as in an empty list, confirming ends like cancelling.
    void confirm() override
    {
        if (const auto row = list.current())
            price = (*row)[m_fields.saleprice];
        price ? finish(price->toString()) : reject();
    }

    const PricedLine& m_fields;
};

} // namespace

const PriceHistory lookprice{"lookprice",
                             "最近進廠單價",
                             rv::orvitem,
                             {"進廠日期", "進廠單號", "車主/客戶代號", "車主名稱", "售    價"}};
const PriceHistory lookqrvprice{"lookqrvprice",
                                "最近估價單價",
                                rv::qrvitem,
                                {"估價日期", "估價單號", "車主/客戶代號", "車主名稱", "售    價"}};
const PriceHistory lookcqpri{
    "lookcqpri", "客戶最近報價單價", st::qitem, {"報價日期", "報價單號", "客戶代號", "客戶名稱", "報價單價"}};
// The last value marks purchases: supplier names, prices treated as costs, and no opening from a
// line without the right to see costs.
const PriceHistory lookiprice{"lookiprice",
                              "最近進貨進價",
                              st::ipitem,
                              {"進貨日期", "進貨單號", "廠商代號", "廠商名稱", "進    價"},
                              true};

std::optional<Decimal> PriceHistory::operator()(Screen& opener, const PricedLine& fields,
                                                const Query& rows) const
{
    // Both refusals come before the window is made, and look to the caller like a cancelled list.
    if (!opener.isEditing() || (fromSuppliers && !opener.installation().maySeeCosts()))
        return std::nullopt;
    HistoryWindow window(opener.child(name), *this, fields, rows);
    // The answer of run() isn't needed, since `price` is set only by confirming a row.
    window.run();
    return window.price;
}

// The opening's value is the part's code. The join supplies the partner's name for columnsOf(),
// and the latest date comes first.
std::unique_ptr<Screen> PriceHistory::make(const Opening& opening) const
{
    const Query rows = from(usualLines)
                           .lookUp(fromSuppliers ? st::sup.supno : st::ctm.ctmno, usualLines.partner())
                           .where(usualLines.goodno == opening.value)
                           .orderBy({descending(usualLines.date())});
    return std::make_unique<HistoryWindow>(opening, *this, usualLines, rows);
}

WORKSHOP_SCREENS(parts_price_history)
{
    registry.declare(lookprice, lookqrvprice, lookcqpri, lookiprice);
}

} // namespace workshop

// Selling over the counter: a quotation, and a sale to a walk-in customer who then brought everything back,
// so that the sample's stock stays what the repairs and purchases left.
#include "schema/trade/sales.h"
#include "sample/generator/catalogue.h"
#include "sample/generator/world.h"
#include "schema/trade/quotations.h"

namespace workshop::sample {

// Quotes two pieces each of up to three stocked parts to the first customer, then sells him one
// piece of the first part and takes it back the same day. The stock is read from inStock, so this
// has to come after the steps that fill it. Nothing here changes inStock: one piece out and one
// piece in cancel, and a change to either quantity would need the other to follow.
void addSales(World& world)
{
    using st::obitem;
    using st::opitem;
    using st::outback;
    using st::outp;
    using st::qitem;
    using st::quot;
    // The pointers lead into world.parts, so that vector must not grow while they are in use. The
    // first three parts with stock are taken, in the order of the vector.
    std::vector<const Part*> stocked;
    for (const Part& part : world.parts)
        if (part.inStock > 0 && stocked.size() < 3)
            stocked.push_back(&part);
    // Leaving here comes before any number is drawn, so an empty stock or customer list uses up
    // none.
    if (stocked.empty() || world.customers.empty())
        return;
    const Date day = world.installation.today;
    const Customer& customer = world.customers.front();

    Decimal quoted;
    for (int line = 0; line < static_cast<int>(stocked.size()); ++line) {
        const Part& part = *stocked[line];
        world.add(qitem, {{qitem.quotno, "Q00001"},
                          {qitem.line_no, line + 1},
                          {qitem.goodno, part.goodno},
                          {qitem.datadate, day},
                          {qitem.ctmno, customer.ctmno},
                          {qitem.tradeqty, 2},
                          {qitem.saleprice, part.price},
                          {qitem.cost, part.cost},
                          {qitem.profit, part.price - part.cost},
                          {qitem.curtype, "NTD"},
                          {qitem.exrate, 1}});
        // The total counts both pieces, while the line's profit is that of one: price 500 and cost
        // 300 give a profit of 200 and add 1,000 here.
        quoted += 2 * part.price;
    }
    // Tax is taken once on the whole sum, not per line: 1,366 gives 68.3, rounded to 68, and a
    // total of 1,434.
    const Decimal tax = quoted.percent(5).rounded(0);
    world.add(quot, {{quot.quotno, "Q00001"},
                     {quot.datadate, day},
                     {quot.ctmno, customer.ctmno},
                     {quot.salesno, customer.salesno},
                     {quot.taxmark, 1},
                     {quot.amount, quoted},
                     {quot.tax, tax},
                     {quot.tamount, quoted + tax},
                     {quot.vaidity, "報價日起三十天"},
                     {quot.payment, "月結 30 天內期票"},
                     {quot.curtype, "NTD"},
                     {quot.exrate, 1}});

    const Part& sold = *stocked.front();
    const Decimal amount = sold.price;
    const Decimal saleTax = amount.percent(5).rounded(0);
    const QString saleNumber = world.sales.next(), returnNumber = world.salesReturns.next();
    // Both documents carry the same figures, so one loop writes them through the header and line
    // types they share. The warehouse column travels as a pointer of its own beside them. The
    // first entry spells out the tuple type because the list's type is deduced from it; the second
    // is converted to it.
    for (const auto& [number, header, line, warehouse] :
         {std::tuple<QString, const CustomerHeader*, const CustomerLine*, const Code*>{saleNumber, &outp,
                                                                                       &opitem, &outp.stno},
          {returnNumber, &outback, &obitem, &outback.stno}}) {
        world.add(*header, {{header->tradeno, number},
                            {header->tradedate, day},
                            {*warehouse, mainWarehouse},
                            {header->taxmark, 1},
                            {header->amount, amount},
                            {header->tax, saleTax},
                            {header->tamount, amount + saleTax},
                            {header->unpay, amount + saleTax},
                            {header->curtype, "NTD"},
                            {header->exrate, 1}});
        world.add(*line, {{line->tradeno, number},
                          {line->line_no, 1},
                          {line->goodno, sold.goodno},
                          {line->tradedate, day},
                          {line->tradeqty, 1},
                          {line->saleprice, sold.price},
                          {line->cost, sold.cost},
                          {line->curtype, "NTD"},
                          {line->exrate, 1}});
    }
    // The return is open until a receipt offsets it.
    world.tx.update({{outback.paymark, 1}}, outback.tradeno == returnNumber);
}

} // namespace workshop::sample

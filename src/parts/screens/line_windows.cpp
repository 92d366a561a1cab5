/*
 * Turns the pointers and flags chosen for a kind of document into the callbacks that its goods
 * lines call from their cells. Each window that was left out leaves its callback empty. The
 * callbacks pass on the screen, pick the needed fields out of the line, and turn a dialog's result
 * into what the cell expects. Some keep references into the `fields` argument, which must
 * therefore outlive the returned LineWindows.
 */
#include "parts/screens/line_windows.h"

#include "parts/screens/part_code.h"

namespace workshop {

LineWindows lineWindows(const EntryLine& fields, const PartLineWindows& windows)
{
    LineWindows all{.searchPart = windows.search, .checkCode = checkedPartNumber};
    const GoodsLine& item = fields.priced;
    // The pointer itself is captured, not a reference to `windows`, so the PartLineWindows may be
    // a temporary. The editors it points to must live on.
    if (const LineEditor* remark = windows.remark)
        all.remark = [remark](Screen& screen, Row& line) { (*remark)(screen, line); };
    if (const LineEditor* cost = windows.cost)
        all.cost = [cost](Screen& screen, Row& line) { (*cost)(screen, line); };
    if (const QuantityCalculator* quantity = windows.quantity)
        all.countQuantity = [quantity, &item](Screen& screen, Row& line) {
            // Without a result from the calculator the line keeps its quantity and unit as they
            // were.
            if (const auto counted = (*quantity)(screen, item, line))
                counted->storeIn(item, line);
        };
    // Needs both the dialog and a reference price on this kind of line; with either missing, the
    // cell gets no rate window.
    if (const auto byRate = windows.priceByRate; byRate && fields.saleprice2)
        all.priceByRate = [byRate, &reference = *fields.saleprice2](
                              Screen& screen, const Row& line) -> std::optional<Decimal> {
            if (const auto rated = byRate(screen, line[reference]))
                return rated->price;
            return std::nullopt;
        };
    // Works from the part number, where priceByRate works from a price on the line. Of the rated
    // result only the price is kept.
    if (windows.costByRate)
        all.costByRate = [&item](Screen& screen, const Row& line) -> std::optional<Decimal> {
            if (const auto rated = getcost(screen, line[item.goodno]))
                return rated->price;
            return std::nullopt;
        };
    // `history` must be set whenever earlierPrices is, because calling an empty std::function
    // throws. It is copied into the callback, so it does not depend on `windows` afterwards.
    if (const PriceHistory* earlier = windows.earlierPrices)
        all.earlierPrice = [earlier, &priced = fields.priced, history = windows.history](
                               Screen& screen, const Row& line, const QString& partner) {
            return (*earlier)(screen, priced, history(line[priced.goodno], partner));
        };
    // Picking several parts brings the discount rate dialog with it; neither is offered without a
    // picker.
    if (const BatchPicker* picker = windows.picker) {
        all.pickParts = [picker](Screen& screen, const QString& partner) {
            return (*picker)(screen, partner);
        };
        all.discountRate = [](Screen& screen) { return getdiscrate(screen); };
    }
    if (const RateDialog* taxRate = windows.taxRate)
        all.taxRate = [taxRate](Screen& screen, std::optional<Decimal> current,
                                const std::function<Decimal(const Decimal&)>& taxAt) {
            return (*taxRate)(screen, current, taxAt);
        };
    return all;
}

} // namespace workshop

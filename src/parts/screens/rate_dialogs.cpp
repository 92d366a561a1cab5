/*
 * Asks for a percentage, and where a price or cost is wanted, applies it to a base amount.
 * RateDialog opens RateWindow and returns the bare rate; getprice(), getcqpri() and getcost() go
 * through askPrice() to PriceWindow and return price and rate together. Callers get an empty
 * optional when the user cancels or the opener isn't being edited. Opened by name through make(),
 * the same windows give their result as text.
 */
#include "parts/screens/rate_dialogs.h"

#include "documents/rules/totals.h"
#include "framework/dialog.h"
#include "framework/registry.h"
#include "parts/rules/part.h"

namespace workshop {
namespace {

class RateWindow : public Dialog {
public:
    // `taxAt` is copied into the box's function, since the box asks for the tax long after the
    // argument, perhaps a temporary, is gone. Without it the tax row is left out.
    RateWindow(const Opening& opening, const RateDialog& declared, const Decimal& start,
               const RateDialog::TaxAt& taxAt = {})
        : Dialog(opening, declared.caption), rate(start)
    {
        Elements rows{field(rate, declared.label).digits(8, 2).suffix("％").onType([] {})};
        if (taxAt)
            rows.push_back(shown("稅額", [this, taxAt] { return taxAt(rate); }).digits(12, 0));
        setPreferredSize(280, 0);
        setDialog(Group("", rows));
    }

    Decimal rate;

private:
    void confirm() override { finish(rate.toString()); }
};

// `isCost` does two things: it marks both amounts as costs in the window, and it makes askPrice()
// refuse users who may not see costs.
struct PriceDialog {
    const char* name;
    const char* baseLabel;
    const char* resultLabel;
    bool isCost = false;

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

class PriceWindow : public Dialog {
public:
    // `base` is copied, and its box can be edited, so the user may work from another amount
    // without changing the line's own reference price.
    PriceWindow(const Opening& opening, const PriceDialog& declared, const Decimal& base)
        : Dialog(opening, "輸入折數"), m_base(base)
    {
        const auto priceBox = [&](Decimal& value, const char* label) {
            Input box = field(value, label).like(st::goods.listprice).price();
            return declared.isCost ? box.cost() : box;
        };
        setDialog(
            Group{
                "",
                priceBox(m_base, declared.baseLabel),
                field(rated.rate, "折        數").like(st::goods.discrate).suffix("％"),
                priceBox(rated.price, declared.resultLabel).readOnly(),
            },
            {button("計算", [this] { compute(); }).icon("calculator").key('T')});
    }

    // Read by askPrice() after a confirmed run.
    RatedPrice rated;

private:
    void compute() { rated.price = priceAtRate(settings(), m_base, rated.rate); }

    // Computes first, so the price handed back fits the base and rate in the boxes even if the
    // button was never pressed.
    void confirm() override
    {
        compute();
        finish(rated.price.toString());
    }

    Decimal m_base;
};

std::unique_ptr<Screen> PriceDialog::make(const Opening& opening) const
{
    // No line stands behind a window opened by name, so the base starts at 0 and is left for the
    // user to type.
    return std::make_unique<PriceWindow>(opening, *this, 0);
}

// Common to the three price functions. The refusals come before the window is made, and the caller
// can't tell them from a cancelled one.
std::optional<RatedPrice> askPrice(Screen& opener, const PriceDialog& dialog, const Decimal& base)
{
    if (!opener.isEditing() || (dialog.isCost && !opener.installation().maySeeCosts()))
        return std::nullopt;
    PriceWindow window(opener.child(dialog.name), dialog, base);
    return window.run() ? std::optional(window.rated) : std::nullopt;
}

const PriceDialog salePrice{"getprice", "售        價", "單位售價"};
const PriceDialog quotedPrice{"getcqpri", "售        價", "單位價格"};
const PriceDialog unitCost{"getcost", "成        本", "單位成本", true};

// The tax dialogs differ in their name alone; caption, label and offered rate are set here for all
// of them.
RateDialog taxRateDialog(const char* name)
{
    return {name, "請輸入稅率", "稅率", standardTaxRate};
}

} // namespace

const RateDialog getqtax = taxRateDialog("getqtax");
const RateDialog getotax = taxRateDialog("getotax");
const RateDialog getobtax = taxRateDialog("getobtax");
const RateDialog getpotax = taxRateDialog("getpotax");
const RateDialog getitax = taxRateDialog("getitax");
const RateDialog getibtax = taxRateDialog("getibtax");
const RateDialog getdiscrate{"getdiscrate", "請輸入折數", "折數", 100};

// Only a missing `current` falls back to the offered rate. A document whose rate is 0 counts as
// having one, and the window starts from 0.
std::optional<Decimal> RateDialog::operator()(Screen& opener, std::optional<Decimal> current,
                                              const TaxAt& taxAt) const
{
    if (!opener.isEditing())
        return std::nullopt;
    RateWindow window(opener.child(name), *this, current.value_or(offered), taxAt);
    return window.run() ? std::optional(window.rate) : std::nullopt;
}

std::unique_ptr<Screen> RateDialog::make(const Opening& opening) const
{
    return std::make_unique<RateWindow>(opening, *this, offered);
}

std::optional<RatedPrice> getprice(Screen& opener, const Decimal& reference)
{
    return askPrice(opener, salePrice, reference);
}

std::optional<RatedPrice> getcqpri(Screen& opener, const Decimal& reference)
{
    return askPrice(opener, quotedPrice, reference);
}

// The part's cost is looked up before askPrice() tests the mode and the rights, so the lookup runs
// even when no window opens.
std::optional<RatedPrice> getcost(Screen& opener, const QString& goodno)
{
    return askPrice(opener, unitCost, baseCost(opener.store(), opener.settings(), goodno));
}

WORKSHOP_SCREENS(parts_rate_dialogs)
{
    registry.declare(getqtax, getotax, getobtax, getpotax, getitax, getibtax, getdiscrate);
    // These three are private to this file, so other code reaches them by name or through the
    // functions above.
    registry.declare(salePrice, quotedPrice, unitCost);
}

} // namespace workshop

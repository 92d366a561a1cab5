/*
 * Works out a line's quantity from its parts, either by adding up packs or by multiplying factors.
 * A line's editor calls a QuantityCalculator, which chooses the kind and opens a Calculator on the
 * line's figures; a confirmed run returns the whole CountedQuantity, and the caller stores it.
 * Opened by name, the window starts from an empty repair line and hands back only the total, as
 * text.
 */
#include "parts/screens/quantity_calculator.h"

#include "common/options/parts.h"
#include "framework/dialog.h"
#include "framework/registry.h"
#include "schema/repair/orders.h"

namespace workshop {
namespace {

class Calculator : public Dialog {
public:
    enum Kind { Packs, Factors };

    // `line` may be the temporary from the default argument, so it is read during construction
    // only and nothing may keep a reference to it. `counted` is declared ahead of `m_kind` and is
    // therefore initialised first, which is why its choice tests the parameter `kind`.
    Calculator(const Opening& opening, const char* caption, Kind kind, Mode mode = Mode::Edit,
               const GoodsLine& fields = rv::orvitem, const Row& line = Row(rv::orvitem))
        : Dialog(opening, caption, mode),
          counted((kind == Packs ? CountedQuantity::inPacks : CountedQuantity::asFactors)(settings(), fields,
                                                                                          line)),
          m_kind(kind)
    {
        // Read-only, because the total only ever comes from compute(). With packs it carries the
        // line's unit; with factors it has no suffix.
        Input total =
            field(counted.tradeqty, "合計數量").like(fields.tradeqty).quantity().readOnly().prominent();
        setDialog(Stack{Group("", kind == Packs ? packRows(fields, line) : factorRows(fields)),
                        Group{"", kind == Packs ? total.suffix(line[fields.unit]) : total}},
                  {button("計算", [this] { compute(); }).icon("calculator").key('T').whileEditing()});
        // The figures can be looked at in any mode, but this button works only while editing.
        part("Command1")->disabled = !isEditing();
    }

    // Public so that the caller can take all the figures after the run, not just the total.
    CountedQuantity counted;

private:
    // The captions spell out the sum: 2 large packs of 12, 3 middle packs of 4 and 5 single units
    // read as 2 ｘ 12 ＋ 3 ｘ 4 ＋ 5, which is 41.
    Elements packRows(const GoodsLine& fields, const Row& line)
    {
        const auto count = [&](Decimal& value, const char* caption, const Text& unit) {
            return field(value, caption).like(fields.tradeqty).quantity().suffix(line[unit]);
        };
        const auto size = [](Decimal& value, const char* name) {
            return field(value, "ｘ").named(name).digits(10, 4);
        };
        return {
            Across{count(counted.pqty1, "大單位", fields.punit1).named("pqty1"),
                   size(counted.pquan1, "pquan1")},
            Across{count(counted.pqty2, "＋ 中單位", fields.punit2).named("pqty2"),
                   size(counted.pquan2, "pquan2")},
            count(counted.pqty4, "＋ 計量單位", fields.unit).named("pqty4"),
        };
    }

    Elements factorRows(const GoodsLine& fields)
    {
        // This list, `option::quantityFactors` and counted.factors() are walked with one index, so
        // the three must keep the same order and length.
        const Columns stored{fields.pquan1, fields.pquan2, fields.pqty1, fields.pqty2, fields.pqty4};
        Elements rows;
        for (size_t place = 0; place < stored.size(); ++place) {
            const option::Factor& factor = option::quantityFactors[place];
            const Column& column = stored[place];
            // The setting may ask for fewer decimals than the column keeps, but not for more.
            const int decimals = std::min(settings()[factor.decimals].toInt(), column.decimals());
            // As many whole digits as the line keeps, whatever the decimals.
            const int width = column.width() - column.decimals() + (decimals > 0 ? decimals : -1);
            // A factor without a name isn't in use and gets no box. The multiplication sign
            // depends on whether a row already stands above, not on the place, because the first
            // factors may be the unnamed ones.
            if (const QString name = settings()[factor.name]; !isBlank(name))
                rows.push_back(field(*counted.factors()[place], rows.empty() ? name : "ｘ " + name)
                                   .named(column.name())
                                   .digits(width, decimals)
                                   .chars(14));
        }
        // Without any named factor the window would be blank, so it tells the user that the
        // settings name none.
        if (rows.empty())
            rows.push_back(note("系統參數中尚未設定相乘的項目"));
        return rows;
    }

    void compute() { m_kind == Packs ? counted.addUpPacks(settings()) : counted.multiplyFactors(settings()); }

    // Computes again first, so figures typed after the last press of the button still count.
    void confirm() override
    {
        compute();
        finish(counted.tradeqty.toString());
    }

    Kind m_kind;
};

} // namespace

// Only this one may switch to factors; the others leave `mayMultiply` false and count in packs
// whatever the setting says.
const QuantityCalculator getoqty{"getoqty", "出貨數量計算", true};
const QuantityCalculator getqtqty{"getqtqty", "報價數量計算"};
const QuantityCalculator getobqty{"getobqty", "退貨數量計算"};
const QuantityCalculator getiqty{"getiqty", "進貨數量計算"};
const QuantityCalculator getibqty{"getibqty", "退貨數量計算"};
const QuantityCalculator getpoqty{"getpoqty", "採購數量計算"};

// The opener's mode is passed on, so a line that is only being viewed opens without being
// editable. The figures are copied out before the window goes, and a cancelled run gives nothing.
std::optional<CountedQuantity> QuantityCalculator::operator()(Screen& opener, const GoodsLine& fields,
                                                              const Row& line) const
{
    const bool multiplies = mayMultiply && opener.settings()[option::quantityAsProduct];
    Calculator window(opener.child(multiplies ? "getoqtyw" : name), caption,
                      multiplies ? Calculator::Factors : Calculator::Packs, opener.mode(), fields, line);
    return window.run() ? std::optional(window.counted) : std::nullopt;
}

std::unique_ptr<Screen> QuantityCalculator::make(const Opening& opening) const
{
    return std::make_unique<Calculator>(opening, caption, Calculator::Packs);
}

WORKSHOP_SCREENS(parts_quantity_calculator)
{
    registry.declare(getoqty, getqtqty, getobqty, getiqty, getibqty, getpoqty);
    // Registered by hand because `getoqtyw` has no QuantityCalculator of its own; it is the factor
    // form of `getoqty` and borrows its caption.
    registry.add("getoqtyw", [](const Opening& opening) {
        return std::make_unique<Calculator>(opening, getoqty.caption, Calculator::Factors);
    });
}

} // namespace workshop

// The sale that a touch ordering screen holds open: its header and its lines, the keys that every touch hands
// out, and the totals and tax that the screen shows. Nothing here is stored; the screen saves the sale.
#pragma once

#include "core/date.h"
#include "core/decimal.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace workshop::touch {

/// The kind marks of a line.
namespace kind {
inline const QString attached = "附";  ///< a set-meal component
inline const QString promotion = "促"; ///< priced by a promotion, or a promotion's add-on
inline const QString discount = "折";
inline const QString cancelled = "刪";
inline const QString serviceCharge = "服務費"; ///< the name of the service-charge line
} // namespace kind

struct SaleHeader {
    int imaxno = 0;     ///< the last line key given out
    int bmaxno = 0;     ///< the last group key given out
    Decimal taxrate;    ///< per cent
    QString ctmno;      ///< customer
    Date tradedate;     ///< the sale's own date
    QString tradetime;  ///< HH:MM
    QString sendtype;   ///< 內用, 外帶 or 外送
    Decimal taxamount;  ///< the taxable amount that the tiles work out
    Decimal taxamount0; ///< of it, the zero-rate amount
    // A sale kept in a foreign currency.
    QString curtype;  ///< the currency; blank for NTD
    Decimal exrate;   ///< home units for one unit of the currency; 0 counts as 1
    int recptype = 1; ///< the receipt type; only 1 is charged tax on a taxable sale
    int taxmark = 0;  ///< 1: tax is added to the compact screen's sale
};

struct SaleLine {
    Decimal line_no; ///< one decimal: a discount line of line 7 is 7.1
    int pkno = 0;    ///< line key, unique in the sale and never given again
    int bpkno = 0;   ///< group key: a goods and its components share it
    QString goodno;
    QString goodname2;
    Decimal tradeqty;
    Decimal tradeqty2;
    Decimal saleprice;  ///< charged
    Decimal saleprice2; ///< before flavour and set-meal surcharges
    Decimal listprice;
    Decimal oaddpri; ///< flavour surcharge per unit
    Decimal paddpri; ///< set-meal surcharge per unit
    Decimal cost;
    QString tsmno;
    int tskno = 0;
    int tsgno = 0;
    QString mkdname;
    QString smemo, sizerem; ///< size codes and text
    QString omemo, orem;    ///< flavour codes (a comma and ten characters each) and text
    QString pmemo, pgrem;   ///< set-meal choice, or a component's item key; set-meal text
    QString rem;
    int notdis = 0;
    int nosmark = 0;
    QString okind;
    QString gnote2;
    QString gnote15; ///< "Y": used up by a quantity or combination promotion
    int prtmark = 0;
    int datakind = 0;
    QString discname;
    // What the product tiles keep on a line.
    QString prodno;          ///< a component's product
    Decimal stax;            ///< special tax per unit
    Decimal discrate;        ///< 100 after a quantity-break price
    Decimal gamount;         ///< the line amount, kept current by the tiles that write it
    Decimal beforePromotion; ///< the price that a percentage promotion applies to
    QString tilePrice;       ///< the price that a combination barcode carried, as text; empty for none
    Decimal oprice, oamount; ///< the unit price and the amount in the sale's currency
    Decimal pointqty;        ///< points per unit: earned above 0, paid below
    QString pklist1, pklist2,
        pklist3;       ///< a process product's chosen step keys, each ended by ",", and two more lists
    Decimal rentqty;   ///< on a rental document: the quantity rented
    QString unitp;     ///< on a rental document: the unit the rental price counts
    int peopleqty = 0; ///< the people a line is for
    // What the unit, promotion, timed and weighing tiles keep on a line.
    QString goodno2;              ///< the base goods of which the line's goods are a unit
    Decimal wtradeqty;            ///< the quantity in base units
    Decimal tunitqty;             ///< minutes of service in one unit
    int pairedWith = 0;           ///< the key of the line whose pairing promotion brought this one
    std::array<Decimal, 5> rates; ///< rate1 to rate5: the commission shares of the goods

    /// saleprice2 + oaddpri + paddpri.
    void reprice() { saleprice = saleprice2 + oaddpri + paddpri; }
    Decimal amount(int amountDecimals) const { return (tradeqty * saleprice).rounded(amountDecimals); }
};

/// How the screen counts and taxes: which the touch that brought the totals up to date decides.
struct TotalsRule {
    enum class Quantity {
        OrderingButton, ///< leaves out discount, cancelled and service lines and names led by "-"
        FlavourButton,  ///< leaves out discount and service lines and names led by "-"
        ItemButton      ///< leaves out discount, service and component lines
    };
    Quantity quantity = Quantity::OrderingButton;
    /// The sale's own rate; otherwise a fixed 5 %.
    bool saleTaxRate = false;
};

/// What the screen's boxes show after a touch.
struct Totals {
    Decimal amount;    ///< the order amount
    Decimal discounts; ///< the sum of the discount lines
    Decimal tax;
    Decimal quantity;
    int lines = 0;
    std::optional<Decimal> minutes; ///< the service time of the sale, where its lines are sold by time
    Decimal total() const { return amount + tax; }
};

/// The decimals of quantities, prices and amounts.
struct Decimals {
    int quantity = 0;
    int price = 2;
    int amount = 0;
};

class Sale {
public:
    SaleHeader header;
    std::vector<SaleLine> lines;
    /// The line that the grid shows as current; -1 for none.
    int current = -1;

    /// Raises the line-key counter and returns the new key.
    int nextKey() { return ++header.imaxno; }
    int nextGroup() { return ++header.bmaxno; }
    /// One above the highest line number, 1 for an empty sale.
    Decimal nextLineNumber() const;
    /// Gives every line without a key the next one, from the top.
    void keyUnkeyed();
    SaleLine* byKey(int pkno);
    const SaleLine* byKey(int pkno) const;
    int indexOfKey(int pkno) const;
    SaleLine* currentLine()
    {
        return current >= 0 && current < int(lines.size()) ? &lines[current] : nullptr;
    }
    void goToLast() { current = int(lines.size()) - 1; }

    /// The sum of the line amounts, of all lines or of those of one kind.
    Decimal amount(int amountDecimals, std::optional<QString> ofKind = {}) const;
    Totals totals(const TotalsRule& rule, const Decimals& decimals, bool taxCharged,
                  const Decimal& typedTax) const;
};

/// The invoice kind that has the tax worked out: 三聯, or Plus_tax under the English switch.
bool chargesTax(const QString& invoiceKind);

} // namespace workshop::touch

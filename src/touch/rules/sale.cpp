/*
 * Works out what the screen shows of an open sale, and numbers and finds its lines. Keys come from
 * the counter in the header, so a key still finds its line after others are added or removed,
 * while an index or a pointer got from it holds only until the vector changes. Amounts are rounded
 * line by line before they are summed, and the tax is then taken from that sum.
 */
#include "touch/rules/sale.h"

namespace workshop::touch {

Decimal Sale::nextLineNumber() const
{
    Decimal highest;
    for (const SaleLine& line : lines)
        highest = std::max(highest, line.line_no);
    return highest.truncated(0) + 1;
}

void Sale::keyUnkeyed()
{
    for (SaleLine& line : lines)
        if (line.pkno == 0)
            line.pkno = nextKey();
}

int Sale::indexOfKey(int pkno) const
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].pkno == pkno)
            return int(i);
    return -1;
}

SaleLine* Sale::byKey(int pkno)
{
    const int at = indexOfKey(pkno);
    return at < 0 ? nullptr : &lines[at];
}

const SaleLine* Sale::byKey(int pkno) const
{
    const int at = indexOfKey(pkno);
    return at < 0 ? nullptr : &lines[at];
}

Decimal Sale::amount(int amountDecimals, std::optional<QString> ofKind) const
{
    // Two lines of 10.4 at 0 decimals give 20, not 21. ofKind is compared as it stands, so it must
    // come without blanks around it.
    Decimal sum;
    for (const SaleLine& line : lines)
        if (!ofKind || line.okind.trimmed() == *ofKind)
            sum += line.amount(amountDecimals);
    return sum;
}

Totals Sale::totals(const TotalsRule& rule, const Decimals& decimals, bool taxCharged,
                    const Decimal& typedTax) const
{
    Totals totals;
    totals.lines = int(lines.size());
    totals.amount = amount(decimals.amount);
    totals.discounts = amount(decimals.amount, kind::discount);
    for (const SaleLine& line : lines) {
        const QString okind = line.okind.trimmed();
        const QString name = line.goodname2.trimmed();
        if (okind == kind::discount || name == kind::serviceCharge)
            continue;
        // A continue in a case goes on to the next line of the sale, while break only leaves the
        // switch.
        switch (rule.quantity) {
        case TotalsRule::Quantity::OrderingButton:
            if (okind == kind::cancelled || line.goodname2.startsWith('-'))
                continue;
            totals.quantity += line.tradeqty.rounded(0);
            break;
        case TotalsRule::Quantity::FlavourButton:
            if (line.goodname2.startsWith('-'))
                continue;
            totals.quantity += line.tradeqty.rounded(0);
            break;
        case TotalsRule::Quantity::ItemButton:
            if (okind == kind::attached)
                continue;
            totals.quantity += line.tradeqty.rounded(decimals.quantity);
            break;
        }
    }
    const Decimal rate = rule.saleTaxRate ? header.taxrate : Decimal(5);
    // A typed tax is passed on as it is, without rounding.
    totals.tax = taxCharged ? totals.amount.percent(rate).rounded(decimals.amount) : typedTax;
    return totals;
}

bool chargesTax(const QString& invoiceKind)
{
    const QString kind = invoiceKind.trimmed();
    return kind == "三聯" || kind == "Plus_tax";
}

} // namespace workshop::touch

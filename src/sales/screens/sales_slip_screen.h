// What the two sales slip screens share: the header with the customer and its fill-in, the totals, copying a
// quotation, and the lists. The standard slip counts its lines in stock units, the other in sales units.
#pragma once

#include "documents/screens/document_screen.h"
#include "documents/screens/goods_lines.h"
#include "sales/rules/sales_slip_copy.h"

namespace workshop {

class SalesSlipScreen : public DocumentScreen {
public:
    SalesSlipScreen(const Opening& opening, const DocumentForm& form, const GoodsEntryKind& entry,
                    const LineWindows& windows);

protected:
    struct OwnParts {
        Inputs columns;
        /// Below the grid, before the totals.
        /// Beside the batch buttons, and in a row below them.
        Elements lineTools;
        Elements belowTools;
        bool showsTaxNumber = true;
        bool discountsAll = true;
        /// The footer text is chosen whatever layout the slips print on.
        bool choosesFooter = false;
    };
    void layOut(const OwnParts& own);

    GoodsLines& goodsLines() { return m_lines; }
    /// The amount of the lines, and the tax and total that go with it.
    virtual void recalculate(Tax tax);
    /// Where a copied or batch-filled line needs more than the shared entry gives it.
    virtual void linesBroughtIn() { recalculate(Tax::KeepTyped); }
    /// After many lines were given a price.
    virtual void linesPriced() {}
    /// The line's price as it is typed: of a stock unit, or of a sales unit.
    virtual const Number& typedPrice() const;
    /// Prices that include the tax become prices without it.
    virtual void includeTax();
    /// Whether the customer fills in the salesperson.
    virtual bool customerFillsSalesperson() const { return true; }

    Button quotationButton(const QString& caption);
    /// The warnings of a line that would take the stock below its safety level, or that sells below cost.
    void warnOfStock(const Row& line, const Decimal& quantity);
    void warnOfCost(const Row& line, const Decimal& price);
    Input withLeave(Input cell, const std::function<void(Row&)>& after);

    void fillNew() override;
    void browse() override;
    QString saveNote() const override;

private:
    Element identityCard();
    Element customerCard(bool showsTaxNumber);
    Element deliveryCard(bool choosesFooter);
    Element totalsCard();
    void customerEntered();
    /// The address box's tip lists the customer's three addresses.
    void showAddresses();
    void askTaxRate();
    void copyQuotation();
    /// Without a customer: a quotation or an earlier slip, and which it is.
    std::optional<std::pair<SlipSource, QString>> chooseSource();
    virtual bool copiesEarlierSlips() const { return true; }

    GoodsLines m_lines;
    QString m_lastBrowsed;
};

} // namespace workshop

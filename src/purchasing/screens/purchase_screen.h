// The one editor of purchases, purchase returns and purchase requests: the supplier, the lines and the
// totals. Each of the three lists its own fields around these.
#pragma once

#include "documents/screens/document_screen.h"
#include "documents/screens/goods_lines.h"
#include "parts/screens/line_windows.h"
#include "purchasing/rules/purchase.h"

namespace workshop {

class PurchaseScreen : public DocumentScreen {
protected:
    PurchaseScreen(const Opening& opening, const DocumentForm& form, const PurchaseKind& kind,
                   const PartLineWindows& windows);

    /// What each of the three puts around the shared parts.
    struct OwnParts {
        /// The card at the top left, which starts with the number and the date.
        Element identity;
        /// Rows of the supplier's card below the supplier's name.
        Elements aboutSupplier;
        /// The card at the top right.
        Element delivery;
        Inputs columns;
        /// The tax types, in the order of their values.
        QStringList taxTypes = {"外加", "內含", "免稅"};
        QString subtotal;
        /// Further buttons beside the line tools.
        Elements lineTools;
        /// Batch add and batch discount.
        bool batch = true;
    };
    void layOut(const OwnParts& own);

    /// The supplier, with the search of suppliers, filling in from it as it is left.
    Input supplierBox(const QString& caption);
    /// The supplier's name, or another field of the supplier.
    Input ofSupplier(const Column& wanted, const QString& caption);
    Input warehouseBox(const QString& caption);
    /// The currency and its rate, shown where the installation has foreign currencies.
    Elements currencyBoxes();

    GoodsEntry entry() { return m_lines.entry(); }
    GoodsLines& goods() { return m_lines; }
    const PurchaseKind& kind() const { return m_kind; }

    void fillNew() override;
    void recordShown() override;

private:
    Element totalsCard(const OwnParts& own);
    Button netPricesButton();

    const PurchaseKind& m_kind;
    const EntryHeader& m_head;
    GoodsLines m_lines;
    /// The currency as it stood when its box was entered.
    QString m_currency;
};

} // namespace workshop

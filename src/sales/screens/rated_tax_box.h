// The tax box of a quotation and of a sales return: typed where the installation lets it be, worked out at a
// rate of one's own on a right-click, with the button that takes the tax out of prices that included it.
#pragma once

#include "common/options/documents.h"
#include "documents/screens/document_screen.h"
#include "documents/screens/goods_lines.h"
#include "parts/screens/rate_dialogs.h"
#include "sales/rules/quotation.h"

namespace workshop {

inline Input ratedTaxBox(DocumentScreen& screen, GoodsLines& lines, const GoodsHeader& head,
                         const PricedLine& line, const RateDialog& rateDialog, const QString& caption)
{
    return field(head.tax, caption)
        .amount()
        .chars(12)
        .tip("按右鍵可自行輸入稅率")
        .enabledWhen([&screen] { return screen.settings()[option::taxMayBeTyped]; })
        .onLeave([&lines] { lines.entry().taxEntered(); })
        .onRightClick([&screen, &head, &rateDialog] {
            if (!screen.isEditing())
                return;
            if (const auto rate = rateDialog(screen)) {
                const Decimal tax = screen.header()[head.amount].percent(*rate).rounded(0);
                screen.header().set(head.tax, tax).set(head.tamount, screen.header()[head.amount] + tax);
            }
        })
        .then(button("",
                     [&screen, &head, &line] { includeTax(screen.settings(), head, line, screen.record()); })
                  .named("Taxincluded")
                  .icon("more")
                  .tip("將單價含稅轉未稅")
                  .whileEditing()
                  .shownIf(screen.settings()[option::taxMayBeTyped]));
}

} // namespace workshop

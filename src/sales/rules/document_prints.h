// What the prints of the sales documents are given: the lines of one document, filled up to whole pages, and
// the header, customer and footer that the layouts print around them.
#pragma once

#include "common/criteria.h"
#include "common/options/slips.h"
#include "common/settings.h"

namespace workshop {

/// One document by its number, and what the settings say about its print.
struct DocumentPrintCriteria {
    enum QuotationLayout { Plain = 1, Photos };

    QString number;
    OneOf<QuotationLayout> quotationLayout = Plain;

    /// From the settings, each time it prints.
    SalesSlipForm slipForm = SalesSlipForm::Standard;
    QString isoNumber, isoRevision;
    /// The layout that the settings choose.
    QString layout;
    int quotationPageLines = 0; ///< 0: no filling
    int quantityDecimals = 0;
    int priceDecimals = 0;
    /// Where the group and the size stand in a part code, counted from 1, for the slip by sizes.
    int groupFrom = 0, groupTo = 0, sizeFrom = 0, sizeTo = 0;

    static NamedVariables<DocumentPrintCriteria> variables() { return {}; }
};

/// Takes what the criteria say from the settings.
void printSettings(DocumentPrintCriteria& criteria, const Settings& settings);

/// Rows of a page that a slip of this form prints: 5 for the smaller forms, else 10.
int slipPageLines(SalesSlipForm form);
/// Where the lines do not fill the last page, a row "***以下空白***" and blank rows up to a whole page.
void fillPages(RowSet& lines, const Column& goodno, int pageLines);

/// Each throws Refusal when the document is not on file.
Listed salesSlipPrint(const Reader& reader, const DocumentPrintCriteria& criteria);
/// The slip in sales units: its remark is spread over the remarks of rows 3 to 5.
Listed salesUnitSlipPrint(const Reader& reader, const DocumentPrintCriteria& criteria);
Listed quotationPrint(const Reader& reader, const DocumentPrintCriteria& criteria);
Listed salesReturnPrint(const Reader& reader, const DocumentPrintCriteria& criteria);

/// The slip's lines merged by group, size and price: one row for each group and price, whose remark lists
/// each size with its quantity, in the order of the part codes.
RowSet linesBySize(const Reader& reader, const DocumentPrintCriteria& criteria, const QString& tradeno);

} // namespace workshop

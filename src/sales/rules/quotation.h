// Quotations: prices offered to a customer. A quotation changes nothing but its own two tables.
#pragma once

#include "documents/rules/goods_entry.h"
#include "store/query.h"

namespace workshop {

extern const GoodsEntryKind quotationEntry;

/// A new quotation's tax type, and the home currency at rate 1.
void startQuotation(const Installation& installation, Row& header);
/// The terms of payment that a customer's own terms give: "貨到", or "月結" with its days.
QString paymentTermsOf(const Row& customer);
/// The unit cost of a part on a document at `rate` (1 when 0), by the installation's cost source or `source`.
Decimal costAtRate(const Settings& settings, const Row& part, const Decimal& rate,
                   std::optional<CostSource> source = {});
/// Each line's profit, and the header's cost, profit and profit rate, from the lines as they stand.
void sumProfit(const Settings& settings, Record& quotation);

/// Takes over the header and every line of the stored quotation `quotno`; the number and salesperson stay.
/// False when there is no such quotation.
bool copyQuotationInto(const Reader& reader, const QString& quotno, Record& quotation);

/// The quotations of a period, and of a customer where one is given, by date, with the customer's name. One
/// without a customer is listed with an empty name; one whose customer is not on file is not.
struct QuotationSearch {
    /// Both included.
    Date first, last;
    QString ctmno;

    Query among() const;
};
/// Every quotation with its customer's name.
Query quotationBrowseList();

QString saveQuotation(Installation& installation, Record quotation);
bool deleteQuotation(Installation& installation, const Row& header);

} // namespace workshop

// The detail lists of quotations, sales and sales returns over a period.
#pragma once

#include "common/criteria.h"
#include "common/settings.h"
#include "schema/shapes/lines.h"

namespace workshop {

enum class SalesDetailOrder { ByDate = 1, ByCustomer };

struct SalesDetailCriteria {
    Range<Date> period;
    Range<QString> customers;
    Range<QString> parts;
    OneOf<SalesDetailOrder> order = SalesDetailOrder::ByDate;
    /// A whole salesperson's code; blank for all.
    QString salesno;
    /// Text that a line's remark must contain; blank for every line.
    QString note;
    /// The installation's, for the line amounts of slips in sales units; none: in stock units.
    const Settings* settings = nullptr;

    static NamedVariables<SalesDetailCriteria> variables();
};

/// A line of a sale or a return, and of its document and customer the fields below.
struct SalesDetailLine : SaleLine {
    using SaleLine::SaleLine;
    Number tax{this, "tax", 10};            ///< the document's, on its last line alone
    Code salesno{this, "salesno", 10};      ///< the document's salesperson
    Text remark{this, "remark", 50};        ///< the document's remark
    Code frecpno{this, "frecpno", 10};      ///< the document's invoice number
    Number iamount{this, "iamount", 14, 4}; ///< what the line charges
    Text ctmname{this, "ctmname", 50};      ///< the customer's name
};
extern const SalesDetailLine salesDetailLine;

/// A line of a quotation, with the quotation's tax and total and the customer's name.
struct QuotationDetailLine : Table {
    using Table::Table;
    Code quotno{this, "quotno", 10};
    Day datadate{this, "datadate"};
    Code ctmno{this, "ctmno", 10};
    Code goodno{this, "goodno", 20};
    Number tradeqty{this, "tradeqty", 13, 3};
    Text unit{this, "unit", 4};
    Number saleprice{this, "saleprice", 14, 4};
    Number tax{this, "tax", 10};
    Number tamount{this, "tamount", 14, 3};
    Text ctmname{this, "ctmname", 50};
};
extern const QuotationDetailLine quotationDetailLine;

/// `pdayqc`: the quotation lines of the period, parts and customers, by customer and date; each carries its
/// quotation's whole tax and total.
Listed quotationHistory(const Reader& reader, const SalesDetailCriteria& criteria);
/// `pdayoc`: the sales lines of the period and customers, by date or by customer and date, then slip; a
/// slip's tax on its last line alone. In sales units, a line shows its sales quantity and price and charges
/// the line amount of the slip in sales units; a line without a sales quantity keeps its stock-unit figures.
Listed salesDetail(const Reader& reader, const SalesDetailCriteria& criteria);
/// `pdayos`: the sales lines of the period and salesperson, by date and slip, a slip's tax on its last line
/// alone; `nTaxamt` and `nAmtamt` in the home currency. Refuses an empty list ("S無資料").
Listed salespersonDetail(const Reader& reader, const SalesDetailCriteria& criteria);
/// `pdayog`: the sales lines of the period, parts and customers whose remark holds the note, by part, date
/// and customer, each with its slip's tax; line amounts as salesDetail() gives them.
Listed partSalesDetail(const Reader& reader, const SalesDetailCriteria& criteria);

/// `pdsender` and `pdayoc2`: the slips of a period, by who delivers them.
struct DeliveryCriteria {
    Range<Date> period;
    Range<QString> customers;
    Range<QString> warehouses;
    /// A whole salesperson's code; blank for all.
    QString salesno;
    /// Text that the slip's deliverer must contain; blank for all.
    QString sender;
    /// The slips themselves, not their lines.
    bool summary = false;
    const Settings* settings = nullptr;

    static NamedVariables<DeliveryCriteria> variables();
};

/// `pdsender`: one list per deliverer, in order of their names (a blank one first): the slips, or their lines
/// with a slip's tax on its last line alone, by date and slip, with `cSender`, `nTaxamt` and `nAmtamt`.
/// Refuses a period without any ("S無資料").
void deliveryLists(const Reader& reader, const DeliveryCriteria& criteria,
                   const std::function<void(Listed)>& emit);

/// A row of the picking sheet: a part, and what each of fifteen customers takes of it.
struct PickingRow : Table {
    explicit PickingRow(const char* name);

    Code goodno{this, "goodno", 20};
    Text goodname{this, "goodname", 40};
    /// n01 to n15: the quantity of the customer of each column.
    std::vector<std::unique_ptr<Number>> taken;
};
extern const PickingRow pickingRow;

/// `pdayoc2`: sheets of fifteen customers each, in order of their codes, with a row per part that they take;
/// `lcCn01`… `lcCn15` and `lcN01`… `lcN15` name a sheet's customers.
void pickingSheets(const Reader& reader, const DeliveryCriteria& criteria,
                   const std::function<void(Listed)>& emit);

/// `pdcgpro`: the sales of a period per part.
struct SalesTotalsCriteria {
    Range<Date> period;
    Range<QString> customers;
    Range<QString> parts;
    Range<QString> warehouses;
    bool withReturns = false;
    /// Per warehouse, at the part's present cost.
    bool atCost = false;
    const Settings* settings = nullptr;

    static NamedVariables<SalesTotalsCriteria> variables();
};

struct SalesTotalRow : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};
    Number tradeqty{this, "tradeqty", 13, 3};
    Number saleprice{this, "saleprice", 14, 4};
    Number cost{this, "cost", 14, 4};
    Number gamount{this, "gamount", 13, 3};
    Code ctmno{this, "ctmno", 10};
    Number tax{this, "tax", 10};
    Number taxmark{this, "taxmark", 1};
    Number exrate{this, "exrate", 10, 4};
    Code stno{this, "stno", 10};
    Text goodname{this, "goodname", 40};
    Text gunit{this, "gunit", 4};
    Text ctmname{this, "ctmname", 50};
};
extern const SalesTotalRow salesTotalRow;

/// One row per part, in order of the parts, with its quantity and amount in the home currency summed; returns
/// count against it when they are asked for. At cost, one list per warehouse with `lcStno` and `lcStname`,
/// the amount being the net quantity at the part's present cost. Refuses an empty list at sale prices
/// ("S 查無資料").
void salesTotals(const Reader& reader, const SalesTotalsCriteria& criteria,
                 const std::function<void(Listed)>& emit);

/// `pdayob`: the return lines of the period, parts and customers, by date and return; a return's tax on its
/// last line alone.
Listed salesReturnDetail(const Reader& reader, const SalesDetailCriteria& criteria);

} // namespace workshop

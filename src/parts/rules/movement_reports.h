// The rows of the reports over stock movements: one part's card, and the summary of many.
#pragma once

#include "common/criteria.h"
#include "schema/shapes/lines.h"

namespace workshop {

/// `goodno` holds the kind of movement, and `tradeqty` has its sign.
struct CardLine : SaleLine {
    using SaleLine::SaleLine;
    Number pricea{this, "pricea", 14, 4}; ///< price on a repair order
    Number priceb{this, "priceb", 14, 4}; ///< price on a purchase
    Code stno{this, "stno", 10};
    Text remark{this, "remark", 50}; ///< the customer or the supplier
    Text ctmname{this, "ctmname", 50};
};
extern const CardLine cardLine;

/// By date, after a row with the balance before `first` if the part moved then. The card of one warehouse has
/// no such row.
RowSet movementCard(const Reader& reader, const QString& goodno, const Date& first, const Date& last,
                    const QString& stno = {});

/// `pgio`: one part's card.
struct MovementCardCriteria {
    QString goodno;
    Range<Date> period;
    QString stno; ///< blank: every warehouse
    bool showsPrice = false;

    static NamedVariables<MovementCardCriteria> variables();
};
/// With the part's name, as the card's heading shows it.
Listed movementCard(const Reader& reader, const MovementCardCriteria& criteria);
/// Without a part: the last month of the first part that has been fitted.
MovementCardCriteria sampleCard(const Reader& reader, const MovementCardCriteria& criteria);

struct SummaryLine : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};
    Number tradeqty{this, "tradeqty", 14, 4}; ///< at the start
    Number qty1{this, "qty1", 14, 4};         ///< sold
    Number qty2{this, "qty2", 14, 4};         ///< returned by customers
    Number qty3{this, "qty3", 14, 4};         ///< bought
    Number qty4{this, "qty4", 14, 4};         ///< returned to suppliers
    Number qty5{this, "qty5", 14, 4};         ///< at the end
};
extern const SummaryLine summaryLine;

enum class SummaryOmits { Nothing = 1, AllZero, ClosingZero };

/// Of sales, purchases and their returns alone: repair orders and transfers do not count.
RowSet movementSummary(const Reader& reader, const std::pair<QString, QString>& parts, const Date& first,
                       const Date& last, SummaryOmits omits);

/// `pmonthg`: the summary of a period.
struct MovementSummaryCriteria {
    Range<Date> period;
    Range<QString> parts;
    OneOf<SummaryOmits> omits = SummaryOmits::Nothing;

    static NamedVariables<MovementSummaryCriteria> variables();
};
Listed movementSummary(const Reader& reader, const MovementSummaryCriteria& criteria);

} // namespace workshop

// The rows of the two kinds of part label: barcode labels, and stickers on A4 sheets.
#pragma once

#include "common/settings.h"
#include "store/store.h"

namespace workshop {

struct BarcodeLabel : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};
    Text goodname{this, "goodname", 40};
    Code gbarcode{this, "gbarcode", 25};
    Number listprice{this, "listprice", 14, 4};
    Number nw{this, "nw", 4}; ///< how many labels
};
extern const BarcodeLabel barcodeLabel;

/// The room that a label has for each value. A length that is out of range counts as the longest.
struct LabelLengths {
    explicit LabelLengths(const Settings& settings);
    int barcode, name, price;
    int priceDecimals;
};

struct LabelChoice {
    QString firstPart, lastPart;
    int copies = 1;
    /// Unless it is blank: this repair order's parts, one label to a unit, in place of the range.
    QString tradeno;
    QString kindno;
};

/// Refuses when there is no row of any kind.
RowSet barcodeLabels(const Reader& reader, const Settings& settings, const LabelChoice& choice);
/// Gives a typed row what it lacks from its part.
void completeBarcodeLabel(const Reader& reader, const Settings& settings, Row& label);
/// Drops the rows without a part, and gives the rest the barcode that the installation prints.
void finishBarcodeLabels(const Settings& settings, RowSet& labels);

struct Sticker : Table {
    using Table::Table;
    Code goodno{this, "goodno", 20};
    Text goodname{this, "goodname", 40};
    Number copies{this, "copies", 3};
    Number nw{this, "nw", 8, 3}; ///< net weight
    Text gwunit{this, "gwunit", 4};
    Text udcname1{this, "udcname1", 20};
    Text udcname2{this, "udcname2", 20};
    Text udcname3{this, "udcname3", 20};
};
extern const Sticker sticker;

/// A row of one copy for each of the parts.
RowSet stickers(const Reader& reader, const Condition& parts);
void completeSticker(const Reader& reader, Row& row);
/// A row of `goods` for every copy.
RowSet stickerSheet(const RowSet& rows);

} // namespace workshop

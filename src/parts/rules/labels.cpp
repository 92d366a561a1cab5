/*
 * Builds the rows of barcode labels and of stickers from the parts master or, for barcode labels,
 * from one repair order's lines. Rows made by barcodeLabels and typed rows filled in by
 * completeBarcodeLabel both pass through cutToFit, which fits them to the installation's lengths.
 * finishBarcodeLabels takes the whole set, drops rows without a part, settles the barcode and cuts
 * again. Stickers carry a count of copies, which stickerSheet turns into repeated rows.
 */
#include "parts/rules/labels.h"

#include "common/options/general.h"
#include "common/options/labels.h"
#include "schema/repair/orders.h"
#include "schema/trade/parts.h"

namespace workshop {

using st::goods;

const BarcodeLabel barcodeLabel{"label"};
const Sticker sticker{"sticker"};

namespace {

// A length below `least` also gives `most`, not the nearer bound: with 5 and 25, both 3 and 30
// give 25, while 12 stays 12. A setting of 0 therefore means the full width.
int lengthWithin(const Decimal& length, int least, int most)
{
    return length < least || length > most ? most : length.toInt();
}

void cutToFit(const LabelLengths& lengths, Row& label)
{
    const auto& row = barcodeLabel;
    label.set(row.goodname, big5::left(label[row.goodname], lengths.name))
        .set(row.gbarcode, big5::left(label[row.gbarcode], lengths.barcode))
        .set(row.listprice, label[row.listprice].rounded(lengths.priceDecimals));
}

/// False when there is no such part.
bool fillBlanks(const Reader& reader, const QString& goodno, Row& row, const Columns& columns)
{
    const auto part = isBlank(goodno) ? std::nullopt : reader.find(goods.goodno, goodno);
    if (!part)
        return false;
    // The part is copied into a row of the caller's table first, so that the loop can read it by
    // that table's columns. Values already typed are kept.
    const Row whole = Row(row.table()).copyFrom(*part);
    for (const Column& column : columns)
        if (isBlank(row.value(column)))
            row.setValue(column, whole.value(column));
    return true;
}

// Only the repair order's query selects tradeqty, so barcodeLabels must test `tradeno` the same
// way before it reads that column.
Query labelledParts(const LabelChoice& choice)
{
    using rv::orvitem;
    if (isBlank(choice.tradeno))
        return from(goods)
            .select({goods.goodno, goods.goodname, goods.gbarcode, goods.kindno, goods.listprice})
            .where(between(goods.goodno, choice.firstPart, choice.lastPart));
    return from(orvitem)
        .lookUp(goods.goodno, orvitem.goodno)
        .select(
            {orvitem.goodno, orvitem.tradeqty, goods.goodname, goods.gbarcode, goods.kindno, goods.listprice})
        .where(orvitem.tradeno == choice.tradeno)
        .orderBy({orvitem.line_no});
}

} // namespace

LabelLengths::LabelLengths(const Settings& settings)
    : barcode(lengthWithin(settings[option::labelBarcodeLength], 5, barcodeLabel.gbarcode.width())),
      name(lengthWithin(settings[option::labelNameLength], 10, barcodeLabel.goodname.width())),
      priceDecimals(settings[option::priceDecimals].toInt())
{
    // Set in the body because `price` is declared before `priceDecimals`, and its initialiser
    // would run before that is known. The least length leaves room for a digit and the point: 2
    // decimals need 4, as in 0.00.
    price = lengthWithin(settings[option::labelPriceLength], priceDecimals > 0 ? priceDecimals + 2 : 1,
                         barcodeLabel.listprice.width());
}

RowSet barcodeLabels(const Reader& reader, const Settings& settings, const LabelChoice& choice)
{
    const RowSet parts = reader.rows(labelledParts(choice));
    // Tested before the kind is compared, so parts that are all of another kind give an empty set
    // and no refusal.
    if (parts.isEmpty())
        throw Refusal("W無此資料");
    const LabelLengths lengths(settings);
    RowSet labels(barcodeLabel);
    for (const Row& part : parts) {
        if (!isBlank(choice.kindno) && part[goods.kindno].trimmed() != choice.kindno.trimmed())
            continue;
        const Decimal copies = isBlank(choice.tradeno) ? choice.copies : part[rv::orvitem.tradeqty];
        // A quantity of 12000 gives 9999 labels, the most that four digits hold, and -2 gives
        // none.
        cutToFit(lengths,
                 labels.append().copyFrom(part).set(barcodeLabel.nw, std::clamp<Decimal>(copies, 0, 9999)));
    }
    return labels;
}

void completeBarcodeLabel(const Reader& reader, const Settings& settings, Row& label)
{
    const auto& row = barcodeLabel;
    if (fillBlanks(reader, label[row.goodno], label, {row.goodname, row.listprice, row.gbarcode}))
        cutToFit(LabelLengths(settings), label);
}

void finishBarcodeLabels(const Settings& settings, RowSet& labels)
{
    const auto& row = barcodeLabel;
    const LabelLengths lengths(settings);
    labels.removeIf([](const Row& label) { return isBlank(label[row.goodno]); });
    for (Row& label : labels) {
        // Replaced before the cut, so a part number is shortened to the barcode length too.
        if (settings[option::barcodeSource] == BarcodeSource::PartNumber)
            label.set(row.gbarcode, label[row.goodno]);
        cutToFit(lengths, label.set(row.nw, std::max<Decimal>(label[row.nw], 0)));
    }
}

RowSet stickers(const Reader& reader, const Condition& parts)
{
    RowSet rows(sticker);
    reader.forEach(from(goods).where(parts),
                   [&](const Row& part) { rows.append().copyFrom(part).set(sticker.copies, 1); });
    return rows;
}

void completeSticker(const Reader& reader, Row& row)
{
    const auto& own = sticker;
    const Columns columns{own.goodname, own.nw, own.gwunit, own.udcname1, own.udcname2, own.udcname3};
    // An unknown part fails the first test, so its copies stay at zero.
    if (fillBlanks(reader, row[own.goodno], row, columns) && row[own.copies].isZero())
        row.set(own.copies, 1);
}

RowSet stickerSheet(const RowSet& rows)
{
    RowSet sheet(goods);
    for (const Row& row : rows) {
        const Row label = Row(goods).copyFrom(row);
        // Three copies give three equal rows in succession; a blank part number or a count of zero
        // or less gives none.
        for (int left = isBlank(row[sticker.goodno]) ? 0 : row[sticker.copies].toInt(); left > 0; --left)
            sheet.append(label);
    }
    return sheet;
}

} // namespace workshop

/*
 * Two windows for editing the rows of labels before printing, one for stickers and one for barcode
 * labels. Both build on LabelEditor, which decides whose rows are edited: those that the caller of
 * plabbrog() or plabbrog2() hands over, or its own when the window is opened by name through the
 * registry. Entering a part number completes the rest of the row from the store.
 */
#include "parts/screens/label_editors.h"

#include "common/options/parts.h"
#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/registry.h"
#include "masters/screens/own_fields.h"
#include "parts/rules/labels.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using st::goods;

// The grid works on m_rows, which refers either to the caller's rows or to m_own. Edits therefore
// go straight into the caller's set, which must live as long as the window.
class LabelEditor : public Dialog {
protected:
    /// Opened by name, it has rows of its own.
    LabelEditor(const Opening& opening, const Table& table, RowSet* rows)
        : Dialog(opening, "貨品標籤列印"), m_own(table), m_rows(rows ? *rows : m_own)
    {
    }

    LineGrid& grid(const Inputs& columns)
    {
        auto& made = make<LineGrid>(m_rows, columns);
        made.setVisibleRows(12);
        return made;
    }

private:
    RowSet m_own;
    RowSet& m_rows;
};

class StickerEditor : public LabelEditor {
public:
    explicit StickerEditor(const Opening& opening, RowSet* rows = nullptr)
        : LabelEditor(opening, sticker, rows)
    {
        // Changes to capitals only a number that no part has as typed: "ab1" stays if there is
        // such a part, and otherwise becomes "AB1".
        const auto inCapitals = [this](Row& row) {
            if (!store().has(goods.goodno, row[sticker.goodno]))
                row.set(sticker.goodno, row[sticker.goodno].toUpper());
        };
        // The captions of these three columns come from the settings; place counts from 0.
        const auto ownField = [this](const Column& column, size_t place) {
            return field(column, ownFieldCaption(settings(), option::ownPartFields, place)).chars(14);
        };
        const Inputs columns{
            field(sticker.goodno, "貨品代號")
                .chars(14)
                .lookup("seekgood", goods.goodno)
                .check(inCapitals)
                .onChange([this](Row& row) { completeSticker(store(), row); }),
            field(sticker.goodname, "貨品名稱").chars(28),
            field(sticker.copies, "張數"),
            field(sticker.nw, "淨重"),
            field(sticker.gwunit, "單位"),
            ownField(sticker.udcname1, 0),
            ownField(sticker.udcname2, 1),
            ownField(sticker.udcname3, 2),
        };
        setPreferredSize(960, 0);
        setDialog(Stack{grid(columns),
                        note("註：單位後的欄位，依序為貨品自定欄位（一）、自定欄位（二）、自定欄位（三）")});
    }
};

class BarcodeEditor : public LabelEditor {
public:
    explicit BarcodeEditor(const Opening& opening, RowSet* rows = nullptr)
        : LabelEditor(opening, barcodeLabel, rows)
    {
        const auto& label = barcodeLabel;
        const LabelLengths lengths(settings());
        setPreferredSize(860, 0);
        setDialog(grid({
            field(label.nw, "列印數量"),
            field(label.goodno, "貨品代號").lookup("seekgood", goods.goodno).onLeave([this](Row& row) {
                completeBarcodeLabel(store(), settings(), row);
            }),
            field(label.goodname, "貨品名稱").width(lengths.name).chars(28),
            field(label.gbarcode, "條碼編號").width(lengths.barcode).chars(18),
            field(label.listprice, "標準售價").amount(),
        }));
        part("Scmdbtn3")->hidden = true;
    }
};

} // namespace

bool plabbrog(Screen& opener, RowSet& rows)
{
    // The window lives only for this call, and the result of run() is passed on to the caller.
    return StickerEditor(opener.child("plabbrog"), &rows).run();
}

bool plabbrog2(Screen& opener, RowSet& rows)
{
    return BarcodeEditor(opener.child("plabbrog2"), &rows).run();
}

WORKSHOP_SCREENS(parts_label_editors)
{
    // Opened this way the editors get no rows from a caller and start on their own.
    registry.add<StickerEditor>("plabbrog");
    registry.add<BarcodeEditor>("plabbrog2");
}

} // namespace workshop

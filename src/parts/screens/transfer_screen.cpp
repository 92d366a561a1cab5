// `tran`: transfers of stock between warehouses.
#include "framework/registry.h"

#include "common/options/parts.h"
#include "documents/screens/document_screen.h"
#include "framework/theme.h"
#include "parts/rules/transfer.h"
#include "parts/rules/transfer_entry.h"
#include "parts/screens/batch_picker.h"
#include "parts/screens/line_editors.h"
#include "parts/screens/part_code.h"
#include "schema/trade/codes.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using st::goods;
using st::stock;
using st::tritem;

const LineEditor tritemrem{"tritemrem", "調撥明細備註欄位輸入視窗",
                           field(tritem.desc2, "備　　註").phrases()};
const BatchPicker tragoodadd{"tragoodadd"};

// With hints hidden the label is still made, only empty, so callers can insert it without asking.
// A size of zero or less falls back to 6 points.
QLabel* keyHint(const Settings& settings, Qt::Key key)
{
    const int points = settings[option::keyHintSize].toInt();
    auto* label = new QLabel(settings[option::hideKeyHints] ? QString() : QKeySequence(key).toString());
    label->setObjectName("note");
    label->setStyleSheet(QString("font-size: %1pt").arg(points > 0 ? points : 6));
    return label;
}

/// A field that `key` jumps to, with the key's name behind its box.
Element hinted(Input box, Qt::Key key)
{
    // The box is built only when the screen is, because the hint needs that screen's settings. The
    // key is captured by value, as the function runs after hinted has returned.
    return Element([key, field = Element(box.focusKey(key))](Screen& screen) {
        const auto built = field.build(screen);
        // Position 1 places the hint directly behind the first widget of the row. The cast is
        // unchecked, so the built field must have a box layout.
        static_cast<QBoxLayout*>(built.widget->layout())->insertWidget(1, keyHint(screen.settings(), key));
        return built;
    });
}

// Lines reach the grid by typing, from picked parts, from a whole warehouse or by scanning.
// Scanning is a mode: m_scanning locks the grid and opens the panel, and within it m_correcting
// decides whether the barcode box or the quantity box accepts input. These two flags change only
// in showPanel and correctQuantity, which keeps the boxes, the button and the grid in step.
class tran : public DocumentScreen {
public:
    explicit tran(const Opening& opening)
        : DocumentScreen(opening, {.caption = "貨品調撥管理系統",
                                   .kind = stockTransfers,
                                   .save = saveTransfer,
                                   .remove = deleteTransfer,
                                   .search = "transfmt",
                                   .browse = "looktranbrs",
                                   .print = "ptran",
                                   .help = "CH34"}),
          m_grid(make<LineGrid>(lines(), columns()))
    {
        pxytype = 2;
        m_grid.setVisibleRows(8);
        // Key 0 marks a line that has none yet; keyLine looks for it before drawing one.
        m_grid.onAdd = [](Row& line) { line.set(tritem.pkno, 0); };
        // While scanning, the lines are changed through the panel and not by typing in the grid.
        m_grid.lockedWhen = [this] { return m_scanning; };
        m_grid.addButton(button("", [this] { addPickedParts(); })
                             .icon("batch")
                             .key('1')
                             .tip("整批代入資料做代入")
                             .whileEditing());
        setPreferredSize(1040, 620);
        setForm(Stack{heading().stretch(0), m_grid, quickEntry(), barcodePanel()});
    }

private:
    Element heading()
    {
        // Inside this class the plain name tran means the class itself, so the table has to be
        // reached as st::tran.
        const auto& own = st::tran;
        using st::sales;
        return Across{
            Group{
                "調撥單",
                Across{numberBox("調撥單號", "seektran"), hinted(dateBox("調撥日期"), Qt::Key_F7)},
                Across{hinted(field(own.stno, "調出庫別")
                                  .choices(stock.stno, stock.stname)
                                  .then(nameOf(own.stno, stock.stno, stock.stname).chars(14)),
                              Qt::Key_F5),
                       field(own.salesno, "人員代號")
                           .choices(sales.salesno, sales.salesname)
                           .then(nameOf(own.salesno, sales.salesno, sales.salesname).chars(10))},
            },
            Group{"備註", field(own.rem, "").named("備註").memo(2).phrases()},
        };
    }

    Inputs columns()
    {
        // Runs on entering the line number box. The number is the row counted from 1, so the row
        // at index 2 gets 3, and a number already there is kept. The key is drawn only while it is
        // 0, so entering the box again does not use up another.
        const auto keyLine = [this](Row& line) {
            if (line[tritem.line_no].isZero())
                line.set(tritem.line_no, m_grid.currentRow() + 1);
            if (line[tritem.pkno] == 0)
                transferKeys.draw(header(), line);
        };
        // When the search gives no part, the line keeps the part number it had.
        const auto searchPart = [this](Row& line) {
            if (const auto goodno = getgoods1(*this))
                line.set(tritem.goodno, *goodno);
        };
        return {
            field(tritem.line_no, "項 次").chars(4).onEnter(keyLine),
            field(tritem.goodno, "貨品代號")
                .lookup("seekgood", goods.goodno)
                .tip("按右鍵可搜尋貨品")
                .onRightClick(searchPart),
            nameOf(tritem.goodno, goods.goodno, goods.goodname, "貨品名稱")
                .chars(30)
                .tip("按右鍵輸入備註")
                .onRightClick([this](Row& line) { tritemrem(*this, line); }),
            field(tritem.tradeqty, "數量").quantity(),
            nameOf(tritem.goodno, goods.goodno, goods.unit, "單位"),
            field(tritem.istno, "調入庫別").lookup("seekstock", stock.stno),
            field(tritem.desc2, "說明"),
        };
    }

    Element quickEntry()
    {
        return Across{
            button("代分倉", [this] { takeWholeWarehouse(); })
                .icon("shelf")
                .key('W')
                .tip("代入調出庫別庫存數")
                .whileEditing(),
            button("條碼", [this] { startScanning(); })
                .named("barbtn")
                .icon("barcode")
                .key('B')
                .whileEditing(),
            gap(),
            keyHint(settings(), Qt::Key_F6),
        };
    }

    Element barcodePanel()
    {
        const auto whileScanning = [this](Input box) { return box.shownWhen([this] { return m_scanning; }); };
        // Takes the action as a member pointer, so that the panel's buttons share one rule: they
        // work only while m_scanning is set.
        const auto tool = [this](const char* caption, void (tran::*action)()) {
            return button(caption, [this, action] { (this->*action)(); }).whileEditing().enabledWhen([this] {
                return m_scanning;
            });
        };
        // Qt reports the main Return key and the keypad's Enter as different keys, so the same
        // hook is bound to both.
        const Hook setQuantity = [this] { takeQuantity(); };
        auto* picture = new QLabel;
        picture->setPixmap(icon("barcode").pixmap(24, 24));
        const Element panel = Group{
            "",
            Stack{Across{
                picture,
                whileScanning(field(m_istno, "調入庫別")
                                  .named("scanistno")
                                  .like(stock.stno)
                                  .choices(stock.stno, stock.stname)),
                whileScanning(field(m_barcode, "條碼編號").like(goods.gbarcode).chars(16))
                    .enabledWhen([this] { return !m_correcting; })
                    .onLeave([this] { scan(); }),
                whileScanning(field(m_quantity, "調撥數量").like(tritem.tradeqty).quantity().chars(8))
                    .enabledWhen([this] { return m_correcting; })
                    .onKey(Qt::Key_Return, setQuantity)
                    .onKey(Qt::Key_Enter, setQuantity),
                whileScanning(shown("", [this] { return m_scanned; }).named("scanned").chars(14)),
                Across{tool("修改", &tran::correctQuantity).named("qtybtn").icon("edit").key('N'),
                       tool("取消", &tran::stopScanning).named("endbtn").icon("cancel").key('H').unchecked()},
            }},
        };
        // Wraps the panel's building to keep its widget. refreshed() uses m_panel without a test,
        // so the form must be built before the first refresh.
        return Element([this, panel](Screen& screen) {
            const auto built = panel.build(screen);
            m_panel = built.widget;
            return built;
        });
    }

    void fillNew() override { m_istno.clear(); }
    void refreshed() override { m_panel->setVisible(m_scanning); }

    // With no source warehouse typed, the installation has to confirm that blank is meant;
    // otherwise the refusal is thrown before a line is filled in.
    void takeWholeWarehouse()
    {
        if (isBlank(header()[st::tran.stno]) && !installation().confirms("Y代入空白倉資料"))
            throw Refusal("W請輸入調出庫別");
        fillFromWarehouse(store(), record());
        m_grid.goTo(0);
    }

    void addPickedParts()
    {
        if (const auto picked = tragoodadd(*this)) {
            addWholeStockOf(store(), record(), *picked);
            m_grid.goTo(0);
        }
    }

    // Opening and closing both start from a clean state: no barcode, quantity 0, no correction.
    // m_istno and m_scanned are left alone, so the next scan goes to the same receiving warehouse
    // and the last part stays known.
    void showPanel(bool open)
    {
        // One value goes to both, so the barcode button is hidden exactly while scanning is on.
        m_scanning = part("barbtn")->hidden = open;
        m_barcode.clear();
        m_quantity = 0;
        m_correcting = false;
    }

    // The flags are set first, then the screen is refreshed, and only then does the cursor move,
    // because the barcode box depends on both flags to be shown and enabled.
    void startScanning()
    {
        showPanel(true);
        refresh();
        focus("條碼編號");
    }

    void stopScanning()
    {
        showPanel(false);
        focus(m_grid);
    }

    void scan()
    {
        // The box is emptied before anything else happens, so leaving it again without a new code
        // ends at the blank test and does not add the part twice.
        const QString code = std::exchange(m_barcode, {});
        if (isBlank(code))
            return;
        // What comes back is the part number, not the barcode; correctQuantity and takeQuantity
        // find the line by it.
        m_scanned = scanIntoTransfer(store(), lines(), code, m_istno);
        // The distance from the first line is the row: a line three places after lines()[0] gives
        // 3. This relies on the lines lying in one contiguous block.
        m_grid.goTo(static_cast<int>(firstLineOf(lines(), m_scanned) - &lines()[0]));
        focus("條碼編號");
    }

    // Turns the panel from scanning to correcting. The quantity box starts with what the part's
    // first line holds; without such a line it keeps its present value.
    void correctQuantity()
    {
        m_correcting = true;
        if (const Row* line = firstLineOf(lines(), m_scanned))
            m_quantity = (*line)[tritem.tradeqty];
        refresh();
        focus("調撥數量");
    }

    void takeQuantity()
    {
        // commit() comes before m_quantity is read. If it fails, or m_scanned is no known part,
        // the correction stays open and no line is changed.
        if (!commit() || !store().has(goods.goodno, m_scanned))
            return;
        // The receiving warehouse is written along with the quantity, so a change of that box
        // since the scan also reaches the line.
        if (Row* line = firstLineOf(lines(), m_scanned))
            line->set(tritem.tradeqty, m_quantity).set(tritem.istno, m_istno);
        // Ends the correction as well: showPanel clears m_correcting and the quantity, and the
        // cursor returns to the barcode box.
        startScanning();
    }

    LineGrid& m_grid;
    // Null until the form is built; the widget belongs to the form, not to this pointer.
    QWidget* m_panel = nullptr;
    bool m_scanning = false;
    bool m_correcting = false; ///< the quantity of the part last scanned is being typed
    QString m_istno, m_barcode, m_scanned;
    Decimal m_quantity;
};

} // namespace

WORKSHOP_SCREENS(parts_transfer_screen)
{
    registry.add<tran>("tran", RightsKey{10, 30});
    registry.declare(tritemrem, tragoodadd);
}

} // namespace workshop

/*
 * Runs a touch sale from opening to close. The constructor picks a local or server source, builds
 * the list, boxes and button strips, then loads the first menu, which in turn loads its first
 * category and goods. A touch hands the button's row, with a context, to the touch rules, which
 * work on m_sale and call back through the host methods for dialogs, totals and names. showLines
 * then redraws the list from m_sale, the state these parts share. Words in the opening value
 * choose the variant: ITEMS leaves out categories, TILES puts product tiles in place of the
 * strips.
 */
#include "touch/screens/order_screen.h"

#include "common/installation.h"
#include "schema/trade/parts.h"
#include "touch/rules/flavour_touch.h"
#include "touch/rules/goods_touch.h"
#include "touch/rules/item_touch.h"
#include "touch/rules/tile_tables.h"
#include "touch/rules/tile_timed.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"
#include "touch/screens/button_strip.h"
#include "touch/screens/product_tile.h"
#include "touch/screens/tile_dialogs.h"
#include "touch/screens/tile_units.h"
#include "touch/screens/touch_dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace workshop::touch {
namespace {

// Makes a sunken, right-aligned read-only field. The parent owns the label, so callers keep plain
// pointers.
QLabel* box(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumHeight(36);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(20);
    label->setFont(font);
    return label;
}

std::unique_ptr<TouchSource> sourceFor(const Opening& opening)
{
    Installation& installation = opening.workspace.installation;
    // The local tables are ensured before the branch, because a server screen that sells by tile
    // also opens a local source in tilePage.
    ensureTouchTables(installation.store);
    if (opening.value.contains("SQL", Qt::CaseInsensitive))
        return serverSource(installation.server());
    return localSource(installation.store);
}

} // namespace

// The members are initialised in the order the header declares them, not the order written here.
// The scale needs its port, and m_context needs the source and the display, so those must stay
// declared first.
tsorder::tsorder(const Opening& opening)
    : Screen(opening, "觸控點餐作業"), m_source(sourceFor(opening)), m_pole(makeSystemSerialPort()),
      m_priceDisplay(makeSystemSerialPort()), m_scalePort(makeSystemSerialPort()),
      m_scale(std::make_unique<SerialScale>(*m_scalePort, 3)), m_items(opening.value.contains("ITEMS")),
      m_display(installation(), {m_pole.get(), m_priceDisplay.get(), nullptr, 1}), m_context{installation(),
                                                                                             *m_source, *this,
                                                                                             m_display}
{
    // These are the defaults of a new sale. The date and time are taken once, when the screen
    // opens, and send builds the trade number from them.
    m_sale.header.tradedate = installation().today;
    m_sale.header.tradetime = installation().platform.now().toString("HH:mm");
    m_sale.header.taxrate = 5;
    m_sale.header.sendtype = "內用";

    auto* body = new QWidget(this);
    auto* layout = new QGridLayout(body);
    m_lines = new QTableWidget(0, 5, body);
    m_lines->setObjectName("xbrowse1");
    m_lines->setHorizontalHeaderLabels({"品名", "數量", "單價", "金額", "備註"});
    m_lines->horizontalHeader()->setStretchLastSection(true);
    m_lines->setColumnWidth(0, 170);
    m_lines->setColumnWidth(1, 60);
    m_lines->setColumnWidth(2, 80);
    m_lines->setColumnWidth(3, 80);
    m_lines->verticalHeader()->setDefaultSectionSize(34);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->setMinimumWidth(500);
    // The flavour ticks are worked out from the current line, so choosing another line has to
    // redraw them.
    connect(m_lines, &QTableWidget::cellClicked, this, [this](int row, int) {
        m_sale.current = row;
        m_flavours->redraw();
    });
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 1);
    left->addWidget(m_lines, 1);

    auto* boxes = new QGridLayout;
    m_customer = new QLineEdit(body);
    m_customer->setObjectName("fgetkey2");
    m_customer->setMaxLength(10);
    m_invoice = new QComboBox(body);
    m_invoice->setObjectName("getkey11");
    m_invoice->addItems({"二聯", "三聯"});
    m_typedTax = new QLineEdit("0", body);
    m_typedTax->setObjectName("getkey7");
    m_amount = box("getkey6", body);
    m_tax = box("tax", body);
    m_total = box("stextbox3", body);
    m_discounts = box("stextbox4", body);
    m_quantity = box("stextbox5", body);
    m_count = box("stextbox8", body);
    m_touched = box("stextbox1", body);
    // Takes the word after "TILES ", which is 6 characters long: "TILES thobjmt SQL" leaves
    // "thobjmt SQL", and the first section is "thobjmt". Without the word the profile stays null,
    // and the later tests of m_tileProfile keep the menus.
    if (const qsizetype at = opening.value.indexOf("TILES "); at >= 0)
        m_tileProfile = tileProfile(opening.value.mid(at + 6).section(' ', 0, 0));
    std::vector<std::pair<QString, QWidget*>> fields{
        {"客戶", m_customer}, {"發票", m_invoice}, {"稅額", m_typedTax},  {"金額", m_amount},
        {"稅金", m_tax},      {"應收", m_total},   {"折讓", m_discounts}, {"總數量", m_quantity},
        {"筆數", m_count},    {"點選", m_touched}};
    // A sale of services sold by time shows its minutes and hours.
    if (m_tileProfile && m_tileProfile->className == "thobjmt") {
        fields.push_back({"時間", m_minutes = box("stextbox9", body)});
        m_minutes->setMaximumHeight(40);
    }
    // Two caption and field pairs share a grid row: field 5 lands in row 2, caption in column 2
    // and box in column 3. The ten standing fields therefore fill rows 0 to 4.
    for (size_t i = 0; i < fields.size(); ++i) {
        boxes->addWidget(new QLabel(fields[i].first, body), int(i / 2), int(i % 2) * 2);
        fields[i].second->setMinimumHeight(36);
        fields[i].second->setMaximumWidth(200);
        boxes->addWidget(fields[i].second, int(i / 2), int(i % 2) * 2 + 1);
    }
    // The pointer form of any_cast gives null when the arguments hold something else or nothing,
    // so an order without a table passes here. m_table and m_people are set together, and send
    // relies on that.
    if (const auto* table = std::any_cast<TableOpening>(&opening.arguments)) {
        m_table = *table;
        m_people = new QLineEdit("1", body);
        m_people->setObjectName("peopleqty");
        boxes->addWidget(new QLabel(table->tableno + " 人數", body), 5, 0);
        boxes->addWidget(m_people, 5, 1);
    }
    QPushButton* done = touchButton("send", "送出", body);
    connect(done, &QPushButton::clicked, this, [this] { guard([this] { send(); }); });
    boxes->addWidget(done, 5, 3);
    left->addLayout(boxes);
    left->addWidget(m_flavours = strip(9, "mbtn", 4, [this](int i) { touchFlavourButton(i); }));
    // A flavour button is ticked when the current line's omemo lists its number. The line is
    // looked up at each call, so the ticks follow the selection; with no current line nothing is
    // ticked.
    m_flavours->tickBy([this](const Row& taste) {
        const SaleLine* line = m_sale.currentLine();
        return line && listHolds(line->omemo, taste[ts::taste.tasteno]);
    });

    right->addWidget(m_menus = strip(5, "mnubtn", 4, [this](int i) { chooseMenu(i); }));
    right->addWidget(m_categories = strip(7, "kbtn", 3, [this](int i) { chooseCategory(i); }));
    right->addWidget(m_goods = strip(13, "gbtn", 3, [this](int i) { touchGoodsButton(i); }));
    // The strips are hidden, not left out, because the loading below and showLines still use them
    // in tile mode.
    if (m_tileProfile) {
        m_menus->hide();
        m_categories->hide();
        m_goods->hide();
        right->addWidget(tilePage(body), 1);
    }
    right->addStretch(1);
    layout->setColumnStretch(0, 1);
    body->setMinimumSize(980, 660);
    setForm(Element(body));
    setPreferredSize(1024, 768);

    // Loading comes after all four strips exist, since choosing a menu fills the categories and
    // goods as well.
    guard([this] {
        m_menus->show(listedMenus(m_source->isServer(), programCode()),
                      [](const Row& row) { return row[ts::tsmenu.tsmname].trimmed(); });
        m_flavours->show({{&ts::taste, {}, {Order(ts::taste.tasteno)}}, &ts::taste.taname, {}},
                         [this](const Row& row) { return flavourCaption(row); });
        // chooseMenu reads row 0, so it is called only when the menu list has at least one row.
        if (m_menus->array().rows() && !m_menus->array().rows()->isEmpty())
            chooseMenu(0);
    });
    showLines();
}

// Members are destroyed in reverse order of declaration, so the contexts and the scale go before
// the sources and the port they were built on. Keep that in mind when moving members in the
// header.
tsorder::~tsorder() = default;

namespace {
// Twelve tiles make a page. The paging buttons go in the grid row just below, with index tileRows.
constexpr int tileColumns = 3, tileRows = 4;
}

// Builds the tiles and the local context that touchProductTile uses. m_tileProfile must be set and
// m_invoice must exist before the call, as both are used here. The page owns the tiles; m_tiles
// only points to them.
QWidget* tsorder::tilePage(QWidget* parent)
{
    m_localSource = localSource(installation().store);
    m_parameters = std::make_unique<SettingsParameters>(settings());
    m_localContext =
        std::make_unique<TouchContext>(TouchContext{installation(), *m_localSource, *this, m_display});
    auto* page = new QWidget(parent);
    page->setObjectName("tiles");
    auto* grid = new QGridLayout(page);
    grid->setSpacing(6);
    const TileLook look = lookOf(m_tileProfile->className);
    for (int i = 0; i < tileColumns * tileRows; ++i) {
        auto* tile = new ProductTile(look, decimalsOf(installation()).price, page);
        tile->setObjectName(QString("thobj%1").arg(i + 1));
        // The index is captured, not the goods number, because paging gives the same tile another
        // product. The product is looked up at the moment of the touch.
        tile->touched = [this, i] { guard([this, i] { touchProductTile(i); }); };
        grid->addWidget(tile, i / tileColumns, i % tileColumns);
        m_tiles.push_back(tile);
    }
    QPushButton* up = touchButton("tileup", installation().wording("上頁", "PgUp"), page);
    QPushButton* down = touchButton("tiledown", installation().wording("下頁", "PgDn"), page);
    // Paging moves by the number of tiles and stops at 0: from offset 12 it goes to 0, and from 0
    // it stays there. The upper end is checked in showTiles.
    connect(up, &QPushButton::clicked, this,
            [this] { guard([this] { showTiles(std::max(0, m_tileOffset - int(m_tiles.size()))); }); });
    connect(down, &QPushButton::clicked, this,
            [this] { guard([this] { showTiles(m_tileOffset + int(m_tiles.size())); }); });
    grid->addWidget(up, tileRows, 0);
    grid->addWidget(down, tileRows, tileColumns - 1);
    if (m_tileProfile->className == "thobjtax") {
        // The tax tile's sale may be kept in a foreign currency, and knows the taxable kind.
        m_foreignTotal = new QLabel(page);
        m_foreignTotal->setObjectName("stextbox2");
        m_foreignTotal->setAlignment(Qt::AlignCenter);
        grid->addWidget(m_foreignTotal, tileRows, 1);
        m_invoice->addItem("應稅");
    }
    guard([this] { showTiles(0); });
    return page;
}

// Loads one page of goods by number, starting at the given offset, and puts them on the tiles. The
// profile decides whether they come from the local store or from the screen's own source.
void tsorder::showTiles(int offset)
{
    TouchSource& source = m_tileProfile->store == TileStore::Local ? *m_localSource : *m_source;
    const RowSet rows = source.rows({&st::goods, {}, {Order(st::goods.goodno)}, int(m_tiles.size()), offset});
    // A page past the end is refused and the old one stays: with 24 goods, a step from 12 to 24
    // finds no rows. At offset 0 an empty result goes on, so the tiles are drawn blank.
    if (rows.isEmpty() && offset > 0)
        return;
    m_tileOffset = offset;
    const TileSwitches switches{false, true};
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        ProductTile* tile = m_tiles[i];
        // Clearing first empties the tiles beyond the last row and drops the old figure. With 30
        // goods the page at offset 24 fills 6 tiles and blanks the other 6.
        tile->product = {};
        if (int(i) < rows.size()) {
            const Row& row = rows[int(i)];
            tile->product = {row[st::goods.goodno].trimmed(), row[st::goods.goodname].trimmed(),
                             row[st::goods.photopath].trimmed(), row[st::goods.listprice]};
            // The figure beside the price: a points tile's points, a timed service's minutes.
            if (m_tileProfile->className == "thobjmp") {
                // Goods without a goodsadd row keep the figure that the reset left.
                if (const std::optional<Row> added =
                        source.first({&ts::goodsadd, {is(ts::goodsadd.goodno, tile->product.pgoodno)}}))
                    tile->product.figure = (*added)[ts::goodsadd.pointqty];
                tile->product.figureUnit = "點";
                tile->product.figureDecimals = decimalsOf(installation()).quantity;
            } else if (lookOf(m_tileProfile->className) == TileLook::Figures) {
                tile->product.figure = unitTimeOf(source, tile->product.pgoodno);
                tile->product.figureUnit = "分";
            }
        }
        tile->switches = switches;
        tile->refreshFace();
    }
}

// Sells the product now on the tile. The typed customer goes into the sale header first, so the
// tile rules see it while they run.
void tsorder::touchProductTile(int index)
{
    m_sale.header.ctmno = m_customer->text().trimmed();
    // The tile rules work on the local context, and get the server source besides when the screen
    // has one; on a local screen that pointer is null.
    TileContext tiles{*m_localContext, *m_parameters, *this, m_source->isServer() ? m_source.get() : nullptr};
    touchTile(tiles, *m_tileProfile, m_tiles[size_t(index)]->product.pgoodno);
    showLines();
}

bool tsorder::serverMode() const
{
    return m_source->isServer();
}

bool tsorder::chooseProcessSteps(ProcessSelection& selection)
{
    return askProcessSteps(selection, decimalsOf(installation()).price, this);
}

bool tsorder::chooseAssembly(AssemblyRequest& request)
{
    return askAssembly(request, this);
}

int tsorder::countPeople()
{
    return askPeople(this);
}

void tsorder::showForeignTotal(const Decimal&, const QString& text)
{
    // The label exists only on the tax tile's screen; for other tiles the text is dropped.
    if (m_foreignTotal)
        m_foreignTotal->setText(text);
}

// Records the order only when the screen was opened for a table; otherwise it just closes with an
// empty result.
void tsorder::send()
{
    if (m_table) {
        const HostBoxes box = boxes();
        // The totals are worked out afresh from the invoice kind and typed tax in the boxes at
        // this moment, not read back from the labels.
        const Totals totals =
            m_sale.totals({}, decimalsOf(installation()), chargesTax(box.invoiceKind), box.typedTax);
        // The trade number is the date's digits, the time without its colon and the table number,
        // so a sale begun at 12:30 on table A5 ends in "1230A5".
        const QString tradeno =
            m_sale.header.tradedate.toDigits() + m_sale.header.tradetime.remove(':') + m_table->tableno;
        // toInt gives 0 when the people box holds no whole number.
        recordTableOrder(*m_source, *m_table, tradeno, m_people->text().toInt(), totals.total());
    }
    finish({});
}

// Makes a strip of paged buttons over the screen's source. The strip gets guard as a function, so
// its actions can run through the same wrapper as the screen's other buttons. The strip is a child
// of the screen, which deletes it.
ButtonStrip* tsorder::strip(int buttons, const QString& prefix, int columns, std::function<void(int)> touched)
{
    auto* made = new ButtonStrip(
        *m_source, buttons, prefix, columns,
        {installation().wording("上頁", "PgUp"), installation().wording("下頁", "PgDn")},
        [this](const std::function<void()>& action) { guard(action); }, std::move(touched), this);
    made->styleBy(settings(), {0xffffff, "Noto Sans CJK TC,14,"});
    return made;
}

// Remembers the menu, then fills the level below it. m_menu has to be set first, because the
// queries here and in chooseCategory filter by it.
void tsorder::chooseMenu(int index)
{
    m_menu = m_menus->row(index)[ts::tsmenu.tsmno];
    // In the two-level screen the goods strip holds tsmenui rows with their own saleprice.
    // touchGoodsButton makes the same test of m_items to know which table's columns to read.
    if (m_items) {
        m_goods->show(itemsOf(m_menu, m_source->isServer(), programCode()), [this](const Row& row) {
            const QString price =
                priceCaption(row[ts::tsmenui.saleprice], settings(), decimalsOf(installation()).price);
            return row[ts::tsmenui.goodname].trimmed() + (price.isEmpty() ? QString() : "\n" + price);
        });
        return;
    }
    m_categories->show({{&ts::tsmmk, {is(ts::tsmmk.tsmno, m_menu)}, {Order(ts::tsmmk.line_no)}},
                        &ts::tsmmk.mkdname,
                        {&ts::tsmmk.tskcolor, &ts::tsmmk.tskfont, &ts::tsmmk.tskbcolor}},
                       [](const Row& row) { return row[ts::tsmmk.mkdname].trimmed(); });
    // The first category is opened at once, so the goods follow a menu touch without a second
    // touch.
    if (m_categories->array().rows() && !m_categories->array().rows()->isEmpty())
        chooseCategory(0);
}

// Goods are filtered by menu and category together. m_category is also part of the key that
// touchGoodsButton builds, so it must keep naming the category on show.
void tsorder::chooseCategory(int index)
{
    m_category = m_categories->row(index)[ts::tsmmk.pkno].toInt();
    m_goods->show({{&ts::tsmmg,
                    {is(ts::tsmmg.tsmno, m_menu), is(ts::tsmmg.kpkno, m_category)},
                    {Order(ts::tsmmg.line_no)}},
                   &ts::tsmmg.goodname2,
                   {&ts::tsmmg.tsgcolor, &ts::tsmmg.tsgfont, &ts::tsmmg.tsgbcolor}},
                  [this](const Row& row) { return goodsCaption(row); });
}

QString tsorder::goodsCaption(const Row& entry)
{
    // The price comes from entryPrice, as it does when the button is touched, so both take it the
    // same way. An empty price gives the name alone, without a blank second line.
    const QString price =
        priceCaption(entryPrice(*m_source, entry), settings(), decimalsOf(installation()).price);
    return entry[ts::tsmmg.goodname2].trimmed() + (price.isEmpty() ? QString() : "\n" + price);
}

QString tsorder::flavourCaption(const Row& taste)
{
    const QString price = surchargeText(taste[ts::taste.taprice], decimalsOf(installation()).price);
    return taste[ts::taste.taname].trimmed() + (price.isEmpty() ? QString() : "\n" + price);
}

void tsorder::touchGoodsButton(int index)
{
    // The row is copied, so it stays usable if the touch leads to the strip being filled again.
    const Row entry = m_goods->row(index);
    if (m_items) {
        m_sale.header.ctmno = m_customer->text().trimmed();
        touchItem(m_context, {m_menu, entry[ts::tsmenui.pkno].toInt(), entry[ts::tsmenui.goodname],
                              entry[ts::tsmenui.saleprice]});
        showLines();
        return;
    }
    // The entry's key is menu, category and pkno. The first two come from the members, not the
    // row, and match it because they are set just before the strip is filled.
    const GoodsButton button{{m_menu, m_category, entry[ts::tsmmg.pkno].toInt()},
                             entry[ts::tsmmg.goodno],
                             entry[ts::tsmmg.goodname2],
                             entryPrice(*m_source, entry)};
    touchGoods(m_context, button);
    showLines();
}

// Passes the rules the whole list of flavours with the index touched, so they can see which others
// are already on the line. The flavours must have been loaded first, which the constructor does.
void tsorder::touchFlavourButton(int index)
{
    const RowSet* rows = m_flavours->array().rows();
    const SaleLine* line = m_sale.currentLine();
    std::vector<FlavourButton> page;
    for (const Row& row : *rows)
        page.push_back({row[ts::taste.tasteno], row[ts::taste.taname], row[ts::taste.taprice],
                        line && listHolds(line->omemo, row[ts::taste.tasteno])});
    touchFlavour(m_context, page, index);
    showLines();
}

HostBoxes tsorder::boxes() const
{
    // A tax text that does not parse becomes a default Decimal, so an empty box is no error.
    return {m_customer->text(), m_invoice->currentText(),
            Decimal::parse(m_typedTax->text()).value_or(Decimal())};
}

void tsorder::showTotals(const Totals& totals)
{
    const Decimals decimals = decimalsOf(installation());
    m_amount->setText(totals.amount.toString(decimals.amount));
    m_tax->setText(totals.tax.toString(decimals.amount));
    m_total->setText(totals.total().toString(decimals.amount));
    m_discounts->setText(totals.discounts.toString(decimals.amount));
    m_quantity->setText(totals.quantity.toString(decimals.quantity));
    m_count->setText(QString::number(totals.lines));
    // Two conditions must hold: the label exists only on the timed tiles' screen, and the totals
    // carry minutes only for some sales.
    if (m_minutes && totals.minutes)
        m_minutes->setText(totals.minutes->toString(decimals.quantity) + " " + hoursText(*totals.minutes));
}

void tsorder::showTouched(const QString& name, const Decimal&)
{
    m_touched->setText(name);
}

void tsorder::handFocusBack()
{
    showLines();
}

// Rebuilds the list from m_sale, so any method that changes lines can call it without saying what
// changed. The table takes ownership of each new item and deletes the one it replaces.
void tsorder::showLines()
{
    const Decimals decimals = decimalsOf(installation());
    m_lines->setRowCount(int(m_sale.lines.size()));
    for (int row = 0; row < int(m_sale.lines.size()); ++row) {
        const SaleLine& line = m_sale.lines[row];
        // A rental document counts its rented quantity.
        const Decimal quantity =
            m_tileProfile && m_tileProfile->lineQuantity ? m_tileProfile->lineQuantity(line) : line.tradeqty;
        // The amount is multiplied out first and rounded after: 3 at 12.4 is 37.2, shown as 37
        // with no amount decimals. Rounding the price first would give 36.
        const QStringList cells{
            line.goodname2, quantity.toString(decimals.quantity), line.saleprice.toString(decimals.price),
            (quantity * line.saleprice).rounded(decimals.amount).toString(decimals.amount), line.rem};
        for (int column = 0; column < cells.size(); ++column)
            m_lines->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // The current line may be unset or past the end, so it is checked against the new row count.
    // selectRow does not emit cellClicked, so this does not run the click handler.
    if (m_sale.current >= 0 && m_sale.current < m_lines->rowCount())
        m_lines->selectRow(m_sale.current);
    m_flavours->redraw();
}

// Edits the current line's quantity, starting from its present value. Cancelling leaves it as it
// was. The list is not redrawn here; the touch methods do that when the rules return.
void tsorder::openKeypad()
{
    SaleLine* line = m_sale.currentLine();
    if (!line)
        return;
    if (const std::optional<Decimal> quantity = askQuantity(line->tradeqty, this))
        line->tradeqty = *quantity;
}

// The dialog is modal, and its choices are read before it goes out of scope. Whether it was
// confirmed is passed along, so a cancelled dialog also gives an answer.
SizeFlavourAnswer tsorder::chooseSizeAndFlavours(const EntryKey& entry, bool categoryFlavours)
{
    ChoiceDialog dialog(m_context, entry, categoryFlavours, ChoiceDialog::Rows::SizesAndFlavours, this);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    return dialog.choices().sizeAndFlavours(confirmed);
}

MealAnswer tsorder::chooseMeal(const EntryKey& entry)
{
    ChoiceDialog dialog(m_context, entry, false, ChoiceDialog::Rows::Meal, this);
    // Cancelling gives a default MealAnswer; the choices made so far are dropped.
    return dialog.exec() == QDialog::Accepted ? dialog.choices().meal() : MealAnswer{};
}

AddOnAnswer tsorder::chooseAddOn(const AddOnOffer& offer)
{
    return askAddOn(offer, this);
}

void tsorder::chooseCombination(std::vector<CombinationChoice>& choices)
{
    askCombination(choices, this);
}

// Starts from 0, unlike openKeypad, and only returns the number; no line is changed.
std::optional<Decimal> tsorder::typeQuantity()
{
    return askQuantity(0, this);
}

std::optional<SizeFlavourAnswer> tsorder::chooseFlavourSet(const EntryKey&, const QString& fsetno,
                                                           const QString& itemName)
{
    // Only the flavour set number is given beforehand. The buttons are added below, and the price,
    // memo and remark are read back from the same window after the dialog.
    FlavourWindow window{{}, {}, {}, fsetno, {}};
    // At most 35 flavours are offered, the first by number.
    for (const Row& row : m_source->rows({&ts::taste, {}, {Order(ts::taste.tasteno)}, 35}))
        window.buttons.push_back({row[ts::taste.tasteno], row[ts::taste.taname], row[ts::taste.taprice]});
    // A cancelled window returns nullopt, which the caller can tell apart from a confirmed answer
    // without flavours.
    if (!askFlavours(m_context, window, itemName, this))
        return std::nullopt;
    return SizeFlavourAnswer{true, {}, window.paddprice, {}, {}, {}, window.pmemo, window.prem};
}

QString tsorder::choosePairing(const std::vector<QString>& promonos)
{
    return askPairing(promonos, this);
}

QString tsorder::chooseUnit(const QString& goodno, const std::vector<TileUnit>& units)
{
    return askUnit(goodno, units, this);
}

Scale* tsorder::scale()
{
    // The screen keeps ownership; the pointer is good only while the screen lives.
    return m_scale.get();
}

} // namespace workshop::touch

namespace workshop {

WORKSHOP_SCREENS(touch_order_screen)
{
    registry.add<touch::tsorder>("tsorder");
    // The two-level screen: menus and the items that carry their own prices.
    registry.add("tsorder2", [](const Opening& opening) {
        // The opening is const, so a copy takes the prefix. The caller's words stay behind it:
        // "SQL" becomes "ITEMS SQL" and still selects the server.
        Opening items = opening;
        items.value = "ITEMS " + opening.value;
        return std::make_unique<touch::tsorder>(items);
    });
    // The screen that sells by product tile, one for each class of tile.
    for (const touch::TileProfile& profile : touch::tileProfiles())
        registry.add("tsorder_" + profile.className, [name = profile.className](const Opening& opening) {
            // The class name was captured by value and goes right after "TILES ", where the
            // constructor looks for it; the caller's own words follow.
            Opening tiles = opening;
            tiles.value = "TILES " + name + " " + opening.value;
            return std::make_unique<touch::tsorder>(tiles);
        });
}

} // namespace workshop

// How a new kind of goods document is made: its two tables, what sets its entry and its save apart, and a
// screen that lists its fields and columns. Everything a line computes comes from the shared goods lines.
#include "common/options/documents.h"
#include "common/options/repair.h"
#include "documents/screens/document_screen.h"
#include "documents/screens/goods_lines.h"
#include "parts/screens/line_windows.h"
#include "schema/definition.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

// The kind: a counter slip, which sells parts to a customer and changes nothing beyond its own tables.
const struct SlipHeader : SaleHeader {
    using SaleHeader::SaleHeader;
} slip{"slip"};

const struct SlipLine : SaleLine {
    using SaleLine::SaleLine;
    Number taxrate{this, "taxrate", 10, 4};
    Number taxamt{this, "taxamt", 14, 4};
} slipitem{"slipitem"};

const struct SlipCounter : Table {
    using Table::Table;
    Code seqno{this, "seqno", 10};
} slipseqno{"slipseqno"};

const View slipitem_v = definition::lines("slipitem_v", slipitem.tradeno, {slipitem.line_no});

// The estimate's options serve it here, so that it needs none of its own.
const DocumentKind slipDocument{
    .numbering = {option::estimateNumbering, option::estimateLetter, slip.tradeno, slipseqno.seqno},
    .date = slip.tradedate,
    .items = {&slipitem_v},
    .blankNumber = "S 單號無法為空白,故不可存檔",
};

const GoodsEntryKind slipEntry{
    .header = slip,
    .line = slipitem,
    .priceSource = option::estimatePriceSource,
    .repeated = {{&slipitem.tradedate, &slip.tradedate}, {&slipitem.ctmno, &slip.ctmno}},
};

QString saveSlip(Installation& installation, Record document)
{
    GoodsEntry(installation, slipEntry, document).complete();
    return saveDocument(installation, slipDocument, std::move(document));
}

bool deleteSlip(Installation& installation, const Row& header)
{
    return deleteDocument(installation.store, slipDocument, header);
}

class SlipScreen : public DocumentScreen {
public:
    explicit SlipScreen(const Opening& opening)
        : DocumentScreen(opening,
                         {.caption = "櫃台單", .kind = slipDocument, .save = saveSlip, .remove = deleteSlip}),
          m_lines(*this, slipEntry, lineWindows(slipEntry.line, {.priceByRate = getprice}))
    {
        LineGrid& grid = m_lines.makeGrid({
            m_lines.number("項次"),
            m_lines.code("貨品編號", "seekgood"),
            m_lines.name("貨品名稱"),
            m_lines.quantity("數量"),
            m_lines.price("單價"),
            m_lines.subtotal("小計"),
        });
        grid.startLinesAt(slipitem.goodno);
        const auto sum = [](const Number& column, const QString& caption) {
            return field(column, caption).amount().readOnly();
        };
        setForm(Stack{
            Across{numberBox("單號", ""), dateBox("日期"),
                   field(slip.ctmno, "客戶代號").lookup("seekctm", st::ctm.ctmno)},
            grid,
            Across(m_lines.scanner(slip.ctmno)),
            Across{sum(slip.amount, "小計"), field(slip.taxmark, "外加稅").tick().onChange([this] {
                       m_lines.entry().recalculate(Tax::Computed);
                   }),
                   sum(slip.tax, "稅額"), sum(slip.tamount, "總計")},
        });
    }

private:
    void recordShown() override { m_lines.stopScanning(); }
    void fillNew() override
    {
        header().set(slip.tradedate, installation().today).set(slip.taxmark, taxAdded);
    }

    GoodsLines m_lines;
};

// The recipe ends here; what follows tests it.

class GoodsDocument : public ScreenTest {
public:
    GoodsDocument()
    {
        Transaction tx(store);
        for (const Table* table : std::initializer_list<const Table*>{&slip, &slipitem, &slipseqno})
            tx.create(*table);
        tx.commit();
        registry.add<SlipScreen>("slip");
        settings.set(option::estimateLetter, "K");
        settings.set(option::partsMatchByBarcode, true);
        add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "王小明"}});
        add(st::goods, {{st::goods.goodno, "OIL"}, {st::goods.goodname, "機油"}, {st::goods.listprice, 300}});
        add(st::goods, {{st::goods.goodno, "PAD"},
                        {st::goods.goodname, "煞車片"},
                        {st::goods.gbarcode, "4710001"},
                        {st::goods.listprice, 1200}});
    }

    Driver& typeSlip(const QStringList& lines)
    {
        person.open("slip").press("新增").enter("客戶代號", "C1").key(Qt::Key_F6);
        for (const QString& line : lines)
            person.keys(line).key(Qt::Key_Down);
        return person;
    }
    Driver& save()
    {
        prompter.answer("是否繼續", Answer::No);
        return person.key(Qt::Key_F3);
    }
};

TEST_F(GoodsDocument, LinesArePricedTotalledTaxedAndStoredByTheSharedEntry)
{
    typeSlip({"OIL\n2"}).press("條碼輸入").keys("4710001\n\n");
    EXPECT_EQ(person.focused(), "客戶代號");
    EXPECT_EQ(person.cell(0, "單價"), "300");
    EXPECT_EQ(person.cell(1, "貨品編號"), "PAD");
    EXPECT_EQ(person.cell(1, "小計"), "1,200");
    EXPECT_EQ(person.text("小計"), "1,800");
    EXPECT_EQ(person.text("稅額"), "90");
    person.click("外加稅");
    EXPECT_EQ(person.text("總計"), "1,800");
    person.click("外加稅");

    save();
    EXPECT_EQ(person.text("單號"), "K00001");
    EXPECT_EQ(fieldsOf(store.rows(from(slip)), {slip.tradeno, slip.amount, slip.tax, slip.tamount}),
              "K00001 1800 90 1890");
    EXPECT_EQ(
        fieldsOf(store.rows(from(slipitem).orderBy({slipitem.line_no})),
                 {slipitem.line_no, slipitem.goodno, slipitem.ctmno, slipitem.tradedate, slipitem.taxamt}),
        "1 OIL C1 2024/05/01 30 | 2 PAD C1 2024/05/01 60");

    person.press("修改").enterCell(0, "數量", "4").key(Qt::Key_F3);
    EXPECT_EQ(fieldsOf(store.rows(from(slip)), {slip.amount, slip.tamount}), "2400 2520");
}

TEST_F(GoodsDocument, APartIsPricedByTheSourceThatTheKindNames)
{
    change({{st::ctm.outside, 1}}, st::ctm.ctmno == "C1");
    change({{st::goods.listprice1, 280}}, st::goods.goodno == "OIL");
    const auto priceOfOil = [this](PriceSource source) {
        settings.set(option::estimatePriceSource, source);
        const QString price = typeSlip({"OIL\n1"}).cell(0, "單價");
        person.closeAll();
        return price;
    };
    EXPECT_EQ(priceOfOil(PriceSource::ListPrice), "300");
    EXPECT_EQ(priceOfOil(PriceSource::PriceLevel), "280");
    EXPECT_EQ(priceOfOil(PriceSource::LastPrice), "300");

    typeSlip({"OIL\n1\n250"});
    save();
    person.closeAll();
    EXPECT_EQ(priceOfOil(PriceSource::LastPrice), "250");
}

TEST_F(GoodsDocument, AnUnknownCodeIsRefusedAndStays)
{
    typeSlip({}).keys("NONE\n");
    EXPECT_THAT(prompter.takeMessages(), testing::ElementsAre("資料不存在,請重新輸入"));
    EXPECT_EQ(person.cell(0, "貨品編號"), "NONE");
    EXPECT_EQ(person.focused(), "貨品編號");
}

} // namespace
} // namespace workshop

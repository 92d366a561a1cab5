/*
 * Runs the sales reports over stored slips and compares their rows and total variables, as text,
 * with results worked out apart from the reports. SalesReports keeps a few small slips whose
 * figures can be followed by hand. LongSalesReports stores 900 slips and as many quotations, three
 * lines each, so that the lists arrive in stretches, and builds the expected lists by sorting
 * everything in memory. Detail reports return one Listed, while delivery lists, picking sheets and
 * sales totals hand each list to a callback, and the tests collect them in order.
 */
#include "sales/rules/sales_reports.h"

#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "support/receivables_test.h"

namespace workshop {
namespace {

using st::opitem;

// S00002 of C1 ends up with three lines, one OIL at 300 and two AIR at 2 x 10, and S00001 of C2
// with a single OIL at 100. The later slip has the lower customer code, so sorting by date and by
// customer give different orders.
struct SalesReports : ReceivablesTest {
    SalesReports()
    {
        sale({"S00001", "C2", 100, "1305", Date(2024, 5, 1)});
        sale({"S00002", "C1", 300, "1305", Date(2024, 5, 2)});
        for (int line = 2; line <= 3; ++line)
            add(opitem, {{opitem.tradeno, "S00002"},
                         {opitem.tradedate, Date(2024, 5, 2)},
                         {opitem.ctmno, "C1"},
                         {opitem.goodno, "AIR"},
                         {opitem.line_no, line},
                         {opitem.tradeqty, 2},
                         {opitem.saleprice, 10}});
        // No condition is given, so both slips get the tax; this has to follow the two sales,
        // which create the rows.
        change({{st::outp.tax, 50}});
    }
    QString listed(SalesDetailOrder order) const
    {
        const SalesDetailCriteria criteria{
            .period = {Date(2024, 5, 1), Date(2024, 5, 31)}, .customers = {"C1", "C9"}, .order = order};
        return fieldsOf(salesDetail(store, criteria).rows,
                        {salesDetailLine.tradeno, salesDetailLine.iamount, salesDetailLine.tax});
    }
};

TEST_F(SalesReports, ASlipsTaxStandsOnItsLastLineInEitherOrder)
{
    // The three lines of S00002 show 0, 0 and 50, so adding up the column counts the tax once per
    // slip.
    EXPECT_EQ(listed(SalesDetailOrder::ByDate), "S00001 100 50 | S00002 300 0 | S00002 20 0 | S00002 20 50");
    EXPECT_EQ(listed(SalesDetailOrder::ByCustomer),
              "S00002 300 0 | S00002 20 0 | S00002 20 50 | S00001 100 50");

    // A quotation's lines carry its whole tax and total.
    add(st::quot, {{st::quot.quotno, "Q1"},
                   {st::quot.ctmno, "C1"},
                   {st::quot.datadate, Date(2024, 5, 1)},
                   {st::quot.tax, 5},
                   {st::quot.tamount, 105}});
    for (int line = 1; line <= 2; ++line)
        add(st::qitem, {{st::qitem.quotno, "Q1"},
                        {st::qitem.ctmno, "C1"},
                        {st::qitem.datadate, Date(2024, 5, 1)},
                        {st::qitem.goodno, "OIL"},
                        {st::qitem.line_no, line}});
    const SalesDetailCriteria all{
        .period = {Date(2024, 5, 1), Date(2024, 5, 31)}, .customers = {"C1", "C9"}, .parts = {"", "ZZ"}};
    EXPECT_EQ(fieldsOf(quotationHistory(store, all).rows,
                       {quotationDetailLine.quotno, quotationDetailLine.tax, quotationDetailLine.tamount,
                        quotationDetailLine.ctmname}),
              "Q1 5 105 順發車行 | Q1 5 105 順發車行");
}

TEST_F(SalesReports, ASalespersonsCodeIsMatchedWholeAndAPartsRemarkFiltersItsLines)
{
    change({{st::outp.salesno, "A1"}}, st::outp.tradeno == "S00002");
    // A10 begins with A1, so a match on the beginning of the code would let S00001 in as well.
    change({{st::outp.salesno, "A10"}}, st::outp.tradeno == "S00001");
    change({{opitem.rem, "紅色款"}}, opitem.line_no == 2);
    SalesDetailCriteria criteria{.period = {Date(2024, 5, 1), Date(2024, 5, 31)},
                                 .customers = {"C1", "C9"},
                                 .parts = {"", "ZZ"},
                                 .salesno = "A1"};
    const Listed one = salespersonDetail(store, criteria);
    EXPECT_EQ(fieldsOf(one.rows, {salesDetailLine.tradeno, salesDetailLine.tax}),
              "S00002 0 | S00002 0 | S00002 50");
    EXPECT_EQ(toText(one.variables.at("nTaxamt")) + " " + toText(one.variables.at("nAmtamt")), "50 340");
    criteria.salesno = "";
    EXPECT_EQ(salespersonDetail(store, criteria).rows.size(), 4);
    criteria.salesno = "B1";
    EXPECT_EQ(refusalOf([&] { salespersonDetail(store, criteria); }), "S無資料");

    // The salesperson is still B1 here, which the list by part does not filter on. The note
    // matches a piece of the remark, and the one line it keeps, the second of three, carries the
    // slip's tax although it is not the last.
    criteria.note = "紅色";
    EXPECT_EQ(fieldsOf(partSalesDetail(store, criteria).rows, {salesDetailLine.goodno, salesDetailLine.tax}),
              "AIR 50");
}

TEST_F(SalesReports, EachDelivererHasAListAndEverySixteenthCustomerStartsAnotherPickingSheet)
{
    // S00001 keeps an empty sender, which makes a list of its own and comes first.
    change({{st::outp.sender, "老王"}}, st::outp.tradeno == "S00002");
    DeliveryCriteria criteria{
        .period = {Date(2024, 5, 1), Date(2024, 5, 31)}, .customers = {"", "C99"}, .warehouses = {"", "W9"}};
    std::vector<Listed> lists;
    deliveryLists(store, criteria, [&](Listed listed) { lists.push_back(std::move(listed)); });
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(toText(lists[0].variables.at("cSender")) + "/" + toText(lists[1].variables.at("cSender")),
              "/老王");
    EXPECT_EQ(fieldsOf(lists[1].rows, {salesDetailLine.tradeno, salesDetailLine.tax}),
              "S00002 0 | S00002 0 | S00002 50");

    // Padding to two digits gives C03 to C17, which with C1 and C2 makes 17 customers. As text
    // they run C03 to C09, C1, C10 to C17, C2, so the fifteenth is C16 and two are left for the
    // second sheet.
    for (int customer = 3; customer <= 17; ++customer) {
        const QString ctmno = QString("C%1").arg(customer, 2, 10, QChar('0'));
        add(st::ctm, {{st::ctm.ctmno, ctmno}});
        sale({QString("T%1").arg(customer), ctmno, 10, "1305", Date(2024, 5, 6)});
    }
    std::vector<Listed> sheets;
    pickingSheets(store, criteria, [&](Listed listed) { sheets.push_back(std::move(listed)); });
    // Codes in their order as text: the first sheet runs from C03 to C16, with C1 among them.
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(toText(sheets[0].variables.at("lcCn01")) + " " + toText(sheets[0].variables.at("lcCn15")),
              "C03 C16");
    EXPECT_EQ(toText(sheets[1].variables.at("lcCn01")) + "|" + toText(sheets[1].variables.at("lcCn02")),
              "C17|C2");
    EXPECT_EQ(fieldsOf(sheets[1].rows, {pickingRow.goodno, *pickingRow.taken[0], *pickingRow.taken[1]}),
              "OIL 1 1");
}

TEST_F(SalesReports, APickingSheetListsThePartsAsTheCustomersInTurnFirstTakeThemAndNothingGivesAnEmptySheet)
{
    // BELT sorts between AIR and OIL by name, but only C2 takes it, so it comes last through the
    // order of first taking.
    sale({"S00003", "C2", 10, "1305", Date(2024, 5, 3)}, "BELT");
    DeliveryCriteria criteria{
        .period = {Date(2024, 5, 1), Date(2024, 5, 31)}, .customers = {"", "C99"}, .warehouses = {"", "W9"}};
    std::vector<Listed> sheets;
    const auto collect = [&](Listed listed) { sheets.push_back(std::move(listed)); };
    pickingSheets(store, criteria, collect);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(fieldsOf(sheets[0].rows, {pickingRow.goodno, *pickingRow.taken[0], *pickingRow.taken[1]}),
              "AIR 4 0 | OIL 1 1 | BELT 0 1");

    sheets.clear();
    // No slip lies in this period. The callback is still called once, with a sheet that has no
    // rows and a blank first customer, where other reports refuse.
    criteria.period = {Date(2023, 1, 1), Date(2023, 1, 31)};
    pickingSheets(store, criteria, collect);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].rows.isEmpty());
    EXPECT_EQ(toText(sheets[0].variables.at("lcCn01")), "");
}

TEST_F(SalesReports, SalesTotalsNetReturnsAndAtCostMakeAListPerWarehouse)
{
    add(st::goods, {{st::goods.goodno, "OIL"}, {st::goods.cost, 40}, {st::goods.scost, 30}});
    // The return matches the OIL line of S00002, so 1 + 1 - 1 pieces leave one, and 100 + 300 -
    // 300 leave the 100 of S00001.
    salesReturn({"B00001", "C1", 300, "1305", Date(2024, 5, 4)});
    // At selling prices both warehouses share one list; at cost this slip gets a list of its own.
    change({{st::outp.stno, "W2"}}, st::outp.tradeno == "S00001");
    SalesTotalsCriteria criteria{.period = {Date(2024, 5, 1), Date(2024, 5, 31)},
                                 .customers = {"C1", "C9"},
                                 .parts = {"", "ZZ"},
                                 .warehouses = {"", "W9"},
                                 .withReturns = true};
    std::vector<Listed> lists;
    const auto run = [&] {
        lists.clear();
        salesTotals(store, criteria, [&](Listed listed) { lists.push_back(std::move(listed)); });
    };
    run();
    ASSERT_EQ(lists.size(), 1);
    // The part sold and taken back at the same price nets to nothing.
    EXPECT_EQ(fieldsOf(lists[0].rows, {salesTotalRow.goodno, salesTotalRow.tradeqty, salesTotalRow.gamount}),
              "AIR 4 40 | OIL 1 100");
    criteria.atCost = true;
    run();
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(toText(lists[0].variables.at("lcStno")), "W1");
    // AIR is given no cost here, so its amount is 0. The sale and the return of OIL cancel out in
    // W1 and still leave a row.
    EXPECT_EQ(fieldsOf(lists[0].rows, {salesTotalRow.goodno, salesTotalRow.tradeqty, salesTotalRow.gamount}),
              "AIR 4 0 | OIL 0 0");
    // The amount comes from cost, 40, and not from scost, 30.
    EXPECT_EQ(fieldsOf(lists[1].rows, {salesTotalRow.goodno, salesTotalRow.gamount}), "OIL 40");
    criteria.customers = {"X", "Y"};
    criteria.atCost = false;
    EXPECT_EQ(refusalOf(run), "S 查無資料");
}

/// More slips than a stretch holds, their lines stored out of their order: dates, customers and parts cross
/// the order of the slips, and a slip's lines stand apart in the file.
struct LongSalesReports : ReceivablesTest {
    static constexpr int slips = 900;

    LongSalesReports()
    {
        using st::outp;
        using st::qitem;
        using st::quot;
        Transaction tx(store);
        for (int slip = 0; slip < slips; ++slip) {
            const Date date = dateOf(slip);
            const QString ctmno = customerOf(slip);
            Row sale(outp);
            sale.set(outp.tradeno, number("S", slip))
                .set(outp.tradedate, date)
                .set(outp.ctmno, ctmno)
                .set(outp.tax, Decimal(slip % 50))
                .set(outp.salesno, slip % 3 == 0 ? "A1" : "A10");
            tx.insert(sale);
            Row quotation(quot);
            quotation.set(quot.quotno, number("Q", slip))
                .set(quot.datadate, date)
                .set(quot.ctmno, ctmno)
                .set(quot.tax, Decimal(slip % 7));
            tx.insert(quotation);
        }
        // The outer loop runs over the line numbers and the inner one backwards over the slips:
        // all first lines are stored from S00899 down to S00000, then all second lines. The lines
        // of one slip thus stand 900 rows apart, and the report has to bring them together.
        for (int line = 1; line <= 3; ++line)
            for (int slip = slips - 1; slip >= 0; --slip) {
                const Date date = dateOf(slip);
                const QString ctmno = customerOf(slip);
                Row item(opitem);
                // Quantities run from 1.500 to 2.399 at a price of 3.3333, so the amounts need
                // rounding. Every fourth slip has a blank rate, the others 1.5.
                item.set(opitem.tradeno, number("S", slip))
                    .set(opitem.tradedate, date)
                    .set(opitem.ctmno, ctmno)
                    .set(opitem.goodno, QString("P%1").arg((slip + line) % 11))
                    .set(opitem.line_no, Decimal(line))
                    .set(opitem.tradeqty, Decimal::fromScaled(1500 + slip, 3))
                    .set(opitem.saleprice, Decimal::fromScaled(33333, 4))
                    .set(opitem.exrate, slip % 4 == 0 ? Decimal() : Decimal::fromScaled(15, 1))
                    .set(opitem.rem, line == 2 ? "紅色款" : "");
                tx.insert(item);
                Row quoted(qitem);
                quoted.set(qitem.quotno, number("Q", slip))
                    .set(qitem.datadate, date)
                    .set(qitem.ctmno, ctmno)
                    .set(qitem.goodno, QString("P%1").arg(line))
                    .set(qitem.line_no, Decimal(line));
                tx.insert(quoted);
            }
        tx.commit();
    }

    /// A slip's date and customer, which its lines and its quotation's carry too.
    static Date dateOf(int slip) { return Date(2024, 1, 1).addDays(slip * 7 % 61); }
    // The steps 7 and 13 share no factor with 61 and 37, so dates and customers jump about as the
    // numbers rise: slip 1 is of 8 January and C13, slip 9 of 3 January and C6. A pair of date and
    // customer repeats only after 61 x 37 = 2257 slips, so among 900 each pair belongs to one
    // slip.
    static QString customerOf(int slip) { return QString("C%1").arg(slip * 13 % 37); }

    static QString number(const char* letter, int slip)
    {
        return QString("%1%2").arg(letter).arg(slip, 5, 10, QChar('0'));
    }

    /// The lines as the whole list sorted them: stably, from the stored order, by `key`, with their slip's
    /// tax; with `taxOnce`, that stands only on the last of the slip's lines that stand together.
    template <class Key>
    RowSet sorted(Key key, bool taxOnce, const std::function<bool(const Row&)>& keeps = {}) const
    {
        using st::outp;
        // The slip is looked up before the filter runs, so that keeps can ask for the slip's
        // fields, such as its salesperson.
        RowSet lines = store.rows(from(opitem).lookUp(outp.tradeno, opitem.tradeno));
        if (keeps)
            lines.removeIf([&](const Row& line) { return !keeps(line); });
        // The keys leave out the line number; the stable sort keeps lines with equal keys in their
        // stored order, 1 to 3 within a slip.
        std::stable_sort(lines.begin(), lines.end(),
                         [&](const Row& one, const Row& other) { return key(one) < key(other); });
        // Clears the tax of a line when the next one is of the same slip, which leaves it on the
        // last. Filtering and sorting come first, because both decide which line that is.
        for (int place = 0; taxOnce && place + 1 < lines.size(); ++place)
            if (lines[place][opitem.tradeno] == lines[place + 1][opitem.tradeno])
                lines[place].set(outp.tax, 0);
        return lines;
    }
    static QString listed(const RowSet& lines)
    {
        return fieldsOf(lines, {opitem.tradeno, opitem.line_no, st::outp.tax});
    }

    /// The rows once the report has read them all; it must not have read them at once.
    static QString read(Listed listed, const Columns& columns)
    {
        EXPECT_TRUE(listed.more) << "read at once";
        EXPECT_LT(listed.rows.size(), 3 * slips);
        return fieldsOf(listed.complete().rows, columns);
    }
};

TEST_F(LongSalesReports, ListsReadInStretchesComeInTheOrderOfTheWholeList)
{
    const SalesDetailCriteria all{
        .period = {Date(2024, 1, 1), Date(2024, 12, 31)}, .customers = {"", "ZZ"}, .parts = {"", "ZZ"}};
    const Columns printed = {salesDetailLine.tradeno, salesDetailLine.line_no, salesDetailLine.tax};
    const auto byDate = [](const Row& line) {
        return std::tuple(line[opitem.tradedate], QString(line[opitem.tradeno]));
    };
    const auto byCustomer = [](const Row& line) {
        return std::tuple(QString(line[opitem.ctmno]), line[opitem.tradedate], QString(line[opitem.tradeno]));
    };
    const auto byPart = [](const Row& line) {
        return std::tuple(QString(line[opitem.goodno]), line[opitem.tradedate], QString(line[opitem.ctmno]));
    };
    EXPECT_EQ(read(salesDetail(store, all), printed), listed(sorted(byDate, true)));
    SalesDetailCriteria criteria = all;
    criteria.order = SalesDetailOrder::ByCustomer;
    EXPECT_EQ(read(salesDetail(store, criteria), printed), listed(sorted(byCustomer, true)));
    EXPECT_EQ(read(partSalesDetail(store, all), printed), listed(sorted(byPart, false)));
    criteria.note = "紅";
    // Most lines are left out: the first page waits for enough of the others.
    EXPECT_EQ(fieldsOf(partSalesDetail(store, criteria).complete().rows, printed),
              listed(sorted(byPart, false,
                            [](const Row& line) { return QString(line[opitem.rem]).contains("紅"); })));

    // The note and the order by customer stay set from above; the expected list ignores both and
    // is filtered by salesperson alone.
    criteria.salesno = "A1";
    Listed one = salespersonDetail(store, criteria);
    const RowSet lines =
        sorted(byDate, true, [](const Row& line) { return QString(line[st::outp.salesno]) == "A1"; });
    // The totals at its end, each line's amount rounded on its own, in the home currency.
    Decimal tax, amount;
    // A blank rate counts as 1, and the tax stands on one line per slip, so it is added once.
    // S00000 gives 1.5 x 3.3333 = 4.99995, rounded to 5; S00003 gives 1.503 x 3.3333 x 1.5 = 7.51,
    // rounded to 8.
    for (const Row& line : lines) {
        const Decimal rate = line[opitem.exrate].isZero() ? Decimal(1) : line[opitem.exrate];
        tax += (line[st::outp.tax] * rate).rounded(0);
        amount += (line[opitem.tradeqty] * line[opitem.saleprice] * rate).rounded(0);
    }
    // The totals are complete while rows are still to be read, and are compared first because the
    // next step moves the list away.
    EXPECT_EQ(toText(one.variables.at("nTaxamt")) + " " + toText(one.variables.at("nAmtamt")),
              toText(tax) + " " + toText(amount));
    EXPECT_EQ(read(std::move(one), printed), listed(lines));

    RowSet quoted = store.rows(from(st::qitem).lookUp(st::quot.quotno, st::qitem.quotno));
    quoted.sortBy({st::qitem.ctmno, st::qitem.datadate});
    EXPECT_EQ(read(quotationHistory(store, all),
                   {quotationDetailLine.quotno, quotationDetailLine.goodno, quotationDetailLine.tax}),
              fieldsOf(quoted, {st::qitem.quotno, st::qitem.goodno, st::quot.tax}));
}

} // namespace
} // namespace workshop

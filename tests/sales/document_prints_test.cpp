/*
 * Checks how documents are made ready for the printer. Two tests call the print rules directly:
 * one pads rows to full pages, the other gathers a slip's lines by size. The last goes through the
 * quotation screen and its print window, and looks for the customer, the part and the total in the
 * text that reaches the printer.
 */
#include "common/formats.h"
#include "common/options/trade.h"
#include "sales/rules/document_prints.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
using st::opitem;
using st::outp;

using DocumentPrints = ScreenTest;

TEST_F(DocumentPrints, LinesFillTheirLastPage)
{
    // Each case gives the lines, the page length and the rows expected. Eleven lines on pages of
    // ten grow to 20; no lines stay none, and a page length of 0 turns the filling off.
    for (const auto& [lines, page, rows] :
         {std::tuple{7, 10, 10}, {10, 10, 10}, {11, 10, 20}, {0, 10, 0}, {3, 0, 3}}) {
        RowSet filled(opitem);
        for (int line = 0; line < lines; ++line)
            filled.append().set(opitem.goodno, "P");
        fillPages(filled, opitem.goodno, page);
        EXPECT_EQ(filled.size(), rows) << lines << " on " << page;
        // Index 7 is the first row after the seven real ones, and it carries the mark that the
        // rest is blank.
        if (lines == 7) {
            EXPECT_EQ(QString(filled[7][opitem.goodno]), "***以下空白***");
        }
    }
}

TEST_F(DocumentPrints, TheSlipBySizesKeepsGroupsAndPricesApart)
{
    // The lines add up to 530, not 1000, so the 1050 spelled out below can come only from the
    // slip's own amount and tax.
    add(outp, {{outp.tradeno, "S1"}, {outp.amount, 1000}, {outp.tax, 50}});
    for (const auto& [goodno, quantity, price] :
         {std::tuple{"TSHIRT-S", 2, 50}, {"TSHIRT-M", 3, 50}, {"TSHIRT-L", 1, 80}, {"TSHIR1-S", 4, 50}})
        add(opitem, {{opitem.tradeno, "S1"},
                     {opitem.goodno, goodno},
                     {opitem.tradeqty, quantity},
                     {opitem.saleprice, price}});
    DocumentPrintCriteria criteria{.number = "S1", .slipForm = SalesSlipForm::Sizes};
    // Positions count from 1 and include both ends: characters 1 to 6 of TSHIRT-S give the group
    // TSHIRT, character 8 gives the size S, and the dash belongs to neither.
    criteria.groupFrom = 1, criteria.groupTo = 6, criteria.sizeFrom = 8, criteria.sizeTo = 8;
    const Listed listed = salesSlipPrint(store, criteria);
    // M and S share the price 50 and merge into one row of 3 + 2 = 5, while L at 80 stays apart
    // though its group is the same. The section call keeps the first three rows and ignores any
    // after them.
    EXPECT_EQ(fieldsOf(listed.rows, {opitem.line_no, opitem.goodno, opitem.rem, opitem.tradeqty})
                  .section(" | ", 0, 2),
              "1 TSHIR1 S/4 4 | 2 TSHIRT M/3,S/2 5 | 3 TSHIRT L/1 1");
    EXPECT_EQ(std::get<QString>(listed.variables.at("cCapprice")), capprice(1050));

    // Without the positions, the slip's own lines.
    criteria.groupFrom = criteria.sizeFrom = 0;
    EXPECT_EQ(salesSlipPrint(store, criteria).rows[0][opitem.goodno], "TSHIRT-S");
}

TEST_F(DocumentPrints, TheQuotationPrintsFromItsScreenWithTheCustomer)
{
    add(st::ctm, {{st::ctm.ctmno, "C1"}, {st::ctm.ctmname, "王小明"}});
    add(st::quot,
        {{st::quot.quotno, "Q1"}, {st::quot.ctmno, "C1"}, {st::quot.amount, 600}, {st::quot.tamount, 630}});
    add(st::qitem, {{st::qitem.quotno, "Q1"},
                    {st::qitem.line_no, 1},
                    {st::qitem.goodno, "OIL"},
                    {st::qitem.tradeqty, 2},
                    {st::qitem.saleprice, 300}});
    person.open("quot").press("列印");
    ASSERT_EQ(person.top(), "pquot");
    const std::string text = printed();
    EXPECT_THAT(text, HasSubstr("王小明"));
    EXPECT_THAT(text, HasSubstr("OIL"));
    EXPECT_THAT(text, HasSubstr("630"));
}

} // namespace
} // namespace workshop

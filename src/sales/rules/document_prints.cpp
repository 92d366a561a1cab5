/*
 * Gathers what the layouts of sales slips, quotations and sales returns print: a set of lines and
 * a map of named variables. Each print reads the document's own row first, so that a missing
 * document ends it, then the customer, then the lines. salesSlipPrint() and salesUnitSlipPrint()
 * share slipPrint() and differ by one flag; slipPrint() hands over to linesBySize() when the slip
 * is to be merged by size. The prints themselves read no settings, so printSettings() has to fill
 * the criteria first.
 */
#include "sales/rules/document_prints.h"

#include "common/formats.h"
#include "common/options/general.h"
#include "common/options/trade.h"
#include "core/big5.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "schema/trade/quotations.h"
#include "schema/trade/sales.h"

namespace workshop {
namespace {

using st::ctm;
using st::obitem;
using st::opitem;
using st::outback;
using st::outp;
using st::qitem;
using st::quot;

Row header(const Reader& reader, const TextField& number, const QString& value)
{
    const auto found = reader.find(number, value);
    if (!found)
        throw Refusal("W此資料不在檔內");
    return *found;
}

// Line is opitem, qitem or obitem; the caller names the number column, as it differs between them.
template <class Line>
RowSet linesOf(const Reader& reader, const Line& line, const Code& number, const QString& value)
{
    return reader.rows(from(line).where(number == value).orderBy({line.line_no}));
}

/// The customer's fields that a slip prints, blank where the customer is not on file.
void addCustomer(const Reader& reader, const QString& ctmno, std::map<QString, Value>& variables, bool full)
{
    const auto customer = reader.find(ctm.ctmno, ctmno);
    // A missing customer gives as many spaces as asked for, so the variable still exists;
    // cCtmname, cAddressr and cAttention get an empty text instead.
    const auto of = [&](const TextField& field, int blanks) {
        return customer ? Value((*customer)[field]) : Value(QString(blanks, ' '));
    };
    variables["cCtmname"] = customer ? Value((*customer)[ctm.ctmname]) : Value(QString());
    variables["cIdno"] = of(ctm.idno, 8);
    variables["cTel"] = of(ctm.tel1, 20);
    variables["cFax"] = of(ctm.fax1, 20);
    if (full) {
        variables["cPlaceno"] = of(ctm.placeno, 10);
        variables["cAddressr"] = customer ? Value((*customer)[ctm.addressr]) : Value(QString());
        variables["cAttention"] = customer ? Value((*customer)[ctm.attention]) : Value(QString());
    }
}

/// What a sales slip and a sales return print in their heading.
template <class Header>
std::map<QString, Value> tradeVariables(const Row& document, const Header& head)
{
    // The tax is kept apart from the amount, and capprice() gets their sum. cSalesname is ten
    // spaces here, where quotationPrint() looks the salesperson up.
    return {{"cTradeno", document[head.tradeno]},
            {"dTradedate", document[head.tradedate]},
            {"cCtmno", document[head.ctmno]},
            {"cCurtype", document[head.curtype]},
            {"cSalesno", document[head.salesno]},
            {"nAmount", document[head.amount]},
            {"nTax", document[head.tax]},
            {"cCapprice", capprice(document[head.amount] + document[head.tax])},
            {"cRecpno", document[head.recpno]},
            {"cAddresss", document[head.addresss]},
            {"cStno", document[head.stno]},
            {"cMonthsec", document[head.monthsec]},
            {"cSendtype", document[head.sendtype]},
            {"cRemark", document[head.remark]},
            {"cSalesname", QString(10, ' ')}};
}

// inSalesUnits takes out nTaxmark, the merging by size and the smaller page sizes, and adds the
// spreading of the remark.
Listed slipPrint(const Reader& reader, const DocumentPrintCriteria& criteria, bool inSalesUnits)
{
    const Row slip = header(reader, outp.tradeno, criteria.number);
    std::map<QString, Value> variables = tradeVariables(slip, outp);
    variables["OIsod"] = criteria.isoNumber;
    variables["OIsos"] = criteria.isoRevision;
    variables["cPayment"] = slip[outp.payment];
    variables["cSender"] = slip[outp.sender];
    variables["cSigno"] = slip[outp.signo];
    variables["nTotpquan1"] = Decimal();
    variables["cCtmpo"] = QString();
    if (!inSalesUnits)
        variables["nTaxmark"] = slip[outp.taxmark];
    // Pointers let the loop below pair line_1 to line_8 with cLine_1 to cLine_8 by index.
    const TextField* lines[] = {&st::sig.line_1, &st::sig.line_2, &st::sig.line_3, &st::sig.line_4,
                                &st::sig.line_5, &st::sig.line_6, &st::sig.line_7, &st::sig.line_8};
    // There is no look-up for the standard form or a blank signo. In those cases, and when signo
    // is not on file, the eight lines are still set, to 30 spaces each.
    const auto footer = criteria.slipForm == SalesSlipForm::Standard || isBlank(slip[outp.signo])
                            ? std::nullopt
                            : reader.find(st::sig.signo, slip[outp.signo]);
    for (int line = 0; line < 8; ++line)
        variables["cLine_" + QString::number(line + 1)] =
            footer ? Value((*footer)[*lines[line]]) : Value(QString(30, ' '));
    addCustomer(reader, slip[outp.ctmno], variables, true);

    // Without the positions of the group and the size, the standard lines.
    if (!inSalesUnits && criteria.slipForm == SalesSlipForm::Sizes && criteria.groupFrom >= 1 &&
        criteria.sizeFrom >= 1)
        return {linesBySize(reader, criteria, criteria.number), std::move(variables)};
    RowSet rows = linesOf(reader, opitem, opitem.tradeno, criteria.number);
    fillPages(rows, opitem.goodno, inSalesUnits ? 10 : slipPageLines(criteria.slipForm));
    // After the filling to tens a slip has either no rows or at least 10, so this test only keeps
    // an empty slip out.
    if (inSalesUnits && rows.size() >= 5) {
        // The remark goes on in the remarks of rows 3 to 5, cut between characters.
        const QString remark = slip[outp.remark];
        // Twenty Big5 bytes hold ten Chinese characters, yet the next piece starts at
        // first.size(), which counts QString units. A remark of 25 such characters goes 10, 10 and
        // 5. What the remarks of these rows held before is replaced.
        const QString first = big5::left(remark, 20);
        const QString second = big5::left(QStringView(remark).mid(first.size()), 20);
        const QString third = big5::left(QStringView(remark).mid(first.size() + second.size()), 10);
        rows[2].set(opitem.rem, first);
        rows[3].set(opitem.rem, second);
        rows[4].set(opitem.rem, third);
    }
    return {std::move(rows), std::move(variables)};
}

} // namespace

// number, quotationLayout and layout are left as the caller set them.
void printSettings(DocumentPrintCriteria& criteria, const Settings& settings)
{
    criteria.slipForm = settings[option::salesSlipForm];
    criteria.isoNumber = settings[option::salesSlipIsoNumber];
    criteria.isoRevision = settings[option::salesSlipIsoRevision];
    criteria.quotationPageLines = settings[option::quotationLinesPerPage].toInt();
    criteria.quantityDecimals = settings[option::quantityDecimals].toInt();
    criteria.priceDecimals = settings[option::priceDecimals].toInt();
    criteria.groupFrom = settings[option::goodsGroupFrom].toInt();
    criteria.groupTo = settings[option::goodsGroupTo].toInt();
    criteria.sizeFrom = settings[option::sizeFrom].toInt();
    criteria.sizeTo = settings[option::sizeTo].toInt();
}

int slipPageLines(SalesSlipForm form)
{
    switch (form) {
    case SalesSlipForm::EightLineFooter:
    case SalesSlipForm::A5:
    case SalesSlipForm::ThirdOfSheet:
        return 5;
    default:
        return 10;
    }
}

void fillPages(RowSet& lines, const Column& goodno, int pageLines)
{
    // The test for 0 comes first because the remainder of a division by 0 is undefined. An empty
    // document stays empty, without the marker row.
    if (pageLines <= 0 || lines.isEmpty() || lines.size() % pageLines == 0)
        return;
    // With pages of 10, 7 lines get the marker as row 8 and blank rows 9 and 10; 9 lines get the
    // marker alone.
    lines.append().setValue(goodno, QString("***以下空白***"));
    while (lines.size() % pageLines != 0)
        lines.append();
}

Listed salesSlipPrint(const Reader& reader, const DocumentPrintCriteria& criteria)
{
    return slipPrint(reader, criteria, false);
}

Listed salesUnitSlipPrint(const Reader& reader, const DocumentPrintCriteria& criteria)
{
    return slipPrint(reader, criteria, true);
}

Listed quotationPrint(const Reader& reader, const DocumentPrintCriteria& criteria)
{
    const Row quotation = header(reader, quot.quotno, criteria.number);
    std::map<QString, Value> variables{
        {"cQuotno", quotation[quot.quotno]},   {"dDatadate", quotation[quot.datadate]},
        {"cCtmno", quotation[quot.ctmno]},     {"cCurtype", quotation[quot.curtype]},
        {"cSalesno", quotation[quot.salesno]}, {"nAmount", quotation[quot.amount]},
        {"nTax", quotation[quot.tax]},         {"nTamount", quotation[quot.tamount]},
        {"cPayment", quotation[quot.payment]}, {"cRem", quotation[quot.rem]},
        {"cVaidity", quotation[quot.vaidity]}};
    const auto customer = reader.find(ctm.ctmno, quotation[quot.ctmno]);
    const auto of = [&](const TextField& field, int blanks) {
        return customer ? Value((*customer)[field]) : Value(QString(blanks, ' '));
    };
    variables["cCtmname"] = of(ctm.ctmname, 20);
    variables["cAttention"] = of(ctm.attention, 10);
    variables["cTel1"] = of(ctm.tel1, 20);
    variables["cFax1"] = of(ctm.fax1, 20);
    variables["cMobtel"] = of(ctm.mobtel, 20);
    variables["cEmail"] = of(ctm.email, 20);
    variables["cAddressc"] = of(ctm.addressc, 20);
    const auto salesperson = reader.find(st::sales.salesno, quotation[quot.salesno]);
    variables["cSalesname"] =
        salesperson ? Value((*salesperson)[st::sales.salesname]) : Value(QString(10, ' '));

    RowSet rows = linesOf(reader, qitem, qitem.quotno, criteria.number);
    // A layout other than Plain gets the bare lines, whatever quotationPageLines says.
    if (criteria.quotationLayout.value() == DocumentPrintCriteria::Plain)
        fillPages(rows, qitem.goodno, criteria.quotationPageLines);
    return {std::move(rows), std::move(variables)};
}

Listed salesReturnPrint(const Reader& reader, const DocumentPrintCriteria& criteria)
{
    const Row salesReturn = header(reader, outback.tradeno, criteria.number);
    std::map<QString, Value> variables = tradeVariables(salesReturn, outback);
    // false leaves cPlaceno, cAddressr and cAttention out of a return's variables.
    addCustomer(reader, salesReturn[outback.ctmno], variables, false);
    RowSet rows = linesOf(reader, obitem, obitem.tradeno, criteria.number);
    fillPages(rows, obitem.goodno, 10);
    return {std::move(rows), std::move(variables)};
}

RowSet linesBySize(const Reader& reader, const DocumentPrintCriteria& criteria, const QString& tradeno)
{
    // Positions outside the part code, or the wrong way round, take nothing.
    const auto part = [](const QString& goodno, int from, int to) {
        // With 1 to 4 for the group and 5 to 6 for the size, "AB12XL" gives "AB12" and "XL"; a
        // code that ends before the first position gives an empty text.
        return from >= 1 && to >= from ? goodno.mid(from - 1, to - from + 1).trimmed() : QString();
    };
    // The price enters the key as text with priceDecimals places, so a group has one price as it
    // prints. Text order also puts a group's 100 before its 50.
    const auto priceText = [&](const Row& line) {
        return line[opitem.saleprice].toString(criteria.priceDecimals);
    };
    // Read by part code and not by line number, as sizeOrder and the first line of each group
    // follow this order.
    RowSet sold = reader.rows(from(opitem).where(opitem.tradeno == tradeno).orderBy({opitem.goodno}));

    // One row for each group and price, kept apart: "A1" at 50 is not "A" at 150.
    struct Group {
        Row row;
        QStringList sizes;
        Decimal quantity;
        std::map<QString, Decimal> bySize;
        // bySize sorts its keys as text; this keeps the sizes in the order in which they were
        // first met.
        QStringList sizeOrder;
    };
    std::map<std::pair<QString, QString>, Group> groups;
    for (const Row& line : sold) {
        const QString goodno = line[opitem.goodno];
        const QString group = part(goodno, criteria.groupFrom, criteria.groupTo);
        const QString size = part(goodno, criteria.sizeFrom, criteria.sizeTo);
        // try_emplace() leaves an existing group as it is, so its row stays that of its first
        // line.
        auto [place, isNew] = groups.try_emplace({group, priceText(line)}, Group{line});
        Group& into = place->second;
        // Asked before the sum below, because operator[] would add the size to bySize and hide
        // that it is new.
        if (!into.bySize.contains(size))
            into.sizeOrder << size;
        into.bySize[size] += line[opitem.tradeqty];
        into.quantity += line[opitem.tradeqty];
    }
    RowSet rows(opitem);
    for (auto& [key, group] : groups) {
        QStringList sizes;
        for (const QString& size : group.sizeOrder)
            sizes << size + "/" + group.bySize[size].toString(criteria.quantityDecimals);
        Row& row = rows.append(group.row.asNew());
        // With no quantity decimals, two of L and three of M under "AB12" print as "L/2,M/3" with
        // a quantity of 5. The list is cut at 60; the quantity still counts each size.
        row.set(opitem.goodno, key.first)
            .set(opitem.ctmgno, key.first)
            .set(opitem.rem, big5::left(sizes.join(','), 60))
            .set(opitem.tradeqty, group.quantity);
    }
    fillPages(rows, opitem.goodno, 10);
    // Numbered after the filling, so the marker and blank rows take numbers too.
    for (int place = 0; place < rows.size(); ++place)
        rows[place].set(opitem.line_no, place + 1);
    return rows;
}

} // namespace workshop

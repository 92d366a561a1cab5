/*
 * Builds the rows of three printed lists: the lines of the entry templates, and the customers' and
 * the suppliers' own accounts. The template list goes through an in-memory print table, because
 * the names of its amount sources come from a fixed map and not from a stored table. The two
 * partner lists need no such step and return their query's rows directly. Each list is limited by
 * a range in its criteria, and the variables functions publish the two ends of that range under
 * the names given there.
 */
#include "posting/rules/template_prints.h"

#include "schema/ledger/accounts.h"
#include "schema/posting/templates.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop::posting {

using sg::model;
using sg::modeli;

const TemplatePrintLine templatePrintLine{"pmodel"};

QString amountSourceName(int code)
{
    // The map is built once, on the first call. The codes have gaps, so a code such as 15 finds
    // nothing and gives a blank name instead of an error.
    static const std::map<int, QString> names{
        {1, "單別未稅額"}, {2, "單別稅金"}, {3, "單別總額"}, {4, "現金"},           {5, "期票"},
        {6, "折讓"},       {7, "退貨"},     {8, "預收"},     {9, "預付"},           {10, "運費"},
        {11, "盤盈"},      {12, "盤虧"},    {13, "存貨"},    {21, "總額(不含現金)"}};
    const auto found = names.find(code);
    return found == names.end() ? QString() : found->second;
}

NamedVariables<TemplatePrintCriteria> TemplatePrintCriteria::variables()
{
    using C = TemplatePrintCriteria;
    return {{"cBmodelno", &C::numbers, &Range<QString>::xbeginno},
            {"cEmodelno", &C::numbers, &Range<QString>::xendno}};
}

Listed templateList(const Reader& reader, const TemplatePrintCriteria& criteria)
{
    // The join drops a line whose template is not stored, while the lookup of the account keeps a
    // line whose account is missing. Ordering by line number within the template keeps each entry
    // together and in sequence.
    const RowSet lines = reader.rows(from(modeli)
                                         .join(model.modelno, modeli.modelno)
                                         .lookUp(ga::items.itemno, modeli.itemno)
                                         .where(criteria.numbers.covers(modeli.modelno))
                                         .orderBy({modeli.modelno, modeli.line_no}));
    const TemplatePrintLine& p = templatePrintLine;
    RowSet printed(p);
    for (const Row& line : lines) {
        const int debit = line[modeli.dbno1].toInt();
        const int credit = line[modeli.dbno2].toInt();
        // Code and name are both written, so a line with debit source 4 and credit source 0 prints
        // 現金 beside the 4 and a blank name beside the 0.
        printed.append()
            .set(p.modelno, line[modeli.modelno])
            .set(p.mname, line[model.mname])
            .set(p.itemno, line[modeli.itemno])
            .set(p.itemname, line[ga::items.itemname])
            .set(p.dbno1, debit)
            .set(p.dbname1, amountSourceName(debit))
            .set(p.dbno2, credit)
            .set(p.dbname2, amountSourceName(credit))
            .set(p.smark, line[modeli.smark]);
    }
    return printed;
}

NamedVariables<MappingPrintCriteria> MappingPrintCriteria::variables()
{
    using C = MappingPrintCriteria;
    return {{"cBno", &C::partners, &Range<QString>::xbeginno},
            {"cEno", &C::partners, &Range<QString>::xendno}};
}

Listed customerMappingList(const Reader& reader, const MappingPrintCriteria& criteria)
{
    return reader.rows(from(sg::ctmitem)
                           .lookUp(st::ctm.ctmno, sg::ctmitem.ctmno)
                           .where(criteria.partners.covers(sg::ctmitem.ctmno))
                           .orderBy({sg::ctmitem.ctmno}));
}

Listed supplierMappingList(const Reader& reader, const MappingPrintCriteria& criteria)
{
    return reader.rows(from(sg::supitem)
                           .lookUp(st::sup.supno, sg::supitem.supno)
                           .where(criteria.partners.covers(sg::supitem.supno))
                           .orderBy({sg::supitem.supno}));
}

} // namespace workshop::posting

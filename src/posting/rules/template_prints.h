// The lists of the entry templates and of the partners' own accounts.
#pragma once

#include "common/criteria.h"
#include "store/table.h"

namespace workshop::posting {

/// A line of the template list, with the names of its template, its account and its amounts.
struct TemplatePrintLine : Table {
    using Table::Table;
    Code modelno{this, "modelno", 5};
    Text mname{this, "mname", 40};
    Code itemno{this, "itemno", 8};
    Text itemname{this, "itemname", 40};
    Number dbno1{this, "dbno1", 2};
    Text dbname1{this, "dbname1", 14};
    Number dbno2{this, "dbno2", 2};
    Text dbname2{this, "dbname2", 14};
    Logical smark{this, "smark"};
};
extern const TemplatePrintLine templatePrintLine;

/// The name that the list gives an amount source; blank for a code that no template can ask for.
QString amountSourceName(int code);

/// `pmodel`
struct TemplatePrintCriteria {
    Range<QString> numbers;

    static NamedVariables<TemplatePrintCriteria> variables();
};
/// The lines of the templates in the range, in template order; lines of no stored template are left out.
Listed templateList(const Reader& reader, const TemplatePrintCriteria& criteria);

/// `pctmitem` and `psupitem`
struct MappingPrintCriteria {
    Range<QString> partners;

    static NamedVariables<MappingPrintCriteria> variables();
};
/// The customers' own accounts in the range, in customer order, with `ctm.ctmname`.
Listed customerMappingList(const Reader& reader, const MappingPrintCriteria& criteria);
/// The suppliers' own accounts in the range, in supplier order, with `sup.supname`.
Listed supplierMappingList(const Reader& reader, const MappingPrintCriteria& criteria);

} // namespace workshop::posting

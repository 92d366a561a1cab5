/*
 * Turns names into functions that read a value for a row. find tries the rows' fields, the
 * variables and the tables that the relations lead to, and gives a reading for the first match.
 * Looked-up rows are fetched from the store when first needed and kept per relation. The lists of
 * names on offer pass through isWithheld, which knows the costs hidden from this user.
 */
#include "reports/layout/report_source.h"

#include "common/installation.h"
#include "common/options/general.h"

namespace workshop {
namespace {

bool same(QStringView left, QStringView right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

QString qualified(const Column& column)
{
    return QString("%1.%2").arg(column.table().tableName(), column.name());
}

// Accepts "field" and "table.field"; the first match wins, and null means none.
const Column* findAmong(const Columns& columns, const QString& name)
{
    for (const Column& column : columns)
        if (same(name, QString(column.name())) || same(name, qualified(column)))
            return &column;
    return nullptr;
}

Variables standardVariables(const Installation& installation)
{
    const Settings& settings = installation.settings;
    return {{"_xTitle", settings._xTitle},
            {"_xEtitle", settings._xEtitle},
            {"_xAddress", settings._xAddress},
            {"_xEaddress1", settings._xEaddress1},
            {"_xEaddress2", settings._xEaddress2},
            {"_xTel", settings._xTel},
            {"_xFax", settings._xFax},
            {"_xMail", settings._xMail},
            {"_xToday", installation.today},
            {"_xNowuser", installation.user.id},
            {"cQtydec", settings[option::quantityDecimals]},
            {"cPridec", settings[option::priceDecimals]},
            {"cAmodec", settings[option::amountDecimals]}};
}

} // namespace

// Keeps references to the installation and the report, which must outlive it. m_partners gets one
// table of kept rows per relation, at the same index.
ReportSource::ReportSource(const Installation& installation, const Report& report)
    : m_installation(installation), m_report(report), m_dateFormat(installation.dateFormat()),
      m_variables(report.variables), m_partners(report.relations.size())
{
    // Merging leaves entries that are already there, so a report's own variable wins over a
    // standard one of the same name.
    m_variables.merge(standardVariables(installation));
    // Stays empty for a user who may see costs, so that nothing is withheld.
    if (!installation.maySeeCosts())
        m_withheld = report.costs;
}

std::optional<ReportSource::Reading> ReportSource::find(const QString& name) const
{
    if (const Column* field = findAmong(allFields(), name))
        return [&rows = m_report.rows, field](int row) {
            return row >= 0 && row < rows.size() ? rows[row].value(*field) : field->blank();
        };
    if (auto variable = findVariable(name))
        return variable;
    // Relations are tried in order, so a bare name found in several partner tables means the first
    // one. "table.field" picks the table.
    for (size_t i = 0; i < m_report.relations.size(); ++i)
        if (const Column* wanted = findAmong(m_report.relations[i].partnerKey->table().columns(), name))
            return lookUp(i, *wanted);
    return std::nullopt;
}

std::optional<ReportSource::Reading> ReportSource::findVariable(const QString& name) const
{
    // Whole names go first, then the part after the last dot. "total" thus finds "sums.total" only
    // when no variable is called plainly "total".
    for (const bool whole : {true, false})
        for (const auto& [known, value] : m_variables)
            if (same(name, whole ? known : known.section('.', -1)))
                return [value = value](int) { return value; };
    return std::nullopt;
}

ReportSource::Reading ReportSource::lookUp(size_t relation, const Column& wanted) const
{
    // The reading refers to this source and to the column, so it must not outlive either.
    return [this, relation, &wanted](int row) {
        if (row < 0 || row >= rowCount())
            return wanted.blank();
        const auto& [partnerKey, ownKey] = m_report.relations[relation];
        const Value& key = m_report.rows[row].value(ownKey);
        auto& partners = m_partners[relation];
        // Rows are kept by the key's text. A key without a partner is kept too, as an empty
        // optional, so the store is asked only once for it. This fills m_partners although the
        // method is const.
        auto partner = partners.find(toText(key));
        if (partner == partners.end())
            partner = partners.insert(toText(key), m_installation.store.find(partnerKey, key));
        return *partner ? (*partner)->value(wanted) : wanted.blank();
    };
}

bool ReportSource::isWithheld(const QString& name) const
{
    // Only the part after the last dot counts, in any letter case: with "cost" withheld,
    // "items.COST" is too.
    return m_withheld.contains(name.section('.', -1), Qt::CaseInsensitive);
}

Columns ReportSource::allFields() const
{
    // The first row stands for all of them, as its columns may differ from the table's. Without
    // rows, the table's columns still let names be found.
    return m_report.rows.isEmpty() ? m_report.rows.table().columns() : m_report.rows[0].columns();
}

Columns ReportSource::fields() const
{
    Columns shown = allFields();
    std::erase_if(shown, [this](const Column& column) { return isWithheld(column.name()); });
    return shown;
}

QStringList ReportSource::lookedUpNames() const
{
    QStringList names;
    for (const Report::Relation& relation : m_report.relations)
        for (const Column& column : relation.partnerKey->table().columns())
            if (!isWithheld(column.name()))
                names << qualified(column);
    // Qualified names keep apart fields that are called alike in different tables.
    return names;
}

Variables ReportSource::variables() const
{
    Variables shown = m_variables;
    std::erase_if(shown, [this](const auto& variable) { return isWithheld(variable.first); });
    return shown;
}

} // namespace workshop

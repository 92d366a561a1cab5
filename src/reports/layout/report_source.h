// The names that a layout or an export may use: a report's fields, looked-up fields and variables.
#pragma once

#include "reports/report.h"

#include <QHash>
#include <optional>

namespace workshop {

class Installation;

class ReportSource {
public:
    /// The value in a row, counted from 0; blank when there is no such row.
    using Reading = std::function<Value(int row)>;

    ReportSource(const Installation& installation, const Report& report);

    int rowCount() const { return m_report.rows.size(); }
    DateFormat dateFormat() const { return m_dateFormat; }

    /// "field" or "table.field", in any letter case. A bare name means the rows' own field first, then a
    /// variable, then a looked-up field.
    std::optional<Reading> find(const QString& name) const;
    /// Whether the name tells a cost that this user may not see.
    bool isWithheld(const QString& name) const;

    // These three leave out what is withheld.
    Columns fields() const;
    QStringList lookedUpNames() const;
    Variables variables() const;

private:
    Columns allFields() const;
    std::optional<Reading> findVariable(const QString& name) const;
    Reading lookUp(size_t relation, const Column& wanted) const;

    const Installation& m_installation;
    const Report& m_report;
    DateFormat m_dateFormat;
    Variables m_variables;
    QStringList m_withheld;
    mutable std::vector<QHash<QString, std::optional<Row>>> m_partners;
};

} // namespace workshop

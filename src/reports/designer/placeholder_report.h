// Made-up rows for a layout that no report screen is at hand to fill.
#pragma once

#include "reports/layout/layout.h"
#include "reports/report.h"

#include <deque>

namespace workshop {

class Installation;

/// It has every name that the layouts use, with a type and values that suit the name.
class PlaceholderReport {
public:
    PlaceholderReport(const Installation& installation, const QString& layoutName,
                      const std::vector<Layout>& layouts);

    const Report& report() const { return m_report; }

private:
    class MadeUpColumn : public Column {
    public:
        MadeUpColumn(Table& table, const char* name, ColumnType type)
            : Column(&table, name, type, type == ColumnType::Text ? 60 : 14, 2)
        {
        }
    };

    // The rows point to the columns, and the columns to their names.
    std::deque<QByteArray> m_names;
    Table m_table{"placeholder"};
    std::deque<MadeUpColumn> m_columns;
    Report m_report;
};

} // namespace workshop

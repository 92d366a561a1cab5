// The formulas of a layout. Names, sums and arithmetic are exact; anything else is JavaScript.
#pragma once

#include "reports/layout/report_source.h"

namespace workshop {

class ExpressionEngine;

/// Where in a report a formula is worked out.
struct Place {
    int row = 0;
    int first = 0; ///< sums and counts cover the rows from `first` up to, but without, `end`
    int end = 0;
    int page = 0;
    /// `countOpen` while the last page is not known yet.
    int pages = 0;

    static constexpr int countOpen = -1;
};

using Formula = std::function<Value(const Place&)>;

/// The names in a formula that a report has to supply.
QStringList namesIn(const QString& formula);

/// The compiler, and the formulas that it gives, throw Error.
class FormulaCompiler {
public:
    explicit FormulaCompiler(const ReportSource& source);
    ~FormulaCompiler();

    Formula compile(const QString& formula);
    bool mentionsWithheld(const QString& formula) const;

private:
    struct Token;
    class Arithmetic;

    Formula compile(const QStringList& words);
    std::optional<Formula> named(const QString& name) const;
    Formula aggregate(const QString& name, const QStringList& argument);
    Formula scripted(const std::vector<Token>& tokens);

    const ReportSource& m_source;
    std::unique_ptr<ExpressionEngine> m_engine;
};

} // namespace workshop

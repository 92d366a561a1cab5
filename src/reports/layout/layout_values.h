// Works out the texts and formulas of one layout for one report. A mistake is a LayoutError with its place.
#pragma once

#include "reports/layout/formula.h"
#include "reports/layout/layout.h"

#include <unordered_map>

namespace workshop {

/// A text as it is printed, with the number or date behind it when it is nothing else.
struct Printed {
    QString text;
    Value value = {};

    bool isNumber() const { return std::holds_alternative<Decimal>(value); }
};

/// Whether a column's field is a text with formulas in braces, and not a formula itself.
bool holdsFormulas(const QString& text);
/// What stands in a text's braces: each formula with its format, if it has one.
std::vector<std::pair<QString, QString>> formulasIn(const QString& text);

class LayoutValues {
public:
    LayoutValues(const Layout& layout, QString fileName, const ReportSource& source);

    Value value(const QString& formula, const Place& place);
    /// An empty condition holds.
    bool holds(const QString& condition, const Place& place);
    /// Fills in each {formula} or {formula|format}.
    Printed text(const QString& text, const Place& place);
    /// A column's content: a formula, or a text when it holds braces.
    Printed field(const QString& field, const QString& format, const Place& place);
    /// Whether the formula, or one in the text's braces, tells a cost that the user may not see.
    bool isWithheld(const QString& textOrFormula) const;

    /// Throws the LayoutError for the member that holds `content`.
    [[noreturn]] void fail(const QString& content, const QString& cause) const;

private:
    struct Piece {
        QString lead;
        Formula formula;
        QString format;
    };

    const std::vector<Piece>& piecesOf(const QString& text);
    Printed formatted(Value value, const QString& format) const;

    const Layout& m_layout;
    QString m_fileName;
    const ReportSource& m_source;
    FormulaCompiler m_compiler;
    QHash<QString, int> m_decimals;
    std::unordered_map<QString, Formula> m_formulas;
    std::unordered_map<QString, std::vector<Piece>> m_texts;
};

} // namespace workshop

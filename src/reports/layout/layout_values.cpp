/*
 * Works out what a layout prints at a place in the report. A text is cut once into pieces, each a
 * stretch of plain text with the formula after it, and a formula on its own is compiled once; both
 * are kept by their wording for the places that follow. The results pass through formatted, which
 * also rounds the numbers. Errors caught on the way go to fail, which turns them into a
 * LayoutError.
 */
#include "reports/layout/layout_values.h"

#include "reports/layout/layout_file.h"

#include <QRegularExpression>

namespace workshop {
namespace {

/// The formula, and its format if it has one. {3} and {2,5} are no formulas but part of a regular expression.
const QRegularExpression& braces()
{
    // A format follows a single bar: {price|amount} gives "price" and "amount". A double bar
    // belongs to the formula, so {a || b} has no format. A counted repeat such as {2,5} may stand
    // inside a formula without ending it.
    static const QRegularExpression pattern(
        R"(\{(?!\d+,?\d*\})((?:[^{}]|\{\d+,?\d*\})*?)(?:(?<!\|)\|\s*(\w+))?\})");
    return pattern;
}

int decimalsIn(const Decimal& number)
{
    // Counts what follows the point: 2 for 12.75, 0 for 12.
    return static_cast<int>(number.toString().section('.', 1).size());
}

} // namespace

bool holdsFormulas(const QString& text)
{
    // The plain search for a brace comes first, to spare most texts the costlier pattern.
    return text.contains('{') && text.contains(braces());
}

std::vector<std::pair<QString, QString>> formulasIn(const QString& text)
{
    std::vector<std::pair<QString, QString>> formulas;
    // "{qty|price} of {name}" gives ("qty", "price") and ("name", ""): the format is empty when
    // there is none.
    for (const QRegularExpressionMatch& match : braces().globalMatch(text))
        formulas.emplace_back(match.captured(1), match.captured(2));
    return formulas;
}

// Keeps references to the layout and the source, so both must outlive this object.
LayoutValues::LayoutValues(const Layout& layout, QString fileName, const ReportSource& source)
    : m_layout(layout), m_fileName(std::move(fileName)), m_source(source), m_compiler(source)
{
    // These formats take their decimals from the variables, worked out with an empty Place. A
    // value that is no whole number counts as 0.
    for (const auto& [format, variable] :
         {std::pair{"quantity", "cQtydec"}, {"price", "cPridec"}, {"amount", "cAmodec"}})
        m_decimals[format] = toText(value(variable, {})).toInt();
    // The formats "0" to "6" stand for their own number of decimals.
    for (int decimals = 0; decimals <= 6; ++decimals)
        m_decimals[QString::number(decimals)] = decimals;
}

// The place is searched for by the content, so callers pass the wording just as the layout has it.
void LayoutValues::fail(const QString& content, const QString& cause) const
{
    throw LayoutError(m_fileName, placeInLayout(m_layout, content) + "「" + content + "」", cause);
}

Value LayoutValues::value(const QString& formula, const Place& place)
{
    try {
        // The entry starts out empty and stays so when compiling throws, so the next call compiles
        // again and reports the same mistake.
        Formula& compiled = m_formulas[formula];
        if (!compiled)
            compiled = m_compiler.compile(formula);
        return compiled(place);
    } catch (const Error& error) {
        fail(formula, error.message());
    }
}

bool LayoutValues::holds(const QString& condition, const Place& place)
{
    return condition.isEmpty() || !isBlank(value(condition, place));
}

Printed LayoutValues::text(const QString& text, const Place& place)
{
    if (!text.contains('{'))
        return {text};
    try {
        const std::vector<Piece>& pieces = piecesOf(text);
        Printed whole;
        for (const Piece& piece : pieces) {
            const Printed part = piece.formula ? formatted(piece.formula(place), piece.format) : Printed{};
            // A text that is one formula and nothing else keeps its value, so "{amount}" still
            // counts as a number. "Total {amount}" becomes mere text.
            if (pieces.size() == 1 && piece.lead.isEmpty())
                return part;
            whole.text += piece.lead + part.text;
        }
        return whole;
    } catch (const Error& error) {
        fail(text, error.message());
    }
}

Printed LayoutValues::field(const QString& field, const QString& format, const Place& place)
{
    // A text carries its formats within its braces, so the column's own format is not used here.
    if (holdsFormulas(field))
        return text(field, place);
    // Stands outside the try, so that a mistake in the formula is blamed on the field and one in
    // the format on the format.
    Value content = value(field, place);
    try {
        return formatted(std::move(content), format);
    } catch (const Error& error) {
        fail(format, error.message());
    }
}

bool LayoutValues::isWithheld(const QString& textOrFormula) const
{
    if (!holdsFormulas(textOrFormula))
        return m_compiler.mentionsWithheld(textOrFormula);
    for (const QRegularExpressionMatch& match : braces().globalMatch(textOrFormula))
        if (m_compiler.mentionsWithheld(match.captured(1)))
            return true;
    return false;
}

const std::vector<LayoutValues::Piece>& LayoutValues::piecesOf(const QString& text)
{
    // References into an unordered_map stay valid when entries are added, so the caller may hold
    // the result while other texts are cut.
    std::vector<Piece>& pieces = m_texts[text];
    if (!pieces.empty())
        return pieces;
    // The end of the last formula. "A {x} B" gives the piece "A " with x, then " B" without a
    // formula.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : braces().globalMatch(text)) {
        pieces.push_back({text.mid(done, match.capturedStart() - done), m_compiler.compile(match.captured(1)),
                          match.captured(2)});
        done = match.capturedEnd();
    }
    if (done < text.size())
        pieces.push_back({text.mid(done)});
    return pieces;
}

// The format matters for numbers only: a truth, a text or a date passes whatever the format says,
// even an unknown one.
Printed LayoutValues::formatted(Value value, const QString& format) const
{
    if (const auto* truth = std::get_if<bool>(&value))
        return {*truth ? "是" : ""};
    if (auto* text = std::get_if<QString>(&value))
        return {std::move(*text)};
    const auto* number = std::get_if<Decimal>(&value);
    // What is left here, such as a date, is written in the report's date format and keeps its
    // value.
    if (!number)
        return {toText(value, m_source.dateFormat()), value};
    if (format == "plain")
        return {number->toString(), value};
    // Without a format, a number shows the decimals it has after rounding to four: 12.34567
    // becomes 12.3457. An unknown format gives -1 and is refused below.
    const int decimals = format.isEmpty() ? decimalsIn(number->rounded(4)) : m_decimals.value(format, -1);
    if (decimals < 0)
        throw Error("格式應為 quantity、price、amount、plain 或 0 至 6");
    // The value is rounded like the text, so whoever uses it works with the number that was
    // printed: 1234.567 with format "2" goes on as 1234.57.
    return {number->toGrouped(decimals), number->rounded(decimals)};
}

} // namespace workshop

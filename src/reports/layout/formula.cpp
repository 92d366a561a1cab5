/*
 * Compiles the formulas of a layout into functions that give a value for a Place. wordsOf() cuts
 * the text into words, and compile() turns names, numbers and aggregates into operands. Arithmetic
 * then tries to read the whole as exact decimals; where it gives nothing, scripted() hands the
 * operands to JavaScript. Scripted formulas use the compiler's engine, so the compiler has to
 * outlive them, and the source both.
 */
#include "reports/layout/formula.h"

#include "core/error.h"
#include "reports/layout/expression_engine.h"

#include <QRegularExpression>

namespace workshop {
namespace {

constexpr int quotientDecimals = 10;

/// A slash after such a word divides; anywhere else it opens a regular expression.
bool endsOperand(const QString& word)
{
    return word.back().isLetterOrNumber() || QStringView(u"_)]'\"`").contains(word.back());
}

/// Quoted texts, regular expressions, numbers, names with their dots, members after a dot, and runs of
/// operator signs.
QStringList wordsOf(const QString& formula)
{
    // The lookahead keeps a part that is directly followed by a bracket out of the name:
    // ctmname.trim() gives ctmname, .trim, ( and ). So the field can be looked up while the call
    // is left to JavaScript.
    static const QRegularExpression word(
        R"((['"`])(?:\\.|(?!\1).)*\1|\d+(?:\.\d+)?|\.?[A-Za-z_]\w*(?:\.[A-Za-z_]\w*(?![\w(]))*|[<>=!&|]+|\S)",
        QRegularExpression::DotMatchesEverythingOption);
    // \G ties the match to the slash in hand; without it an expression further on could match and
    // the words between would be lost.
    static const QRegularExpression pattern(R"(\G/(?:\\.|\[(?:\\.|[^\]\\])*\]|[^/\\\[])+/[a-z]*)");
    QStringList words;
    for (auto match = word.match(formula); match.hasMatch();
         match = word.match(formula, match.capturedEnd())) {
        if (match.capturedView() == u"/" && (words.isEmpty() || !endsOperand(words.last())))
            if (const auto whole = pattern.match(formula, match.capturedStart()); whole.hasMatch())
                match = whole;
        words << match.captured();
    }
    return words;
}

qsizetype closingBracket(const QStringList& words, qsizetype opening)
{
    // In count((a) + b) the depth goes 1, 2, 1, 0. A bracket in a quoted text does not count, as
    // that text is one word.
    int depth = 0;
    for (qsizetype i = opening; i < words.size(); ++i)
        if ((depth += (words[i] == "(") - (words[i] == ")")) == 0)
            return i;
    throw Error("括號不成對");
}

bool isName(const QString& word)
{
    return word[0].isLetter() || word[0] == '_';
}

Decimal numberIn(const Value& value)
{
    const auto* number = std::get_if<Decimal>(&value);
    return number ? *number : Decimal::leading(toText(value));
}

Formula constant(const Value& value)
{
    return [value](const Place&) { return value; };
}

Value calculate(QChar sign, const Value& left, const Value& right, DateFormat format)
{
    // Text on either side makes + join the two, as in JavaScript; this has to come before the
    // dates, so that a date and a text are joined too.
    if (sign == '+' && (std::holds_alternative<QString>(left) || std::holds_alternative<QString>(right)))
        return toText(left, format) + toText(right, format);
    if (const auto* date = std::get_if<Date>(&left)) {
        if (const auto* earlier = std::get_if<Date>(&right))
            return Decimal(earlier->daysTo(*date));
        return date->addDays(sign == '-' ? -numberIn(right).toInt() : numberIn(right).toInt());
    }
    const Decimal a = numberIn(left);
    const Decimal b = numberIn(right);
    // A zero divisor gives 0, not an error: 5 / 0 is 0.
    if (sign == '/')
        return b.isZero() ? Decimal() : a.dividedBy(b, quotientDecimals);
    return sign == '*' ? a * b : sign == '+' ? a + b : a - b;
}

} // namespace

QStringList namesIn(const QString& formula)
{
    static const QStringList builtIn{"row",   "page", "pages",     "nTotpage", "true",
                                     "false", "null", "undefined", "typeof",   "new",
                                     "in",    "Math", "String",    "Number",   "Date"};
    const QStringList words = wordsOf(formula);
    QStringList names;
    // A word before a bracket is a function, and value() gives an empty text past the end. Math.PI
    // is recognised by its part before the dot, and ctmname.length asks for ctmname. A name used
    // twice is listed twice.
    for (qsizetype i = 0; i < words.size(); ++i)
        if (isName(words[i]) && words.value(i + 1) != "(" && !builtIn.contains(words[i].section('.', 0, 0)))
            names << (words[i].endsWith(".length") ? words[i].section('.', 0, -2) : words[i]);
    return names;
}

struct FormulaCompiler::Token {
    QString word;
    Formula operand = {}; ///< empty for a sign, or for a word that only JavaScript knows
};

/// Reads operands joined by + - * / and brackets; gives nothing for any other formula.
class FormulaCompiler::Arithmetic {
public:
    Arithmetic(const std::vector<Token>& tokens, DateFormat format) : m_tokens(tokens), m_format(format) {}

    Formula whole()
    {
        Formula formula = sum();
        return m_next == m_tokens.size() ? formula : nullptr;
    }

private:
    Formula sum() { return chain("+", "-", &Arithmetic::product); }
    Formula product() { return chain("*", "/", &Arithmetic::factor); }

    Formula chain(const char* sign, const char* opposite, Formula (Arithmetic::*next)())
    {
        Formula left = (this->*next)();
        // Joining to the left makes 10 - 4 - 3 come to 3, not 9. An operand that fails leaves the
        // formula empty, which ends the loop and makes whole() give nothing.
        while (left && (take(sign) || take(opposite))) {
            const QChar taken = m_tokens[m_next - 1].word[0];
            left = joined(taken, left, (this->*next)());
        }
        return left;
    }

    Formula factor()
    {
        // A leading minus is a subtraction from 0 and binds closer than the other signs: -a * b is
        // (0 - a) * b.
        if (take("-"))
            return joined('-', constant(Decimal()), factor());
        if (take("(")) {
            Formula inner = sum();
            return take(")") ? inner : nullptr;
        }
        return m_next < m_tokens.size() ? m_tokens[m_next++].operand : nullptr;
    }

    Formula joined(QChar sign, const Formula& left, const Formula& right) const
    {
        if (!right)
            return nullptr;
        // The format is copied because the parser is gone before the formula runs.
        return
            [=, format = m_format](const Place& at) { return calculate(sign, left(at), right(at), format); };
    }

    bool take(const char* word)
    {
        const bool there = m_next < m_tokens.size() && m_tokens[m_next].word == word;
        m_next += there;
        return there;
    }

    const std::vector<Token>& m_tokens;
    DateFormat m_format;
    size_t m_next = 0;
};

FormulaCompiler::FormulaCompiler(const ReportSource& source) : m_source(source) {}
// Stands here because the header only declares ExpressionEngine, and unique_ptr needs the whole
// type to delete it.
FormulaCompiler::~FormulaCompiler() = default;

Formula FormulaCompiler::compile(const QString& formula)
{
    // One withheld name makes the whole formula an empty text. Arguments of aggregates are covered
    // too, as the check comes before they are cut out.
    return mentionsWithheld(formula) ? constant(QString()) : compile(wordsOf(formula));
}

bool FormulaCompiler::mentionsWithheld(const QString& formula) const
{
    return std::ranges::any_of(wordsOf(formula), [this](const QString& word) {
        return std::ranges::any_of(word.split('.'),
                                   [this](const QString& name) { return m_source.isWithheld(name); });
    });
}

Formula FormulaCompiler::compile(const QStringList& words)
{
    static const QStringList aggregates{"sum", "running", "count"};
    if (words.isEmpty())
        return constant(QString());
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (aggregates.contains(word) && words.value(i + 1) == "(") {
            // For sum(a * b) the bracket closes at word 5, so words 2 to 4 are compiled by
            // themselves. The result is one operand, which lets sum(a) / count() stay exact.
            const qsizetype closing = closingBracket(words, i + 1);
            tokens.push_back({word, aggregate(word, words.mid(i + 2, closing - i - 2))});
            i = closing;
        } else if (word[0].isDigit()) {
            tokens.push_back({word, constant(Decimal::leading(word))});
        } else if (const auto whole = isName(word) ? named(word) : std::nullopt) {
            // The whole dotted name is tried before its owner, so a field that the source knows as
            // a.b is not taken for a member of a.
            tokens.push_back({word, *whole});
        } else if (const auto owner = isName(word) ? named(word.section('.', 0, -2)) : std::nullopt) {
            tokens.push_back({word, *owner}); // as in ctmname.length
            tokens.push_back({'.' + word.section('.', -1)});
        } else {
            tokens.push_back({word});
        }
    }
    // A word without an operand that is no arithmetic sign or bracket, such as .length or >, makes
    // the reading fail, and the same tokens go to JavaScript.
    const Formula exact = Arithmetic(tokens, m_source.dateFormat()).whole();
    return exact ? exact : scripted(tokens);
}

std::optional<Formula> FormulaCompiler::named(const QString& name) const
{
    if (name == "page")
        return [](const Place& at) { return Decimal(at.page); };
    if (name == "pages" || name == "nTotpage")
        return [](const Place& at) {
            return at.pages == Place::countOpen ? Value(QString("…")) : Value(Decimal(at.pages));
        };
    // Counts from 1 within the range in hand: with first at 5, row 7 is number 3.
    if (name == "row")
        return [](const Place& at) { return Decimal(at.row - at.first + 1); };
    if (const auto reading = m_source.find(name))
        return [read = *reading](const Place& at) { return read(at.row); };
    return std::nullopt;
}

Formula FormulaCompiler::aggregate(const QString& name, const QStringList& argument)
{
    if (name == "count" && argument.isEmpty())
        return [](const Place& at) { return Decimal(at.end - at.first); };
    // With the sum before each row at hand, any subtotal is one subtraction, also in a group's heading. The
    // sums are added up as far as they are asked for, so that the first page need not wait for the last row.
    const Formula term = compile(argument);
    const int rows = m_source.rowCount();
    // Element k is the sum of the first k rows: 5, 2 and 3 give 0, 5, 7, 10. It is shared so that
    // copies of the formula go on from the same sums.
    const auto before = std::make_shared<std::vector<Decimal>>(1);
    const auto upTo = [before, term, rows, counting = name == "count"](int end) {
        while (static_cast<int>(before->size()) <= std::min(end, rows)) {
            const int row = static_cast<int>(before->size()) - 1;
            // The sums are kept for whichever page asks, so the term sees page and pages as 0, and
            // an aggregate inside it covers the whole report.
            const Value value = term({row, 0, rows});
            before->push_back(before->back() +
                              (counting ? Decimal(isBlank(value) ? 0 : 1) : numberIn(value)));
        }
        return (*before)[std::clamp(end, 0, rows)];
    };
    return [upTo, running = name == "running"](const Place& at) {
        // With the rows 5, 2 and 3, first 1 and end 3, the sum is 10 - 5 = 5; the running sum at
        // row 1 is 7 - 5 = 2.
        return upTo(running ? std::min(at.row + 1, at.end) : at.end) - upTo(at.first);
    };
}

Formula FormulaCompiler::scripted(const std::vector<Token>& tokens)
{
    // ctmname.length > 3 becomes $[0] .length > $[1], with the name and the 3 as operands. The
    // spaces keep words such as typeof apart from what follows.
    QStringList expression;
    std::vector<Formula> operands;
    for (const Token& token : tokens) {
        expression << (token.operand ? QString("$[%1]").arg(operands.size()) : token.word);
        if (token.operand)
            operands.push_back(token.operand);
    }
    // Made on first need, so a layout of plain arithmetic starts no engine and no watchdog thread.
    if (!m_engine)
        m_engine = std::make_unique<ExpressionEngine>();
    return [this, operands, function = m_engine->compile(expression.join(' '))](const Place& at) {
        std::vector<Value> values;
        // Every operand is worked out before the call, even one in a branch of ?: that is not
        // taken.
        for (const Formula& operand : operands)
            values.push_back(operand(at));
        try {
            return m_engine->call(function, values);
        } catch (const Error& error) {
            // Without a row there is no telling which fields a joined query would have brought.
            if (m_source.rowCount() == 0 && error.message().startsWith("ReferenceError"))
                return Value();
            throw;
        }
    };
}

} // namespace workshop

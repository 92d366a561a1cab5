/*
 * Runs formulas as JavaScript in one QJSEngine and turns values into script values and back.
 * compile() makes a function of the text, call() hands it the operands, and both go through
 * guarded(), which steps m_turn up before and after a run. A second thread reads that counter to
 * find a run that lasts too long and interrupts the engine.
 */
#include "reports/layout/expression_engine.h"

#include "core/error.h"

#include <cmath>
#include <condition_variable>

namespace workshop {
namespace {

/// What is no finite number is 0.
Decimal decimalFromScript(double number)
{
    if (!std::isfinite(number) || number == 0)
        return 0;
    // A double is good for about 15 digits, and the decimals get what the whole part leaves, 10 at
    // most: 1234567.1 has 7 whole digits, so 8 decimals.
    const int wholeDigits = static_cast<int>(std::log10(std::max(std::abs(number), 1.0))) + 1;
    return Decimal::leading(QString::number(number, 'f', std::clamp(15 - wholeDigits, 0, 10)));
}

} // namespace

QVariant forScript(const Value& value)
{
    if (const auto* number = std::get_if<Decimal>(&value))
        return number->toDouble();
    if (const auto* truth = std::get_if<bool>(&value))
        return *truth;
    // At noon, a clock change of an hour cannot turn the date into its neighbour.
    if (const auto* date = std::get_if<Date>(&value); date && !date->isEmpty())
        return QDateTime(date->toQDate(), QTime(12, 0));
    return toText(value);
}

Value fromScript(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Double:
        return decimalFromScript(value.toDouble());
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QDateTime:
        return Date(value.toDateTime().toLocalTime().date());
    default:
        return value.toString();
    }
}

ExpressionEngine::ExpressionEngine() : m_watchdog([this](const std::stop_token& stop) { watch(stop); }) {}

void ExpressionEngine::watch(const std::stop_token& stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    for (unsigned seen = 0; !stop.stop_requested(); seen = m_turn) {
        alarm.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
        // An odd turn unchanged since the last look means that one run has lasted the whole second
        // between.
        if (seen % 2 == 1 && seen == m_turn)
            m_engine.setInterrupted(true);
    }
}

QJSValue ExpressionEngine::guarded(const std::function<QJSValue()>& run)
{
    ++m_turn;
    const QJSValue result = run();
    ++m_turn;
    if (m_engine.isInterrupted())
        throw Error("運算式執行過久,已中止");
    if (result.isError())
        throw Error(result.toString());
    return result;
}

QJSValue ExpressionEngine::compile(const QString& expression)
{
    // The outer brackets make the text an expression whose value is the function. Syntax errors
    // show here, unknown names only in call().
    return guarded([&] { return m_engine.evaluate("(function ($) { return (" + expression + "); })"); });
}

Value ExpressionEngine::call(const QJSValue& function, const std::vector<Value>& operands)
{
    QJSValue arguments = m_engine.newArray();
    for (quint32 i = 0; i < operands.size(); ++i)
        arguments.setProperty(i, m_engine.toScriptValue(forScript(operands[i])));
    const QJSValue result = guarded([&] { return function.call({arguments}); });
    if (result.isCallable() || result.isRegExp())
        throw Error("運算結果不是可列印的值");
    return result.isArray() ? result.toString() : fromScript(result.toVariant());
}

} // namespace workshop

// Evaluates those formulas of a layout that are more than names and arithmetic, as JavaScript.
#pragma once

#include "core/value.h"

#include <QJSEngine>
#include <atomic>
#include <thread>

namespace workshop {

/// Both calls throw Error. An expression that does not end is stopped after a second or two.
class ExpressionEngine {
public:
    ExpressionEngine();

    /// `expression` knows its operands as $[0], $[1] and so on.
    QJSValue compile(const QString& expression);
    Value call(const QJSValue& function, const std::vector<Value>& operands);

private:
    void watch(const std::stop_token& stop);
    QJSValue guarded(const std::function<QJSValue()>& run);

    QJSEngine m_engine;
    /// Odd while something runs.
    std::atomic<unsigned> m_turn = 0;
    std::jthread m_watchdog;
};

/// The empty date is an empty text.
QVariant forScript(const Value& value);
/// A number is the decimal that the script means: 0.1 + 0.2 is 0.3.
Value fromScript(const QVariant& value);

} // namespace workshop

/*
 * Tests, orders and prints a Value by asking in turn which alternative it holds; bool is what
 * remains, so a new alternative needs its own branch before the last line of isBlank and toText.
 */
#include "core/value.h"

namespace workshop {

bool isBlank(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return isBlank(*text);
    if (const auto* number = std::get_if<Decimal>(&value))
        return number->isZero();
    if (const auto* date = std::get_if<Date>(&value))
        return date->isEmpty();
    return !std::get<bool>(value);
}

int compare(const Value& left, const Value& right)
{
    // The variant's own comparison would put texts in QString order, not Big5 order. Values of
    // different kinds skip this and sort by their place in Value.
    if (left.index() == right.index() && std::holds_alternative<QString>(left))
        return big5::compare(std::get<QString>(left), std::get<QString>(right));
    return left < right ? -1 : right < left ? 1 : 0;
}

QString toText(const Value& value, DateFormat format)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<Decimal>(&value))
        return number->toString();
    if (const auto* date = std::get_if<Date>(&value))
        return date->toString(format);
    return std::get<bool>(value) ? "T" : "F";
}

} // namespace workshop

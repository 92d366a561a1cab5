/*
 * Brings the three forms of a scale's answer to one number and repeats readings until one is not
 * zero; a port that does not open and a text without a number both count as zero, so they use up
 * one try.
 */
#include "touch/rules/scale.h"

#include "platform/serial_port.h"

#include <QRegularExpression>

namespace workshop::touch {

Decimal weightOf(const ScaleAnswer& answer)
{
    if (const Decimal* number = std::get_if<Decimal>(&answer))
        return *number;
    if (const Grams* grams = std::get_if<Grams>(&answer))
        return grams->value;
    // The text "1.25,2.0.5" gives 1.25; without a comma the whole text is taken.
    return Decimal::leading(std::get<QString>(answer).section(',', 0, 0).trimmed());
}

std::optional<Decimal> weigh(Scale& scale, int setting, int tries)
{
    for (int attempt = 0; attempt < std::max(tries, 1); ++attempt) {
        const Decimal weight = weightOf(scale.read(setting));
        // A negative weight is not zero, so it ends the readings too.
        if (!weight.isZero())
            return weight;
    }
    return std::nullopt;
}

ScaleAnswer SerialScale::read(int)
{
    if (!m_port.open(m_portNumber))
        return Decimal();
    const QString text = QString::fromLatin1(m_port.read(500));
    m_port.close();
    const QRegularExpressionMatch number = QRegularExpression(R"(-?\d+(\.\d+)?)").match(text);
    return number.hasMatch() ? Decimal::parse(number.captured()).value_or(Decimal()) : Decimal();
}

} // namespace workshop::touch

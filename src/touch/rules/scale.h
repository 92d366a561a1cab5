// Reading a weighing scale. The scale's protocol is not known here: a Scale answers in one of three forms,
// and the touches take the weight from whichever it gives.
#pragma once

#include "core/decimal.h"

#include <QString>
#include <variant>

namespace workshop {

class SerialPort;

namespace touch {

/// The weight in the goods' unit; in grams; or a text: the weight, a comma and catties.taels.rest.
struct Grams {
    Decimal value;
};
using ScaleAnswer = std::variant<Decimal, Grams, QString>;

class Scale {
public:
    virtual ~Scale() = default;
    /// 0 (in any form) when nothing could be read. `setting` is passed on from the parameters unchanged.
    virtual ScaleAnswer read(int setting) = 0;
};

/// The weight of an answer: a number as it is, grams as they are, a text by the number before its comma.
Decimal weightOf(const ScaleAnswer& answer);

/// Up to `tries` readings (1 when 0), stopping at the first that is not 0. Nothing when all were 0.
std::optional<Decimal> weigh(Scale& scale, int setting, int tries);

/// A scale on a serial port that sends its weight as text: the first number in what arrives.
class SerialScale : public Scale {
public:
    SerialScale(SerialPort& port, int portNumber) : m_port(port), m_portNumber(portNumber) {}
    ScaleAnswer read(int setting) override;

private:
    SerialPort& m_port;
    int m_portNumber;
};

} // namespace touch
} // namespace workshop

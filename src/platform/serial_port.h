// A serial port, as the customer displays and the scale are wired to a till: four calls.
#pragma once

#include <QByteArray>
#include <memory>

namespace workshop {

class SerialPort {
public:
    virtual ~SerialPort() = default;
    /// Port 1 is the first port of the machine. Handshaking off. False when it cannot be opened.
    virtual bool open(int port) = 0;
    /// False when not all of it went out.
    virtual bool write(const QByteArray& bytes) = 0;
    /// What has arrived so far, waiting at most `milliseconds` for the first byte.
    virtual QByteArray read(int milliseconds) = 0;
    virtual void close() = 0;
};

/// One of the machine's ports.
std::unique_ptr<SerialPort> makeSystemSerialPort();

} // namespace workshop

/*
 * Puts QSerialPort behind the SerialPort interface and hands it out through a factory. The calls
 * block for a limited time, so they need no event loop. An open port may be opened again under
 * another number, since open closes it first.
 */
#include "platform/serial_port.h"

#include <QSerialPort>

namespace workshop {
namespace {

class SystemSerialPort : public SerialPort {
public:
    bool open(int port) override
    {
        m_port.close();
#ifdef Q_OS_WIN
        m_port.setPortName(QString("COM%1").arg(port));
#else
        // These names count from zero, so port 1 is ttyS0.
        m_port.setPortName(QString("ttyS%1").arg(port - 1));
#endif
        m_port.setFlowControl(QSerialPort::NoFlowControl);
        return port > 0 && m_port.open(QIODevice::ReadWrite);
    }
    bool write(const QByteArray& bytes) override
    {
        // write only puts the bytes into a buffer; the wait, of a second at most, sends them.
        return m_port.isOpen() && m_port.write(bytes) == bytes.size() && m_port.waitForBytesWritten(1000);
    }
    QByteArray read(int milliseconds) override
    {
        if (!m_port.isOpen())
            return {};
        if (m_port.bytesAvailable() == 0)
            m_port.waitForReadyRead(milliseconds);
        return m_port.readAll();
    }
    void close() override
    {
        m_port.close();
    }

private:
    QSerialPort m_port;
};

} // namespace

std::unique_ptr<SerialPort> makeSystemSerialPort()
{
    return std::make_unique<SystemSerialPort>();
}

} // namespace workshop

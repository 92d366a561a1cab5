// What the customer sees of a touch: the pole display, the eight-digit price display and the second screen,
// whose program reads two table files that the touches write.
#pragma once

#include "touch/rules/sale.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace workshop {

class Installation;
class SerialPort;

namespace touch {

/// Double-byte forms of the printable ASCII characters and of the blank; others stay as they are.
QString fullWidth(QStringView text);
/// A number right-aligned in `width` characters with `decimals`; "*" in every place when it does not fit.
QString placed(const Decimal& value, int width, int decimals);

enum class PoleLayout { TwoLine, FullWidth, DoubleWidth, PriceAndTotal };

/// How a price-and-total layout is sent.
enum class PriceTotalForm {
    Fitted,    ///< both lines cut or padded to the width
    AsBuilt,   ///< neither padded nor cut
    HalfTotal, ///< as built, the total right-aligned in half the width less 6
    Padded     ///< as built, twice the width of blanks after the total
};

struct PoleText {
    QString name;
    Decimal quantity;
    Decimal amount; ///< of the shown line
    Decimal total;  ///< of the order, with tax
};

/// The bytes that the pole display receives: a form feed, then the lines, in Big5.
QByteArray poleBytes(PoleLayout layout, int width, const PoleText& text, const Decimals& decimals,
                     PriceTotalForm form = PriceTotalForm::Fitted);
/// The eight-digit display: the value with its lamp, 1 for a unit price and 2 for a total.
QByteArray eightDigitBytes(const QString& value, bool isTotal);

/// The devices of one ordering screen; any of them may be missing.
struct TouchDevices {
    SerialPort* pole = nullptr;
    SerialPort* priceDisplay = nullptr; ///< kept open by the screen
    SerialPort* scale = nullptr;
    int polePort = 0;
};

/// The second screen's files, in the installation's folder. Both are made whole when they are missing.
class SecondScreen {
public:
    explicit SecondScreen(const QString& folder);

    QString summaryPath() const;
    QString itemsPath() const;

    void showSummary(const QString& itemText, const SaleLine& line, int itemCount, const Decimal& total,
                     const Decimals& decimals);
    /// Adds a row for the line, or rewrites the row of its key.
    void showItem(const SaleLine& line, bool withNote);
    /// Rewrites every line's row, adds those missing, and marks the rows of lines that are gone.
    void resynchronise(const Sale& sale);
    /// The value that tells whether the program is running: below 0 it is to be started.
    int autoexit();
    /// Empties the summary and marks the program as started.
    void markStarted();

private:
    QString m_folder;
};

/// Writes the displays of one screen. A display that cannot be reached is skipped, and said once.
class CustomerDisplay {
public:
    CustomerDisplay(Installation& installation, TouchDevices devices);

    /// The pole display; with `testPort` a port that does not open is skipped.
    void showOnPole(const QByteArray& bytes);
    void showOnPriceDisplay(const QByteArray& bytes);
    SecondScreen& secondScreen() { return m_second; }
    /// Runs a write of the second screen's files, and tells of a failure once.
    void onSecondScreen(const std::function<void(SecondScreen&)>& write);
    TouchDevices& devices() { return m_devices; }

    /// The message of a display that could not be reached.
    static const QString unreachable;

private:
    void tellOnce();

    Installation& m_installation;
    TouchDevices m_devices;
    SecondScreen m_second;
    bool m_told = false;
};

} // namespace touch
} // namespace workshop

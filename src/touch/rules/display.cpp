/*
 * Turns sale figures into what the customer sees: byte strings for the two serial displays and
 * rows in the two DBF files of the second screen. poleBytes and eightDigitBytes only build bytes,
 * which a caller passes on to CustomerDisplay to be sent. SecondScreen holds no table in memory; a
 * call reads the file, changes it and writes it back whole, so what must last between touches
 * lives in the files. A display that cannot be reached ends in one message instead of an error for
 * the caller.
 */
#include "touch/rules/display.h"

#include "common/dbf.h"
#include "common/installation.h"
#include "core/big5.h"
#include "platform/serial_port.h"

#include <QDir>
#include <QFile>

namespace workshop::touch {

// Printable characters move by a fixed step, 'A' from 0x41 to 0xff21 for example; the blank has no
// place in that run and needs U+3000 instead.
QString fullWidth(QStringView text)
{
    QString wide;
    for (const QChar c : text) {
        if (c == ' ')
            wide += QChar(0x3000);
        else if (c.unicode() > 0x20 && c.unicode() < 0x7f)
            wide += QChar(c.unicode() - 0x21 + 0xff01);
        else
            wide += c;
    }
    return wide;
}

// Rounding comes before the length check, and the point and the minus sign count as characters:
// 12345.678 in 7 places with 2 decimals is 12345.68, eight long, and comes out as seven stars.
QString placed(const Decimal& value, int width, int decimals)
{
    const QString text = value.rounded(decimals).toString(decimals);
    return text.size() > width ? QString(width, '*') : text.rightJustified(width);
}

namespace {

QString fitted(const QString& line, int width)
{
    return big5::padRight(line.trimmed(), width);
}

} // namespace

QByteArray poleBytes(PoleLayout layout, int width, const PoleText& text, const Decimals& decimals,
                     PriceTotalForm form)
{
    const int n = width;
    const QString quantity = placed(text.quantity, 5, decimals.quantity);
    const QString amount = placed(text.amount, 7, decimals.amount);
    const QString total = text.total.rounded(decimals.amount).toString(decimals.amount);
    QStringList lines;
    switch (layout) {
    case PoleLayout::TwoLine:
        // The name gets n - 14 columns because X, five for the quantity, a blank and seven for the
        // amount take 14; the label below takes 5, two double-byte characters and a colon.
        lines << fitted(big5::padRight(text.name, n - 14) + "X" + quantity + " " + amount, n)
              << fitted("小計:" + big5::padLeft(total, n - 5), n);
        break;
    case PoleLayout::FullWidth:
    case PoleLayout::DoubleWidth:
        // A full-width character fills two columns, so a line holds n / 2 of them. With n = 30 the
        // second line is 1 + 5 + 2 + 7 = 15 characters, and the total gets 12 beside its label of
        // 3.
        lines << big5::padRight(fullWidth(text.name.trimmed()), layout == PoleLayout::DoubleWidth ? 2 * n : n)
              << fitted(fullWidth("X" + quantity + QString(n / 2 - 13, ' ') + amount), n)
              << fitted("小計：" +
                            fullWidth(
                                placed(text.total, 7, decimals.amount).trimmed().rightJustified(n / 2 - 3)),
                        n);
        break;
    case PoleLayout::PriceAndTotal: {
        const QString price = "PRICE:" + big5::padLeft(amount.trimmed(), n - 6);
        const int totalWidth = form == PriceTotalForm::HalfTotal ? n / 2 - 6 : n - 6;
        const QString sum = "TOTAL:" + big5::padLeft(total, totalWidth);
        if (form == PriceTotalForm::Fitted)
            lines << fitted(price, n) << fitted(sum, n);
        else
            lines << price << sum + (form == PriceTotalForm::Padded ? QString(2 * n, ' ') : QString());
        break;
    }
    }
    // No line end goes between the lines; their widths alone decide where the next one starts.
    QByteArray bytes(1, '\x0c');
    for (const QString& line : lines)
        bytes += big5::encode(line);
    return bytes;
}

QByteArray eightDigitBytes(const QString& value, bool isTotal)
{
    return QByteArray("\x1bQA") + value.trimmed().toLatin1() + '\r' + "\x1bs" + (isTotal ? '2' : '1');
}

namespace {

std::vector<dbf::Column> summaryColumns()
{
    using namespace dbf;
    return {
        {"DATADATE", type::date, 8},      {"scr_line1", type::text, 100},   {"scr_line2", type::text, 100},
        {"scr_line3", type::text, 100},   {"ItemCount", type::integer, 4},  {"Tamount", type::number, 14, 4},
        {"Cashpay", type::number, 14, 4}, {"Retcash", type::number, 14, 4}, {"Autoexit", type::integer, 4}};
}

std::vector<dbf::Column> itemColumns()
{
    using namespace dbf;
    return {
        {"pkno", type::number, 10},        {"bpkno", type::number, 10},        {"goodname2", type::text, 60},
        {"okind", type::text, 10},         {"gnote2", type::text, 60},         {"rem", type::text, 60},
        {"tradeqty", type::number, 13, 3}, {"saleprice", type::number, 14, 4}, {"prtmark", type::number, 1},
        {"delmark", type::number, 1},      {"tunitqty", type::number, 13, 3}};
}

// An existing file is taken with the columns it has; the given ones serve only for a new file. A
// new summary gets one row with Autoexit -1, which autoexit() hands back as a program still to be
// started.
dbf::Table openOrMake(const QString& path, std::vector<dbf::Column> columns, bool oneRow)
{
    if (QFile::exists(path))
        return dbf::Table::read(path);
    dbf::Table table(std::move(columns));
    if (oneRow) {
        const int row = table.append();
        table.setNumber(row, "Autoexit", -1);
    }
    table.write(path);
    return table;
}

void fillItem(dbf::Table& items, int row, const SaleLine& line, bool withNote)
{
    items.setNumber(row, "pkno", line.pkno);
    items.setNumber(row, "bpkno", line.bpkno);
    items.setText(row, "goodname2", line.goodname2);
    items.setText(row, "okind", line.okind);
    // Without the note the field is left alone, not emptied, so a note written earlier by showItem
    // stays in the row.
    if (withNote)
        items.setText(row, "gnote2", line.gnote2);
    items.setText(row, "rem", line.rem);
    items.setNumber(row, "tradeqty", line.tradeqty);
    items.setNumber(row, "saleprice", line.saleprice);
    items.setNumber(row, "prtmark", line.prtmark);
}

// Deleted rows are passed over, so a key found only in a deleted row gets a new one from the
// callers.
std::optional<int> rowOfKey(const dbf::Table& items, int pkno)
{
    for (int row = 0; row < items.count(); ++row)
        if (!items.isDeleted(row) && items.number(row, "pkno") == Decimal(pkno))
            return row;
    return std::nullopt;
}

} // namespace

SecondScreen::SecondScreen(const QString& folder) : m_folder(folder) {}

QString SecondScreen::summaryPath() const
{
    return QDir(m_folder).filePath("Scr2_data.DBF");
}

QString SecondScreen::itemsPath() const
{
    return QDir(m_folder).filePath("scr2_datai.dbf");
}

void SecondScreen::showSummary(const QString& itemText, const SaleLine& line, int itemCount,
                               const Decimal& total, const Decimals& decimals)
{
    dbf::Table summary = openOrMake(summaryPath(), summaryColumns(), true);
    const QString figures = placed(line.tradeqty, 13, decimals.quantity).trimmed() + " X " +
                            placed(line.saleprice, 14, decimals.price).trimmed() + "=" +
                            placed(line.amount(decimals.amount), 14, decimals.amount).trimmed();
    for (int row = 0; row < summary.count(); ++row) {
        summary.setText(row, "scr_line1", itemText);
        summary.setText(row, "scr_line2", figures);
        summary.setText(row, "scr_line3", {});
        summary.setNumber(row, "ItemCount", itemCount);
        summary.setNumber(row, "Tamount", total.rounded(decimals.amount));
        summary.setNumber(row, "Cashpay", 0);
        summary.setNumber(row, "Retcash", 0);
    }
    summary.write(summaryPath());
}

void SecondScreen::showItem(const SaleLine& line, bool withNote)
{
    dbf::Table items = openOrMake(itemsPath(), itemColumns(), false);
    const int row = rowOfKey(items, line.pkno).value_or(-1);
    fillItem(items, row < 0 ? items.append() : row, line, withNote);
    items.write(itemsPath());
}

void SecondScreen::resynchronise(const Sale& sale)
{
    dbf::Table items = openOrMake(itemsPath(), itemColumns(), false);
    for (const SaleLine& line : sale.lines) {
        const int row = rowOfKey(items, line.pkno).value_or(-1);
        fillItem(items, row < 0 ? items.append() : row, line, false);
    }
    // Runs after the rows are added, so it covers them too. With keys 1 and 3 in the sale and rows
    // 1, 2 and 3 in the file, row 2 gets delmark 1 and stays in the file.
    for (int row = 0; row < items.count(); ++row)
        items.setNumber(row, "delmark", sale.byKey(items.number(row, "pkno").toInt()) ? 0 : 1);
    items.write(itemsPath());
}

int SecondScreen::autoexit()
{
    const dbf::Table summary = openOrMake(summaryPath(), summaryColumns(), true);
    return summary.count() == 0 ? 0 : summary.number(0, "Autoexit").toInt();
}

void SecondScreen::markStarted()
{
    dbf::Table summary = openOrMake(summaryPath(), summaryColumns(), true);
    for (int row = 0; row < summary.count(); ++row) {
        for (const char* line : {"scr_line1", "scr_line2", "scr_line3"})
            summary.setText(row, line, {});
        for (const char* number : {"ItemCount", "Tamount", "Cashpay", "Retcash"})
            summary.setNumber(row, number, 0);
        summary.setNumber(row, "Autoexit", 1);
    }
    summary.write(summaryPath());
}

const QString CustomerDisplay::unreachable = "S 客戶顯示器無法寫入,本次略過";

CustomerDisplay::CustomerDisplay(Installation& installation, TouchDevices devices)
    : m_installation(installation), m_devices(devices), m_second(installation.path("."))
{
}

// The port is opened and closed for each send, and closed after a failed write too; a missing port
// counts as one that does not open.
void CustomerDisplay::showOnPole(const QByteArray& bytes)
{
    SerialPort* port = m_devices.pole;
    if (!port || !port->open(m_devices.polePort)) {
        tellOnce();
        return;
    }
    if (!port->write(bytes))
        tellOnce();
    port->close();
}

void CustomerDisplay::showOnPriceDisplay(const QByteArray& bytes)
{
    if (!m_devices.priceDisplay || !m_devices.priceDisplay->write(bytes))
        tellOnce();
}

// Only Error is caught here; anything else goes through to the caller. Files already written when
// a later step fails are not put back.
void CustomerDisplay::onSecondScreen(const std::function<void(SecondScreen&)>& write)
{
    try {
        write(m_second);
    } catch (const Error&) {
        tellOnce();
    }
}

void CustomerDisplay::tellOnce()
{
    // The flag is set before the box opens and is shared by all three displays, so a second
    // display that fails later is skipped in silence.
    if (std::exchange(m_told, true))
        return;
    m_installation.msgbox(unreachable);
}

} // namespace workshop::touch

/*
 * Runs SQL over one Qt ODBC connection and converts between the program's values and Qt's
 * variants. run binds its parameters through toParameter, and fetchAll reads the answer through
 * fromCell; without an open connection run gives nothing. setManual, commit and rollback share two
 * flags, one for the mode and one for work lost in a refused commit.
 */
#include "common/server/odbc_session.h"

#include "common/scratch.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace workshop {
namespace {

/// Fractions travel as text, which keeps them exact.
QVariant toParameter(const Value& value)
{
    if (const auto* number = std::get_if<Decimal>(&value)) {
        // Nine digits stay below the 32-bit limit of 2147483647. A larger number, or 2.5, goes as
        // text.
        const bool isSmallWhole = *number == number->truncated() && number->fits(9, 0);
        return isSmallWhole ? QVariant(number->toInt()) : QVariant(number->toString());
    }
    // An empty date becomes a NULL that still carries the date type.
    if (const auto* date = std::get_if<Date>(&value))
        return date->isEmpty() ? QVariant(QMetaType::fromType<QDate>()) : QVariant(date->toQDate());
    if (const auto* truth = std::get_if<bool>(&value))
        return *truth;
    const QString& text = std::get<QString>(value);
    return text.isNull() ? QString("") : text; // a null text would arrive as NULL
}

Value fromCell(const QVariant& cell, QMetaType columnType)
{
    switch (columnType.id()) {
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::QByteArray:
    case QMetaType::QTime:
        return trimmedRight(cell.toString());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Date(cell.toDate());
    case QMetaType::Bool:
        return cell.toBool();
    default:
        // A floating-point column may come with an exponent.
        return Decimal::parse(cell.toString())
            .value_or(Decimal::leading(QString::number(cell.toDouble(), 'f', 10)));
    }
}

std::optional<ServerRows> fetchAll(QSqlQuery& query)
{
    ServerRows result;
    const QSqlRecord shape = query.record();
    for (int place = 0; place < shape.count(); ++place) {
        result.columns << shape.fieldName(place).toLower();
        // A null cell converted by the column's type gives that column's empty value, for a caller
        // that finds no row.
        result.blanks.push_back(fromCell({}, shape.field(place).metaType()));
    }
    while (query.isSelect() && query.next()) {
        std::vector<Value>& row = result.rows.emplace_back();
        for (int place = 0; place < shape.count(); ++place)
            row.push_back(fromCell(query.value(place), shape.field(place).metaType()));
    }
    // next() returns false at the end and on an error alike. Checking the error keeps a partly
    // fetched result from passing as a whole one.
    return query.lastError().isValid() ? std::nullopt : std::optional(result);
}

} // namespace

// The random name keeps sessions apart: Qt replaces a connection when another is added under its
// name.
OdbcSession::OdbcSession() : m_database(QSqlDatabase::addDatabase("QODBC", tempfile())) {}

OdbcSession::~OdbcSession()
{
    if (m_isManual)
        m_database.rollback();
    const QString name = m_database.connectionName();
    // Qt wants no handle left on a connection when it is removed, so the member is emptied first,
    // and the name is read before that.
    m_database = {};
    QSqlDatabase::removeDatabase(name);
}

bool OdbcSession::open(const QString& connectionString)
{
    // Has numbers fetched as text, so that they do not lose digits in a double.
    m_database.setNumericalPrecisionPolicy(QSql::HighPrecision);
    m_database.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=15");
    m_database.setDatabaseName(connectionString);
    const bool opened = m_database.open();
    m_database.setDatabaseName({}); // it holds the password
    return opened;
}

std::optional<ServerRows> OdbcSession::run(const QString& statement, const std::vector<Value>& parameters)
{
    if (!m_database.isOpen())
        return std::nullopt;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return std::nullopt;
    for (const Value& parameter : parameters)
        query.addBindValue(toParameter(parameter));
    return query.exec() ? fetchAll(query) : std::nullopt;
}

bool OdbcSession::setManual(bool manual)
{
    // Switching the mode alone would not notice that the server has gone.
    if (!run("SELECT 1", {}))
        return false;
    // When the mode is already the one asked for, the call only tests the connection and clears
    // the mark of lost work.
    if (manual != m_isManual && !(manual ? m_database.transaction() : m_database.commit()))
        return false;
    m_isManual = manual;
    m_isWorkLost = false;
    return true;
}

bool OdbcSession::commit()
{
    // There is nothing to commit in the automatic mode; the answer tells whether the server still
    // responds.
    if (!m_isManual)
        return run("SELECT 1", {}).has_value();
    // Qt leaves the manual mode with each commit.
    m_isWorkLost = m_isWorkLost || !m_database.commit() || !m_database.transaction();
    // After a refused commit, each further call returns false without asking the server, until
    // setManual or rollback clears the mark.
    return !m_isWorkLost;
}

bool OdbcSession::rollback()
{
    if (!m_isManual)
        return true;
    // Qt goes back to the automatic mode with it.
    const bool done = m_database.rollback();
    // The mode is left even when the server refused, so the destructor does not roll back again.
    m_isManual = false;
    m_isWorkLost = false;
    return done;
}

} // namespace workshop

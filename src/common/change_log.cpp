#include "common/change_log.h"

#include "common/files.h"
#include "common/installation.h"
#include "common/options/general.h"
#include "common/server/server.h"

#include <QDeadlineTimer>
#include <QFile>

namespace workshop {
namespace {

constexpr int patienceMs = 2000;

struct ButtonWord {
    const char* button;
    const char* chinese;
    const char* english;
};

constexpr ButtonWord buttonWords[] = {
    {"NEWBTN", "新增", "New"},    {"SEABTN", "查詢", "Inquiry"},     {"EDITBTN", "修改", "Modify"},
    {"DELBTN", "刪除", "Delete"}, {"SAVEBTN", "存檔", "Save"},       {"ABORTBTN", "放棄", "Abort"},
    {"PRNBTN", "列印", "Print"},  {"SHOWBTN", "調整", "Adjustment"},
};

QString commandWord(const Installation& installation, const QString& cmdname)
{
    const QString button = cmdname.trimmed().toUpper();
    for (const ButtonWord& word : buttonWords)
        if (button == word.button)
            return installation.wording(word.chinese, word.english);
    return cmdname;
}

/// Another workstation holds the log for far longer than a row takes.
struct LogInUse : StoreError {
    LogInUse() : StoreError(File, "異動記錄檔使用中") {}
};

bool isFull(const Reader& log)
{
    return log.count(from(sysvxlog)) > ChangeLog::rowsKept;
}

/// All but the memo.
Columns plainColumns()
{
    Columns columns = sysvxlog.columns();
    std::erase_if(columns, [](const Column& column) { return &column == &sysvxlog.rem; });
    return columns;
}

QByteArray csvLine(const std::function<QString(const Column&)>& cell)
{
    QStringList cells;
    for (const Column& column : plainColumns())
        cells << cell(column);
    return cells.join(',').toUtf8() + "\r\n";
}

QByteArray toCsv(const Reader& log)
{
    // Without the byte order mark, spreadsheet programs take the file for Big5.
    QByteArray csv = "\xEF\xBB\xBF" + csvLine(&Column::name);
    log.forEach(from(sysvxlog), [&](const Row& row) {
        csv += csvLine([&](const Column& column) -> QString {
            return '"' + toText(row.value(column)).replace('"', "\"\"") + '"';
        });
    });
    return csv;
}

} // namespace

Store& ChangeLog::Crtvxlog()
{
    const QString path = m_installation.path("sysvxlog.db");
    if (!m_store || !QFile::exists(path))
        m_store = std::make_unique<Store>(path);
    m_store->onWait([patience = QDeadlineTimer(patienceMs)] {
        if (patience.hasExpired())
            throw LogInUse();
    });
    if (!m_store->hasTable(sysvxlog)) {
        Transaction tx(*m_store);
        if (!m_store->hasTable(sysvxlog)) // another workstation may have been quicker
            tx.create(sysvxlog);
        tx.commit();
    }
    return *m_store;
}

Row ChangeLog::rowFor(const LogEntry& entry) const
{
    const Platform& platform = m_installation.platform;
    const QDateTime now = platform.now();
    Row row(sysvxlog);
    row.set(sysvxlog.datadate, Date(now.date()))
        .set(sysvxlog.sysname, entry.sysname)
        .set(sysvxlog.tradeno, entry.tradeno)
        .set(sysvxlog.starttime, now.time().toString("HH:mm:ss"))
        .set(sysvxlog.cmdname, commandWord(m_installation, entry.cmdname))
        .set(sysvxlog.hostid, platform.hostName())
        .set(sysvxlog.osuser, platform.userName())
        .set(sysvxlog.dbuser, m_installation.user.id)
        .set(sysvxlog.okmark, entry.okmark)
        .set(sysvxlog.rem, entry.rem)
        .set(sysvxlog.transnote,
             m_installation.today.toDigits() + '/' + entry.note + m_installation._xsysrunid);
    return row;
}

void ChangeLog::insertlog(const LogEntry& entry)
{
    if (!m_installation.settings[option::logWritten])
        return;
    if (entry.onServer)
        insertOnServer(rowFor(entry), entry.tableSuffix);
    else
        insertLocally({rowFor(entry)});
}

void ChangeLog::insertlogWhereKept(LogEntry entry)
{
    entry.onServer = m_installation.settings._xPrgver.trimmed() == "SQL";
    insertlog(entry);
}

void ChangeLog::screenOpened(const QString& caption)
{
    if (m_installation.settings[option::logOn])
        insertlogWhereKept({.sysname = caption,
                            .tradeno = m_installation.wording("進入處理", "Enter ther form"),
                            .cmdname = "Form1"});
}

void ChangeLog::holdBack()
{
    if (!m_heldBack)
        m_heldBack.emplace();
}

void ChangeLog::release()
{
    if (!m_heldBack)
        return;
    const std::vector<Row> rows = std::move(*m_heldBack);
    m_heldBack.reset();
    if (!rows.empty())
        insertLocally(rows);
}

void ChangeLog::insertLocally(const std::vector<Row>& rows)
{
    if (m_heldBack) {
        m_heldBack->insert(m_heldBack->end(), rows.begin(), rows.end());
        return;
    }
    try {
        Transaction tx(Crtvxlog());
        for (const Row& row : rows)
            tx.insert(row);
        tx.commit();
    } catch (const StoreError& error) {
        m_store.reset(); // the file may have been replaced
        m_installation.msgbox("C異動記錄無法寫入: " + error.message());
    }
}

void ChangeLog::insertOnServer(const Row& row, const QString& tableSuffix)
{
    const QString suffix =
        (isBlank(tableSuffix) ? m_installation.settings._xLog_Head : tableSuffix).trimmed();
    const QString table = suffix.isEmpty() ? "sysvxlog" : "sysvxlog_" + suffix;
    QStringList names;
    std::vector<Value> values;
    for (const Column& column : plainColumns()) {
        names << column.name();
        values.push_back(&column == &sysvxlog.datadate ? row[sysvxlog.datadate].toDigits()
                                                       : row.value(column));
    }
    const QString statement = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(table, names.join(", "), QStringList(names.size(), "?").join(", "));
    if (!isPlainName(table) || !m_installation.server().sqlrun(statement, values))
        m_installation.msgbox(
            m_installation.wording("WLOG通道無法建立", "WLog connection can not be established"));
}

QString ChangeLog::freeArchivePath() const
{
    const QString stem = m_installation.path("upd") + "/vxlog" + m_installation.today.toDigits() + '_' +
                         m_installation.platform.now().time().toString("HH");
    QString path = stem + ".csv";
    for (int number = 2; QFile::exists(path); ++number)
        path = stem + QString("_%1.csv").arg(number);
    return path;
}

bool ChangeLog::tryToArchive()
{
    try {
        Transaction tx(Crtvxlog());
        if (isFull(tx)) { // unless another workstation has just done it
            replaceFile(freeArchivePath(), toCsv(tx));
            tx.removeWhere(sysvxlog, {});
        }
        tx.commit();
        return true;
    } catch (const LogInUse&) {
        return false;
    }
}

void ChangeLog::archiveIfFull()
{
    if (!m_installation.settings[option::logOn] || !isFull(Crtvxlog()))
        return;
    m_installation.msgbox("C封存異動記錄檔中,請稍後.........");
    while (!tryToArchive())
        if (m_installation.confirms("Y異動記錄檔使用中無法封存,下次封存(是)或要等待(否)"))
            return;
}

} // namespace workshop

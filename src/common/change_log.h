// The change log: who did what, and when. It is a file of its own, so that its rows outlive a rollback.
#pragma once

#include "store/store.h"

namespace workshop {

class Installation;

struct ChangeLogTable : Table {
    using Table::Table;
    Day datadate{this, "datadate"};
    Text sysname{this, "sysname", 20};     // the screen's caption
    Code tradeno{this, "tradeno", 20};     // the key of the record, or a word on what happened
    Code starttime{this, "starttime", 15}; // 13:05:09
    Text cmdname{this, "cmdname", 15};     // the button
    Text hostid{this, "hostid", 20};
    Text osuser{this, "osuser", 20};
    Text dbuser{this, "dbuser", 20}; // who is logged in
    Code okmark{this, "okmark", 15}; // START, then COMMIT, REVERT or ABORT
    Memo rem{this, "rem"};
    Text transnote{this, "transnote", 20}; // working date, "/", the caller's note and the run id
};
inline const ChangeLogTable sysvxlog{"sysvxlog"};

struct LogEntry {
    QString sysname;
    QString tradeno;
    QString cmdname; ///< the standard buttons ("savebtn") are stored as words ("存檔")
    QString okmark;
    QString note;
    QString rem;
    /// Into the database server's table, which has no `rem`, in place of the local one.
    bool onServer = false;
    QString tableSuffix; ///< of that table; blank: `_xLog_Head`
};

class ChangeLog {
public:
    static constexpr int rowsKept = 10000;

    explicit ChangeLog(Installation& installation) : m_installation(installation) {}

    /// Appends a row, unless the log is off. A log that cannot be written says so in a passing note and does
    /// not hold up the work.
    void insertlog(const LogEntry& entry);
    /// The same, into the database server's log when the installation works on one.
    void insertlogWhereKept(LogEntry entry);
    /// The row for a screen that opens.
    void screenOpened(const QString& caption);
    /// For the start: moves a log of more than `rowsKept` rows into a file in `upd`. While another
    /// workstation holds the log, the person may put that off. Throws Error when it fails, and the rows stay.
    void archiveIfFull();
    /// From here until release(), rows are kept back and then written in one go: the start shows the desktop
    /// before it waits for the file.
    void holdBack();
    void release();
    /// Opens the file, and makes it and its table when they are missing. What is done with it next
    /// waits two seconds at most for another workstation, so the log never holds up the work for longer.
    Store& Crtvxlog();
    /// Every row, oldest first, with those kept back.
    RowSet rows()
    {
        release();
        return Crtvxlog().rows(from(sysvxlog));
    }

private:
    Row rowFor(const LogEntry& entry) const;
    void insertLocally(const std::vector<Row>& rows);
    void insertOnServer(const Row& row, const QString& tableSuffix);
    /// False when another workstation keeps the file for too long.
    bool tryToArchive();
    QString freeArchivePath() const;

    Installation& m_installation;
    std::unique_ptr<Store> m_store;
    std::optional<std::vector<Row>> m_heldBack;
};

} // namespace workshop

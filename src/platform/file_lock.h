// Locks that the operating system keeps in a file, and gives up when their process ends in any way.
#pragma once

#include <QString>

namespace workshop {

/// One opening of a lock file. Its locks, each on one numbered place, last until it is destroyed. Two of
/// these keep each other out even within one process. Whatever else goes wrong throws Error.
class FileLock {
public:
    enum Mode { Shared, Exclusive };

    /// Makes the file when there is none. It stays empty.
    explicit FileLock(const QString& path);
    FileLock(const FileLock&) = delete;
    ~FileLock();

    /// Does not wait: false when somebody else's lock is in the way.
    bool tryLock(qint64 place, Mode mode);
    bool isHeldByOthers(qint64 place) const;

private:
    [[noreturn]] void fail() const;

    QString m_path;
    int m_descriptor;
};

} // namespace workshop

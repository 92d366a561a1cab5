/*
 * Keeps shared or exclusive locks on single bytes of a file, using Linux locks that belong to the
 * opening and not to the process. Both queries work on the constructor's descriptor, and fail()
 * reads errno, so it must directly follow the failing call.
 */
#include "platform/file_lock.h"

#include "core/error.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace workshop {
namespace {

// The byte need not exist, so the file can stay empty.
struct flock oneByte(qint64 place, short type)
{
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = place, .l_len = 1};
}

} // namespace

// Closed on exec, or a viewer that the program starts would keep the locks alive.
FileLock::FileLock(const QString& path)
    : m_path(path),
      m_descriptor(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
    if (m_descriptor < 0)
        fail();
}

FileLock::~FileLock()
{
    close(m_descriptor);
}

bool FileLock::tryLock(qint64 place, Mode mode)
{
    auto lock = oneByte(place, mode == Shared ? F_RDLCK : F_WRLCK);
    if (fcntl(m_descriptor, F_OFD_SETLK, &lock) == 0)
        return true;
    if (errno != EAGAIN && errno != EACCES)
        fail();
    return false;
}

bool FileLock::isHeldByOthers(qint64 place) const
{
    // Asks about an exclusive lock, since a shared one would not notice other shared holders.
    auto lock = oneByte(place, F_WRLCK);
    if (fcntl(m_descriptor, F_OFD_GETLK, &lock) != 0)
        fail();
    return lock.l_type != F_UNLCK;
}

void FileLock::fail() const
{
    const QString cause = qt_error_string(errno);
    throw Error(QString("無法使用鎖定檔 %1:%2").arg(m_path, cause));
}

} // namespace workshop

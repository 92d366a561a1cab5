// "Somebody has this table open": what keeps work on a whole table apart from the screens that show it.
// Reading and writing need none of this; transactions keep those apart.
#pragma once

#include "platform/file_lock.h"

#include <memory>
#include <optional>

namespace workshop {

class Installation;
class Table;

/// The table counts as open until this is destroyed or the program ends, by a crash too.
class [[nodiscard]] TableUse {
public:
    /// Nothing while another use, of this workstation or another, is in the way.
    static std::optional<TableUse> tryOpen(const Installation& installation, const Table& table,
                                           FileLock::Mode mode);

private:
    explicit TableUse(std::unique_ptr<FileLock> lock) : m_lock(std::move(lock)) {}

    std::unique_ptr<FileLock> m_lock;
};

/// Opens the table shared. Throws Refusal while somebody has it for sole use.
TableUse openfile(const Installation& installation, const Table& table);

/// Opens the table for sole use, repeating a stop box for as long as another workstation has it open.
/// Throws Refusal when this workstation has: nobody could close that window from under the box.
TableUse openonly(const Installation& installation, const Table& table);

} // namespace workshop

// Sole use of the whole installation, for work on all of its data at once: a backup, a restore, the
// maintenance. While one run holds it, no other run starts or opens a screen, and none may hold a table open.
#pragma once

#include "common/table_use.h"

#include <vector>

namespace workshop {

class SoleUse {
public:
    /// Throws Refusal while another run holds sole use, or names the first table that somebody has open.
    static SoleUse take(const Installation& installation);
    SoleUse(SoleUse&&) = default;

private:
    SoleUse(std::unique_ptr<FileLock> lock, std::vector<TableUse> tables)
        : m_lock(std::move(lock)), m_tables(std::move(tables))
    {
    }

    std::unique_ptr<FileLock> m_lock;
    std::vector<TableUse> m_tables;
};

/// Whether any run, this one included, holds sole use now.
bool isInSoleUse(const Installation& installation);
/// Throws Refusal "W檔案使用中..." while sole use is held: no new work starts meanwhile.
void refuseInSoleUse(const Installation& installation);
/// For a start: tells the person and waits for as long as another run holds sole use.
void awaitSoleUse(const Installation& installation);

} // namespace workshop

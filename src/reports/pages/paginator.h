// Lays a report out on pages.
#pragma once

#include "reports/layout/layout.h"
#include "reports/pages/pages.h"
#include "reports/report.h"

#include <memory>

namespace workshop {

class Installation;

/// Lays a report out a little at a time, so that its first pages can be shown while the rest are still to
/// come. The pages of a document get their page numbers once its last page is known; until then a page's
/// `pages` stands open, and prints as "…". The report (and a layout handed over) must outlive it.
class Pagination {
public:
    /// With the layout that the report names. Throws LayoutError.
    Pagination(const Installation& installation, const Report& report);
    Pagination(const Installation& installation, const Report& report, const Layout& layout);
    ~Pagination();
    Pagination(const Pagination&) = delete;
    Pagination& operator=(const Pagination&) = delete;

    /// Lays out one row, or one line of labels, or starts or ends a document or a group. False once the last
    /// page is laid out. Throws LayoutError, and Cancelled when `advance` says so.
    bool step(const Advance& advance = {});
    /// Lays out whatever is left.
    void finish(const Advance& advance = {});
    bool isFinished() const;

    /// The pages that nothing more goes on, counted from the start.
    int settledPages() const;
    /// The settled pages whose page count is known: those of the documents that have ended.
    int finalPages() const;
    /// A settled page (from 0), with its heading and footer.
    Page page(int index);
    /// The title, paper and columns, without pages.
    const Printout& heading() const;
    /// Every page, once the rest is laid out.
    Printout take();

private:
    struct Work;
    std::unique_ptr<Work> m_work;
};

/// With the layout that the report names. A report without rows has one page, unless it is a sheet of labels.
/// Throws LayoutError and Cancelled.
Printout paginate(const Installation& installation, const Report& report, const Advance& advance = {});
/// With a layout in memory.
Printout paginate(const Installation& installation, const Report& report, const Layout& layout,
                  const Advance& advance = {});

} // namespace workshop

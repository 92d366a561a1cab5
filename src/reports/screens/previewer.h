// The window that shows a report's pages, prints them and converts them to files.
#pragma once

#include "framework/screen.h"
#include "reports/output/conversions.h"

#include <QTimer>

namespace workshop {

class PageView;
class Pagination;

/// Its buttons follow the rights of the Opening, which are those of a report screen.
class vxpreview : public Screen {
public:
    enum Tools { ViewAndPrint, Everything };

    vxpreview(const Opening& opening, Printout printout, Tools tools);
    /// Shows the first page as soon as it is laid out, and lays out the others while the person looks, a
    /// little at a time between the person's keys. What needs every page lays out the rest first.
    vxpreview(const Opening& opening, std::unique_ptr<Pagination> pagination, Tools tools);
    ~vxpreview() override;
    /// `frmpreviewer`: shows the page file that the Opening's value names, if it names one.
    explicit vxpreview(const Opening& opening);

    const PageView& view() const { return *m_view; }
    /// Whether pages are still to come.
    bool isLayingOut() const;

private:
    void started() override;
    /// The toolbar.
    std::vector<std::vector<Button>> tbrpreviewer(Tools tools);
    std::vector<Button> conversionButtons();
    Element positionLine();
    void cmdPrint();
    void cmdOpen();
    void cmdExport(FileKind kind);
    void showFile(const QString& path);
    void find();
    void composeMail();
    void layOutMore();
    /// Hands the view the pages laid out since, and those whose page count has become known.
    void deliver();
    /// False when the person cancelled it.
    bool layOutTheRest();
    void stopLayingOut();
    /// Lays out until the page (from 1) is there, or there are no more.
    void reach(int page);
    /// Shows what the layout got to. A layout that fails says so and closes the preview: false.
    bool guarded(const std::function<void()>& layOut);

    PageView* m_view;
    std::unique_ptr<Pagination> m_pending;
    QTimer m_slices;
    int m_finalShown = 0;
    Control* m_viewControl;
    int m_page = 0;
    int m_zoom = 0;
    QString m_sought;
};

} // namespace workshop

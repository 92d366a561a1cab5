// The window that shows a report's pages, prints them and converts them to files.
#pragma once

#include "framework/screen.h"
#include "reports/output/conversions.h"

namespace workshop {

class PageView;

/// Its buttons follow the rights of the Opening, which are those of a report screen.
class vxpreview : public Screen {
public:
    enum Tools { ViewAndPrint, Everything };

    vxpreview(const Opening& opening, Printout printout, Tools tools);
    /// `frmpreviewer`: shows the page file that the Opening's value names, if it names one.
    explicit vxpreview(const Opening& opening);

    const PageView& view() const { return *m_view; }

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

    PageView* m_view;
    Control* m_viewControl;
    int m_page = 0;
    int m_zoom = 0;
    QString m_sought;
};

} // namespace workshop

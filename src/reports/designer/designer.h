// The layout designer: an outline, the pages as they will print, and the form of the selected part.
#pragma once

#include "reports/adjust/editing_screen.h"
#include "reports/designer/field_glossary.h"
#include "reports/designer/placeholder_report.h"
#include "reports/designer/property_panel.h"

namespace workshop {

class DesignView;
class Outline;

class LayoutDesigner : public EditingScreen {
public:
    /// The Opening's value names the layout; one that does not exist starts empty. The rows are those of an
    /// open report screen that prints it, or else of the screen `printedBy`, or else made up.
    explicit LayoutDesigner(const Opening& opening, const QString& printedBy = {});

private:
    bool isChanged() const override { return m_draft.layout() != m_saved; }
    void save() override;
    void started() override;
    void refreshed() override;

    std::vector<std::vector<Button>> buttons();
    std::vector<Button> itemButtons();
    bool sharedKey(const QKeyEvent& event);
    void addField();
    void addItem(Layout::Item::Kind kind);
    void addChart();
    void restoreShipped();
    std::optional<QString> pickName();
    std::optional<QString> pickPicture();
    void showPages();
    QString status() const;
    const Report& report() const { return m_real ? *m_real : m_placeholder.report(); }

    const QString m_file;
    Layout m_saved;
    LayoutDraft m_draft;
    const FieldGlossary m_glossary;
    const PlaceholderReport m_placeholder;
    const std::optional<Report> m_real;
    PropertyPanel m_panel;
    DesignView* m_view;
    Outline* m_outline;
    QLabel* m_status = new QLabel;

    // What the pages show.
    std::optional<Layout> m_shown;
    LayoutPart m_shownPart;
    QString m_mistake;
};

} // namespace workshop

// The designer's list of a layout's sections and of the parts in each.
#pragma once

#include "framework/control.h"
#include "reports/designer/field_glossary.h"
#include "reports/designer/layout_draft.h"

class QListWidget;

namespace workshop {

class Screen;

/// What a section is called, and a line on what it prints.
QString titleOf(Section section);
QString purposeOf(Section section);
QStringList itemKindNames();

class Outline : public Control {
public:
    using Keys = std::function<bool(const QKeyEvent&)>;

    /// `keys` are those that the outline shares with the page.
    Outline(Screen& screen, LayoutDraft& draft, const FieldGlossary& glossary, Keys keys);

    /// The part so many lines below the selected one, going round at the ends.
    LayoutPart partAfter(int lines) const;

    QWidget* widget() const override;
    bool canEnter() const override { return true; }
    void refresh() override;
    QString hint() const override;
    bool keyPressed(const QKeyEvent& event) override;
    bool wantsKey(const QKeyEvent& event) override;

private:
    LayoutDraft& m_draft;
    const FieldGlossary& m_glossary;
    Keys m_keys;
    QListWidget* m_list;
    std::vector<LayoutPart> m_parts;
};

} // namespace workshop

// A layout while it is being designed: the selected part, the changes that can be made to it, and their
// undoing.
#pragma once

#include "reports/layout/layout_part.h"

#include <QRectF>
#include <functional>

namespace workshop {

class LayoutDraft {
public:
    explicit LayoutDraft(Layout layout) : m_now{std::move(layout), {}} {}

    const Layout& layout() const { return m_now.layout; }
    LayoutPart selected() const { return m_now.selected; }
    void select(LayoutPart part);
    /// The selected column or placed item; null when something else is selected.
    const Layout::Column* column() const;
    const Layout::Item* item() const;

    /// Changes that follow one another under the same `step`, such as the keystrokes in a box or the moves of
    /// a drag, are undone together.
    void change(const std::function<void(Layout&)>& how, const QString& step = {});
    void endStep() { m_step.clear(); }
    void replace(const Layout& layout);
    bool canUndo() const { return !m_past.empty(); }
    bool canRedo() const { return !m_future.empty(); }
    void undo() { travel(m_past, m_future); }
    void redo() { travel(m_future, m_past); }

    // What is added goes behind the selected part, or to the end of its section, and is then selected.
    /// A column, group, value or text that prints the field.
    void addField(const QString& name, const QString& caption);
    /// To the selected band, or else to the one where such a layout most likely wants it.
    void addItem(Layout::Item::Kind kind, const QString& text = {});
    /// A bar chart of one series over the categories.
    void addChart(const QString& category, const QString& series, const QString& name);
    void duplicate();
    void remove();

    bool canMoveBy(int places) const;
    /// Within its list.
    void moveBy(int places, const QString& step = {});
    /// Of the selected item, from the band's corner. It is kept on the paper.
    void place(QRectF box, const QString& step);

private:
    struct State {
        Layout layout;
        LayoutPart selected;
    };

    void travel(std::vector<State>& from, std::vector<State>& to);
    /// `fill` is given the new element of the section's list.
    template <class Fill>
    void insert(Section section, Fill fill);
    Section homeOf(bool isField) const;

    State m_now;
    std::vector<State> m_past, m_future;
    QString m_step;
};

} // namespace workshop

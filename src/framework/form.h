// A form lists its fields, and layouts place them:
//     Group{"車輛", Across{key(car.carno, "車牌號碼"), field(car.inmile, "里程")}, field(car.rem, "備註")}
#pragma once

#include "framework/control.h"
#include "framework/input.h"

namespace workshop {

class Screen;

/// A field, a button, a grid, any widget, or an arrangement of these.
class Element {
public:
    /// What an element becomes on the screen.
    struct Built {
        QWidget* label = nullptr;
        QWidget* widget = nullptr;
        bool growsAcross = false;
        bool growsDown = false;
        int span = 1;
    };
    using Builder = std::function<Built(Screen&)>;

    Element(const Input& input);
    Element(const Button& button);
    /// A grid, or a control of the screen's own that was made with Screen::make().
    Element(Control& control);
    /// Something to look at; it takes no focus.
    Element(QWidget* widget);
    explicit Element(Builder builder) : m_builder(std::move(builder)) {}

    /// Its share of the spare room beside or above its neighbours; 0 keeps it as small as it can be.
    Element stretch(int share) const;

    Built build(Screen& screen) const { return m_builder(screen); }
    /// The elements of an Across, which a Group lines up in its columns.
    const std::vector<Element>& cells() const { return m_cells; }
    std::optional<int> share() const { return m_share; }

protected:
    std::vector<Element> m_cells;

private:
    Builder m_builder;
    std::optional<int> m_share;
};

using Elements = std::vector<Element>;

/// Side by side.
struct Across : Element {
    Across(std::initializer_list<Element> cells) : Across(Elements(cells)) {}
    explicit Across(Elements cells);
};

/// One above the other.
struct Stack : Element {
    Stack(std::initializer_list<Element> rows) : Stack(Elements(rows)) {}
    explicit Stack(Elements rows);
};

/// A card with a title (which may be empty). Its rows are fields or Acrosses of fields, with their labels
/// lined up; the last field of a short row takes the rest of it.
struct Group : Element {
    Group(const QString& title, Elements rows);
    template <std::convertible_to<Element>... Rows>
    Group(const QString& title, Rows&&... rows) : Group(title, Elements{Element(std::forward<Rows>(rows))...})
    {
    }
};

/// `stdpage`: tabs. Enter and Tab walk through the pages in turn.
struct Pages : Element {
    struct Page {
        QString title;
        Element content;
    };
    Pages(std::initializer_list<Page> pages) : Pages(std::vector(pages)) {}
    explicit Pages(std::vector<Page> pages);
};

/// Buttons one above the other, with their captions lined up; a gap() among them pushes the rest down.
Element buttonColumn(const Elements& buttons);
/// `slabel`: a line of explanation.
Element note(const QString& text);
/// Empty room that pushes its neighbours apart; in a Group, an empty cell.
Element gap();

} // namespace workshop

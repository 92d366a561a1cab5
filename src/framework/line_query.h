// The family of line queries: the lines of every document of one kind within a period and a range of parts,
// of one party or of all, newest first. A member is data: its columns, the boxes of its party and its query.
// The window only shows; it hands nothing back.
#pragma once

#include "framework/list_grid.h"
#include "framework/range.h"
#include "framework/screen.h"

namespace workshop {

/// `Party` holds what the boxes of the party are bound to.
template <class Party>
struct LineQuery {
    const char* name;
    const char* caption;
    /// The lines' columns. `close` ends the window, for a column whose double-click does that.
    std::function<Inputs(const std::function<void()>& close)> columns;
    /// The documents' date, whose first and last open the period; the parts' code.
    const Day& dates;
    const Code& parts;
    QString datesCaption;
    QString partsCaption;
    /// The party as the window opens: the opening's value may name one.
    std::function<Party(const QString& value)> start;
    /// The boxes of the party, on the window's own; `window` opens the searches and says no.
    std::function<Elements(Party& party, Screen& window)> boxes;
    /// The lines of the party that pass `within`, newest first.
    std::function<Query(const Party& party, const Condition& within)> lines;
    /// The lines' date and part, which the ranges cover.
    const Column& lineDate;
    const Column& linePart;
    QSize size = {1200, 620};

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

template <class Party>
class LineQueryWindow : public Screen {
public:
    LineQueryWindow(const Opening& opening, const LineQuery<Party>& declared)
        : Screen(opening, declared.caption, Mode::Edit), m_declared(declared),
          m_dates(Range<Date>::of(store(), declared.dates)),
          m_parts(Range<QString>::of(store(), declared.parts)), m_party(declared.start(opening.value)),
          m_list(make<ListGrid>(declared.columns([this] { dismiss(); })))
    {
        m_list.focusKey = Qt::Key_F6;
        setPreferredSize(declared.size.width(), declared.size.height());
        setBand("line-query");
        setForm(Stack{criteria(), m_list});
        setFooter(moves(), {button("結束", [this] { dismiss(); }).icon("close").key('C').unchecked()});
    }

private:
    Element criteria()
    {
        const Code& parts = m_declared.parts;
        Elements party = m_declared.boxes(m_party, *this);
        party.push_back(
            button("查詢", [this] { search(); }).icon("search").key('R').functionKey(Qt::Key_F3).primary());
        return Group{"",
                     Across{range(m_dates, m_declared.datesCaption),
                            range(m_parts, m_declared.partsCaption,
                                  [&parts](Input& box) {
                                      box.like(parts).lookup("seekgood", parts).bare().chars(14);
                                  })},
                     Across(std::move(party))};
    }

    std::vector<Button> moves()
    {
        const auto by = [this](const char* caption, int rows, int pages) {
            return button(caption, [=, this] {
                m_list.goTo(m_list.currentRow() + rows + pages * m_list.rowsPerPage());
                focus(m_list);
            });
        };
        return {button("最前", [this] { m_list.goTo(0); }).icon("first").key('I'),
                by("上頁", 0, -1).icon("chevron-up").key('U'),
                by("上筆", -1, 0).icon("previous").key('J'),
                by("下筆", 1, 0).icon("next").key('K'),
                by("下頁", 0, 1).icon("chevron-down").key('N'),
                button("最後", [this] { m_list.goToLast(); }).icon("last").key('L')};
    }

    void search()
    {
        m_list.show(m_declared.lines(m_party, m_dates.covers(m_declared.lineDate) &&
                                                  m_parts.covers(m_declared.linePart)));
        if (m_list.rowCount() == 0)
            throw Refusal("S查無資料");
        focus(m_list);
    }

    const LineQuery<Party>& m_declared;
    Range<Date> m_dates;
    Range<QString> m_parts;
    Party m_party;
    ListGrid& m_list;
};

template <class Party>
std::unique_ptr<Screen> LineQuery<Party>::make(const Opening& opening) const
{
    return std::make_unique<LineQueryWindow<Party>>(opening, *this);
}

} // namespace workshop

// The family of pick lists: the seek windows that key fields open, and lists over rows that the caller found.
#pragma once

#include "framework/dialog.h"
#include "framework/list_grid.h"

namespace workshop {

/// The rows that a list shows when it is opened by name, given the typed value.
class ListSource {
public:
    ListSource(const View& view) : m_query([&view](const QString& typed) { return view.query(typed); }) {}
    ListSource(const Table& table) : m_query([&table](const QString&) { return from(table); }) {}
    template <std::invocable<const QString&> Function>
    ListSource(Function function) : m_query(std::move(function))
    {
    }
    Query operator()(const QString& typed) const { return m_query(typed); }

private:
    std::function<Query(const QString&)> m_query;
};

/// It hands back the first column of the chosen row; confirmed while empty, a blank.
struct PickList {
    const char* name;
    const char* caption;
    ListSource source;
    Inputs columns;
    /// A choice made in the second column hands back that column.
    bool secondColumnToo = false;
    /// The screen that the button "新 增" opens; what that hands back is the choice.
    const char* quickAdd = nullptr;

    std::unique_ptr<Screen> make(const Opening& opening) const;
    /// Opens the list over these rows.
    std::optional<QString> pick(Screen& opener, const Query& rows) const;
    /// The same, for the whole row; confirming an empty list is no choice.
    std::optional<Row> pickRow(Screen& opener, const Query& rows) const;
    std::optional<Row> pickRow(Screen& opener, RowSet rows) const;
    /// Like pick(), but takes a single row without asking, and opens nothing for no row.
    std::optional<QString> pickIfSeveral(Screen& opener, const Query& rows) const;
};

/// The window of a pick list, and the base of windows with more around their list.
class ListWindow : public Dialog {
public:
    ListWindow(const Opening& opening, const QString& caption, const Inputs& columns);

    ListGrid& list;

protected:
    void confirm() override;
    /// Hands back that column of the current row.
    void choose(int column);
};

} // namespace workshop

// The family of search windows: a few boxes, of which the first that is filled decides the search.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

/// A box on a column of the searched table, and how its text finds rows.
struct Criterion {
    Input box;
    std::function<Query(const QString& typed)> find;
    /// The first row found is the answer, however many there are.
    bool takesFirst = false;
};

/// The first row whose column is exactly the text.
Criterion firstWith(const Input& box);
/// Every such row, in the order of `order`.
Criterion allWith(const Input& box, const Column& order);
/// These two list in the order of the box's column.
Criterion beginningWith(const Input& box);
Criterion containing(const Input& box);

/// It hands back the first column of `list` for the row found or chosen; nothing when there is none.
struct SearchWindow {
    const char* name;
    const char* caption;
    std::vector<Criterion> criteria;
    const PickList& list;
    /// The list opens even for one row or none.
    bool alwaysLists = false;
    /// While one box holds text, the others are disabled.
    bool oneBoxAtATime = false;
    /// Another list for the last criterion.
    const PickList* lastList = nullptr;
    /// The message for a search that finds nothing.
    const char* nothingFound = nullptr;

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

} // namespace workshop

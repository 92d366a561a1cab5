// The JSON name of every member of a layout, listed once for both reading and writing.
#pragma once

#include "reports/layout/layout.h"

#include <tuple>

namespace workshop::layout_members {

// Pairs a member's JSON name with a pointer to it, so that a layout is walked by its lists and not
// by hand. Each MEMBERS line makes a membersOf overload for one struct, wordsOf turns enumerations
// into words, and forEachMember hands the pairs to a visitor. A member that is not listed is not
// visited.
template <class Owner, class Type>
struct Member {
    const char* name;
    Type Owner::*pointer;
};
// Deduces both types from the pointer, so that MEMBER need not spell out either of them.
template <class Owner, class Type>
Member(const char*, Type Owner::*) -> Member<Owner, Type>;

// The JSON name is the member's C++ name itself, so renaming a member renames it in the JSON too.
// `Owner` is the alias that MEMBERS sets up, so this works only inside it.
#define MEMBER(name) Member(#name, &Owner::name)
// The argument only selects the overload by its type. A tuple is needed because pointers to
// members of different types differ in type themselves.
#define MEMBERS(Type, ...)                                                                                   \
    inline auto membersOf(const Type&)                                                                       \
    {                                                                                                        \
        using Owner = Type;                                                                                  \
        return std::tuple{__VA_ARGS__};                                                                      \
    }

MEMBERS(Layout::Paper, MEMBER(size), MEMBER(landscape), MEMBER(left), MEMBER(top), MEMBER(right),
        MEMBER(bottom))
MEMBERS(Layout::Column, MEMBER(title), MEMBER(field), MEMBER(width), MEMBER(format), MEMBER(align),
        MEMBER(fit), MEMBER(sum), MEMBER(total), MEMBER(once), MEMBER(blankZero), MEMBER(when))
MEMBERS(Layout::Group, MEMBER(by), MEMBER(heading), MEMBER(subtotal), MEMBER(newPage))
MEMBERS(Layout::Entry, MEMBER(label), MEMBER(text), MEMBER(span), MEMBER(strong), MEMBER(when))
MEMBERS(Layout::Item, MEMBER(kind), MEMBER(x), MEMBER(y), MEMBER(width), MEMBER(height), MEMBER(text),
        MEMBER(size), MEMBER(bold), MEMBER(muted), MEMBER(align), MEMBER(grow), MEMBER(symbology),
        MEMBER(category), MEMBER(series), MEMBER(legend), MEMBER(limit), MEMBER(when))
MEMBERS(Layout::Band, MEMBER(height), MEMBER(when), MEMBER(items))
MEMBERS(Layout::Labels, MEMBER(across), MEMBER(width), MEMBER(gapX), MEMBER(gapY))
MEMBERS(Layout, MEMBER(style), MEMBER(title), MEMBER(paper), MEMBER(font), MEMBER(size), MEMBER(criteria),
        MEMBER(each), MEMBER(header), MEMBER(headerAcross), MEMBER(columns), MEMBER(groups), MEMBER(boldWhen),
        MEMBER(totalLabel), MEMBER(linesPerPage), MEMBER(notes), MEMBER(totals), MEMBER(signatures),
        MEMBER(titleBand), MEMBER(pageHeader), MEMBER(detail), MEMBER(summary), MEMBER(pageFooter),
        MEMBER(labels), MEMBER(printer))

#undef MEMBERS
#undef MEMBER

// The words for each enumeration, in its order.
inline QStringList wordsOf(Layout::Style)
{
    // The words stand by position, so a value added to the enumeration needs its word at the same
    // place.
    return {"list", "document", "plain"};
}
inline QStringList wordsOf(Layout::Align)
{
    return {"auto", "left", "center", "right"};
}
inline QStringList wordsOf(Layout::Fit)
{
    return {"wrap", "shrink"};
}
inline QStringList wordsOf(Layout::Item::Kind)
{
    return {"text", "line", "box", "picture", "barcode", "chart"};
}

// Calls `visit` once per member, in the listed order. It gets a pointer to the member, not the
// value, and must accept every member type of the owner, as a generic lambda does.
template <class Owner, class Visit>
void forEachMember(const Owner& owner, Visit visit)
{
    std::apply([&](auto... members) { (visit(members.name, members.pointer), ...); }, membersOf(owner));
}

// Tells lists from single values by whether they can grow by an empty element. QString is ruled
// out by name, so that a text always counts as one value.
template <class T>
concept Sequence = requires(T list)
{
    list.emplace_back();
}
&&!std::same_as<T, QString>;

} // namespace workshop::layout_members

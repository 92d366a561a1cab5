// Names a part of a layout, so that the designer can tell what lies where on a page.
#pragma once

#include "reports/layout/layout.h"

namespace workshop {

/// From the top of the page down.
enum class Section {
    Paper,
    Heading,
    Criteria,
    PageHeader,
    Header,
    TitleBand,
    Groups,
    Columns,
    Detail,
    Notes,
    Totals,
    Summary,
    Signatures,
    PageFooter
};

struct LayoutPart {
    Section section = Section::Paper;
    /// In the section's list; -1 for the section itself.
    int index = -1;

    bool operator==(const LayoutPart&) const = default;
};

inline bool isList(Section section)
{
    return section != Section::Paper && section != Section::Heading;
}

inline bool isBand(Section section)
{
    return section == Section::PageHeader || section == Section::TitleBand || section == Section::Detail ||
           section == Section::Summary || section == Section::PageFooter;
}

// These take a Layout, constant or not.

auto& bandOf(auto& layout, Section band)
{
    return band == Section::PageHeader  ? layout.pageHeader
           : band == Section::TitleBand ? layout.titleBand
           : band == Section::Detail    ? layout.detail
           : band == Section::Summary   ? layout.summary
                                        : layout.pageFooter;
}

auto& entriesOf(auto& layout, Section section)
{
    return section == Section::Header  ? layout.header
           : section == Section::Notes ? layout.notes
                                       : layout.totals;
}

auto& textsOf(auto& layout, Section section)
{
    return section == Section::Criteria ? layout.criteria : layout.signatures;
}

/// Hands the section's list, whatever it is a list of, to `visit`.
void visitList(auto& layout, Section section, auto visit)
{
    if (isBand(section))
        visit(bandOf(layout, section).items);
    else if (section == Section::Columns)
        visit(layout.columns);
    else if (section == Section::Groups)
        visit(layout.groups);
    else if (section == Section::Criteria || section == Section::Signatures)
        visit(textsOf(layout, section));
    else if (isList(section))
        visit(entriesOf(layout, section));
}

inline int countIn(const Layout& layout, Section section)
{
    int count = 0;
    visitList(layout, section, [&](const auto& list) { count = static_cast<int>(list.size()); });
    return count;
}

/// The width that a band's items have to themselves.
inline double bandWidth(const Layout& layout, Section band)
{
    return band == Section::Detail && layout.labels.width > 0
               ? layout.labels.width
               : layout.paper.millimetres().width() - layout.paper.left - layout.paper.right;
}

} // namespace workshop

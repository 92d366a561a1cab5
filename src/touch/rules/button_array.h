// A set of touch buttons that shows a list one page at a time: menus, categories, goods entries, flavours,
// choice groups and their items are all such lists, each told by a descriptor.
#pragma once

#include "touch/rules/touch_source.h"

namespace workshop {

class Settings;

namespace touch {

/// A font text: a name, a comma, a size and a comma.
struct Font {
    QString name;
    std::optional<int> size;
};
/// Nothing without a comma or without a name.
std::optional<Font> fontOf(const QString& text);

/// How a filled button looks; colours are red + 256 × green + 65536 × blue, 0 for none.
struct ButtonStyle {
    int fore = 0;
    int back = 0;
    std::optional<Font> font;
};

/// The host's defaults of one kind of button.
struct StyleDefaults {
    int back = 0;
    QString fontText; ///< used when the row gives none
};

/// Which columns of a list's rows style its buttons.
struct StyleColumns {
    const Field<int>* fore = nullptr;
    const TextField* font = nullptr;
    const Field<int>* back = nullptr;
};

/// The look of a row's button; without style columns, or with styles switched off, the defaults.
ButtonStyle styleOf(const Row& row, const StyleColumns& columns, const StyleDefaults& defaults,
                    const Settings& settings);

/// The price caption of a goods or size button: empty for 0, else the currency, "$" and the price.
QString priceCaption(const Decimal& price, const Settings& settings, int priceDecimals);

/// A list that a button array shows.
struct ListDescriptor {
    Lookup rows;              ///< the table, the filter and the order
    const TextField* caption; ///< what a button shows
    StyleColumns style;
};

/// The state of a button array of `buttons` buttons; a page holds one row fewer.
class ButtonArray {
public:
    explicit ButtonArray(int buttons) : m_buttons(buttons) {}

    int buttons() const { return m_buttons; }
    int perPage() const { return m_buttons - 1; }
    int pages() const { return m_pages; }
    int page() const { return m_page; }
    /// The pager shows when there is more than one page.
    bool pagerShown() const { return m_pages > 1; }
    const RowSet* rows() const { return m_rows ? &*m_rows : nullptr; }

    /// Shows the first page of a list; throws ServerFailure. After a failure the array is empty.
    void show(TouchSource& source, const ListDescriptor& list);
    /// The page before, or the first again.
    void back(TouchSource& source);
    /// The page after, or the last again.
    void next(TouchSource& source);
    void clear();

private:
    void fetch(TouchSource& source);

    int m_buttons;
    int m_pages = 0;
    int m_page = 1;
    std::optional<ListDescriptor> m_list;
    std::optional<RowSet> m_rows;
};

} // namespace touch
} // namespace workshop

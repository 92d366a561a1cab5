/*
 * Works out the look and price text of buttons, and steps through a list by asking the source for
 * one page of rows at a time. show counts the rows and starts at page 1; back and next move within
 * the count taken then, and all three end in fetch. They drop the old rows first, so a request
 * that throws leaves no stale buttons behind.
 */
#include "touch/rules/button_array.h"

#include "common/settings.h"
#include "touch/rules/touch_options.h"

namespace workshop::touch {

std::optional<Font> fontOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype first = trimmed.indexOf(',');
    if (first < 0)
        return std::nullopt;
    Font font{trimmed.left(first).trimmed(), {}};
    if (font.name.isEmpty())
        return std::nullopt;
    // "Sans,12," gives size 12; without the second comma, or when the size is no positive integer,
    // the name stands alone.
    const qsizetype second = trimmed.indexOf(',', first + 1);
    if (second > first) {
        bool isNumber = false;
        const int size = trimmed.mid(first + 1, second - first - 1).trimmed().toInt(&isNumber);
        if (isNumber && size > 0)
            font.size = size;
    }
    return font;
}

ButtonStyle styleOf(const Row& row, const StyleColumns& columns, const StyleDefaults& defaults,
                    const Settings& settings)
{
    ButtonStyle style;
    QString fontText;
    if (columns.font && row.has(*columns.font)) {
        style.fore = columns.fore ? row[*columns.fore] : 0;
        fontText = row[*columns.font];
        style.back = columns.back ? row[*columns.back] : 0;
    }
    // With touchRowFores off, the row's font and back colour go too, not just its fore colour.
    if (!settings[option::touchRowFores] || !settings[option::touchRowFonts]) {
        style.fore = 0;
        fontText.clear();
    }
    if (!settings[option::touchRowFores] || !settings[option::touchRowBacks])
        style.back = 0;
    style.font = fontOf(isBlank(fontText) ? defaults.fontText : fontText);
    if (style.back == 0)
        style.back = defaults.back;
    return style;
}

QString priceCaption(const Decimal& price, const Settings& settings, int priceDecimals)
{
    if (price.isZero())
        return {};
    const QString currency =
        settings[option::ownCurrencyCaption] ? settings[option::currencyCaption].trimmed() : "NT";
    return currency + "$" + price.rounded(priceDecimals).toString(priceDecimals);
}

void ButtonArray::clear()
{
    m_rows.reset();
}

void ButtonArray::show(TouchSource& source, const ListDescriptor& list)
{
    clear();
    m_list = list;
    m_pages = 0;
    m_page = 1;
    const int count = source.count(list.rows);
    // Rounds up: 21 rows at 10 a page make 3 pages, and no rows make 0.
    m_pages = (count + perPage() - 1) / perPage();
    fetch(source);
}

void ButtonArray::back(TouchSource& source)
{
    clear();
    if (m_page > 1)
        --m_page;
    fetch(source);
}

void ButtonArray::next(TouchSource& source)
{
    clear();
    if (m_page < m_pages)
        ++m_page;
    fetch(source);
}

void ButtonArray::fetch(TouchSource& source)
{
    if (!m_list)
        return;
    Lookup page = m_list->rows;
    page.limit = perPage();
    // Pages count from 1, so page 3 at 10 a page skips 20 rows.
    page.offset = perPage() * (m_page - 1);
    m_rows = source.rows(page);
}

} // namespace workshop::touch

/*
 * Lays out one page of touch buttons in a grid with a pager row below, and fills them from the
 * rows the button array holds. The buttons are made once and reused: show() and turn() change the
 * array's rows, then redraw() brings captions, ticks, styles and visibility into line with them.
 * Touches and page turns run inside the caller's guard, while show() does not, so its caller has
 * to deal with a failed load.
 */
#include "touch/screens/button_strip.h"

#include "touch/screens/touch_dialogs.h"

#include <QColor>
#include <QGridLayout>
#include <QPushButton>

namespace workshop::touch {
namespace {

// The lowest byte is red, then green, then blue: 255 gives #ff0000 and 65280 gives #00ff00.
QString colourName(int packed)
{
    return QColor(packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff).name();
}

/// The touch button's look with a row's colours and font.
QString touchStyle(const ButtonStyle& style)
{
    QString look = "min-height: 58px; min-width: 84px;";
    look += style.font && style.font->size ? QString(" font-size: %1pt;").arg(*style.font->size)
                                           : " font-size: 18px;";
    if (style.font)
        look += QString(" font-family: \"%1\";").arg(style.font->name);
    // 0 stands for no colour of its own, so the rule is left out and the button keeps its
    // inherited colour.
    if (style.fore != 0)
        look += " color: " + colourName(style.fore) + ";";
    if (style.back != 0)
        look += " background: " + colourName(style.back) + ";";
    return "QPushButton { " + look + " } QPushButton:checked { background: #ffd27f; }";
}

} // namespace

ButtonStrip::ButtonStrip(TouchSource& source, int buttons, const QString& prefix, int columns,
                         const QStringList& pagerCaptions, Guard guard, std::function<void(int)> touched,
                         QWidget* parent)
    : QWidget(parent), m_source(source), m_array(buttons), m_guard(std::move(guard))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < m_array.perPage(); ++i) {
        QPushButton* button = touchButton(prefix + QString::number(i + 1), {}, this);
        button->hide();
        // The index handed on is the button's place on the page from 0, the same index that row()
        // and button() take.
        connect(button, &QPushButton::clicked, this, [this, touched, i] { m_guard([&] { touched(i); }); });
        grid->addWidget(button, i / columns, i % columns);
        m_buttons.push_back(button);
    }
    // Rounds up so that the pager gets a grid row to itself: 11 buttons in 4 columns fill rows 0
    // to 2, and (11 + 3) / 4 puts the pager in row 3.
    const int row = (m_array.perPage() + columns - 1) / columns;
    m_back = touchButton(prefix + "back", pagerCaptions.value(0), this);
    m_next = touchButton(prefix + "next", pagerCaptions.value(1), this);
    m_back->hide();
    m_next->hide();
    connect(m_back, &QPushButton::clicked, this, [this] { turn(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { turn(true); });
    grid->addWidget(m_back, row, 0);
    grid->addWidget(m_next, row, columns - 1);
}

void ButtonStrip::show(const ListDescriptor& list, Caption caption)
{
    m_caption = std::move(caption);
    m_list = list;
    // Emptying and drawing before the load keeps buttons of the former list from staying touchable
    // under the new caption if the load throws.
    m_array.clear();
    redraw();
    m_array.show(m_source, list);
    redraw();
}

void ButtonStrip::redraw()
{
    const RowSet* rows = m_array.rows();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        QPushButton* button = m_buttons[i];
        const bool shown = rows && int(i) < rows->size();
        button->setVisible(shown);
        button->setText(shown && m_caption ? m_caption((*rows)[int(i)]) : QString());
        // This has to come before setChecked(), which Qt ignores on a button that is not
        // checkable. A click also toggles a checkable button by itself, so the tick matches the
        // rows again only after a redraw.
        button->setCheckable(bool(m_ticked));
        button->setChecked(shown && m_ticked && m_ticked((*rows)[int(i)]));
        if (shown && m_settings && m_list && m_list->style.font)
            button->setStyleSheet(
                touchStyle(styleOf((*rows)[int(i)], m_list->style, m_defaults, *m_settings)));
    }
    m_back->setVisible(m_array.pagerShown());
    m_next->setVisible(m_array.pagerShown());
}

void ButtonStrip::turn(bool forward)
{
    m_guard([&] {
        forward ? m_array.next(m_source) : m_array.back(m_source);
        redraw();
    });
}

} // namespace workshop::touch

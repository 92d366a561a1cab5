/*
 * Lays out a screen's title and mode beside three small tools for calculator, calendar and help.
 * The screen itself makes the tool buttons, and the band only paints and places them. The labels
 * start empty, so refresh has to run after a change of title, mode or focus.
 */
#include "framework/band.h"

#include "framework/calendar.h"
#include "framework/screen.h"
#include "framework/theme.h"

namespace workshop {

Band::Band(Screen& screen, const QString& helpTopic)
    : m_screen(screen), m_title(new QLabel), m_mode(new QLabel), m_hint(new QLabel)
{
    setObjectName("band");
    m_title->setObjectName("title");
    m_mode->setObjectName("mode");
    m_hint->setObjectName("hint");
    // With its width ignored, a long hint cannot force the window wider.
    m_hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 4, 8, 4);
    layout->setSpacing(2);
    layout->addWidget(m_title);
    layout->addSpacing(10);
    layout->addWidget(m_mode, 0, Qt::AlignVCenter);
    layout->addStretch();
    // Decided once: a screen that is already editing when the band is built keeps its mode label
    // hidden, as refresh changes only the text.
    m_mode->setVisible(!screen.isEditing());

    const auto calculate = [&screen] {
        if (!screen.installation().platform.startCalculator())
            throw Refusal("W無法啟動計算機");
    };
    // The cast relies on ButtonLook::Small giving a QToolButton. Being unchecked, the tools work
    // while a half-typed field would not pass its check.
    const auto add = [&](Button& tool, const QString& picture) {
        auto* widget =
            static_cast<QToolButton*>(screen.addButton(tool.icon(picture).unchecked(), ButtonLook::Small));
        widget->setIcon(icon(picture, Qt::white));
        layout->addWidget(widget);
    };
    add(button("計算", calculate).named("cacul").key('X').tip("計算機"), "calculator");
    add(button("日曆", [&screen] { pickDate(screen, {}); }).named("cale").key('Y').tip("萬年曆"), "calendar");
    add(button("說明", [&screen, helpTopic] { screen.open("helpvx", helpTopic); })
            .named("vxhelp")
            .key('Z')
            .functionKey(Qt::Key_F1)
            .tip("操作說明")
            .opens("helpvx")
            .enabledWhen([helpTopic] { return !isBlank(helpTopic); }),
        "help");
}

void Band::refresh()
{
    const Installation& installation = m_screen.installation();
    const Control* current = m_screen.focusChain().current();
    m_title->setText(m_screen.windowTitle());
    // Without a current control the hint is cleared.
    m_hint->setText(current ? current->hint() : QString());
    m_mode->setText(m_screen.mode() == Mode::New    ? installation.wording("新增中", "New")
                    : m_screen.mode() == Mode::Edit ? installation.wording("修改中", "Editing")
                                                    : installation.wording("瀏覽", "Browsing"));
    setLook(m_mode, m_screen.isEditing() ? "editing" : "");
}

} // namespace workshop

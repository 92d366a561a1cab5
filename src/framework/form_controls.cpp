/*
 * Puts declared fields and buttons on the screen as widgets. buildField() makes a FieldControl,
 * whose box is sized to its data, and lays its buttons and followers behind it in one row; the
 * handling of the value stays in the control's Entry. ButtonControl wraps a button, whose click,
 * Enter and Space all end in press(). refresh() on either brings the widgets into line with the
 * caption, visibility and enabled state of the moment.
 */
#include "framework/form_controls.h"

#include "framework/screen.h"
#include "framework/theme.h"

namespace workshop {
namespace {

/// A box for more than this gives way when room is short, and takes what there is up to its data's width.
constexpr int flexibleFrom = 16;
constexpr int aidWidth = 22;

QAbstractButton* makeButton(const ButtonSpec& spec, ButtonLook look)
{
    QAbstractButton* made = nullptr;
    if (look == ButtonLook::Plain) {
        auto* push = new QPushButton;
        push->setAutoDefault(false);
        push->setObjectName(spec.primary ? "primary" : "");
        made = push;
    } else {
        auto* tool = new QToolButton;
        tool->setObjectName(look == ButtonLook::Bar ? "bar" : "small");
        tool->setToolButtonStyle(look == ButtonLook::Bar  ? Qt::ToolButtonTextUnderIcon
                                 : spec.icon.isEmpty()    ? Qt::ToolButtonTextOnly
                                 : spec.caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                          : Qt::ToolButtonTextBesideIcon);
        made = tool;
    }
    if (!spec.icon.isEmpty())
        made->setIcon(spec.primary && look == ButtonLook::Plain ? icon(spec.icon, Qt::white)
                                                                : icon(spec.icon));
    made->setIconSize(look == ButtonLook::Bar ? QSize(22, 22) : QSize(16, 16));
    // A click leaves Qt's focus where it is, and press() decides whether the current field is
    // checked first.
    made->setFocusPolicy(Qt::NoFocus);
    return made;
}

/// Hiding and showing costs a new layout, so it is done only for a change.
void setShown(QWidget* widget, bool shown)
{
    // A widget without a parent would open as a window of its own, so it is left alone. One that
    // was never explicitly hidden needs no call to show it, since Qt shows it with its parent.
    if (widget && widget->parentWidget() &&
        (shown ? widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden() : true))
        widget->setVisible(shown);
}

/// A right-click on the caption in front of a from-to pair counts for its end box, as one on "至" does.
void shareRightClick(Screen& screen, QLabel& caption, FieldControl& end)
{
    caption.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&caption, &QWidget::customContextMenuRequested, &caption, [&screen, &end] {
        // Moving there first lets the field being left refuse; the hook then works as though its
        // own box had been clicked.
        if (screen.focus(end))
            screen.guard([&end] { end.entry.rightClicked(); });
    });
}

void addWithFollowers(Screen& screen, FieldControl& control, QHBoxLayout& row)
{
    screen.place(control);
    control.addTo(row);
    for (const Button& button : control.entry.spec().buttons)
        row.addWidget(screen.addButton(button, ButtonLook::Small));
    // The recursion goes in depth: a follower's own buttons and followers come before the next
    // follower. Followers' labels are placed here, as the form lays out only the first field's.
    for (const Input& follower : control.entry.spec().followers) {
        auto& next = screen.make<FieldControl>(follower);
        row.addWidget(next.label);
        if (follower.spec().onRightClick && !control.entry.spec().onRightClick)
            shareRightClick(screen, *control.label, next);
        addWithFollowers(screen, next, row);
    }
}

} // namespace

// The row is asked for anew at each use, so the field keeps up with the screen's current row.
// entry has to be initialised before m_widget, which its editor supplies.
FieldControl::FieldControl(Screen& screen, const Input& input)
    : entry(screen, input, Entry::InForm,
            [&screen, column = input.spec().column] { return screen.rowFor(column); }),
      label(new QLabel), m_screen(screen), m_widget(entry.editor().widget())
{
    const InputSpec& spec = entry.spec();
    focusKey = spec.focusKey;
    label->setObjectName(spec.prominent ? "heading" : "label");
    label->setTextFormat(Qt::PlainText);
    label->setMinimumHeight(boxHeight);
    if (spec.prominent)
        m_widget->setObjectName("total");
    // addAid() widens the limits that fitToData() sets, so it has to come second.
    fitToData();
    addAid();
    if (spec.onRightClick)
        screen.watch(*this, label);
}

void FieldControl::fitToData()
{
    const InputSpec& spec = entry.spec();
    if (spec.kind == InputSpec::Memo) {
        m_widget->setMinimumSize(textWidth(flexibleFrom),
                                 spec.lines * m_widget->fontMetrics().lineSpacing() + 12);
        m_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    } else if (spec.kind == InputSpec::Box || spec.kind == InputSpec::Password) {
        // Prominent text gets 1.7 times the room: 12 characters count as 12 * 17 / 10 = 20.
        // Without a declared width such a box may shrink to 16 but not grow past 20; with one,
        // both limits are equal and the width is fixed.
        const int characters = entry.characters() * (spec.prominent ? 17 : 10) / 10;
        m_widget->setMinimumWidth(
            textWidth(spec.characters ? characters : std::min(characters, flexibleFrom)));
        m_widget->setMaximumWidth(textWidth(characters));
        m_widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
}

void FieldControl::addAid()
{
    const InputSpec& spec = entry.spec();
    // Lookup, choices and calendar come in the order in which openHelp() tries them. Phrases have
    // no icon.
    const QString picture = !spec.lookup.isEmpty()                    ? "search"
                            : spec.choices                            ? "chevron-down"
                            : entry.format().type == ColumnType::Date ? "calendar"
                                                                      : "";
    if (picture.isEmpty() || spec.readOnly)
        return;
    entry.editor().addAid({picture, "F2", [this] {
                               if (m_screen.focus(*this))
                                   m_screen.guard([this] { entry.openHelp(); });
                           }});
    m_widget->setMaximumWidth(m_widget->maximumWidth() + aidWidth);
    m_widget->setMinimumWidth(m_widget->minimumWidth() + aidWidth);
}

void FieldControl::addTo(QBoxLayout& row)
{
    const InputSpec& spec = entry.spec();
    const bool isText =
        spec.kind == InputSpec::Box || spec.kind == InputSpec::Password || spec.kind == InputSpec::Memo;
    row.addWidget(m_widget, isText ? 100 : 0);
    if (spec.search) {
        const auto search = [this] {
            if (m_screen.focus(*this))
                entry.search();
        };
        // Unchecked, so that a search can start from a half-typed value in this field; coming from
        // another field, the move still checks that one.
        m_searchButton = m_screen.addButton(
            button("", search).icon("more").tip(spec.searchTip).unchecked().enabledWhen([this] {
                return entry.canSearch();
            }),
            ButtonLook::Small);
        row.addWidget(m_searchButton);
    }
    if (!spec.suffix.isEmpty()) {
        m_suffix = new QLabel(spec.suffix);
        m_suffix->setObjectName("note");
        row.addWidget(m_suffix);
    }
}

void FieldControl::refresh()
{
    const bool shown = entry.isShown();
    const bool captionsItself = entry.spec().kind == InputSpec::Tick;
    label->setText(entry.caption);
    entry.editor().setCaption(entry.caption);
    setShown(label, shown && !captionsItself && !entry.caption.isEmpty());
    for (QWidget* part : {m_widget, m_searchButton, static_cast<QWidget*>(m_suffix)})
        setShown(part, shown);
    // A hidden field is not loaded; it catches up at the refresh that shows it.
    if (shown)
        entry.refresh();
}

Element::Built buildField(Screen& screen, const Input& input)
{
    auto& control = screen.make<FieldControl>(input);
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins({});
    row->setSpacing(4);
    addWithFollowers(screen, control, *row);

    const InputSpec& spec = control.entry.spec();
    const bool isMemo = spec.kind == InputSpec::Memo;
    if (!isMemo)
        row->addStretch();
    // The box itself stands where the label would, and the cell keeps what follows it. The label
    // gets the cell as its parent, so Qt deletes the two together.
    if (spec.isLabel) {
        control.label->setParent(cell);
        row->removeWidget(control.widget());
        return {.label = control.widget(), .widget = cell, .span = spec.span};
    }
    const bool isWide =
        spec.kind == InputSpec::Box && !spec.characters && control.entry.characters() > flexibleFrom;
    return {control.label, cell, isMemo || isWide, isMemo, spec.span};
}

ButtonControl::ButtonControl(Screen& screen, const Button& button, ButtonLook look)
    : m_screen(screen), m_spec(button.spec()), m_look(look), m_button(makeButton(m_spec, look))
{
    name = m_spec.name;
    caption = m_spec.caption;
    tip = m_spec.tip;
    screen.expose(*this);
    QObject::connect(m_button, &QAbstractButton::clicked, m_button, [this] { press(); });
}

QWidget* ButtonControl::widget() const
{
    return m_button;
}

bool ButtonControl::isShown() const
{
    return m_spec.shown && !hidden && (!m_spec.right || m_screen.rights().allows(*m_spec.right));
}

bool ButtonControl::isEnabled() const
{
    // For a button that is not Always, the two sides must agree: an Editing button works while
    // editing, any other while not editing.
    const bool modeAllows =
        m_spec.when == ButtonSpec::Always || (m_spec.when == ButtonSpec::Editing) == m_screen.isEditing();
    return isShown() && modeAllows && !disabled &&
           (m_spec.opens.isEmpty() || m_screen.workspace().has(m_spec.opens)) &&
           (!m_spec.enabledWhen || m_spec.enabledWhen());
}

void ButtonControl::refresh()
{
    const QString text = QString(caption).replace('&', "&&");
    // Beside an icon, a styled button leaves too little room for the letter.
    const QString room = m_look == ButtonLook::Plain && !m_spec.icon.isEmpty() ? " " : "";
    // With the access key S, the caption "Save" becomes "Save &S", which shows an S behind the
    // text as the shortcut. An & in the caption itself was doubled above, so it appears as typed.
    m_button->setText(m_spec.accessKey && !text.isEmpty() ? text + " &" + m_spec.accessKey + room : text);
    m_button->setToolTip(tip);
    m_button->setEnabled(isEnabled());
    setShown(m_button, isShown());
}

bool ButtonControl::answersTo(const QKeyEvent& event) const
{
    // With Alt held only the access key counts, so Alt with a function key does not press the
    // button.
    if (event.modifiers() & Qt::AltModifier)
        return m_spec.accessKey && event.key() == m_spec.accessKey;
    return m_spec.functionKey && event.key() == m_spec.functionKey;
}

bool ButtonControl::keyPressed(const QKeyEvent& event)
{
    const bool presses = isEnter(event) || event.key() == Qt::Key_Space;
    if (presses)
        press();
    return presses;
}

void ButtonControl::press()
{
    // Asked again here because keyPressed() calls this without asking whether the button is
    // enabled. A refused check stops the action before it starts.
    if (!isEnabled() || (m_spec.checks && !m_screen.commit()))
        return;
    m_screen.guard(m_spec.action);
    m_screen.refresh();
}

} // namespace workshop
